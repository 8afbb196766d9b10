// Typing into a spin control as the user does: the text of its GTK entry
// changes, the value is taken only when the user is done (Enter, the focus
// moving on, a menu opening); and which part of the text is selected. The
// GTK calls are reached by name, so that the tests need no toolkit headers.
#pragma once

#include "support/GuiTestSupport.h"

#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>
#include <utility>

// Gives `window` the keyboard focus for real and waits until the toolkit has
// handled the change (the window that had it has handled losing it); false
// when the display gives no keyboard focus.
inline bool MoveFocusTo(wxWindow* window)
{
    window->SetFocus();
    if (!RunUntil([&] { return wxWindow::FindFocus() == window; }, 2))
        return false;
    FlushEvents();
    return true;
}

// Replaces the text of the spin's entry, as typing over the selected number
// does; the value is not taken yet. Like a key press it comes only after the
// event loop has run.
inline void TypeText(wxSpinCtrl* spin, const char* text)
{
    using SetText = void (*)(void*, const char*);
    static auto settext = reinterpret_cast<SetText>(dlsym(RTLD_DEFAULT, "gtk_entry_set_text"));
    FlushEvents();
    settext(spin->m_widget, text);
    FlushEvents();
}

// Enter in the spin's entry.
inline void PressEnter(wxSpinCtrl* spin)
{
    using Activate = int (*)(void*);
    static auto activate = reinterpret_cast<Activate>(dlsym(RTLD_DEFAULT, "gtk_widget_activate"));
    activate(spin->m_widget);
    FlushEvents();
}

// A menu of `window`'s menu bar opens, as the toolkit announces it.
inline void OpenMenuOf(wxWindow* window)
{
    wxMenu menu;
    wxMenuEvent event(wxEVT_MENU_OPEN, 0, &menu);
    event.SetEventObject(&menu);
    wxGetTopLevelParent(window)->HandleWindowEvent(event);
    FlushEvents();
}

// The selected part of a spin's text, [start, end); (0, 0) when none.
inline std::pair<int, int> SelectionOf(wxSpinCtrl* spin)
{
    using Bounds = int (*)(void*, int*, int*);
    static auto bounds =
        reinterpret_cast<Bounds>(dlsym(RTLD_DEFAULT, "gtk_editable_get_selection_bounds"));
    int start = 0, end = 0;
    if (!bounds(spin->m_widget, &start, &end))
        return {0, 0};
    return {start, end};
}
