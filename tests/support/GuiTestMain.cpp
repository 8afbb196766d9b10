// Entry of the GUI tests: a real application object with real windows under
// Xvfb. The application object is the program's own (without its start-up),
// so that events meant for it, such as the restart, reach it. Each test
// creates its windows, drives them through their events and lets the event
// loop run while it waits for what it expects.
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include "gui/shell/Kvistborg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdlib>
#include <unistd.h>

namespace {
class TestApp : public Kvistborg {
public:
    bool OnInit() override
    {
        SetAppName("kvistborg");
        wxInitAllImageHandlers();
        return true;
    }
};
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

void FlushEvents()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
}

bool RunUntil(const std::function<bool()>& done, double seconds)
{
    wxStopWatch watch;
    while (!done()) {
        if (watch.Time() > seconds * 1000)
            return false;
        FlushEvents();
        wxMilliSleep(2);
    }
    return true;
}

DialogAnswerer::DialogAnswerer(std::function<int(wxDialog*)> answer) : m_answer(std::move(answer))
{
    Register();
}

DialogAnswerer::~DialogAnswerer() = default;

int DialogAnswerer::Enter(wxDialog* dialog)
{
    Seen seen{dialog->GetTitle(), wxString()};
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        seen.message = box->GetMessage();
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        seen.title = files->GetMessage();
    m_seen.push_back(seen);
    return m_answer(dialog);
}

void DialogAnswerer::Exit(wxDialog*) {}

StderrCapture::StderrCapture() : m_file(std::tmpfile()), m_saved(-1)
{
    std::fflush(stderr);
    if (m_file) {
        m_saved = dup(2);
        dup2(fileno(m_file), 2);
    }
}

StderrCapture::~StderrCapture()
{
    if (!m_file)
        return;
    const std::string text = Text();
    dup2(m_saved, 2);
    close(m_saved);
    std::fclose(m_file);
    std::fputs(text.c_str(), stderr);
}

std::string StderrCapture::Text()
{
    if (!m_file)
        return std::string();
    std::fflush(stderr);
    std::string text;
    std::rewind(m_file);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
        text.append(buffer, n);
    std::fseek(m_file, 0, SEEK_END);
    return text;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display
    TempHome home;
    // Prices are in the system locale's currency until the user chooses one:
    // the run shows euros, whatever the developer's locale.
    unsetenv("LC_ALL");
    setenv("LC_MONETARY", "C.UTF-8", 1);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        // Without this line a run that could not reach its display fails
        // with no output at all.
        std::fprintf(stderr, "The toolkit did not start (is there a display?)\n");
        return 2;
    }
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
