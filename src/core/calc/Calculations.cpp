/*
 * Derives the size of each panel, the frame batten lengths, the inner volume and the cost of one
 * construction from its VivData. Sizes depend on the type (NORMAL, SLANT, CORNER, AQUARIUM), on
 * whether m_truss marks a frame, and on whether the surface is glass, which trims some panels.
 * Panel getters clamp negatives to zero, and getTotalCost adds their areas. getTotalTrussLength
 * adds batten lengths per type. SLANT tops and fronts use getSlantLength and
 * getSmallLowerHorizontal.
 */
#include "core/calc/Calculations.h"

#include "core/model/VivData.h"

#include <cmath>

// Differences such as H - 2T are written H + (-2 * T) throughout, so that
// every figure comes out the same to the last digit wherever it is used.

namespace {

bool hasFrame(const VivData* viv)
{
    return viv->m_truss;
}

bool glassBoards(const VivData* viv)
{
    return viv->m_surface == GLASS;
}

// No panel is ever smaller than nothing.
planesize_t clamped(planesize_t size)
{
    // Inputs smaller than twice the thickness would give negative sizes; each axis is floored on
    // its own.
    if (size.x < 0)
        size.x = 0;
    if (size.y < 0)
        size.y = 0;
    return size;
}

// The diagonal of a square of side `side`, every power taken as a square.
double diagonal(double side)
{
    return std::sqrt(side * side + side * side);
}

// Vertical size of a board that stands between top and bottom: the full
// height with a frame, the height less top and bottom without.
double standingHeight(const VivData* viv)
{
    return hasFrame(viv) ? viv->m_height : viv->m_height + (-2 * viv->m_thickness);
}

planesize_t baffle(const VivData* viv, double z)
{
    const double w = viv->m_width;
    const double t = viv->m_thickness;
    planesize_t s;
    // Without a frame the baffle loses one thickness across: z = 100, t = 12 gives 88.
    s.x = hasFrame(viv) ? z : z - t;
    // A CORNER's baffle spans the diagonal of the square beside the side baffles, rounded up:
    // width 600, side baffle 200 gives ceil(565.69) = 566.
    if (viv->m_type == CORNER)
        s.y = std::ceil(diagonal(w - viv->m_side_baffle));
    else if (viv->m_type == SLANT)
        s.y = w;
    else
        s.y = w + (-2 * t);
    // Glass trims this baffle by 1 and 2, not the 2 and 2 of fix_for_glass.
    if (glassBoards(viv)) {
        s.x = s.x - 1;
        s.y = s.y - 2;
    }
    return clamped(s);
}

double area(const planesize_t& s)
{
    return s.x * s.y;
}

} // namespace

// Trims both sides by 2 in place, only on a glass surface; callers clamp afterwards.
void fix_for_glass(planesize_t* size, const VivData* viv)
{
    if (glassBoards(viv)) {
        size->x = size->x - 2;
        size->y = size->y - 2;
    }
}

planesize_t getBottom(const VivData* viv)
{
    const double w = viv->m_width;
    // A CORNER's bottom is square, so its depth comes from the width and m_depth is not read.
    const double d = viv->m_type == CORNER ? w : viv->m_depth;
    const double t = viv->m_thickness;
    planesize_t s;
    // With a frame the bottom sits inside both walls: width 600, depth 400, thickness 12 gives 576
    // x 376.
    if (hasFrame(viv)) {
        s.x = w + (-2 * t);
        s.y = d + (-2 * t);
    } else {
        s.x = w;
        s.y = d;
    }
    return clamped(s);
}

