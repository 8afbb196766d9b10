/*
 * Computes the shapes of panels and frame battens that are not plain rectangles with square ends,
 * and turns them into text for the printed plan and into cells for a file. PanelOutline picks a
 * trapezoid for slanting sides or a cut-corner square for corner tops and bottoms. PlacedOutline
 * moves that outline onto its board, and OutlineAngles and OutlineEdges measure it. DescribeShape
 * and AngleCell report the outline first, else a lean, else an end bevel. Batten ends follow the
 * same pattern: FrameBattenCut computes them, then DescribeBattenCut and BattenAngleCell report
 * them. Geometry that would give no real shape yields the empty or default result, the same as a
 * rectangle.
 */
#include "core/plan/PartShape.h"

#include "core/model/VivData.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace kvistborg::plan {

namespace {

// Multiplying radians by this gives degrees; dividing degrees by it gives radians, as PanelBevel
// and FrameBattenCut do before calling std::tan.
constexpr double kDegrees = 180 / M_PI;

// A slanting vivarium's side, x its depth from the back, y its height from
// the bottom: the front edge runs back by the slant over the full height,
// so by size.y x slant / height over the side's own height.
std::vector<PartPoint> SlantSide(const VivData* viv, const planesize_t& size)
{
    // A zero height would divide by zero below, and no slant means a plain rectangle, so either
    // gives the empty outline.
    if (!(viv->m_height > 0) || !(viv->m_slant > 0))
        return {};
    // Example: height 500, slant 100 and a 400 x 450 side give back = 450 x 100 / 500 = 90, so the
    // top front corner sits at (310, 450).
    const double back = size.y * viv->m_slant / viv->m_height;
    // A run of zero, or one reaching the back edge, leaves no trapezoid, so the side stays a
    // rectangle.
    if (!(back > 0) || back >= size.x)
        return {};
    return {{0, 0}, {size.x, 0}, {size.x - back, size.y}, {0, size.y}};
}

// A corner vivarium's top or bottom: the square seen from above, the front
// corner cut off where the side baffles end. The cut runs at 45° from the
// side baffle's end; the panel's inset by a frame does not move it relative
// to the panel's own corner (both edges move in by the same amount).
std::vector<PartPoint> CornerPlate(const VivData* viv, const planesize_t& size)
{
    const double baffle = viv->m_side_baffle;
    // Example: a 600 x 600 plate with a 200 baffle gives leg 400 and corners (0,0), (200,0),
    // (600,400), (600,600), (0,600); leg must stay below size.y so part of the far edge remains.
    const double leg = size.x - baffle;  // the cut's run along each edge
    if (!(baffle > 0) || !(leg > 0) || leg >= size.y)
        return {};
    // The cut corner is the panel's (size.x, 0).
    return {{0, 0}, {baffle, 0}, {size.x, leg}, {size.x, size.y}, {0, size.y}};
}

std::string Number(double value)
{
    std::ostringstream out;
    // The classic locale keeps the decimal point a '.' whatever the user's locale, so file cells
    // read the same everywhere.
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(2) << std::round(value * 100) / 100;
    std::string text = out.str();
    // Fixed notation always writes a point, so only fractional zeros go, then a bare point:
    // 101.3099 becomes 101.31, 45.00 becomes 45 and 11.30 becomes 11.3.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

std::vector<PartPoint> PanelOutline(const VivData* viv, PartKind kind, const planesize_t& size)
{
    // Only these two panel kinds of these two vivarium types have a shape; every other combination
    // is a rectangle.
    if (viv->m_type == SLANT && (kind == PART_LEFTSIDE || kind == PART_RIGHTSIDE))
        return SlantSide(viv, size);
    if (viv->m_type == CORNER && (kind == PART_TOP || kind == PART_BOTTOM))
        return CornerPlate(viv, size);
    return {};
}

std::vector<PartPoint> PlacedOutline(const PlanPart& part, const PlacedPart& placed)
{
    std::vector<PartPoint> points;
    // A turned part lies with its x and y swapped, so each outline point is transposed before the
    // board offset is added.
    for (const PartPoint& p : part.outline)
        points.push_back(placed.turned ? PartPoint{placed.rect.x + p.y, placed.rect.y + p.x}
                                       : PartPoint{placed.rect.x + p.x, placed.rect.y + p.y});
    return points;
}

double PanelLean(const VivData* viv, PartKind kind)
{
    const bool front = kind == PART_FRONT || kind == PART_UPPERBAFFLE || kind == PART_LOWERBAFFLE;
    // Only the front glass and baffles of a slanting vivarium lean; the same guard as SlantSide
    // keeps the ratio finite and positive.
    if (viv->m_type != SLANT || !front || !(viv->m_height > 0) || !(viv->m_slant > 0))
        return 0;
    // Example: a slant of 100 over a height of 500 gives atan(0.2) = 11.31°.
    return std::atan(viv->m_slant / viv->m_height) * kDegrees;
}

EndBevel PanelBevel(const VivData* viv, PartKind kind, const planesize_t& size)
{
    const bool front = kind == PART_UPPERBAFFLE || kind == PART_LOWERBAFFLE;
    // Glass panes and panels with no size get no bevel.
    if (viv->m_type != CORNER || !front || viv->m_surface == GLASS || !(size.x > 0) || !(size.y > 0))
        return {};
    EndBevel bevel;
    // The front turns 45° from each side baffle.
    bevel.angle = 45;
    bevel.outer = size.y;
    // Each end loses thickness x tan 45° on the inner face: a 500 outer face on a 12 mm board
    // gives 500 - 24 = 476.
    bevel.inner = size.y - 2 * viv->m_thickness * std::tan(bevel.angle / kDegrees);
    // A board too thick for its height would leave no inner face, so no bevel is reported.
    if (!(bevel.inner > 0))
        return {};
    return bevel;
}

std::vector<double> OutlineAngles(const std::vector<PartPoint>& outline)
{
    std::vector<double> angles;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const PartPoint& p = outline[i];
        // Neighbours wrap around so the first and last corners are measured too; adding n before
        // subtracting keeps the unsigned index from going below zero.
        const PartPoint& before = outline[(i + n - 1) % n];
        const PartPoint& after = outline[(i + 1) % n];
        const double a = std::atan2(before.y - p.y, before.x - p.x);
        const double b = std::atan2(after.y - p.y, after.x - p.x);
        // The difference of the two directions can exceed 180°, so it is folded back: at corner
        // (310, 450) between (400, 0) and (0, 450), a = -78.69°, b = 180°, |a - b| = 258.69°,
        // giving 101.31°.
        double angle = std::fabs(a - b) * kDegrees;
        if (angle > 180)
            angle = 360 - angle;
        angles.push_back(angle);
    }
    return angles;
}

std::vector<double> OutlineEdges(const std::vector<PartPoint>& outline)
{
    std::vector<double> edges;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const PartPoint& a = outline[i];
        // The last edge closes the outline from the last corner back to the first.
        const PartPoint& b = outline[(i + 1) % n];
        edges.push_back(std::hypot(b.x - a.x, b.y - a.y));
    }
    return edges;
}

