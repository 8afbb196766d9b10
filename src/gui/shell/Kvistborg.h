// The application object: first-start language choice, the main window,
// and the restart that rebuilds the main window after a language change or
// after the settings were cleared.
#pragma once

#include <wx/app.h>
#include <wx/event.h>
#include <wx/gdicmn.h>

#include <vector>

class Habiwright;

// Asks the application object to rebuild the main window. Queued on the
// main window, it travels up to the application object.
class RestartEvent : public wxCommandEvent {
public:
    explicit RestartEvent(wxEventType type);
    RestartEvent(const RestartEvent& event);
    wxEvent* Clone() const override;
};

wxDECLARE_EVENT(EVT_RESTART, RestartEvent);

// Where a window of `size` asked to stand at `position` is placed so that
// it can be seen: inside the work area (of `areas`) nearest to `position`,
// moved as little as needed; a window larger than the area keeps its top
// left corner in the area. `position` itself when there is no area.
wxPoint PlaceOnDisplay(const wxPoint& position, const wxSize& size, const std::vector<wxRect>& areas);

class Kvistborg : public wxApp {
public:
    bool OnInit() override;
    int OnRun() override;

    void OnRestart(RestartEvent& event);
    // The main view's first frame is shown (or refused): with
    // --first-frame-exit the program ends there.
    void OnFirstFrame(wxCommandEvent& event);

    // The main window shown now.
    Habiwright* GetMainWindow() const { return m_frame; }

    // First start: asks for the language and creates the settings file.
    // False when the user cancelled; then nothing was written.
    static bool AskLanguageOnFirstStart();
    // Loads the text table, creates the main window, restores its stored
    // size and place when it fits the screen, and shows it.
    void CreateMainWindow();

private:
    // Shows the new main window and tells about a settings file that could
    // not be read.
    void ShowMainWindow();
    // With --first-frame-exit: says "first frame" (or "no 3D view") on
    // stdout and ends the program with status 0 (or 3).
    void EndAtFirstFrame(bool shown);

    Habiwright* m_frame = nullptr;
    // Ends the process before the event loop with this status when not 0.
    int m_exitstatus = 0;
    // --first-frame-exit was given.
    bool m_firstframeexit = false;

    wxDECLARE_EVENT_TABLE();
};