planesize_t getTop(const VivData* viv)
{
    const double w = viv->m_width;
    const double d = viv->m_depth;
    const double t = viv->m_thickness;
    const double sl = viv->m_slant;
    planesize_t s;
    if (!hasFrame(viv)) {
        // Without a frame an AQUARIUM top is half the width; getTotalCost counts this top twice.
        s.x = viv->m_type == AQUARIUM ? w / 2 : w;
        if (viv->m_type == SLANT)
            s.y = d - sl;
        else if (viv->m_type == CORNER)
            s.y = w;
        else
            s.y = d;
    } else {
        s.x = w + (-2 * t);
        if (viv->m_type == SLANT) {
            // d - (d - sl) equals sl; r scales it by m_trussw / m_height. Example: sl 200, height
            // 400, trussw 40 gives r = 20; depth 500, t 12 then gives s.y = 500 - 20 - 200 - 24 =
            // 256.
            const double r = getSmallLowerHorizontal(d - (d - sl), viv->m_height, viv->m_trussw);
            s.y = ((d - r) - sl) + (-2 * t);
        } else if (viv->m_type == CORNER) {
            s.y = w + (-2 * t);
        } else {
            s.y = d + (-2 * t);
        }
    }
    return clamped(s);
}

planesize_t getFront(const VivData* viv)
{
    const double w = viv->m_width;
    const double h = viv->m_height;
    const double t = viv->m_thickness;
    const double u = viv->m_upper_baffle;
    const double l = viv->m_lower_baffle;
    planesize_t s;
    switch (viv->m_type) {
    case SLANT:
        s.x = w;
        // The slanted face less both baffles: height 400, slant 300 give length 500; baffles 100
        // and 50 leave 350, and 326 without a frame at t = 12.
        s.y = (getSlantLength(viv) - u) - l;
        if (!hasFrame(viv))
            s.y = s.y + (-2 * t);
        break;
    case AQUARIUM:
        s.x = w + (-2 * t);
        s.y = h + (-2 * t);
        fix_for_glass(&s, viv);
        break;
    case CORNER:
    case NORMAL:
    default:
        // Two sliding panes that overlap by 25 mm each in the middle.
        s.x = viv->m_type == CORNER ? diagonal(w - viv->m_side_baffle) / 2 : w / 2 + 25;
        // Width 1000 gives two panes of 525 each.
        s.y = (standingHeight(viv) - l) - u;
        break;
    }
    return clamped(s);
}

planesize_t getBack(const VivData* viv)
{
    planesize_t s;
    // The back loses two thicknesses in width whether or not there is a frame.
    s.x = viv->m_width + (-2 * viv->m_thickness);
    s.y = standingHeight(viv);
    fix_for_glass(&s, viv);
    return clamped(s);
}

planesize_t getUpperBaffle(const VivData* viv)
{
    return baffle(viv, viv->m_upper_baffle);
}

planesize_t getLowerBaffle(const VivData* viv)
{
    return baffle(viv, viv->m_lower_baffle);
}

planesize_t getLeftSide(const VivData* viv)
{
    const double t = viv->m_thickness;
    planesize_t s;
    if (hasFrame(viv)) {
        s.x = viv->m_depth;
        s.y = viv->m_height;
    } else {
        if (viv->m_type == CORNER)
            s.x = viv->m_width - t;
        else if (viv->m_type == SLANT)
            s.x = viv->m_depth - t;
        else
            s.x = viv->m_depth;
        s.y = viv->m_height + (-2 * t);
    }
    // AQUARIUM sides lose 2 in height whatever the surface; other types take the glass trim
    // instead.
    if (viv->m_type == AQUARIUM)
        s.y = s.y - 2;
    else
        fix_for_glass(&s, viv);
    return clamped(s);
}

planesize_t getRightSide(const VivData* viv)
{
    // Only CORNER has sides of different size; every other type returns the left side.
    if (viv->m_type != CORNER)
        return getLeftSide(viv);
    const double t = viv->m_thickness;
    planesize_t s;
    if (hasFrame(viv)) {
        // The corner's sides follow the (hidden) depth input with a frame.
        s.x = viv->m_depth - t;
        s.y = viv->m_height;
    } else {
        s.x = viv->m_width + (-2 * t);
        s.y = viv->m_height + (-2 * t);
    }
    fix_for_glass(&s, viv);
    return clamped(s);
}

