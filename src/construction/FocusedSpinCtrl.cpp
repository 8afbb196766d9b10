/*
 * Gives the spin control a focus handler through its event table: each time it gains focus, its
 * whole text is selected, so typing replaces the value.
 */
#include "construction/FocusedSpinCtrl.h"

wxBEGIN_EVENT_TABLE(FocusedSpinCtrl, wxSpinCtrl)
    EVT_SET_FOCUS(FocusedSpinCtrl::OnSetFocus)
wxEND_EVENT_TABLE()

FocusedSpinCtrl::FocusedSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                 const wxPoint& pos, const wxSize& size, long style, int min,
                                 int max, int initial)
    : wxSpinCtrl(parent, id, value, pos, size, style, min, max, initial, "wxSpinCtrl")
{
}

void FocusedSpinCtrl::OnSetFocus(wxFocusEvent&)
{
    // Not skipped: the selection is the whole point of this control.
    SetSelection(-1, -1);
}
