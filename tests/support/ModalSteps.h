// Drives a dialog from inside its own modal loop: the steps run once the
// loop has started and must end the dialog (for example by a button click).
#pragma once

#include "support/GuiTestSupport.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include <functional>

inline int ShowModalWith(wxDialog& dialog, std::function<void()> steps)
{
    DialogAnswerer answerer([&](wxDialog* d) {
        if (d == &dialog)
            d->CallAfter(steps);
        return wxID_NONE;
    });
    return dialog.ShowModal();
}

// Sends a click to `button`, as pressing it would.
inline void SendClick(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}
