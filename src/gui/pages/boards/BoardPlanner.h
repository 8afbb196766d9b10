// The cutting plan page: the board panels of the current vivarium packed
// onto full boards, and its glass panes onto glass sheets, each as a ranked
// set of plans to step through with the best one first, drawn with the
// numbered cut order, the glass order and the price of the boards.
#pragma once

#include "core/model/ModelObserver.h"
#include "core/plan/CuttingPlan.h"

#include <wx/panel.h>
#include <wx/string.h>

#include <cairo.h>
#include <vector>

class BoardDraw;
class ImageView;
class VivData;
namespace kvistborg {
class Editor;
}
class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxScrollEvent;
class wxSlider;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

class BoardPlanner : public wxPanel, public ModelObserver {
public:
    // The page reads `editor`'s model and hands it every change.
    BoardPlanner(wxWindow* parent, int id, kvistborg::Editor* editor);
    ~BoardPlanner() override;

    // The model changed: the plan shown is recomputed at once when the page
    // is on screen, else when it is shown next.
    void ValuesChanged() override;

    // Rebuilds the part lists from the model and recomputes the plans when
    // they or the settings changed (otherwise the plan shown stays). A
    // part that fits no board is reported unless `quiet`.
    void UpdateValues(bool quiet = false);
    // Recomputes both plans from the part lists and the controls, shows the
    // best plan and reports a part that fits no board unless `quiet`.
    void NewCalculation(bool quiet = false);
    // True when every part fits an empty board or sheet.
    bool SanityCheck() const;
    // The message about the parts that fit no board or sheet, naming them;
    // empty when all fit.
    wxString GetMisfitMessage() const;

    // Draws the plan shown into `cr` for an output area of `size` pixels.
    void PrintBoardsToCairo(cairo_t* cr, wxSize size, ImageView* view);
    // Writes the plan shown as an image file of bitmap type `type`. Returns
    // an empty string, or why nothing was written (see SaveImageFile).
    wxString SaveCanvasAsImage(wxString name, int type);

    int GetPrice();
    const VivData* GetModel() const { return m_model; }

    // Shows the glass plan (true) or the board plan.
    void ShowGlass(bool glass);
    bool ShowsGlass() const { return m_showglass; }
    // Shows plan `index` (0 is the best) of the kind shown, as the slider does.
    void ChoosePlan(int index);
    int GetChosenPlan() const { return m_chosen; }

    // For the drawing and for tests.
    BoardDraw* GetBoardDraw() { return m_boarddesigner; }
    const PlanParts& GetParts() const { return m_parts; }
    const PlanResult& GetResult(bool glass) const { return glass ? m_glassresult : m_boardresult; }
    // The check box that lets grained parts turn across the grain.
    wxCheckBox* GetTurnGrainBox() { return m_turngrain; }
    PlanSettings GetBoardSettings() const;
    PlanSettings GetGlassSettings() const;
    // The lines beside the plan shown: its figures and its cut or glass order.
    std::vector<wxString> GetListLines() const;

protected:
    void OnSpin(wxSpinEvent& event);
    void OnBladeSize(wxSpinEvent& event);
    void OnBattenLength(wxSpinEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnMode(wxCommandEvent& event);
    void OnTurnGrain(wxCommandEvent& event);
    void OnKind(wxCommandEvent& event);

private:
    // Puts the chosen plan of the kind shown on the slider, the summary and
    // the drawing.
    void ShowPlan();
    // Writes the controls' values into the model, which keeps them.
    void StoreSettings();
    // Sets the controls from the model.
    void LoadSettings();

    PlanParts m_parts;
    PlanResult m_boardresult;
    PlanResult m_glassresult;
    // What the plans were made from, to tell whether they are still current.
    PlanParts m_madefrom;
    PlanSettings m_boardsmadewith;
    PlanSettings m_glassmadewith;
    bool m_computed;
    bool m_showglass;
    int m_chosen;

    wxStaticText* label_3;
    wxSpinCtrl* m_width;
    wxStaticText* label_2;
    wxSpinCtrl* m_height;
    wxSpinCtrl* m_boardprice;
    wxSpinCtrl* m_sawblade;
    wxCheckBox* m_edgetoedge;
    wxCheckBox* m_turngrain;
    wxSpinCtrl* m_glasswidth;
    wxSpinCtrl* m_glassheight;
    wxSpinCtrl* m_battenlength;
    wxRadioButton* m_showboards;
    wxRadioButton* m_showglassbutton;
    wxStaticText* m_summary;
    wxStaticText* m_proven;
    wxPanel* m_panel;
    BoardDraw* m_boarddesigner;
    wxSlider* m_slider;
    const VivData* m_model;
    kvistborg::Editor* m_editor;
    // The page's own settings are being handed to the editor: the change
    // it hears of is its own.
    bool m_storing = false;

    wxDECLARE_EVENT_TABLE();
};
