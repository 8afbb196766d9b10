// The true outline of the panels that are not rectangles, computed from the
// model's geometry as the 3D view builds it: a slanting vivarium's sides
// are trapezoids whose front edge follows the slant, a corner vivarium's
// top and bottom are squares with the front corner cut off along the
// diagonal of the front. No window code.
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

// The inner angle at each corner of an outline, degrees, and the length of
// each edge (edge i runs from corner i to corner i + 1).
std::vector<double> OutlineAngles(const std::vector<PartPoint>& outline);
std::vector<double> OutlineEdges(const std::vector<PartPoint>& outline);

// "angles 90°, 90°, 101.3°, 78.7°; edges 458, 549, 466.1, 457.3 mm" for a
// shaped part, "angles 11.3°" for a leaning one, empty for the rest; glass
// with an angled edge says so first.
wxString DescribeShape(const std::vector<PartPoint>& outline, double lean, bool glass);

// The angles for a file: "90;90;101.31;78.69", or the lean; empty for a
// rectangle standing upright.
std::string AngleCell(const std::vector<PartPoint>& outline, double lean);

}  // namespace kvistborg::plan
