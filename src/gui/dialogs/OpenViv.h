// The dialog of the Open command: lists the saved constructions, lets the
// user pick one and delete constructions from the settings file on the spot.
// It only chooses a name; the caller loads it. Its texts are those of the
// interface language; ShowModal returns wxID_OK or, for Cancel and Escape,
// wxID_CANCEL.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListBox;

class OpenViv : public wxDialog {
public:
    // An empty `title` gives the dialog its usual one.
    OpenViv(wxWindow* parent, wxWindowID id, const wxString& title, wxArrayString names);

    // The chosen name; empty when nothing was chosen.
    wxString GetName() const { return m_selection; }

    virtual void OnOpen(wxCommandEvent& event);
    virtual void OnSelection(wxCommandEvent& event);
    virtual void OnOk(wxCommandEvent& event);
    virtual void OnDelete(wxCommandEvent& event);
    virtual void OnCancel(wxCommandEvent& event);

private:
    wxString SelectedText() const;

    wxListBox* m_vivs;
    wxString m_selection;

    wxDECLARE_EVENT_TABLE();
};
