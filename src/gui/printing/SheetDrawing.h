// A board or glass sheet of a cutting plan as the printed pages draw it:
// to scale, its size written along its top and left, each part filled and
// labelled (its true outline when it is not a rectangle), the grain of a
// grained board marked under the parts, and the cuts dashed and numbered in
// their order. Beside or under it, the lines that go with it (the cut list,
// the panes of a glass sheet), each at a readable size.
#pragma once

#include "core/plan/CuttingPlan.h"

#include <wx/string.h>

#include <cairo.h>

#include <vector>

namespace kvistborg::printing {

struct Area {
    double x, y, w, h;
};

// What a part's label says: a first line (bold when asked) and a second.
struct PartLabel {
    wxString first;
    wxString second;
    bool boldFirst = false;
};

struct SheetPicture {
    const PlanBoard* board = nullptr;
    const std::vector<PlanPart>* parts = nullptr;
    // By part index; where missing, the part's name and its size.
    std::vector<PartLabel> labels;
    double width = 0, height = 0;  // mm
    bool glass = false;
    bool grain = false;
    // The largest label, points.
    double fontMax = 9;
};

// Points left of and above the sheet for its size.
constexpr double kSheetMeasureRoom = 14;

// The sheet drawn as large as fits `area`, from its top-left corner.
// Returns the points per millimetre it was drawn at (0 when it has no
// size).
double DrawSheet(cairo_t* cr, const SheetPicture& sheet, const Area& area);

// One line of the list that goes with a sheet.
struct ListLine {
    wxString text;
    bool bold = false;
    // Set in from the list's left edge, points.
    double indent = 0;
    // Space before the line, in lines.
    double spaceBefore = 0;
};

// The lines of the cut list of `board` (a heading, the note when it has no
// cut order, each cut's piece and then where to set the fence).
std::vector<ListLine> CutListLines(const PlanBoard& board, int width, int height, int blade);

// The smallest size the lines of a list are set at, points.
constexpr double kListFontMin = 7;

// Where the sheet and its list go in `area`, and the list's font size (0
// when the sheet has no size).
struct SheetLayout {
    Area sheet{};
    Area list{};
    double fontSize = 0;
    // The height the whole list takes at that size and the list's width.
    double listHeight = 0;
};
SheetLayout LaySheetWithList(cairo_t* cr, const SheetPicture& sheet, const std::vector<ListLine>& list,
                             const Area& area);

// The sheet and its list in `area`: the list beside the sheet or under it,
// whichever leaves the sheet larger while the list fits at a readable size
// (smaller only when the whole list fits no other way); a line too long for
// the list's width goes on over further lines.
void DrawSheetWithList(cairo_t* cr, const SheetPicture& sheet, const std::vector<ListLine>& list, const Area& area);

}  // namespace kvistborg::printing
