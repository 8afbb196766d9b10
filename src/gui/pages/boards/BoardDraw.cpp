/*
 * Paints a cutting plan onto a Cairo context, either for the window through DoPaint or for any
 * output size through PrintBoardsToCairo. The entry method fills the background and draws the side
 * list. It then sets m_scale so that c columns and r rows of boards fit beside the list. For each
 * board, it moves the context to the board's cell and draws the dashed grid, outline, parts,
 * optional grain mark and numbered cuts. The part, grid, outline and cut helpers all read m_scale
 * and m_basepoint, so they are only valid after PrintBoardsToCairo has set the scale. The price
 * line is drawn last, outside the per-board translation.
 */
#include "gui/pages/boards/BoardDraw.h"

#include "gui/drawing/GrainMark.h"

#include "core/plan/PartShape.h"

#include "core/packing/Rect.h"
#include "core/model/VivData.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>
#include <string>

// A resize repaints, the wheel does nothing, and a double click toggles full screen.
wxBEGIN_EVENT_TABLE(BoardDraw, CairoCanvas)
    EVT_SIZE(BoardDraw::OnSize)
    EVT_MOUSEWHEEL(BoardDraw::OnScroll)
    EVT_LEFT_DCLICK(BoardDraw::OnMouseDoubleClick)
wxEND_EVENT_TABLE()

namespace {
// Gap between two boards, and the space kept free around the plan, in
// multiples of the margin.
const int kGap = 5;
// kFontSize is used for part labels, the grain word and the price; kListFontSize is the list's
// starting size and the size of the note.
const double kFontSize = 10;
const double kListFontSize = 11;
// A quarter turn counter-clockwise, as the labels of narrow parts read.
const double kTurn = -1.57075;
// The list beside the plan takes at most this share of the width.
const double kListShare = 0.36;
// The list column never exceeds 340 pixels, whatever the share of a wide window.
const int kListMaxWidth = 340;

// These are ink extents: the size of the drawn glyphs at the current font size, not their advance.
void TextExtents(cairo_t* cr, const std::string& text, double& width, double& height)
{
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    width = ext.width;
    height = ext.height;
}
// Breaks `text` at spaces into lines no wider than `room`; lines after the
// first are indented by two font sizes, so they get that much less room. A
// single word wider than the room stands alone on its line.
std::vector<std::string> WrapText(cairo_t* cr, const std::string& text, double room, double font)
{
    // Walks the words from `start` to the next space. For "a  b", the empty word between the two
    // spaces is joined in, so the double space survives. An empty text gives no lines at all,
    // which DrawList turns into a blank line.
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string tried = current.empty() ? word : current + " " + word;
        double w = 0, h = 0;
        TextExtents(cr, tried, w, h);
        const double limit = lines.empty() ? room : room - 2 * font;
        if (!current.empty() && w > limit) {
            lines.push_back(current);
            current = word;
        } else {
            current = tried;
        }
        start = end + 1;
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}
}  // namespace

