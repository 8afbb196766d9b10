// Glass thickness of a water-holding pane by the hydrostatic plate method
// (rectangular plates under a uniform or a triangular load, with the
// coefficients of Roark's formulas as published for glass tank builders).
//
// Water pressure at depth H (mm): p = H x 1e-5 N/mm2 (fresh water; sea water
// scales it by its relative density). Allowed bending stress of float glass
// B = 19.2 N/mm2 / SF. E = 69,000 N/mm2.
//
//   wall, H water height, L its length:
//       t = sqrt(beta x H^3 x 1e-5 / B),  w = alpha x p x H^4 / (E x t^3)
//   bottom (four edges held), W its short side:
//       t = sqrt(beta x p x W^2 / B),     w = alpha x p x W^4 / (E x t^3)
//
// A wall whose top edge is braced (a rim or a brace strip) is held on all
// four edges: its beta and alpha come from the builders' table by the side
// ratio, linear between the rows and held at the first and last row outside
// them, as do the bottom's. A wall with an open top is held on its sides
// and bottom only: its coefficients are those of the plate with a free top
// edge (core/safety/Plate.h). The pane is taken as high as the water: glass
// above the water line carries no load and only stiffens it.
#pragma once

#include "core/safety/Plate.h"

namespace safety {

using kvistborg::plate::TopEdge;

struct PlateCoefficients {
    double beta;
    double alpha;
};

// By L / H of a wall and how its top edge is held.
PlateCoefficients WallCoefficients(double lengthOverHeight, TopEdge top);
// By long side / short side of a bottom.
PlateCoefficients BottomCoefficients(double longOverShort);

constexpr double kMinSafetyFactor = 2;
constexpr double kMaxSafetyFactor = 6;
constexpr double kDefaultSafetyFactor = 3.8;

// B = 19.2 / SF, N/mm2.
double AllowedStress(double safetyFactor);
// p at `depth` mm, N/mm2; `relativeDensity` 1 for fresh water.
double WaterPressure(double depth, double relativeDensity);

// Required thickness (mm) and deflection (mm, at `thickness`) of a wall with
// water `height` mm against it and `length` mm long. 0 for no water.
double WallThickness(double height, double length, TopEdge top, double safetyFactor,
                     double relativeDensity);
double WallDeflection(double height, double length, TopEdge top, double thickness,
                      double relativeDensity);
// The same for a bottom of `longSide` x `shortSide` under `depth` mm of water.
double BottomThickness(double longSide, double shortSide, double depth, double safetyFactor,
                       double relativeDensity);
double BottomDeflection(double longSide, double shortSide, double depth, double thickness,
                        double relativeDensity);

// Commercial float glass: 3, 4, 5, 6, 8, 10, 12, 15, 19 mm. The smallest
// size at least `required`; 0 when even 19 mm is too thin.
double CommercialThickness(double required);

enum class GlassVerdict { Ok, Thin, Unsafe };
// Ok: at least the required thickness. Thin: thinner, but the glass still
// keeps a safety factor of at least kMinSafetyFactor (the stress grows with
// 1 / t^2). Unsafe: below that.
GlassVerdict JudgeGlass(double chosen, double required, double safetyFactor);
// "ok", "thin", "unsafe".
const char* VerdictKey(GlassVerdict verdict);

}  // namespace safety