planesize_t getLeftSideBaffle(const VivData* viv)
{
    planesize_t s;
    s.x = viv->m_side_baffle - viv->m_thickness;
    s.y = standingHeight(viv);
    fix_for_glass(&s, viv);
    return clamped(s);
}

planesize_t getRightSideBaffle(const VivData* viv)
{
    return getLeftSideBaffle(viv);
}

double getSlantLength(const VivData* viv)
{
    const double h = viv->m_height;
    const double sl = viv->m_slant;
    return std::sqrt(h * h + sl * sl);
}

double getSmallLowerHorizontal(double big_horizontal, double big_vertical, double small_vertical)
{
    // Similar triangles: the result is to small_vertical as big_horizontal is to big_vertical.
    // 200, 400, 40 give 20.
    return big_horizontal * small_vertical / big_vertical;
}

double getLargestLength(const VivData* viv)
{
    // Starts at 0, so all-negative or all-zero inputs give 0.
    double largest = 0;
    for (double v : {viv->m_width, viv->m_height, viv->m_depth})
        if (v > largest)
            largest = v;
    return largest;
}

double getBottomArea(const VivData* viv)
{
    const double w = viv->m_width;
    const double t = viv->m_thickness;
    if (viv->m_type == CORNER) {
        // The inner square less the triangle that the diagonal front cuts off.
        const double b = getLeftSideBaffle(viv).x;
        const double inner = w + (-2 * t);
        // The inner square less half the square on the diagonal's run. Width 600, t 12, side
        // baffle 200: b = 188, inner 576, (3317.76 - 848.72) / 100 = 24.69.
        return (inner * inner / 100 - (w - b) * (w - b) / 200) / 100;
    }
    // Other types use the inner rectangle, each side divided by 100 before multiplying.
    return ((w + (-2 * t)) / 100) * ((viv->m_depth + (-2 * t)) / 100);
}

double getVolume(const VivData* viv)
{
    const double w = viv->m_width;
    const double h = viv->m_height;
    const double d = viv->m_depth;
    const double t = viv->m_thickness;
    if (viv->m_type == SLANT) {
        // Inner width x mean of inner bottom and top depth x inner height.
        const double f = hasFrame(viv) ? viv->m_trussw : 0;
        // The sum of bottom and top depth, less four thicknesses, stands for twice the mean depth;
        // dividing by 200 halves it along with the scale.
        return ((w + (-2 * t)) * ((d + (d - viv->m_slant)) + (-4 * t)) / 10000)
               * ((h + (-2 * f)) + (-2 * t)) / 200;
    }
    const double bottom = getBottomArea(viv);
    // With a frame, twice m_trussh times the bottom area is taken off before scaling.
    const double frame = hasFrame(viv) ? 2 * viv->m_trussh * bottom : 0;
    return (bottom * (h + (-2 * t)) - frame) / 100;
}

double getDistance(const VivData* viv)
{
    const double w = viv->m_width;
    // The whole square's diagonal less half the corner opening's diagonal, rounded up: width 600,
    // side baffle 200 gives ceil(848.53 - 282.84) = 566.
    return std::ceil(diagonal(w) + diagonal(w - viv->m_side_baffle) / (-2));
}

double getTotalCost(const VivData* viv)
{
    const type_t type = viv->m_type;

    // NORMAL and CORNER have two sliding panes, so the front area counts twice.
    double glass = area(getFront(viv));
    if (type == NORMAL || type == CORNER)
        glass = 2 * glass;

    double board = area(getBottom(viv));
    if (type == AQUARIUM) {
        board += 2 * area(getTop(viv));
    } else {
        board += area(getTop(viv));
        board += area(getUpperBaffle(viv));
        board += area(getLowerBaffle(viv));
        if (type == CORNER) {
            board += area(getLeftSideBaffle(viv));
            board += area(getRightSideBaffle(viv));
        }
    }
    // A CORNER has no back panel; its side baffles are added instead.
    if (type != CORNER)
        board += area(getBack(viv));
    board += area(getLeftSide(viv));
    board += area(getRightSide(viv));

    board = board / 10000;
    glass = glass / 10000;

    // The glass list runs along the front: the upper baffle's length on a CORNER, the inner width
    // otherwise.
    const double listLength =
        type == CORNER ? getUpperBaffle(viv).y : viv->m_width + (-2 * viv->m_thickness);
    const double list = 10 * viv->m_glass_list_price * (listLength / 100);

    // On a glass surface the boards are priced at the glass price as well.
    const double boardPrice = glassBoards(viv) ? viv->m_glass_price : viv->m_material_price;
    return (viv->m_glass_price * glass + (boardPrice * board + list)) / 100;
}

