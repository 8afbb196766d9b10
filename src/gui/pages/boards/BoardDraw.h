// Draws one cutting plan: every board at a common scale in a near-square
// grid, with a dashed grid, the outlines and sizes of the parts, and the
// price of the boards under the plan.
#pragma once

#include "gui/pages/boards/BoardPlanner.h"
#include "gui/widgets/CairoCanvas.h"

class BoardDraw : public CairoCanvas {
public:
    BoardDraw(wxWindow* parent, int id, BoardPlanner* bp);

    // Shows another plan (null: none) and repaints.
    void SetBoards(const BoardPlan* boards);
    // Board width and height in mm; no repaint of its own.
    void SetBoardSize(wxSize size) { m_boardsize = size; }

    // Draws the plan into `cr` for an output area of `size` pixels.
    void PrintBoardsToCairo(cairo_t* cr, const wxSize& size, ImageView* view);
    void DoPaint(cairo_t* cr, const wxSize& size, double x1, double y1, double x2,
                 double y2) override;
    // The outline of one board of width x height pixels at the margin.
    void DrawEmptyBoard(cairo_t* cr, double width, double height);

    const BoardPlan* GetBoards() const { return m_boards; }
    wxSize GetBoardSize() const { return m_boardsize; }
    // The price line under the plan for `boards` boards; empty when the
    // boards cost nothing.
    wxString GetPriceLine(int boards) const;
    // Pixels per millimetre of the last drawing.
    double GetScale() const { return m_scale; }

protected:
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);

private:
    void SetInk(cairo_t* cr);
    void DrawGrid(cairo_t* cr, int xdist, int ydist);
    void DrawPartLabel(cairo_t* cr, const Rect& part);
    void DrawPrice(cairo_t* cr, const wxSize& size, int boards);

    const BoardPlan* m_boards;
    wxPoint m_basepoint;
    wxSize m_boardsize;
    double m_scale;
    BoardPlanner* m_bp;

    wxDECLARE_EVENT_TABLE();
};
