// Where a printed board and its cut list go: the whole list is always set
// (a cut left out of the list is a cut nobody makes), at a readable size
// on a page of its own, smaller only when many boards share one sheet.
#include "gui/printing/SheetDrawing.h"

#include <gtest/gtest.h>

#include <cairo.h>

namespace {

using kvistborg::printing::Area;
using kvistborg::printing::LaySheetWithList;
using kvistborg::printing::ListLine;
using kvistborg::printing::SheetLayout;
using kvistborg::printing::SheetPicture;

// A cut list of `cuts` cuts, worded as long as the real ones.
std::vector<ListLine> Cuts(int cuts)
{
    std::vector<ListLine> lines{ListLine{"Cuts", true}};
    for (int k = 1; k <= cuts; ++k) {
        lines.push_back(ListLine{wxString::Format("%d. cross-cut 456 mm (1200 x 456)", k), true, 0, 0.3});
        lines.push_back(ListLine{"fence at 456 mm from the top edge of the 1200 x 2400 piece", false, 8});
    }
    return lines;
}

TEST(SheetDrawingTest, TheWholeCutListIsSetAndReadableOnAPageOfItsOwn)
{
    struct Case {
        const char* name;
        Area area;  // points
        int cuts;
        double smallest;  // the list's size at least, points
    };
    const Case cases[] = {
        // A4 portrait less margins, title and title block.
        {"a page, few cuts", {0, 0, 510, 640}, 4, kvistborg::printing::kListFontMin},
        {"a page, many cuts", {0, 0, 510, 640}, 24, kvistborg::printing::kListFontMin},
        {"landscape page", {0, 0, 760, 420}, 16, kvistborg::printing::kListFontMin},
        // One of four boards on one A4 sheet of the SVG.
        {"a quarter sheet, eleven cuts", {0, 0, 250, 330}, 11, 3},
        {"a sixth of a sheet, eleven cuts", {0, 0, 165, 330}, 11, 3},
    };
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    cairo_t* cr = cairo_create(surface);
    const PlanBoard board{};
    const std::vector<PlanPart> parts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetPicture sheet;
        sheet.board = &board;
        sheet.parts = &parts;
        sheet.width = 1200;
        sheet.height = 2400;
        const SheetLayout layout = LaySheetWithList(cr, sheet, Cuts(c.cuts), c.area);
        EXPECT_GE(layout.fontSize, c.smallest);
        EXPECT_LE(layout.listHeight, layout.list.h) << "every line of the list has room";
        EXPECT_GT(layout.sheet.w, 0);
        // The list and the board do not overlap, and both stay in the area.
        const bool beside = layout.list.x >= layout.sheet.x + layout.sheet.w;
        const bool under = layout.list.y >= layout.sheet.y + layout.sheet.h;
        EXPECT_TRUE(beside || under);
        EXPECT_LE(layout.list.x + layout.list.w, c.area.x + c.area.w + 1e-9);
        EXPECT_LE(layout.sheet.y + layout.sheet.h, c.area.y + c.area.h + 1e-9);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
