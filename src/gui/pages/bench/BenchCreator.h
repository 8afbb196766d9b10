// The bench page: eight inputs for the bench (rack) the vivarium stands on,
// a button that copies the vivarium's footprint, and the bench's 3D view.
// The inputs always equal the model's Rack: every change is written at once,
// unless it would make a bench that cannot be built (a leg or strut without
// length); such a change is refused, the inputs go back to the Rack and the
// reason is shown. Under the inputs the bench's verdict under the
// vivarium's weight.
#pragma once

#include "core/model/ModelObserver.h"
#include "core/model/Rack.h"

#include <wx/panel.h>

class BenchDisplay;
class VivData;
namespace kvistborg {
class Editor;
}
class wxButton;
class wxChoice;
class wxCommandEvent;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

class BenchCreator : public wxPanel, public ModelObserver {
public:
    // The page reads `editor`'s model and hands it every change.
    BenchCreator(wxWindow* parent, int id, kvistborg::Editor* editor);
    ~BenchCreator() override;

    // The model changed: the inputs show its bench, drawn again.
    void ValuesChanged() override;

    // The 3D view; null when the display gives no GL (a message stands in
    // its place).
    BenchDisplay* GetImageView() { return m_bench; }
    // Sets the eight inputs from the model's Rack (after loading).
    void UpdateGUI();
    // The reason the last change was refused; empty after one was taken.
    wxString GetReason() const;
    // "Bench: OK", or the warning or error with its reason.
    wxString GetVerdict() const;
    // The timber's strength class (C24, C16), written to the model at once.
    wxChoice* GetStrengthClass() const { return m_class; }

protected:
    void OnSpin(wxSpinEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnClass(wxCommandEvent& event);

private:
    void RedrawBench();
    // Takes the inputs' bench, or refuses it and puts the inputs back.
    void TakeInputs(const wxString& typed);
    void ShowReason(const wxString& reason);
    void UpdateVerdict();

    BenchDisplay* m_bench = nullptr;
    wxStaticText* l1;
    wxSpinCtrl* m_height;
    wxStaticText* l2;
    wxSpinCtrl* m_depth;
    wxStaticText* l3;
    wxSpinCtrl* m_width;
    wxStaticText* l4;
    wxSpinCtrl* m_trussw;
    wxStaticText* l5;
    wxSpinCtrl* m_trussh;
    wxStaticText* l6;
    wxSpinCtrl* m_boardthickness;
    wxStaticText* l7;
    wxSpinCtrl* m_boardprice;
    wxStaticText* l8;
    wxSpinCtrl* m_trussprice;
    wxChoice* m_class;
    const VivData* m_model;
    kvistborg::Editor* m_editor;
    wxButton* m_frombuilder;
    wxStaticText* m_verdict;
    wxStaticText* m_reason;
    // The two texts as set, before they were wrapped to the column.
    wxString m_verdictText;
    wxString m_reasonText;

    wxDECLARE_EVENT_TABLE();
};
