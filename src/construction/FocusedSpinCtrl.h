// A number input that selects its whole text when it gets the keyboard
// focus, so that typing replaces the value instead of adding to it.
#pragma once

#include <wx/spinctrl.h>

class FocusedSpinCtrl : public wxSpinCtrl {
public:
    FocusedSpinCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxSP_ARROW_KEYS, int min = 0, int max = 100, int initial = 0);

private:
    void OnSetFocus(wxFocusEvent& event);

    wxDECLARE_EVENT_TABLE();
};
