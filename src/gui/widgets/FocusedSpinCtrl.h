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
//
// Typed text is read with either decimal separator (a comma or a point). A
// number with decimals is rounded to the whole number the input holds and
// shown so; text that is no number, or a number outside the range, is
// refused: the input keeps the number it had and is marked. Either way the
// input raises EVT_NUMBER_NOTICE with the reason in the interface language.
// The mouse wheel changes the number only while the input has the keyboard
// focus; otherwise it scrolls the window the input sits in.
#pragma once

#include <wx/spinctrl.h>

class wxMenuEvent;

// A typed number was rounded or refused: the event's string is the reason.
// It travels up to the input's parents like a command event.
wxDECLARE_EVENT(EVT_NUMBER_NOTICE, wxCommandEvent);

class FocusedSpinCtrl : public wxSpinCtrl {
public:
    FocusedSpinCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxSP_ARROW_KEYS, int min = 0, int max = 100, int initial = 0);
    ~FocusedSpinCtrl() override;

    // Takes the typed text as the value and announces it when it is new;
    // true when it did.
    bool CommitTypedValue();

    // Marks the input (or clears the mark when `reason` is empty): a tint
    // and the reason as its tip.
    void Mark(const wxString& reason);
    bool IsMarked() const { return m_marked; }

    // What a typed text means for an input holding [min, max]: the number to
    // take, or false with the reason when it is refused. `note` says when
    // the number was rounded.
    static bool ReadTyped(const wxString& text, int min, int max, int* value, wxString* note);

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnText(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnWheel(wxMouseEvent& event);
    // After the page's handlers: watches for GTK repeating their correction.
    bool TryAfter(wxEvent& event) override;
    // GTK reads the typed text: the number it is to take. Refused text
    // yields the number shown before the typing.
    static int OnGtkInput(void* spin, double* value, void* self);
    // Announces `value` as the user's change, as the arrows do.
    void Announce(int value);
    // The reading of the text being taken becomes what is to be told.
    void TakePending();
    // Tells the parents about the text last taken, once, when it was
    // rounded or refused.
    void TellPending();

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
    // What GTK's last reading of the text found.
    struct Pending {
        wxString text;
        wxString reason;  // empty for a plain number
        bool refused = false;
        int result = 0;  // the number it yielded
    };
    Pending m_pending;
    // What to tell once the current change is handled.
    Pending m_totell;
    bool m_hastotell = false;
    // The typed text last told about, so that it is told once.
    wxString m_noticed;
    bool m_marked = false;

    wxDECLARE_EVENT_TABLE();
};

// The wheel over `control` when it has no keyboard focus: scrolls the
// nearest scrolled window around it instead and leaves the control as it is.
// Skips the event (the control takes it) when the control has the focus.
void ScrollInsteadOfChanging(wxWindow* control, wxMouseEvent& event);
