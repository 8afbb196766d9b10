// The safety column of the construction page: front glass thickness,
// whether and how deep the vivarium holds water, sea water, the safety
// factor, a bottom on a mat, a braced or open top edge, the substrate and
// decoration that go in and the own material's density and stiffness,
// and a short verdict (weight, glass, bench) kept for the figures. A value outside its limits
// is refused: the box keeps the model's value and the reason is shown.
#pragma once

#include "core/edit/Change.h"
#include "core/safety/Safety.h"

#include <wx/panel.h>

#include <vector>

class VivData;
namespace kvistborg {
class Editor;
}
class wxCheckBox;
class wxCommandEvent;
class wxFocusEvent;
class wxStaticText;
class wxTextCtrl;

class SafetyPanel : public wxPanel {
public:
    // The panel reads `editor`'s model and hands it every change.
    SafetyPanel(wxWindow* parent, kvistborg::Editor* editor);

    // Brings every box into line with the model and updates the verdict.
    void ModelChanged();

    // Takes the text typed into the box of `input`, or refuses it; true
    // when taken. Enter and leaving the box call it.
    bool TakeText(safety::SafetyInput input);
    // The last refusal's reason, empty after a value was taken.
    wxString GetReason() const;
    wxTextCtrl* GetBox(safety::SafetyInput input) const;
    wxCheckBox* GetHoldsWater() const { return m_holdswater; }
    wxCheckBox* GetSeaWater() const { return m_seawater; }
    wxCheckBox* GetOnMat() const { return m_onmat; }
    // Ticked: a rim or brace strip holds the walls' top edge; else it is open.
    wxCheckBox* GetTopBraced() const { return m_topbraced; }
    // The verdict lines: the weight, the bench, and a glass pane that is
    // thin or unsafe (shown with the figures beside the 3D view).
    wxString GetVerdict() const;

private:
    struct Box {
        safety::SafetyInput input;
        kvistborg::Field field;
        wxTextCtrl* text;
        wxStaticText* label;
    };
    void OnEnter(wxCommandEvent& event);
    void OnLeave(wxFocusEvent& event);
    void OnCheck(wxCommandEvent& event);
    const Box* Find(safety::SafetyInput input) const;
    const Box* FindByWindow(const wxObject* window) const;
    void ShowReason(const wxString& reason);
    void UpdateVerdict();
    // Hands `change` to the editor and shows the model; the reason when
    // the change was refused.
    wxString Take(const kvistborg::Change& change);

    const VivData* m_model;
    kvistborg::Editor* m_editor;
    std::vector<Box> m_boxes;
    wxCheckBox* m_holdswater;
    wxCheckBox* m_seawater;
    wxCheckBox* m_onmat;
    wxCheckBox* m_topbraced;
    wxStaticText* m_reason;
    // The two texts as set, before they were wrapped to the column.
    wxString m_reasonText;
    wxString m_verdictText;
};