wxString DescribeShape(const std::vector<PartPoint>& outline, double lean, bool glass, const EndBevel& bevel)
{
    const wxString degree = wxString::FromUTF8("\xC2\xB0");
    wxString text;
    // Precedence is outline, then lean, then bevel, so only one of them is described for a part.
    if (!outline.empty()) {
        wxString angles, edges;
        // Each separator carries the degree sign of the angle before it.
        for (double a : OutlineAngles(outline))
            angles += (angles.empty() ? "" : degree + ", ") + FormatTrimmed(a, 1);
        for (double e : OutlineEdges(outline))
            edges += (edges.empty() ? "" : ", ") + FormatTrimmed(e, 1);
        text = wxString::Format(Translate::String(T_SHAPE_ANGLES), angles) + "; " +
               wxString::Format(Translate::String(T_SHAPE_EDGES), edges);
    } else if (lean > 0) {
        text = wxString::Format(Translate::String(T_SHAPE_LEANS), FormatTrimmed(lean, 1));
    } else if (bevel.angle > 0) {
        text = wxString::Format(Translate::String(T_SHAPE_BEVELLED_ENDS), FormatTrimmed(bevel.angle, 1)) + "; " +
               wxString::Format(Translate::String(T_SHAPE_BEVEL_FACES), FormatTrimmed(bevel.outer, 1),
                                FormatTrimmed(bevel.inner, 1));
    } else {
        // With nothing to describe, the glass prefix is not added either.
        return wxString();
    }
    if (glass)
        text = Translate::String(T_SHAPE_ANGLED_GLASS) + ", " + text;
    return text;
}

