// Timber members checked by the limit state method for timber structures
// (EN 1995-1-1, "Eurocode 5"), for a piece of furniture indoors carrying a
// load that stays: service class 1, load duration class permanent.
//
//   design strength        f_d = k_mod f_k / gamma_M, k_mod 0.6, gamma_M 1.3
//   design load            1.35 x the characteristic (permanent) load
//   bending                sigma_m,d = M_d / W, W = b h^2 / 6; sigma_m,d <= f_m,d
//                          (no size factor k_h: on the safe side for
//                          members under 150 mm deep)
//   deflection             w_inst <= span / 300 under the characteristic
//                          load with E_0,mean; w_fin = w_inst (1 + k_def),
//                          k_def 0.6, <= span / 250
//   compression, buckling  lambda = L_ef / i, i = d / sqrt(12) of the
//                          thinner side d;
//                          lambda_rel = lambda / pi sqrt(f_c,0,k / E_0,05);
//                          k = 0.5 (1 + 0.2 (lambda_rel - 0.3) + lambda_rel^2),
//                          k_c = 1 / (k + sqrt(k^2 - lambda_rel^2)),
//                          1 for lambda_rel <= 0.3;
//                          sigma_c,d = N_d / A <= k_c f_c,0,d
//
// Strength classes of EN 338 (N/mm2):
//   class  f_m,k  f_c,0,k  E_0,mean  E_0,05
//   C24      24      21     11,000    7,400
//   C16      16      17      8,000    5,400
//
// Every check gives a utilisation: the design value over its limit, 1 at
// the limit.
#pragma once

#include "core/model/Types.h"

namespace kvistborg::timber {

constexpr double kModPermanent = 0.6;
constexpr double kGammaM = 1.3;
constexpr double kLoadFactor = 1.35;
constexpr double kDefClass1 = 0.6;
constexpr double kBucklingStraightness = 0.2;  // beta_c of solid timber

struct Grade {
    const char* key;       // "C24", "C16"
    double bending;        // f_m,k
    double compression;    // f_c,0,k
    double modulus;        // E_0,mean
    double modulus05;      // E_0,05
};
Grade GradeOf(StrengthClass strengthClass);

// k_mod f_k / gamma_M.
double DesignStrength(double characteristic);

// A rectangular section `width` (horizontal) x `depth` (vertical), mm.
struct Section {
    double width;
    double depth;
    double Area() const { return width * depth; }
    double Inertia() const { return width * depth * depth * depth / 12; }  // about the horizontal axis
    double Modulus() const { return width * depth * depth / 6; }           // W
};

// Bending of a member under a characteristic moment (N mm).
double BendingUtilisation(double moment, Section section, const Grade& grade);

struct Deflection {
    double instantaneous;  // mm
    double final;          // with creep, mm
    double utilisation;    // the larger of w_inst / (span / 300) and w_fin / (span / 250)
};
// From the instantaneous deflection under the characteristic load.
Deflection CheckDeflection(double instantaneous, double span);

// k_c of a pin-ended column `length` mm long whose thinner side is
// `thinner` mm.
double BucklingFactor(double length, double thinner, const Grade& grade);
// A column under a characteristic axial force (N).
double CompressionUtilisation(double force, double length, Section section, const Grade& grade);

}  // namespace kvistborg::timber
