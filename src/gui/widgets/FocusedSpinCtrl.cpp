#include "gui/widgets/FocusedSpinCtrl.h"

#include "core/text/Translate.h"

#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

wxDEFINE_EVENT(EVT_NUMBER_NOTICE, wxCommandEvent);

namespace {

// The tint of a marked input.
const wxColour kMarkTint(255, 214, 214);

// The GTK calls this input needs, reached by name: wx links GTK, but its
// headers are not part of the build.
struct Gtk {
    using SetNumeric = void (*)(void*, int);
    using Connect = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    SetNumeric setnumeric = reinterpret_cast<SetNumeric>(
        dlsym(RTLD_DEFAULT, "gtk_spin_button_set_numeric"));
    Connect connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
};

const Gtk& GtkCalls()
{
    static const Gtk gtk;
    return gtk;
}

// Only a sign, digits and one decimal separator (comma or point): no
// exponents, no hexadecimal, nothing around the number but blanks.
bool IsPlainNumber(const wxString& text)
{
    bool digit = false;
    bool separator = false;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if ((c == '.' || c == ',') && !separator)
            separator = true;
        else if ((c == '-' || c == '+') && i == 0)
            continue;
        else
            return false;
    }
    return digit;
}

}  // namespace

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
    EVT_MOUSEWHEEL(FocusedSpinCtrl::OnWheel)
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
    // GTK's own reading drops every character but digits ("650.5" would
    // become 6505); this input reads the text itself.
    const Gtk& gtk = GtkCalls();
    if (gtk.setnumeric && gtk.connect) {
        gtk.setnumeric(m_widget, 0);
        gtk.connect(m_widget, "input", reinterpret_cast<void (*)()>(&FocusedSpinCtrl::OnGtkInput),
                    this, nullptr, 0);
    }
    if (m_toplevel)
        m_toplevel->Bind(wxEVT_MENU_OPEN, &FocusedSpinCtrl::OnMenuOpen, this);
}

FocusedSpinCtrl::~FocusedSpinCtrl()
{
    if (m_toplevel)
        m_toplevel->Unbind(wxEVT_MENU_OPEN, &FocusedSpinCtrl::OnMenuOpen, this);
}

bool FocusedSpinCtrl::ReadTyped(const wxString& typed, int min, int max, int* value,
                                wxString* note)
{
    wxString text = typed;
    text.Trim(true).Trim(false);
    wxString plain = text;
    plain.Replace(",", ".");
    double number = 0;
    if (!IsPlainNumber(text) || !plain.ToCDouble(&number) || !std::isfinite(number)) {
        *note = wxString::Format(Translate::String(T_INPUT_NOT_A_NUMBER), text);
        return false;
    }
    const double whole = std::round(number);
    if (whole < min || whole > max) {
        *note = wxString::Format(Translate::String(T_INPUT_OUT_OF_RANGE), text,
                                 wxString::Format("%d", min), wxString::Format("%d", max));
        return false;
    }
    *value = static_cast<int>(whole);
    note->clear();
    if (whole != number)
        *note = wxString::Format(Translate::String(T_INPUT_ROUNDED), text,
                                 wxString::Format("%d", *value));
    return true;
}

int FocusedSpinCtrl::OnGtkInput(void*, double* value, void* data)
{
    auto* self = static_cast<FocusedSpinCtrl*>(data);
    const wxString text = self->GetTextValue();
    int number = 0;
    wxString note;
    const bool taken = ReadTyped(text, self->GetMin(), self->GetMax(), &number, &note);
    // The number from before the typing when refused: GTK shows it again.
    *value = taken ? number : self->m_shown;
    // Kept until the value is taken, not told while the user is still
    // typing (the toolkit reads the value on every keystroke, too). GTK reads
    // its own rewrite of the text as well: that leaves the note in place.
    Pending& pending = self->m_pending;
    if (!note.empty())
        pending = {text, note, !taken, static_cast<int>(*value)};
    else if (pending.reason.empty() || pending.result != number)
        pending = Pending();
    return 1;  // converted
}

void FocusedSpinCtrl::TakePending()
{
    if (!m_hastotell) {
        m_totell = m_pending;
        m_hastotell = true;
    }
    m_pending = Pending();
}