std::string AngleCell(const std::vector<PartPoint>& outline, double lean, const EndBevel& bevel)
{
    std::string cell;
    // Same precedence as DescribeShape; angles are joined by ';' with no spaces and at most two
    // decimals.
    if (!outline.empty()) {
        for (double a : OutlineAngles(outline))
            cell += (cell.empty() ? "" : ";") + Number(a);
    } else if (lean > 0) {
        cell = Number(lean);
    } else if (bevel.angle > 0) {
        cell = Number(bevel.angle);
    }
    return cell;
}

BattenCut FrameBattenCut(const VivData* viv, const std::string& key, double length)
{
    // Only a framed corner vivarium gets cut battens; a zero or negative length is left square.
    if (viv->m_type != CORNER || !viv->m_truss || !(length > 0))
        return {};
    const double width = viv->m_trussw;
    // The front turns 45° from each side baffle; the middle meets the
    // left and right battens 45° from each.
    BattenCut cut;
    cut.angle = 45;
    cut.longEdge = length;
    const double tan = std::tan(cut.angle / kDegrees);
    if (key == "frame_front") {
        cut.ends = BattenEnds::Mitred;
        // Example: length 684 and batten width 45 give 684 - 2 x 45 = 594.
        cut.shortEdge = length - 2 * width * tan;
    } else if (key == "frame_middle") {
        cut.ends = BattenEnds::Pointed;
        // Example: length 544 and batten width 45 give 544 - 22.5 = 521.5.
        cut.shortEdge = length - width / 2 * tan;
    } else {
        // Any other key is a square-ended batten.
        return {};
    }
    // A batten too short for its cuts is reported as square.
    if (!(cut.shortEdge > 0))
        return {};
    return cut;
}

wxString DescribeBattenCut(const BattenCut& cut)
{
    switch (cut.ends) {
    case BattenEnds::Mitred:
        return wxString::Format(Translate::String(T_BATTEN_MITRED_ENDS), FormatTrimmed(cut.angle, 1)) + "; " +
               wxString::Format(Translate::String(T_BATTEN_MITRE_EDGES), FormatTrimmed(cut.longEdge, 1),
                                FormatTrimmed(cut.shortEdge, 1));
    case BattenEnds::Pointed:
        return wxString::Format(Translate::String(T_BATTEN_POINTED_END), FormatTrimmed(cut.angle, 1)) + "; " +
               wxString::Format(Translate::String(T_BATTEN_POINT_EDGES), FormatTrimmed(cut.longEdge, 1),
                                FormatTrimmed(cut.shortEdge, 1));
    // Square, the default, has no text.
    case BattenEnds::Square:
        break;
    }
    return wxString();
}

std::string BattenAngleCell(const BattenCut& cut)
{
    return cut.ends == BattenEnds::Square ? std::string() : Number(cut.angle);
}

}  // namespace kvistborg::plan
