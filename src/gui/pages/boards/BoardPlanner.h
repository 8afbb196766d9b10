// The cutting plan page: the parts of the current vivarium packed onto full
// boards of a given size, ten alternative plans to step through, and the
// price of the boards.
#pragma once

#include "core/lists/Lists.h"
#include "core/model/ModelObserver.h"
#include "core/plan/CuttingPlan.h"

#include <wx/panel.h>
#include <wx/string.h>

#include <cairo.h>
#include <vector>

class BoardDraw;
class ImageView;
class VivData;
class wxScrollEvent;
class wxSlider;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

class BoardPlanner : public wxPanel, public ModelObserver {
public:
    BoardPlanner(wxWindow* parent, int id, VivData* model);
    ~BoardPlanner() override;

    // The model changed: the plan shown is recomputed at once when the page
    // is on screen, else when it is shown next.
    void ValuesChanged() override;

    // Rebuilds the part list from the model and recomputes every plan.
    void UpdateValues();
    // Recomputes the ten plans from the part list and the controls, or
    // reports that a part does not fit an empty board.
    void NewCalculation();
    // True when every part fits an empty board, upright or turned.
    bool SanityCheck();

    // Draws the plan shown into `cr` for an output area of `size` pixels.
    void PrintBoardsToCairo(cairo_t* cr, wxSize size, ImageView* view);
    // Writes the plan shown as an image file of bitmap type `type`. Returns
    // an empty string, or why nothing was written (see SaveImageFile).
    wxString SaveCanvasAsImage(wxString name, int type);

    int GetPrice();
    // The board size, blade and whole-board price of the controls, for the
    // builder's lists.
    ListSettings GetListSettings() const;
    VivData* GetModel() { return m_model; }

    // For the drawing and for tests.
    BoardDraw* GetBoardDraw() { return m_boarddesigner; }
    const std::vector<RectSize>& GetParts() const { return m_boards; }
    const BoardPlan& GetPlan(int index) const { return m_boardrects[index]; }

protected:
    void OnSpin(wxSpinEvent& event);
    void OnBladeSize(wxSpinEvent& event);
    void OnScroll(wxScrollEvent& event);

private:
    std::vector<RectSize> m_boards;
    BoardPlans m_boardrects;
    wxStaticText* label_3;
    wxSpinCtrl* m_width;
    wxStaticText* label_2;
    wxSpinCtrl* m_height;
    wxSpinCtrl* m_boardprice;
    wxSpinCtrl* m_sawblade;
    wxPanel* m_panel;
    BoardDraw* m_boarddesigner;
    wxSlider* m_slider;
    VivData* m_model;

    wxDECLARE_EVENT_TABLE();
};
