// The small modal dialog in which the user chooses the background colour
// of the views. ShowModal returns 4 for OK and 16 for Cancel.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

namespace kvistborg {
class wxColourPicker;
}

class ColourSelectionDialog : public wxDialog {
public:
    enum { RESULT_OK = 4, RESULT_CANCEL = 16 };

    ColourSelectionDialog(wxWindow* parent, int id, const wxString& title);

    void SetColour(const wxColour& colour);
    wxColour GetColour() const;

    kvistborg::wxColourPicker* GetPicker() const { return m_colourpanel; }

    // The whole background-colour choice: the dialog titled "Choose colour"
    // preset with `colour`; true, with `colour` updated, when OK was pressed.
    static bool Choose(wxWindow* parent, wxColour& colour);

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    kvistborg::wxColourPicker* m_colourpanel;

    wxDECLARE_EVENT_TABLE();
};
