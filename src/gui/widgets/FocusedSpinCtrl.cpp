#include "gui/widgets/FocusedSpinCtrl.h"

#include <wx/textctrl.h>
#include <wx/toplevel.h>

// GTK takes typed text into the value on Enter and on most focus changes,
// but not when a menu opens (the focus stays) and not on every way the focus
// can leave. The control therefore keeps track of typing itself: code that
// sets the value raises no text event, the user's editing does.
wxBEGIN_EVENT_TABLE(FocusedSpinCtrl, wxSpinCtrl)
    EVT_SET_FOCUS(FocusedSpinCtrl::OnSetFocus)
    EVT_KILL_FOCUS(FocusedSpinCtrl::OnKillFocus)
    EVT_KEY_DOWN(FocusedSpinCtrl::OnKeyDown)
    EVT_LEFT_DOWN(FocusedSpinCtrl::OnLeftDown)
    EVT_LEFT_UP(FocusedSpinCtrl::OnLeftUp)
    EVT_TEXT(wxID_ANY, FocusedSpinCtrl::OnText)
    EVT_SPINCTRL(wxID_ANY, FocusedSpinCtrl::OnSpin)
wxEND_EVENT_TABLE()

FocusedSpinCtrl::FocusedSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                 const wxPoint& pos, const wxSize& size, long style, int min,
                                 int max, int initial)
    : wxSpinCtrl(parent, id, value, pos, size, style, min, max, initial, "wxSpinCtrl"),
      m_toplevel(wxGetTopLevelParent(parent)),
      m_shown(GetValue())
{
    if (m_toplevel)
        m_toplevel->Bind(wxEVT_MENU_OPEN, &FocusedSpinCtrl::OnMenuOpen, this);
}

FocusedSpinCtrl::~FocusedSpinCtrl()
{
    if (m_toplevel)
        m_toplevel->Unbind(wxEVT_MENU_OPEN, &FocusedSpinCtrl::OnMenuOpen, this);
}

bool FocusedSpinCtrl::CommitTypedValue()
{
    if (!m_typed)
        return false;
    m_typed = false;
    // The value read from the text, held within the range; setting it shows
    // it as the arrows would and leaves GTK nothing to take on its own.
    const int value = GetValue();
    SetValue(value);
    if (value == m_shown)
        return false;
    m_shown = value;
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    event.SetPosition(value);
    event.SetString(GetTextValue());
    HandleWindowEvent(event);
    return true;
}

void FocusedSpinCtrl::OnSetFocus(wxFocusEvent&)
{
    m_typed = false;
    m_shown = GetValue();
    // Not skipped: the selection is the whole point of this control. A click
    // that brings the focus goes on to place the cursor (and would drop a
    // selection it lands in): then the text is selected once it is over.
    if (!m_clicked)
        SetSelection(-1, -1);
}

void FocusedSpinCtrl::OnLeftDown(wxMouseEvent& event)
{
    m_clicked = !HasFocus();
    event.Skip();
}

void FocusedSpinCtrl::OnLeftUp(wxMouseEvent& event)
{
    if (m_clicked) {
        m_clicked = false;
        CallAfter([this] { SetSelection(-1, -1); });
    }
    event.Skip();
}

void FocusedSpinCtrl::OnKillFocus(wxFocusEvent& event)
{
    CommitTypedValue();
    event.Skip();
}

void FocusedSpinCtrl::OnKeyDown(wxKeyEvent& event)
{
    // The text is still the one the code or the last change left: what the
    // user is about to change.
    if (!m_typed)
        m_shown = GetValue();
    event.Skip();
}

void FocusedSpinCtrl::OnText(wxCommandEvent& event)
{
    // Right after a change was announced only GTK writes the text: it shows
    // the value a handler set and is about to announce it again.
    if (m_settling)
        m_repeat = true;
    else
        m_typed = true;
    event.Skip();
}

void FocusedSpinCtrl::OnSpin(wxSpinEvent& event)
{
    // A handler that sets this input while GTK announces its change makes GTK
    // announce the new value again as soon as the handler returns.
    m_typed = false;
    m_shown = event.GetPosition();
    if (m_repeat) {
        m_repeat = false;
        return;  // not skipped: the handlers set this value themselves
    }
    event.Skip();
}

bool FocusedSpinCtrl::TryAfter(wxEvent& event)
{
    const bool processed = wxSpinCtrl::TryAfter(event);  // up to the page
    if (event.GetEventType() != wxEVT_SPINCTRL || event.GetEventObject() != this)
        return processed;
    m_shown = GetValue();  // GTK's text lags behind a correction; its repeat catches up
    if (!m_settling) {
        // Until the event loop runs again no user can have changed anything.
        m_settling = true;
        CallAfter([this] { m_settling = m_repeat = false; });
    }
    return processed;
}

void FocusedSpinCtrl::OnMenuOpen(wxMenuEvent& event)
{
    // Menu commands read the values: give them what the input shows.
    if (HasFocus())
        CommitTypedValue();
    event.Skip();
}