// Frame ---------------------------------------------------------------------

double getXTruss(const VivData* viv)
{
    return (viv->m_width + (-2 * viv->m_trussw)) + (-2 * viv->m_thickness);
}

double getLongZTruss(const VivData* viv)
{
    return viv->m_depth + (-2 * viv->m_thickness);
}

double getShortZTruss(const VivData* viv)
{
    return (viv->m_depth + (-2 * viv->m_trussw)) + (-2 * viv->m_thickness);
}

double getLongTopZTruss(const VivData* viv)
{
    return (viv->m_depth - viv->m_slant) + (-2 * viv->m_thickness);
}

double getLongBottomZTruss(const VivData* viv)
{
    return viv->m_depth + (-2 * viv->m_thickness);
}

double getShortTopZTruss(const VivData* viv)
{
    return ((viv->m_depth - viv->m_slant) + (-2 * viv->m_trussh)) + (-2 * viv->m_thickness);
}

double getShortBottomZTruss(const VivData* viv)
{
    return (viv->m_depth + (-2 * viv->m_trussh)) + (-2 * viv->m_thickness);
}

double getLeftCornerTruss(const VivData* viv)
{
    return (viv->m_width - viv->m_trussw) + (-2 * viv->m_thickness);
}

double getRightCornerTruss(const VivData* viv)
{
    return (viv->m_width + (-2 * viv->m_trussw)) + (-2 * viv->m_thickness);
}

double getShortCornerTruss(const VivData* viv)
{
    return viv->m_side_baffle - viv->m_thickness;
}

double getFrontCornerTruss(const VivData* viv)
{
    return (viv->m_width + (-2 * viv->m_trussw)) + (-2 * viv->m_thickness);
}

double getMiddleCornerTruss(const VivData* viv)
{
    return getDistance(viv) + (-2 * viv->m_trussw);
}

int getTrussCount(const VivData* viv)
{
    // Integer division after truncation: width 1200 gives 2 cross battens, width 499 gives none.
    return static_cast<int>(viv->m_width) / 500;
}

double getTotalTrussLength(const VivData* viv)
{
    const int c = getTrussCount(viv);
    switch (viv->m_type) {
    case NORMAL:
        // Four long x and four long z battens, plus two short z battens for each cross batten.
        return (4 * getXTruss(viv) + 4 * getLongZTruss(viv)) + (2 * c) * getShortZTruss(viv);
    case SLANT:
        // A SLANT's long z battens split into two top and two bottom lengths, and each cross
        // batten adds one short top and one short bottom batten.
        return (((4 * getXTruss(viv) + 2 * getLongTopZTruss(viv)) + 2 * getLongBottomZTruss(viv))
                + c * getShortTopZTruss(viv))
               + c * getShortBottomZTruss(viv);
    case CORNER:
        return (((2 * getLeftCornerTruss(viv) + 2 * getRightCornerTruss(viv))
                 + 4 * getShortCornerTruss(viv))
                + 2 * getFrontCornerTruss(viv))
               + 2 * getMiddleCornerTruss(viv);
    case AQUARIUM:
    default:
        // AQUARIUM has no frame battens, so its length and truss cost are 0.
        return 0;
    }
}

double getTrussCost(const VivData* viv)
{
    // m_trussprice is applied per 1000 of total length.
    return viv->m_trussprice * getTotalTrussLength(viv) / 1000;
}
