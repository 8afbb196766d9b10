/*
 * Turns the plate method's coefficient tables into pane thicknesses and deflections.
 * WallCoefficients and BottomCoefficients look up beta and alpha by side ratio, and the thickness
 * and deflection functions apply the formulas to them. CommercialThickness and JudgeGlass then
 * turn a required thickness into a size to buy and a verdict. A wall with a free top takes its
 * coefficients from the plate series instead of a table.
 */
#include "core/safety/Glass.h"

#include "core/safety/Materials.h"

#include <cmath>

namespace safety {

namespace {

struct Row {
    double ratio;
    PlateCoefficients c;
};

// The rows must stay in rising ratio order, because Interpolate's search relies on it.
const Row kWall[] = {
    {0.5, {0.085, 0.003}}, {0.666, {0.1156, 0.0085}}, {1.0, {0.16, 0.022}}, {1.5, {0.26, 0.042}},
    {2.0, {0.32, 0.056}},  {2.5, {0.35, 0.063}},      {3.0, {0.37, 0.067}},
};

const Row kBottom[] = {
    {1.0, {0.2874, 0.0444}}, {1.2, {0.3762, 0.0616}}, {1.4, {0.4530, 0.0770}},
    {1.6, {0.5172, 0.0906}}, {1.8, {0.5688, 0.1017}}, {2.0, {0.6102, 0.1110}},
    {3.0, {0.7134, 0.1335}}, {4.0, {0.7410, 0.1400}},
};

template <size_t N>
PlateCoefficients Interpolate(const Row (&rows)[N], double ratio)
{
    if (!(ratio > rows[0].ratio))  // also a NaN ratio
        return rows[0].c;
    for (size_t i = 1; i < N; ++i) {
        if (ratio <= rows[i].ratio) {
            const Row& a = rows[i - 1];
            const Row& b = rows[i];
            const double f = (ratio - a.ratio) / (b.ratio - a.ratio);
            return {a.c.beta + f * (b.c.beta - a.c.beta), a.c.alpha + f * (b.c.alpha - a.c.alpha)};
        }
    }
    // Past the last row, the last row's values hold.
    return rows[N - 1].c;
}

const double kSizes[] = {3, 4, 5, 6, 8, 10, 12, 15, 19};

}  // namespace

PlateCoefficients WallCoefficients(double lengthOverHeight, TopEdge top)
{
    if (top == TopEdge::Held)
        return Interpolate(kWall, lengthOverHeight);
    const kvistborg::plate::Coefficients c = kvistborg::plate::FreeTopWall(lengthOverHeight);
    return {c.beta, c.alpha};
}

PlateCoefficients BottomCoefficients(double longOverShort)
{
    return Interpolate(kBottom, longOverShort);
}

double AllowedStress(double safetyFactor)
{
    return kGlassStrength / safetyFactor;
}

double WaterPressure(double depth, double relativeDensity)
{
    return depth * 1e-5 * relativeDensity;
}

// Example: 400 mm of fresh water on an 800 mm wall with a held top gives ratio 2 and beta 0.32. At
// safety factor 3.8, B is about 5.05, and the wall needs about 6.37 mm, which is bought as 8.
double WallThickness(double height, double length, TopEdge top, double safetyFactor,
                     double relativeDensity)
{
    // No water or no length gives 0, which also keeps a zero height out of the ratio.
    if (!(height > 0) || !(length > 0))
        return 0;
    const double beta = WallCoefficients(length / height, top).beta;
    return std::sqrt(beta * height * height * height * 1e-5 * relativeDensity
                     / AllowedStress(safetyFactor));
}

double WallDeflection(double height, double length, TopEdge top, double thickness,
                      double relativeDensity)
{
    if (!(height > 0) || !(length > 0) || !(thickness > 0))
        return 0;
    const double alpha = WallCoefficients(length / height, top).alpha;
    const double h2 = height * height;
    return alpha * WaterPressure(height, relativeDensity) * h2 * h2
           / (kGlassModulus * thickness * thickness * thickness);
}

double BottomThickness(double longSide, double shortSide, double depth, double safetyFactor,
                       double relativeDensity)
{
    // A zero short side would divide the ratio by zero, so it returns 0 first.
    if (!(depth > 0) || !(shortSide > 0))
        return 0;
    const double beta = BottomCoefficients(longSide / shortSide).beta;
    return std::sqrt(beta * WaterPressure(depth, relativeDensity) * shortSide * shortSide
                     / AllowedStress(safetyFactor));
}

double BottomDeflection(double longSide, double shortSide, double depth, double thickness,
                        double relativeDensity)
{
    if (!(depth > 0) || !(shortSide > 0) || !(thickness > 0))
        return 0;
    const double alpha = BottomCoefficients(longSide / shortSide).alpha;
    const double w2 = shortSide * shortSide;
    return alpha * WaterPressure(depth, relativeDensity) * w2 * w2
           / (kGlassModulus * thickness * thickness * thickness);
}

// A NaN requirement is at least none of the sizes, so it also gives 0.
double CommercialThickness(double required)
{
    for (double size : kSizes)
        if (size >= required)
            return size;
    return 0;
}

// Example at factor 3.8: with 10 mm required, 8 mm chosen keeps 3.8 x 0.64 = 2.43 and is Thin,
// while 6 mm keeps 3.8 x 0.36 = 1.37 and is Unsafe.
GlassVerdict JudgeGlass(double chosen, double required, double safetyFactor)
{
    if (chosen >= required)
        return GlassVerdict::Ok;
    // A zero or negative chosen thickness that falls short is always Unsafe, never Thin.
    if (!(chosen > 0))
        return GlassVerdict::Unsafe;
    const double ratio = chosen / required;
    return safetyFactor * ratio * ratio >= kMinSafetyFactor ? GlassVerdict::Thin
                                                            : GlassVerdict::Unsafe;
}

const char* VerdictKey(GlassVerdict verdict)
{
    switch (verdict) {
    case GlassVerdict::Ok:
        return "ok";
    case GlassVerdict::Thin:
        return "thin";
    case GlassVerdict::Unsafe:
    // Any other value falls to "unsafe".
    default:
        return "unsafe";
    }
}

}  // namespace safety
