/*
 * Runs the program's start and its restarts. OnInit parses the command line, binds the first-frame
 * handler and sets up locale and image handlers. On a first start it asks for the language, and a
 * cancel makes OnRun return status 1 without entering the event loop. CreateMainWindow builds the
 * main window, restores its stored size and its position (moved onto a current display) and shows
 * it. A restart event builds a new window with the old one's size and place, loads the named
 * construction and destroys the old window. With --first-frame-exit, the process ends at the
 * view's first frame.
 */
#include "gui/shell/Kvistborg.h"
#include "gui/widgets/WxTypes.h"

#include "gui/shell/CommandLine.h"
#include "gui/shell/CommonUtils.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/view3d/ImageView.h"
#include "gui/shell/Habiwright.h"
#include "gui/dialogs/LanguageDialog.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "core/store/ProgramSettings.h"

#include <wx/display.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

wxDEFINE_EVENT(EVT_RESTART, RestartEvent);

RestartEvent::RestartEvent(wxEventType type) : wxCommandEvent(type, 0) {}

RestartEvent::RestartEvent(const RestartEvent& event) : wxCommandEvent(event) {}

// Posting an event queues a clone of it, so without this override the handler would receive a
// plain wxCommandEvent.
wxEvent* RestartEvent::Clone() const
{
    return new RestartEvent(*this);
}

// Example: a window of size (800, 600) at (-100, 50), with one area (0, 0, 1920×1080). The
// distance is 100² = 10000, and the window is placed at (max(0, min(-100, 1120)), max(0, min(50,
// 480))) = (0, 50). A 2000-wide window gives min(-100, -80) then max(0, …) = 0, so its left edge
// stays in the area.
wxPoint PlaceOnDisplay(const wxPoint& position, const wxSize& size, const std::vector<wxRect>& areas)
{
    // The nearest area: the one with the least squared distance from the
    // position to its nearest point (0 inside).
    const wxRect* nearest = nullptr;
    // The first area is always taken, and on equal distances the earlier area is kept.
    long long best = 0;
    for (const wxRect& area : areas) {
        // 64-bit so that squaring distances across large virtual desktops cannot overflow int.
        const long long dx = std::clamp(position.x, area.GetLeft(), area.GetRight()) - position.x;
        const long long dy = std::clamp(position.y, area.GetTop(), area.GetBottom()) - position.y;
        const long long distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = &area;
            best = distance;
        }
    }
    if (!nearest)
        return position;
    // GetRight and GetBottom are inclusive, hence the +1 before subtracting the size.
    const int x = std::max(nearest->GetLeft(), std::min(position.x, nearest->GetRight() + 1 - size.x));
    const int y = std::max(nearest->GetTop(), std::min(position.y, nearest->GetBottom() + 1 - size.y));
    return wxPoint(x, y);
}

wxBEGIN_EVENT_TABLE(Kvistborg, wxApp)
    wx__DECLARE_EVT0(EVT_RESTART, wxEVENT_HANDLER_CAST(void (wxEvtHandler::*)(RestartEvent&),
                                                       Kvistborg::OnRestart))
wxEND_EVENT_TABLE()

bool Kvistborg::OnInit()
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    m_firstframeexit = ParseCommandLine(args).firstframeexit;
    Bind(EVT_FIRST_FRAME, &Kvistborg::OnFirstFrame, this);
    UseUserLocale();
    wxInitAllImageHandlers();
    // Returning true lets OnRun run, and OnRun then returns the status instead of entering the
    // loop.
    if (!dbIsInitiated() && !AskLanguageOnFirstStart()) {
        m_exitstatus = 1;
        return true;
    }
    CreateMainWindow();
    return true;
}

int Kvistborg::OnRun()
{
    if (m_exitstatus != 0)
        return m_exitstatus;
    return wxApp::OnRun();
}

bool Kvistborg::AskLanguageOnFirstStart()
{
    LanguageDialog dialog(nullptr, -1);
    if (dialog.ShowModal() != LanguageDialog::CHOSEN)
        return false;
    const language_t language = dialog.GetLanguage();
    if (language == SV || language == EN) {
        kvistborg::ProgramSettings settings;
        settings.Init();
        settings.SetLanguage(language);
    } else {
        wxMessageBox(Translate::String(T_NOLANG), Translate::String(T_INFORMATION),
                     wxOK | wxCENTRE);
    }
    return true;
}

void Kvistborg::CreateMainWindow()
{
    // Language and currency are set before the window is built, so that it is built with them.
    Translate::SetLanguage(dbGetLanguage());
    kvistborg::SetCurrentCurrency(dbGetCurrency());
    m_frame = new Habiwright(nullptr, -1);

    const wxSize stored = ToWx(dbGetSize());
    const int screenw = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenh = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    // -1 means no size was stored. A size as large as the screen in either direction is ignored
    // and the default size kept.
    if (stored.x != -1 && stored.y != -1 && stored.x < screenw && stored.y < screenh) {
        m_frame->SetSize(stored);
        // The displays may have changed since the position was stored.
        std::vector<wxRect> areas;
        for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
            areas.push_back(wxDisplay(i).GetClientArea());
        m_frame->Move(PlaceOnDisplay(ToWx(dbGetPosition()), stored, areas));
    }
    ShowMainWindow();
    // A display without GL: the view was never made, and no frame comes.
    if (!m_frame->GetConstructor()->GetImageView())
        CallAfter([this] { EndAtFirstFrame(false); });
}

void Kvistborg::OnFirstFrame(wxCommandEvent& event)
{
    // A non-zero int means the frame was actually shown.
    EndAtFirstFrame(event.GetInt() != 0);
    // Skipped so that other handlers of the event still see it.
    event.Skip();
}

void Kvistborg::EndAtFirstFrame(bool shown)
{
    if (!m_firstframeexit)
        return;
    // The start is over: what the start-up test and timing wait for. The
    // window is left as it stands, as the end of a timing must be quick.
    std::fputs(shown ? "first frame\n" : "no 3D view\n", stdout);
    std::fflush(stdout);
    std::_Exit(shown ? 0 : 3);
}

void Kvistborg::ShowMainWindow()
{
    SetTopWindow(m_frame);
    m_frame->Show();
    m_frame->ReportBrokenSettingsFile();
}

void Kvistborg::OnRestart(RestartEvent& event)
{
    // The old window is hidden first and destroyed only after the new one is shown; Destroy defers
    // the deletion.
    Habiwright* old = m_frame;
    const wxSize size = old->GetSize();
    const wxPoint position = old->GetPosition();
    old->Hide();

    Translate::SetLanguage(dbGetLanguage());
    kvistborg::SetCurrentCurrency(dbGetCurrency());
    m_frame = new Habiwright(nullptr, -1);
    m_frame->SetSize(size);
    m_frame->Move(position);
    ShowMainWindow();
    // A construction gone meanwhile leaves the starting one.
    if (!event.GetString().empty())
        m_frame->LoadConstruction(event.GetString());

    old->Destroy();
}
