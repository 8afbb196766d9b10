/*
 * Draws one board or glass sheet of a cutting plan to scale into a cairo context, and places a
 * list of lines beside or under it. DrawSheet fits the sheet into an area less kSheetMeasureRoom
 * on the left and top, writes its sizes there and puts the grain mark under the parts. It then
 * fills and labels each placed part, dashes and numbers the cuts, and strokes the border last.
 * LaySheetWithList tries font sizes from large to small against four beside-shares and one
 * under-placement, wrapping the list with SetList and measuring it with ListHeight.
 * DrawSheetWithList then draws both, and CutListLines turns a board's cut steps into such a list.
 */
#include "gui/printing/SheetDrawing.h"

#include "core/plan/CutList.h"
#include "core/plan/PartShape.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/drawing/GrainMark.h"
#include "gui/printing/PageText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kvistborg::printing {

namespace {

// The fill of a part: light wood for boards, pale blue for glass; paler for
// the rectangle a shaped part is cut from.
void PartFill(cairo_t* cr, bool glass, bool pale)
{
    // Base colours per channel: wood (0.93, 0.88, 0.78), glass (0.84, 0.94, 0.95).
    const double r = glass ? 0.84 : 0.93, g = glass ? 0.94 : 0.88, b = glass ? 0.95 : 0.78;
    // Pale keeps 35% of each channel's distance from white, so wood red becomes 1 - 0.07 × 0.35 =
    // 0.9755 instead of 0.93.
    const double keep = pale ? 0.35 : 1;
    cairo_set_source_rgb(cr, 1 - (1 - r) * keep, 1 - (1 - g) * keep, 1 - (1 - b) * keep);
}

// The label given for this part index when the labels vector reaches it; otherwise a two-line
// label of the part's kind name over its size, not bold.
PartLabel LabelOf(const SheetPicture& sheet, int index)
{
    if (index >= 0 && size_t(index) < sheet.labels.size())
        return sheet.labels[size_t(index)];
    const PlanPart& part = sheet.parts->at(size_t(index));
    return PartLabel{GetPartName(part.kind), FormatSize(part.width, part.height, 0)};
}

// The part's label in the middle of its rectangle, along its longer side.
void DrawLabel(cairo_t* cr, const PartLabel& label, double x, double y, double w, double h, double fontMax)
{
    // The text turns to run up the part when the part is more than 1.2 times as tall as it is
    // wide: a 40 × 60 rectangle turns (60 > 48), and a 50 × 55 one does not.
    const bool turn = h > w * 1.2;
    const double along = turn ? h : w, across = turn ? w : h;
    const bool one = label.first.empty();
    // One line may take across / 1.6 and two lines across / 3 each, held between 3.5 and fontMax:
    // 30 points across with two lines gives 10, which the default fontMax of 9 cuts to 9.
    const double size = std::max(3.5, std::min(fontMax, across / (one ? 1.6 : 3.0)));
    // Two points are kept clear at each end; Text shrinks the font further when a line is wider
    // than this.
    const double room = along - 4;
    cairo_save(cr);
    // The origin moves to the rectangle's centre, so the rotation turns the text about it and
    // -room / 2 .. room / 2 centres it.
    cairo_translate(cr, x + w / 2, y + h / 2);
    if (turn)
        cairo_rotate(cr, -M_PI / 2);
    Ink(cr);
    if (one) {
        Font(cr, size);
        Text(cr, -room / 2, size / 3, label.second, room, Align::Centre);
    } else {
        Font(cr, size, label.boldFirst);
        Text(cr, -room / 2, -size * 0.25, label.first, room, Align::Centre);
        Font(cr, size);
        // With two lines, the first baseline sits a quarter size above the centre and the second
        // one size below it.
        Text(cr, -room / 2, size * 1.0, label.second, room, Align::Centre);
    }
    cairo_restore(cr);
}

const double kListGap = 8;
const double kLineSpacing = 1.3;

// A line of the list broken onto the lines it takes at `width`.
struct SetLine {
    wxString text;
    bool bold;
    double indent;
    double spaceBefore;
};

std::vector<SetLine> SetList(cairo_t* cr, const std::vector<ListLine>& list, double width, double size)
{
    std::vector<SetLine> set;
    for (const ListLine& line : list) {
        // The font is set first because WrapWords measures in the current font, and bold text is
        // wider.
        Font(cr, size, line.bold);
        // The width is floored at 1 point, so a deep indent or a narrow list never asks for a zero
        // or negative width.
        const std::vector<wxString> parts = WrapWords(cr, line.text, std::max(1.0, width - line.indent));
        for (size_t i = 0; i < parts.size(); ++i)
            set.push_back(SetLine{parts[i], line.bold, line.indent, i == 0 ? line.spaceBefore : 0});
        // A line that wraps into no pieces still takes one empty line, keeping its height and its
        // space before.
        if (parts.empty())
            set.push_back(SetLine{wxString(), line.bold, line.indent, line.spaceBefore});
    }
    return set;
}

// Height in points: each set line counts 1 plus its spaceBefore, times size × 1.3. Three lines at
// size 8, one with spaceBefore 0.3, give 3.3 × 10.4 = 34.32.
double ListHeight(const std::vector<SetLine>& set, double size)
{
    double lines = 0;
    for (const SetLine& line : set)
        lines += 1 + line.spaceBefore;
    return lines * size * kLineSpacing;
}

void DrawList(cairo_t* cr, const std::vector<SetLine>& set, double size, const Area& area)
{
    const double step = size * kLineSpacing;
    double y = area.y + size;
    Ink(cr);
    for (const SetLine& line : set) {
        y += line.spaceBefore * step;
        Font(cr, size, line.bold);
        // Passing the width lets Text shrink a line that is still wider than the list less its
        // indent.
        Text(cr, area.x + line.indent, y, line.text, area.w - line.indent);
        y += step;
    }
}

}  // namespace