void FocusedSpinCtrl::TellPending()
{
    if (!m_hastotell)
        return;
    m_hastotell = false;
    const Pending pending = m_totell;
    // A plain number: the next odd text is news again.
    if (pending.reason.empty()) {
        m_noticed.clear();
        return;
    }
    // The text is read more than once while it is taken: tell once.
    if (pending.text == m_noticed)
        return;
    m_noticed = pending.text;
    const wxString reason = pending.reason;
    const bool refused = pending.refused;
    // Told after the handlers of the change, whose own word comes first.
    CallAfter([this, reason, refused] {
        if (refused)
            Mark(reason);
        wxCommandEvent event(EVT_NUMBER_NOTICE, GetId());
        event.SetEventObject(this);
        event.SetString(reason);
        event.SetInt(refused);
        HandleWindowEvent(event);
    });
}

void FocusedSpinCtrl::Mark(const wxString& reason)
{
    const bool mark = !reason.empty();
    if (!mark && !m_marked)
        return;
    m_marked = mark;
    SetBackgroundColour(mark ? kMarkTint : wxNullColour);
    if (mark)
        SetToolTip(reason);
    else
        UnsetToolTip();
    Refresh();
}

bool FocusedSpinCtrl::CommitTypedValue()
{
    if (!m_typed)
        return false;
    m_typed = false;
    // The value read from the text (refused text reads as the number from
    // before); setting it shows it as the arrows would and leaves GTK
    // nothing to take on its own.
    const int value = GetValue();
    TakePending();
    SetValue(value);
    if (value == m_shown) {
        TellPending();
        return false;
    }
    Announce(value);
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
    // Enter takes the text (and tells about refused text, which GTK's own
    // Enter would leave unmentioned); GTK then finds nothing new.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        CommitTypedValue();
    // The text is still the one the code or the last change left: what the
    // user is about to change.
    if (!m_typed)
        m_shown = GetValue();
    event.Skip();
}

void FocusedSpinCtrl::OnWheel(wxMouseEvent& event)
{
    if (!HasFocus()) {
        ScrollInsteadOfChanging(this, event);
        return;
    }
    // With the focus each notch steps the number once, as the arrows do.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0)
        return;
    CommitTypedValue();
    const int notches = event.GetWheelRotation() / event.GetWheelDelta();
    const int value = std::clamp(GetValue() + notches, GetMin(), GetMax());
    if (notches == 0 || value == GetValue())
        return;
    SetValue(value);
    Announce(value);
}

void FocusedSpinCtrl::Announce(int value)
{
    m_shown = value;
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    event.SetPosition(value);
    event.SetString(GetTextValue());
    HandleWindowEvent(event);
}

void FocusedSpinCtrl::OnText(wxCommandEvent& event)
{
    // Right after a change was announced only GTK writes the text: it shows
    // the value a handler set and is about to announce it again.
    if (m_settling) {
        m_repeat = true;
    } else {
        m_typed = true;
    }
    event.Skip();
}

void FocusedSpinCtrl::OnSpin(wxSpinEvent& event)
{
    TakePending();
    // A handler that sets this input while GTK announces its change makes GTK
    // announce the new value again as soon as the handler returns.
    m_typed = false;
    m_shown = event.GetPosition();
    if (m_repeat) {
        m_repeat = false;
        return;  // not skipped: the handlers set this value themselves
    }
    Mark(wxEmptyString);
    event.Skip();
}

bool FocusedSpinCtrl::TryAfter(wxEvent& event)
{
    const bool processed = wxSpinCtrl::TryAfter(event);  // up to the page
    if (event.GetEventType() != wxEVT_SPINCTRL || event.GetEventObject() != this)
        return processed;
    m_shown = GetValue();  // GTK's text lags behind a correction; its repeat catches up
    TellPending();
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

void ScrollInsteadOfChanging(wxWindow* control, wxMouseEvent& event)
{
    const wxWindow* focus = wxWindow::FindFocus();
    if (focus && (focus == control || control->IsDescendant(const_cast<wxWindow*>(focus)))) {
        event.Skip();
        return;
    }
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0)
        return;
    for (wxWindow* w = control->GetParent(); w; w = w->GetParent()) {
        auto* scroller = dynamic_cast<wxScrollHelper*>(w);
        if (!scroller)
            continue;
        int ppux = 0, ppuy = 0;
        scroller->GetScrollPixelsPerUnit(&ppux, &ppuy);
        if (ppuy <= 0)
            return;
        // As many text lines as the desktop scrolls per notch.
        const int lineheight = control->GetCharHeight() * 3 / 2;
        const int lines =
            -event.GetWheelRotation() * event.GetLinesPerAction() / event.GetWheelDelta();
        const int start = scroller->GetViewStart().y;
        scroller->Scroll(-1, std::max(0, start + lines * lineheight / ppuy));
        return;
    }
}
