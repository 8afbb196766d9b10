#include "gui/pages/boards/BoardDraw.h"

#include "core/packing/Rect.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>

wxBEGIN_EVENT_TABLE(BoardDraw, CairoCanvas)
    EVT_SIZE(BoardDraw::OnSize)
    EVT_MOUSEWHEEL(BoardDraw::OnScroll)
    EVT_LEFT_DCLICK(BoardDraw::OnMouseDoubleClick)
wxEND_EVENT_TABLE()

namespace {
// Gap between two boards, and the space kept free around the plan, in
// multiples of the margin.
const int kGap = 5;
const double kFontSize = 10;
// A quarter turn counter-clockwise, as the labels of narrow parts read.
const double kTurn = -1.57075;
}  // namespace

BoardDraw::BoardDraw(wxWindow* parent, int id, BoardPlanner* bp)
    : CairoCanvas(parent, id, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "panel"),
      m_boards(nullptr),
      m_basepoint(5, 5),
      m_boardsize(1200, 2400),
      m_scale(0),
      m_bp(bp)
{
    EnableScrolling(true, true);
    SetScrollRate(0, 0);
}

void BoardDraw::SetBoards(const BoardPlan* boards)
{
    m_boards = boards;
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
    const double ink = m_bp->GetModel()->GetDarkness() > 130 ? 0.0 : 1.0;
    cairo_set_source_rgb(cr, ink, ink, ink);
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
    const double W = size.GetWidth();
    const double H = size.GetHeight();
    // A board without area cannot be drawn to scale: it is drawn as a point.
    if (bw <= 0 || bh <= 0) {
        m_scale = 0;
        DrawEmptyBoard(cr, 0, 0);
        return;
    }

    const size_t n = m_boards ? m_boards->size() : 0;
    if (n == 0) {
        m_scale = (H - kGap * by) / bh;
        DrawEmptyBoard(cr, bw * m_scale, bh * m_scale);
        return;
    }

    const int c = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const int r = static_cast<int>((n + c - 1) / c);
    const double sx = (W - kGap * bx) / (bw * c);
    const double sy = ((H - kGap * by) / r) / bh;
    const double s = std::min(sx, sy);
    m_scale = s;

    cairo_save(cr);
    // Grid lines about every 100 mm; a board narrower than that gets its
    // edge line only.
    const int xdist = bw / 100 ? static_cast<int>((bw + bx) * s / (bw / 100)) : 0;
    const int ydist = bh / 100 ? static_cast<int>((bh + by) * s / (bh / 100)) : 0;
    for (size_t k = 0; k < n; ++k) {
        cairo_set_line_width(cr, 2);
        if (k == 0)
            cairo_translate(cr, kGap, 0);
        else if (k % c != 0)
            cairo_translate(cr, bw * s + kGap, 0);
        else
            cairo_translate(cr, -(c - 1) * (bw * s + kGap), bh * s + kGap);

        DrawGrid(cr, xdist, ydist);
        DrawEmptyBoard(cr, bw * s, bh * s);

        const Board& board = (*m_boards)[k];
        for (const Rect& p : board) {
            cairo_save(cr);
            cairo_set_line_width(cr, 1);
            cairo_translate(cr, std::ceil(p.x * s + bx), std::ceil(p.y * s + by));
            cairo_rectangle(cr, 0, 0, std::ceil(p.width * s), std::ceil(p.height * s));
            SetInk(cr);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        for (const Rect& p : board)
            DrawPartLabel(cr, p);
    }
    cairo_restore(cr);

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

void BoardDraw::DrawPartLabel(cairo_t* cr, const Rect& p)
{
    const double s = m_scale;
    cairo_save(cr);
    cairo_translate(cr, p.x * s + m_basepoint.x, m_basepoint.y + p.y * s);
    SetInk(cr);
    cairo_set_font_size(cr, kFontSize);
    const std::string text = wxString::Format("%d x %d", p.width, p.height).utf8_string();
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double tw = ext.width;
    const double th = ext.height;
    if (tw > p.width * s && p.height > p.width) {
        // Too wide to lie across a tall part: read it upward along the part.
        cairo_move_to(cr, p.width * s / 2 + th / 2, p.height * s / 2 + tw / 2);
        cairo_rotate(cr, kTurn);
    } else {
        cairo_move_to(cr, p.width * s / 2 - tw / 2, p.height * s / 2 + th / 2);
    }
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

wxString BoardDraw::GetPriceLine(int boards) const
{
    const int price = boards * m_bp->GetPrice();
    if (price == 0)
        return wxString();
    return Translate::String(T_JUSTBOARDS) + wxString::Format("%d", price) +
           Translate::String(T_CURRENCY);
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
    cairo_move_to(cr, 2 * m_basepoint.x, size.GetHeight() - ext.height / 2);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

void BoardDraw::DrawEmptyBoard(cairo_t* cr, double width, double height)
{
    cairo_rectangle(cr, std::ceil(static_cast<float>(m_basepoint.x)),
                    std::ceil(static_cast<float>(m_basepoint.y)),
                    std::ceil(static_cast<float>(width)), std::ceil(static_cast<float>(height)));
    SetInk(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void BoardDraw::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    event.Skip();
}

void BoardDraw::OnScroll(wxMouseEvent&)
{
    // The plan always fits the window: the wheel has nothing to scroll.
}

void BoardDraw::OnMouseDoubleClick(wxMouseEvent&)
{
    wxTopLevelWindow* top = wxDynamicCast(wxTheApp->GetTopWindow(), wxTopLevelWindow);
    if (top)
        top->ShowFullScreen(!top->IsFullScreen(), wxFULLSCREEN_ALL);
}