// Returns 0 and draws nothing when the sheet has no size, lacks a board or parts, or the area
// leaves no room after the measure margin.
double DrawSheet(cairo_t* cr, const SheetPicture& sheet, const Area& area)
{
    const double bw = sheet.width, bh = sheet.height;
    if (bw <= 0 || bh <= 0 || !sheet.board || !sheet.parts)
        return 0;
    const double label = kSheetMeasureRoom;
    // Points per millimetre, the smaller of the two fits: a 400 × 300 area for a 2440 × 1220 sheet
    // gives min(386 / 2440, 286 / 1220) = min(0.158, 0.234) = 0.158.
    const double scale = std::min((area.w - label) / bw, (area.h - label) / bh);
    if (scale <= 0)
        return 0;
    const double x0 = area.x + label, y0 = area.y + label;
    const double measure = std::min(8.0, sheet.fontMax);
    Font(cr, measure);
    Ink(cr);
    Text(cr, x0, area.y + 10, Mm(bw), bw * scale, Align::Centre);
    cairo_save(cr);
    // The height is written turned a quarter left from the sheet's bottom-left, so it reads upward
    // and is centred along the drawn height.
    cairo_translate(cr, area.x + 10, y0 + bh * scale);
    cairo_rotate(cr, -M_PI / 2);
    Text(cr, 0, 0, Mm(bh), bh * scale, Align::Centre);
    cairo_restore(cr);

    // The grain first: the parts cover it, never a label.
    if (sheet.grain) {
        Font(cr, measure);
        drawing::DrawGrainMark(cr, x0, y0, bw * scale, bh * scale, measure);
    }
    for (const PlacedPart& placed : sheet.board->parts) {
        const Rect& r = placed.rect;
        const double x = x0 + r.x * scale, y = y0 + r.y * scale, w = r.width * scale, h = r.height * scale;
        const PlanPart& part = sheet.parts->at(size_t(placed.part));
        // An empty outline means a plain rectangle. The outline points are in sheet millimetres,
        // so they are offset from x0, y0 and not from the rectangle.
        const std::vector<PartPoint> outline = plan::PlacedOutline(part, placed);
        // A shaped part: its rectangle pale, its true outline filled inside
        // it.
        PartFill(cr, sheet.glass, !outline.empty());
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill_preserve(cr);
        // A shaped part's bounding rectangle gets a lighter, thinner border so that its true
        // outline stands out.
        Ink(cr, outline.empty() ? 0 : 0.6);
        cairo_set_line_width(cr, outline.empty() ? 0.6 : 0.4);
        cairo_stroke(cr);
        if (!outline.empty()) {
            // The stroke cleared the path, so the first line_to starts the new path as a move_to
            // would.
            for (const PartPoint& p : outline)
                cairo_line_to(cr, x0 + p.x * scale, y0 + p.y * scale);
            cairo_close_path(cr);
            PartFill(cr, sheet.glass, false);
            cairo_fill_preserve(cr);
            Ink(cr);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
        DrawLabel(cr, LabelOf(sheet, placed.part), x, y, w, h, sheet.fontMax);
    }
    // The cuts in their order: a dashed line each, numbered where it starts.
    const std::vector<Cut>& cuts = sheet.board->cuts;
    // The cuts are drawn after every part, so no part covers a cut line.
    for (size_t k = 0; k < cuts.size(); ++k) {
        const Cut& cut = cuts[k];
        const double x = x0 + cut.x * scale, y = y0 + cut.y * scale, length = cut.length * scale;
        cairo_set_source_rgb(cr, 0.75, 0.1, 0.1);
        cairo_set_line_width(cr, 0.7);
        const double dash[] = {3, 2};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, cut.horizontal ? x + length : x, cut.horizontal ? y : y + length);
        cairo_stroke(cr);
        // The dash is reset so the numbers and the sheet border are drawn solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        Font(cr, std::min(6.0, sheet.fontMax), true);
        // Cuts are numbered from 1 at their start: above a horizontal cut, and below the start of
        // a vertical one.
        Text(cr, x + 1.5, y + (cut.horizontal ? -1.5 : 7), wxString::Format("%d", int(k + 1)));
    }
    Ink(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, x0, y0, bw * scale, bh * scale);
    cairo_stroke(cr);
    return scale;
}