// The base point is the margin in pixels on both axes. The board size starts at 1200 x 2400 mm
// until SetBoardSize is called, and the scale stays 0 until the first drawing.
BoardDraw::BoardDraw(wxWindow* parent, int id, BoardPlanner* bp)
    : CairoCanvas(parent, id, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel"),
      m_basepoint(5, 5),
      m_boardsize(1200, 2400),
      m_scale(0),
      m_bp(bp)
{
    EnableScrolling(true, true);
    SetScrollRate(0, 0);
}

void BoardDraw::SetPicture(const PlanPicture& picture)
{
    // Only the pointers to the plan and parts are copied, so whatever they point to must outlive
    // this picture. Refresh(false) skips erasing because painting covers the whole area.
    m_picture = picture;
    Refresh(false);
}

void BoardDraw::DoPaint(cairo_t* cr, const wxSize&, double, double, double, double)
{
    // The scale follows the window, so the whole plan is drawn whatever part
    // of it is dirty.
    PrintBoardsToCairo(cr, GetClientSize(), nullptr);
}

void BoardDraw::SetInk(cairo_t* cr)
{
    // A darkness above 130 gives black ink, and anything else gives white. For example, 200 gives
    // black and 100 gives white.
    const double ink = m_bp->GetModel()->GetDarkness() > 130 ? 0.0 : 1.0;
    cairo_set_source_rgb(cr, ink, ink, ink);
}

int BoardDraw::GetListWidth(int width) const
{
    if (m_picture.list.empty())
        return 0;
    // For example, an output 800 wide gives a 288-pixel list, and one 1200 wide gives 432, capped
    // to 340.
    return std::min(kListMaxWidth, static_cast<int>(width * kListShare));
}

wxString BoardDraw::GetPartLabel(const PlacedPart& part) const
{
    // Without the parts, or with an index outside them, the label is just the placed rectangle's
    // size with no name.
    if (!m_picture.parts || part.part < 0 || part.part >= static_cast<int>(m_picture.parts->size()))
        return kvistborg::FormatSize(part.rect.width, part.rect.height, 0);
    const PlanPart& p = (*m_picture.parts)[part.part];
    return GetPartName(p.kind) + " " + kvistborg::FormatSize(p.width, p.height, 0);
}

void BoardDraw::PrintBoardsToCairo(cairo_t* cr, const wxSize& size, ImageView*)
{
    const kvistborg::Colour bg = m_bp->GetModel()->m_backgroundcolour;
    cairo_set_source_rgb(cr, bg.Red() / 255.0, bg.Green() / 255.0, bg.Blue() / 255.0);
    cairo_paint(cr);

    const double bx = m_basepoint.x;
    const double by = m_basepoint.y;
    const int bw = m_boardsize.GetWidth();
    const int bh = m_boardsize.GetHeight();
    const int listWidth = GetListWidth(size.GetWidth());
    // W is the room left for the boards once the list column is taken off the right.
    const double W = size.GetWidth() - listWidth;
    const double H = size.GetHeight();
    DrawList(cr, size, listWidth);
    // A board without area cannot be drawn to scale: it is drawn as a point.
    if (bw <= 0 || bh <= 0) {
        m_scale = 0;
        DrawEmptyBoard(cr, 0, 0);
        return;
    }

    const size_t n = m_picture.plan ? m_picture.plan->boards.size() : 0;
    if (n == 0) {
        // With no plan, a single empty board is fitted with kGap margins. For example, with W 600,
        // H 800, a margin of 5 and a 1200 x 2400 board, the scale is min(775/2400, 575/1200) =
        // 0.3229.
        m_scale = std::min((H - kGap * by) / bh, (W - kGap * bx) / bw);
        DrawEmptyBoard(cr, bw * m_scale, bh * m_scale);
        if (!m_picture.note.empty()) {
            cairo_save(cr);
            SetInk(cr);
            cairo_set_font_size(cr, kListFontSize);
            cairo_move_to(cr, 3 * bx, 4 * by + kListFontSize);
            cairo_show_text(cr, m_picture.note.utf8_string().c_str());
            cairo_restore(cr);
        }
        return;
    }

    // The boards form a near-square grid: n = 5 gives c = 3 columns and r = 2 rows, and n = 4
    // gives 2 x 2. The scale is clamped at 0 for windows smaller than the margins.
    const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const int r = static_cast<int>((n + c - 1) / c);
    const double sx = (W - kGap * bx) / (bw * c);
    const double sy = ((H - kGap * by) / r) / bh;
    const double s = std::max(0.0, std::min(sx, sy));
    m_scale = s;

    cairo_save(cr);
    // Grid lines about every 100 mm; a board narrower than that gets its
    // edge line only.
    const int xdist = bw / 100 ? static_cast<int>((bw + bx) * s / (bw / 100)) : 0;
    const int ydist = bh / 100 ? static_cast<int>((bh + by) * s / (bh / 100)) : 0;
    for (size_t k = 0; k < n; ++k) {
        cairo_set_line_width(cr, 2);
        // The translations add up inside the single cairo_save. The first board moves right by
        // kGap, and each further board in a row moves one board width plus kGap. The first board
        // of a new row moves back c - 1 cells and down one board height plus kGap; with c = 3,
        // this happens at k = 3.
        if (k == 0)
            cairo_translate(cr, kGap, 0);
        else if (k % c != 0)
            cairo_translate(cr, bw * s + kGap, 0);
        else
            cairo_translate(cr, -(c - 1) * (bw * s + kGap), bh * s + kGap);

        DrawGrid(cr, xdist, ydist);
        DrawEmptyBoard(cr, bw * s, bh * s);
        const PlanBoard& board = m_picture.plan->boards[k];
        for (const PlacedPart& p : board.parts)
            DrawPart(cr, p);
        if (m_picture.grain)
            kvistborg::drawing::DrawGrainMark(cr, bx, by, bw * s, bh * s, kFontSize);
        // Every board's cuts are numbered from 1, as in the list.
        int number = 1;
        DrawCuts(cr, board, number);
    }
    cairo_restore(cr);

    // Called after the restore, so the price line is placed in the window's own coordinates rather
    // than the last board's.
    DrawPrice(cr, size, static_cast<int>(n));
}

void BoardDraw::DrawGrid(cairo_t* cr, int xdist, int ydist)
{
    const double bx = m_basepoint.x;
    const double by = m_basepoint.y;
    const int bw = m_boardsize.GetWidth();
    const int bh = m_boardsize.GetHeight();
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    const double dash[] = {3, 3};
    // Dashes of 3 on and 3 off in light grey. All bw / 100 + 1 vertical and bh / 100 + 1
    // horizontal lines are stroked at once.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 0.5);
    for (int i = 0; i <= bw / 100; ++i) {
        cairo_move_to(cr, i * xdist + bx, by);
        cairo_rel_line_to(cr, 0, bh * m_scale);
    }
    for (int j = 0; j <= bh / 100; ++j) {
        cairo_move_to(cr, bx, j * ydist + by);
        cairo_rel_line_to(cr, bw * m_scale, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void BoardDraw::DrawPart(cairo_t* cr, const PlacedPart& part)
{
    const Rect& p = part.rect;
    const double s = m_scale;
    const double w = std::ceil(p.width * s);
    const double h = std::ceil(p.height * s);
    cairo_save(cr);
    // Position and size are rounded up to whole pixels, and everything that follows is drawn
    // relative to the part's corner.
    cairo_translate(cr, std::ceil(p.x * s + m_basepoint.x), std::ceil(p.y * s + m_basepoint.y));
    cairo_rectangle(cr, 0, 0, w, h);
    // A light tint tells parts from offcuts; glass is tinted blue. It is
    // mixed with the background here rather than drawn translucent, which
    // PostScript cannot show without turning the page into an image.
    const kvistborg::Colour bg = m_bp->GetModel()->m_backgroundcolour;
    const double tint[3] = {m_picture.glass ? 0.55 : 0.85, m_picture.glass ? 0.75 : 0.65,
                            m_picture.glass ? 0.95 : 0.35};
    const double share = m_picture.glass ? 0.35 : 0.25;
    const double back[3] = {bg.Red() / 255.0, bg.Green() / 255.0, bg.Blue() / 255.0};
    // The tint is mixed with the background at a share of 0.25 for wood and 0.35 for glass. On a
    // white background, wood becomes (0.9625, 0.9125, 0.8375).
    cairo_set_source_rgb(cr, back[0] * (1 - share) + tint[0] * share, back[1] * (1 - share) + tint[1] * share,
                         back[2] * (1 - share) + tint[2] * share);
    // The fill keeps the rectangle path, so the stroke that follows outlines the same rectangle.
    cairo_fill_preserve(cr);
    SetInk(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const PlanPart* given =
        m_picture.parts && part.part >= 0 && part.part < static_cast<int>(m_picture.parts->size())
            ? &(*m_picture.parts)[part.part]
            : nullptr;
    if (given)
        DrawOutline(cr, *given, part);

    // The label stays within its part.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_set_font_size(cr, kFontSize);
    const std::string name = given ? GetPartName(given->kind).utf8_string() : std::string();
    const std::string dims = given ? kvistborg::FormatSize(given->width, given->height, 0).utf8_string()
                                   : kvistborg::FormatSize(p.width, p.height, 0).utf8_string();
    double nw = 0, nh = 0, dw = 0, dh = 0;
    TextExtents(cr, name, nw, nh);
    TextExtents(cr, dims, dw, dh);
    const double tw = std::max(nw, dw);
    const double line = kFontSize + 2;
    // The label is turned only when it is wider than the part and the part is taller than wide. It
    // is rotated about the part's centre, so `across` and `down` swap the part's sides.
    const bool turn = tw > w && h > w;
    if (turn) {
        // Too wide to lie across a tall part: read it upward along the part.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, kTurn);
        cairo_translate(cr, -h / 2, -w / 2);
    }
    const double across = turn ? h : w;
    const double down = turn ? w : h;
    // The two-line layout needs a name and at least 24 pixels of height (two lines of 12).
    // Otherwise name and size share one centred line, which the clip may cut.
    const bool twoLines = !name.empty() && down >= 2 * line;
    double y = down / 2 + (twoLines ? -line / 2 + dh / 2 : dh / 2);
    if (twoLines) {
        cairo_move_to(cr, across / 2 - nw / 2, y);
        cairo_show_text(cr, name.c_str());
        y += line;
        cairo_move_to(cr, across / 2 - dw / 2, y);
        cairo_show_text(cr, dims.c_str());
    } else {
        const std::string both = name.empty() ? dims : name + " " + dims;
        double bw = 0, bh = 0;
        TextExtents(cr, both, bw, bh);
        cairo_move_to(cr, across / 2 - bw / 2, down / 2 + bh / 2);
        cairo_show_text(cr, both.c_str());
    }
    cairo_restore(cr);
}

void BoardDraw::DrawOutline(cairo_t* cr, const PlanPart& given, const PlacedPart& part)
{
    // An empty outline means the part has no shape of its own, and the plain rectangle stands.
    const std::vector<PartPoint> outline = kvistborg::plan::PlacedOutline(given, part);
    if (outline.empty())
        return;
    // The true shape: a dashed outline inside the part's rectangle, the
    // corners outside it hatched off as waste.
    cairo_save(cr);
    for (const PartPoint& p : outline)
        cairo_line_to(cr, (p.x - part.rect.x) * m_scale, (p.y - part.rect.y) * m_scale);
    cairo_close_path(cr);
    // With the even-odd rule, only the area inside the rectangle but outside the outline is
    // filled, with the background colour. This takes the tint off the corners.
    cairo_rectangle(cr, 0, 0, part.rect.width * m_scale, part.rect.height * m_scale);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    const kvistborg::Colour bg = m_bp->GetModel()->m_backgroundcolour;
    cairo_set_source_rgb(cr, bg.Red() / 255.0, bg.Green() / 255.0, bg.Blue() / 255.0);
    cairo_fill(cr);
    // cairo_fill consumed the path, so the outline is traced again for the stroke. The first
    // cairo_line_to without a current point acts as a move.
    for (const PartPoint& p : outline)
        cairo_line_to(cr, (p.x - part.rect.x) * m_scale, (p.y - part.rect.y) * m_scale);
    cairo_close_path(cr);
    SetInk(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void BoardDraw::DrawCuts(cairo_t* cr, const PlanBoard& board, int& number)
{
    const double s = m_scale;
    const double bx = m_basepoint.x;
    const double by = m_basepoint.y;
    // Cuts are given at the blade's edge and drawn along its middle: a 3 mm blade shifts each line
    // by 1.5 mm across the cut.
    const double half = m_picture.blade / 2.0;
    cairo_save(cr);
    cairo_set_font_size(cr, 9);
    for (const Cut& cut : board.cuts) {
        // The middle of the blade's path.
        const double x0 = (cut.horizontal ? cut.x : cut.x + half) * s + bx;
        const double y0 = (cut.horizontal ? cut.y + half : cut.y) * s + by;
        const double x1 = cut.horizontal ? x0 + cut.length * s : x0;
        const double y1 = cut.horizontal ? y0 : y0 + cut.length * s;
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);

        // `number` is advanced through the reference. The caller starts it at 1 for each board, so
        // numbers restart per board.
        const std::string text = std::to_string(number++);
        double tw = 0, th = 0;
        TextExtents(cr, text, tw, th);
        const double radius = std::max(tw, th) / 2 + 3;
        const double mx = (x0 + x1) / 2;
        const double my = (y0 + y1) / 2;
        // The disc is filled in the cut's red, which is still the source, and is wide enough for
        // the number plus 3 pixels. The number is then set in white over it, and the next cut sets
        // red again.
        cairo_arc(cr, mx, my, radius, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, mx - tw / 2, my + th / 2);
        cairo_show_text(cr, text.c_str());
    }
    cairo_restore(cr);
}

void BoardDraw::DrawList(cairo_t* cr, const wxSize& size, int listWidth)
{
    if (listWidth <= 0)
        return;
    const double left = size.GetWidth() - listWidth + m_basepoint.x;
    // Room up to the window's edge, less the same margin on the right.
    const double room = listWidth - 2 * m_basepoint.x;
    cairo_save(cr);
    cairo_rectangle(cr, size.GetWidth() - listWidth, 0, listWidth, size.GetHeight());
    cairo_clip(cr);
    SetInk(cr);
    // A line too long for the column goes on below, indented; a list too
    // long for the window is set smaller, down to a size still read easily.
    const double minFont = 8;
    double font = kListFontSize;
    std::vector<std::pair<std::string, bool>> lines;
    // Wrapping depends on the font size, so the whole list is wrapped again after each shrink. For
    // example, 60 lines at 11 in 600 pixels need 5 + 15 * 60 = 905, giving a font of max(8, 11 *
    // 600 / 905) = 8. The loop then tries again and stops at 8 even if the list still overflows.
    for (;;) {
        cairo_set_font_size(cr, font);
        lines.clear();
        for (const wxString& text : m_picture.list) {
            const std::vector<std::string> parts = WrapText(cr, text.utf8_string(), room, font);
            for (size_t i = 0; i < parts.size(); ++i)
                lines.emplace_back(parts[i], i > 0);
            // An empty entry still takes a blank line, keeping the gap it stands for.
            if (parts.empty())
                lines.emplace_back(std::string(), false);
        }
        const double needed = m_basepoint.y + (font + 4) * lines.size();
        if (needed <= size.GetHeight() || font <= minFont)
            break;
        font = std::max(minFont, font * size.GetHeight() / needed);
    }
    const double line = font + 4;
    double y = m_basepoint.y + font;
    for (const auto& [text, continued] : lines) {
        // Lines that would start below the window are dropped.
        if (y > size.GetHeight())
            break;
        if (!text.empty()) {
            // Continued lines are indented by two font sizes, matching the narrower room WrapText
            // gave them.
            cairo_move_to(cr, left + (continued ? 2 * font : 0), y);
            cairo_show_text(cr, text.c_str());
        }
        y += line;
    }
    cairo_restore(cr);
}

wxString BoardDraw::GetPriceLine(int boards) const
{
    // The price is zero when there are no boards or the board price is zero. Glass plans never get
    // a price line.
    const int price = boards * m_bp->GetPrice();
    if (price == 0 || m_picture.glass)
        return wxString();
    return Translate::String(T_JUSTBOARDS) + kvistborg::FormatMoney(price);
}

void BoardDraw::DrawPrice(cairo_t* cr, const wxSize& size, int boards)
{
    const wxString line = GetPriceLine(boards);
    if (line.empty())
        return;
    const std::string text = line.utf8_string();
    cairo_save(cr);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    SetInk(cr);
    cairo_set_line_width(cr, 2);
    // The baseline sits half the text's height above the bottom edge, two margins in from the
    // left.
    cairo_move_to(cr, 2 * m_basepoint.x, size.GetHeight() - ext.height / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void BoardDraw::DrawEmptyBoard(cairo_t* cr, double width, double height)
{
    // Drawn at the margin with every value rounded up to whole pixels. The source and line width
    // are left changed for the caller.
    cairo_rectangle(cr, std::ceil(static_cast<float>(m_basepoint.x)),
                    std::ceil(static_cast<float>(m_basepoint.y)),
                    std::ceil(static_cast<float>(width)), std::ceil(static_cast<float>(height)));
    SetInk(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void BoardDraw::OnSize(wxSizeEvent& event)
{
    // The scale is worked out from the window size on each paint, so a resize must repaint. Skip
    // lets the size event's default handling run as well.
    Refresh(false);
    event.Skip();
}

void BoardDraw::OnScroll(wxMouseEvent&)
{
    // The plan always fits the window: the wheel has nothing to scroll.
}

void BoardDraw::OnMouseDoubleClick(wxMouseEvent&)
{
    // When the app's top window is not a top-level window, the double click does nothing.
    wxTopLevelWindow* top = wxDynamicCast(wxTheApp->GetTopWindow(), wxTopLevelWindow);
    if (top)
        top->ShowFullScreen(!top->IsFullScreen(), wxFULLSCREEN_ALL);
}
