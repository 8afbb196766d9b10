// Draws one cutting plan: every board or glass sheet of the plan at a common
// scale in a near-square grid, with a dashed grid, the parts cut from it
// labelled by name and size, the numbered cuts, and beside the plan the list
// that goes with it (the cut order, or the glass order) and under it the
// price of the boards.
#pragma once

#include "gui/pages/boards/BoardPlanner.h"
#include "gui/widgets/CairoCanvas.h"

#include <vector>

// What the drawing shows; the plan and the parts belong to the page.
struct PlanPicture {
    const CuttingPlan* plan = nullptr;
    const std::vector<PlanPart>* parts = nullptr;
    int blade = 0;
    bool glass = false;
    // The boards are of a grained wood: each shows its grain's direction.
    bool grain = false;
    // Shown in place of a plan when there is none (may be empty).
    wxString note;
    // The lines beside the plan, top to bottom.
    std::vector<wxString> list;
};

class BoardDraw : public CairoCanvas {
public:
    BoardDraw(wxWindow* parent, int id, BoardPlanner* bp);

    // Shows another plan and repaints.
    void SetPicture(const PlanPicture& picture);
    // Board or sheet width and height in mm; no repaint of its own.
    void SetBoardSize(wxSize size) { m_boardsize = size; }

    // Draws the plan into `cr` for an output area of `size` pixels.
    void PrintBoardsToCairo(cairo_t* cr, const wxSize& size, ImageView* view);
    void DoPaint(cairo_t* cr, const wxSize& size, double x1, double y1, double x2,
                 double y2) override;
    // The outline of one board of width x height pixels at the margin.
    void DrawEmptyBoard(cairo_t* cr, double width, double height);

    const PlanPicture& GetPicture() const { return m_picture; }
    const CuttingPlan* GetPlan() const { return m_picture.plan; }
    wxSize GetBoardSize() const { return m_boardsize; }
    // The price line under the plan for `boards` boards; empty when the
    // boards cost nothing.
    wxString GetPriceLine(int boards) const;
    // Pixels per millimetre of the last drawing.
    double GetScale() const { return m_scale; }
    // Width in pixels of the list beside the plan for an output `width`
    // pixels wide; 0 without a list.
    int GetListWidth(int width) const;
    // The label of a part: its name and its size, width x height as the
    // part is given, however it lies.
    wxString GetPartLabel(const PlacedPart& part) const;

protected:
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);

private:
    void SetInk(cairo_t* cr);
    void DrawGrid(cairo_t* cr, int xdist, int ydist);
    void DrawPart(cairo_t* cr, const PlacedPart& part);
    // A shaped part's true outline, drawn at the part's corner.
    void DrawOutline(cairo_t* cr, const PlanPart& given, const PlacedPart& part);
    void DrawCuts(cairo_t* cr, const PlanBoard& board, int& number);
    void DrawList(cairo_t* cr, const wxSize& size, int listWidth);
    void DrawPrice(cairo_t* cr, const wxSize& size, int boards);

    PlanPicture m_picture;
    wxPoint m_basepoint;
    wxSize m_boardsize;
    double m_scale;
    BoardPlanner* m_bp;

    wxDECLARE_EVENT_TABLE();
};
