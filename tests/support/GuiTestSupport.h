// Helpers for the GUI tests: waiting on the event loop, and answering modal
// dialogs without showing them.
#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class wxDialog;

// Lets queued events, idle handlers and deferred window deletions run.
void FlushEvents();
// Runs the event loop until `done` holds or `seconds` have passed; returns
// whether it holds.
bool RunUntil(const std::function<bool()>& done, double seconds = 5.0);

// While it exists, every modal dialog is answered by `answer` (its result
// becomes ShowModal's; wxID_NONE shows the dialog for real). Each dialog's
// title and, for message boxes, its message are recorded in order.
class DialogAnswerer : public wxModalDialogHook {
public:
    struct Seen {
        wxString title;
        wxString message;
    };

    explicit DialogAnswerer(std::function<int(wxDialog*)> answer);
    ~DialogAnswerer() override;

    const std::vector<Seen>& GetSeen() const { return m_seen; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::function<int(wxDialog*)> m_answer;
    std::vector<Seen> m_seen;
};

// While it exists, what the process writes to stderr (toolkit warnings and
// criticals among it) goes to a file that Text() reads back; the text is
// passed on to the real stderr when the capture ends.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text();

private:
    std::FILE* m_file;
    int m_saved;
};