// Holds a bold heading and, when the board is not edgeToEdge, the no-cut-order note. Then, for
// each step of FollowCuts, comes a bold piece line with 0.3 line of space before it and a position
// line set in 8 points.
std::vector<ListLine> CutListLines(const PlanBoard& board, int width, int height, int blade)
{
    std::vector<ListLine> lines;
    lines.push_back(ListLine{Translate::String(T_CUT_LIST), true});
    if (!board.edgeToEdge)
        lines.push_back(ListLine{Translate::String(T_PLAN_NOCUTORDER)});
    for (const plan::CutStep& cut : plan::FollowCuts(board, width, height, blade)) {
        lines.push_back(ListLine{plan::DescribeCutPiece(cut), true, 0, 0.3});
        lines.push_back(ListLine{plan::DescribeCutPosition(cut), false, 8});
    }
    return lines;
}

SheetLayout LaySheetWithList(cairo_t* cr, const SheetPicture& sheet, const std::vector<ListLine>& list,
                             const Area& area)
{
    SheetLayout layout;
    const double bw = sheet.width, bh = sheet.height;
    if (bw <= 0 || bh <= 0)
        return layout;
    const double label = kSheetMeasureRoom;
    auto scaleIn = [&](double w, double h) { return std::min((w - label) / bw, (h - label) / bh); };
    // The candidates: the list beside the sheet taking some share of the
    // width, or under it across the whole width; at each size from the
    // largest, the one that draws the sheet largest with the whole list.
    // Below the readable size only when nothing else holds the whole list
    // (many boards on one sheet of the SVG): no cut is ever left out.
    struct Choice {
        bool under;
        double share;
    };
    const Choice choices[] = {{false, 0.35}, {false, 0.45}, {false, 0.55}, {false, 0.7}, {true, 1}};
    // Sizes from 8.5 down to 3 points. The sizes after kListFontMin are reached only when no
    // choice fits at it or above.
    const double sizes[] = {8.5, 8, 7.5, kListFontMin, 6.5, 6, 5.5, 5, 4.5, 4, 3.5, 3};
    bool found = false;
    Choice best{false, 0.55};
    // When nothing fits at any size, these defaults stand: beside, with a 0.55 share, at the
    // smallest size.
    double bestSize = sizes[std::size(sizes) - 1], bestScale = 0;
    // The loop stops at the first size where any choice fits. Among that size's choices the
    // largest scale wins, and a tie keeps the earlier choice.
    for (double size : sizes) {
        for (const Choice& c : choices) {
            double scale;
            if (c.under) {
                // Under: the list wraps across the full width, and the sheet gets the height left
                // after the list and the gap.
                const double height = ListHeight(SetList(cr, list, area.w, size), size);
                scale = scaleIn(area.w, area.h - height - kListGap);
            } else {
                // Beside: the sheet's box takes 1 - share of the width; a share of 0.35 in a
                // 500-point area gives 325 - 8 = 317 points.
                scale = scaleIn(area.w * (1 - c.share) - kListGap, area.h);
                // The list gets what the drawn sheet leaves, which is more than its share when the
                // height limits the sheet.
                const double listWidth = area.w - (label + bw * std::max(0.0, scale)) - kListGap;
                // The list must fit the height under the measure margin, where it starts.
                if (ListHeight(SetList(cr, list, listWidth, size), size) > area.h - label)
                    continue;
            }
            if (scale <= 0)
                continue;
            if (scale > bestScale) {
                bestScale = scale;
                best = c;
                bestSize = size;
                found = true;
            }
        }
        if (found)
            break;
    }
    // None fits even so: beside, at the smallest size, as much as there is
    // room for.
    double scale = best.under ? 0 : scaleIn(area.w * (1 - best.share) - kListGap, area.h);
    if (best.under) {
        const double height = ListHeight(SetList(cr, list, area.w, bestSize), bestSize);
        scale = scaleIn(area.w, area.h - height - kListGap);
        // Under: the list starts a gap below the drawn sheet and runs to the area's bottom.
        const double top = area.y + label + bh * scale + kListGap;
        layout.list = Area{area.x, top, area.w, area.y + area.h - top};
    } else {
        const double drawn = label + bw * scale + kListGap;
        layout.list = Area{area.x + drawn, area.y + label, area.w - drawn, area.h - label};
    }
    // The sheet's area includes the measure margin, as DrawSheet expects.
    layout.sheet = Area{area.x, area.y, label + bw * scale, label + bh * scale};
    layout.fontSize = bestSize;
    layout.listHeight = ListHeight(SetList(cr, list, layout.list.w, bestSize), bestSize);
    return layout;
}

void DrawSheetWithList(cairo_t* cr, const SheetPicture& sheet, const std::vector<ListLine>& list, const Area& area)
{
    const SheetLayout layout = LaySheetWithList(cr, sheet, list, area);
    // The font size is 0 only when the sheet has no size, and then nothing is drawn.
    if (layout.fontSize <= 0)
        return;
    DrawSheet(cr, sheet, layout.sheet);
    // The list is wrapped again at the layout's width, just as LaySheetWithList measured it.
    DrawList(cr, SetList(cr, list, layout.list.w, layout.fontSize), layout.fontSize, layout.list);
}

}  // namespace kvistborg::printing
