/*
 * Turns characteristic loads into utilisations for the Eurocode 5 checks declared in the header.
 * Each check scales its stress by the load factor and divides it by the design strength k_mod f_k
 * / gamma_M; for C24 bending that strength is 0.6 x 24 / 1.3 = 11.08 N/mm2. Ratio does the final
 * division, so a check against a zero limit gives an infinite utilisation when loaded and 0 when
 * not.
 */
#include "core/safety/TimberCheck.h"

#include <algorithm>
#include <cmath>

namespace kvistborg::timber {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A limit of nothing is exceeded by anything: a member of no size, or a
// span of none, is no member.
double Ratio(double value, double limit)
{
    if (limit > 0)
        return value / limit;
    return value > 0 ? HUGE_VAL : 0;
}

}  // namespace

Grade GradeOf(StrengthClass strengthClass)
{
    // Any class other than C16 gets the C24 figures.
    if (strengthClass == StrengthClass::C16)
        return {"C16", 16, 17, 8000, 5400};
    return {"C24", 24, 21, 11000, 7400};
}

double DesignStrength(double characteristic)
{
    return kModPermanent * characteristic / kGammaM;
}

double BendingUtilisation(double moment, Section section, const Grade& grade)
{
    const double w = section.width > 0 && section.depth > 0 ? section.Modulus() : 0;
    const double stress = w > 0 ? kLoadFactor * moment / w : (moment > 0 ? HUGE_VAL : 0);
    return Ratio(stress, DesignStrength(grade.bending));
}

Deflection CheckDeflection(double instantaneous, double span)
{
    Deflection d;
    d.instantaneous = instantaneous;
    d.final = instantaneous * (1 + kDefClass1);
    // With a 1000 mm span the limits are 3.33 and 4 mm, so an instantaneous 2 mm gives max(0.6,
    // 3.2 / 4) = 0.8.
    d.utilisation = std::max(Ratio(d.instantaneous, span / 300), Ratio(d.final, span / 250));
    return d;
}

double BucklingFactor(double length, double thinner, const Grade& grade)
{
    // A side that is zero, negative or NaN gives k_c 0, which makes any positive stress in
    // CompressionUtilisation infinite.
    if (!(thinner > 0))
        return 0;
    const double slenderness = length / (thinner / std::sqrt(12.0));
    const double relative = slenderness / kPi * std::sqrt(grade.compression / grade.modulus05);
    if (relative <= 0.3)
        return 1;
    // For example, a 700 mm C24 leg with a 45 mm thinner side has lambda_rel 0.914, k 0.979 and
    // k_c 0.75.
    const double k = 0.5 * (1 + kBucklingStraightness * (relative - 0.3) + relative * relative);
    return 1 / (k + std::sqrt(k * k - relative * relative));
}

double CompressionUtilisation(double force, double length, Section section, const Grade& grade)
{
    const double kc = BucklingFactor(length, std::min(section.width, section.depth), grade);
    const double area = section.width > 0 && section.depth > 0 ? section.Area() : 0;
    const double stress = area > 0 ? kLoadFactor * force / area : (force > 0 ? HUGE_VAL : 0);
    return Ratio(stress, kc * DesignStrength(grade.compression));
}

}  // namespace kvistborg::timber
