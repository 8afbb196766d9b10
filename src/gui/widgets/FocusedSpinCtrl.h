// A number input that selects its whole text when it gets the keyboard
// focus (by Tab or by a click), so that typing replaces the value instead of
// adding to it. A number typed into it counts as soon as the user is done
// with it: on Enter (the toolkit's own), when the input loses the focus, and
// when a menu of its window opens while it has the focus. Each time the change is announced
// once, with the same update event as the arrows, and only when the number
// differs from the one shown before the typing began. When a handler
// corrects the value of the very input that announced the change, GTK
// announces the correction once more; that repetition is dropped, so a
// handler's rules run once per change.
#pragma once

#include <wx/spinctrl.h>

class wxMenuEvent;

class FocusedSpinCtrl : public wxSpinCtrl {
public:
    FocusedSpinCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxSP_ARROW_KEYS, int min = 0, int max = 100, int initial = 0);
    ~FocusedSpinCtrl() override;

    // Takes the typed text as the value (within the range) and announces it
    // when it is new; true when it did.
    bool CommitTypedValue();

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnText(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    // After the page's handlers: watches for GTK repeating their correction.
    bool TryAfter(wxEvent& event) override;

    // The window whose menus are watched; not owned.
    wxWindow* m_toplevel;
    // The focus comes with a click that is not over yet.
    bool m_clicked = false;
    // The user has edited the text since the value was last taken.
    bool m_typed = false;
    // The number shown before the typing began.
    int m_shown;
    // A change was just announced (until the event loop runs again), and
    // GTK is about to announce a handler's correction of it once more.
    bool m_settling = false;
    bool m_repeat = false;

    wxDECLARE_EVENT_TABLE();
};
