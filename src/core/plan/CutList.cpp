/*
 * Turns a board's recorded through-cuts into numbered steps for a person at the saw, and writes
 * them and a glass order as translated text lines. FollowCuts replays board.cuts with SplitPiece,
 * starting from the full board. For each cut it records the piece divided, the smaller part taken
 * off, the rest, and the fence setting measured from the edge the taken part lies on. The Describe
 * functions only format those steps and the glass order. CutKindKey and EdgeKey give fixed,
 * untranslated names for the same values.
 */
#include "core/plan/CutList.h"

#include "core/text/Format.h"
#include "core/text/Translate.h"

namespace kvistborg::plan {

namespace {

int64_t Area(const Rect& r)
{
    return int64_t(r.width) * r.height;
}

wxString Size(const Rect& r)
{
    // Width and height in whole units with a separator between them.
    return wxString::Format("%d", r.width) + wxString::FromUTF8(" \xC3\x97 ") + wxString::Format("%d", r.height);
}

string_t EdgeText(Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return T_CUT_EDGE_LEFT;
    case Edge::Right:
        return T_CUT_EDGE_RIGHT;
    case Edge::Top:
        return T_CUT_EDGE_TOP;
    case Edge::Bottom:
        break;
    }
    // Bottom, and any value outside the enum, reaches this return and gets the bottom text.
    return T_CUT_EDGE_BOTTOM;
}

}  // namespace

std::vector<CutStep> FollowCuts(const PlanBoard& board, int width, int height, int blade)
{
    std::vector<CutStep> steps;
    std::vector<Rect> pieces = {{0, 0, width, height, 0}};
    for (const Cut& c : board.cuts) {
        CutSplit split;
        // The replay stops at the first cut SplitPiece rejects, so the steps cover only the cuts
        // before it.
        if (!SplitPiece(pieces, c, blade, split))
            break;
        const Rect& p = split.from;
        const Rect& first = split.first;
        const Rect& second = split.second;

        CutStep step;
        step.number = static_cast<int>(steps.size()) + 1;
        step.from = p;
        step.length = c.length;
        // A vertical cut runs along the piece's height.
        const bool alongLongSide = c.horizontal ? p.width > p.height : p.height >= p.width;
        // Example: a horizontal cut across a 1000 x 500 piece runs 1000 long and is a rip. A
        // square piece gives a crosscut when the cut is horizontal and a rip when it is vertical.
        step.kind = alongLongSide ? CutKind::Rip : CutKind::CrossCut;
        // The piece with the smaller area is the one measured off; on a tie, the first piece is.
        const bool firstTaken = Area(first) <= Area(second);
        step.taken = firstTaken ? first : second;
        step.rest = firstTaken ? second : first;
        if (c.horizontal) {
            // The first piece is reported at the top for a horizontal cut and at the left for a
            // vertical one. The setting is the taken piece's size across the cut, which is the
            // fence distance.
            step.edge = firstTaken ? Edge::Top : Edge::Bottom;
            step.setting = step.taken.height;
        } else {
            step.edge = firstTaken ? Edge::Left : Edge::Right;
            step.setting = step.taken.width;
        }
        steps.push_back(step);
    }
    return steps;
}

wxString DescribeCutPiece(const CutStep& step)
{
    return wxString::Format("%d. ", step.number) +
           wxString::Format(Translate::String(step.kind == CutKind::Rip ? T_CUT_RIP : T_CUT_CROSSCUT), step.setting,
                            Size(step.taken));
}

wxString DescribeCutPosition(const CutStep& step)
{
    return wxString::Format(Translate::String(T_CUT_FENCE), step.setting, Translate::String(EdgeText(step.edge)),
                            Size(step.from));
}

wxString DescribeCut(const CutStep& step)
{
    return DescribeCutPiece(step) + ", " + DescribeCutPosition(step);
}

std::vector<wxString> DescribeCuts(const std::vector<CutStep>& steps)
{
    std::vector<wxString> lines;
    for (const CutStep& step : steps)
        lines.push_back(DescribeCut(step));
    return lines;
}

std::vector<wxString> DescribeGlassOrder(const std::vector<PlanPart>& glass, double pricePerSquareMetre)
{
    std::vector<wxString> lines;
    const std::vector<GlassOrderLine> order = GetGlassOrder(glass, pricePerSquareMetre);
    for (const GlassOrderLine& line : order)
        lines.push_back(wxString::Format(Translate::String(T_PLAN_GLASSLINE_THICK), GetPartName(line.kind),
                                         FormatTrimmed(line.thickness, 1), FormatSize(line.width, line.height, 0),
                                         FormatPieces(line.count), FormatNumber(line.area, 2),
                                         FormatMoney(line.price)));
    // The grand total is summed from the per-thickness totals, not from the order lines.
    double area = 0;
    double price = 0;
    for (const GlassThicknessTotal& total : GetGlassTotals(order)) {
        lines.push_back(wxString::Format(Translate::String(T_PLAN_GLASSTHICK_TOTAL), FormatTrimmed(total.thickness, 1),
                                         FormatPieces(total.count), FormatNumber(total.area, 2),
                                         FormatMoney(total.price)));
        area += total.area;
        price += total.price;
    }
    lines.push_back(wxString::Format(Translate::String(T_PLAN_GLASSTOTAL), FormatNumber(area, 2), FormatMoney(price)));
    return lines;
}

std::string CutKindKey(CutKind kind)
{
    // Fixed, untranslated keys; any kind other than Rip maps to crosscut.
    return kind == CutKind::Rip ? "rip" : "crosscut";
}

std::string EdgeKey(Edge edge)
{
    switch (edge) {
    case Edge::Left:
        return "left";
    case Edge::Right:
        return "right";
    case Edge::Top:
        return "top";
    case Edge::Bottom:
        break;
    }
    // As in EdgeText, Bottom and any out-of-range value fall through to the bottom key.
    return "bottom";
}

}  // namespace kvistborg::plan
