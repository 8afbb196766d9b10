// The true outline of the panels that are not rectangles, computed from the
// model's geometry as the 3D view builds it: a slanting vivarium's sides
// are trapezoids whose front edge follows the slant, a corner vivarium's
// top and bottom are squares with the front corner cut off along the
// diagonal of the front, whose baffles have their ends bevelled to meet
// the side baffles. No window code.
#pragma once

#include "core/calc/Calculations.h"
#include "core/plan/CuttingPlan.h"

#include <wx/string.h>

#include <string>
#include <vector>

class VivData;

namespace kvistborg::plan {

// The outline of panel `kind` of size `size` (x along size.x, y along
// size.y, from the panel's corner at (0, 0)), corners in order around it;
// empty when the panel is a rectangle. The outline lies inside the size.
std::vector<PartPoint> PanelOutline(const VivData* viv, PartKind kind, const planesize_t& size);

// The outline of `part` as it lies on its board at `placed` (turned when
// the plan turned it), board millimetres; empty for a rectangle.
std::vector<PartPoint> PlacedOutline(const PlanPart& part, const PlacedPart& placed);

// How far the panel leans from upright, degrees: the slanting front's
// glass and baffles lean by the slant; 0 for the rest.
double PanelLean(const VivData* viv, PartKind kind);

// The ends of a corner vivarium's front baffles: they run along the
// diagonal front, 45° to the side baffles they meet, so each end is cut
// at 45° from square through the board's thickness (a bevel, not a shape
// of the board's face), parallel to the square end of the side baffle it
// butts against. The outer face keeps the listed length (the part's
// height), the inner face is shorter by the thickness times tan 45° at
// each end. Glass panes are set in silicone square-edged: no bevel. None
// for the other parts.
EndBevel PanelBevel(const VivData* viv, PartKind kind, const planesize_t& size);

// The inner angle at each corner of an outline, degrees, and the length of
// each edge (edge i runs from corner i to corner i + 1).
std::vector<double> OutlineAngles(const std::vector<PartPoint>& outline);
std::vector<double> OutlineEdges(const std::vector<PartPoint>& outline);

// "angles 90°, 90°, 101.3°, 78.7°; edges 458, 549, 466.1, 457.3 mm" for a
// shaped part, "leans 11.3° from upright" for a leaning one, "ends bevelled
// 45° through the thickness; outer face 985, inner face 963 mm" for a
// bevelled one, empty for the rest; glass with an angled edge says so
// first.
wxString DescribeShape(const std::vector<PartPoint>& outline, double lean, bool glass,
                       const EndBevel& bevel = EndBevel());

// The angles for a file: "90;90;101.31;78.69", or the lean, or the bevel;
// empty for a rectangle standing upright with square ends.
std::string AngleCell(const std::vector<PartPoint>& outline, double lean, const EndBevel& bevel = EndBevel());

// How a frame batten's ends are cut where it meets other battens.
enum class BattenEnds {
    Square,   // butted square
    Mitred,   // both ends cut at `angle` from square, across the width
    Pointed,  // one end cut to a point by two cuts at `angle` from square
};
struct BattenCut {
    BattenEnds ends = BattenEnds::Square;
    double angle = 0;      // degrees from square
    double longEdge = 0;   // mm: the listed length
    double shortEdge = 0;  // mm
};

// The ends of a corner vivarium's frame battens, by the parts list's key
// and listed length. Seen from above, the front battens run along the
// diagonal front, 45° to the side baffles' battens whose square ends they
// meet: both ends are mitred 45° across the width w, the outer edge keeps
// the listed length L, the inner one is w x tan 45° shorter at each end,
// L - 2w. The middle batten runs from the front batten square to it, back
// into the corner where the left and right battens meet at 90°, 45° to
// each: its back end is cut to a 90° point that fits that inside corner,
// the point L, each edge w/2 x tan 45° shorter, L - w/2. Every other
// batten is square-ended (none for other constructions).
BattenCut FrameBattenCut(const VivData* viv, const std::string& key, double length);

// "ends mitred 45°; long edge 684, short edge 594 mm", "back end pointed,
// two 45° cuts; point 544, edges 521.5 mm"; empty for square ends.
wxString DescribeBattenCut(const BattenCut& cut);
// The angle for a file: "45"; empty for square ends.
std::string BattenAngleCell(const BattenCut& cut);

}  // namespace kvistborg::plan
