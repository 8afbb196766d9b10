// Entry of the GUI tests: a real application object with real windows under
// Xvfb. The application object is the program's own (without its start-up),
// so that events meant for it, such as the restart, reach it. Each test
// creates its windows, drives them through their events and lets the event
// loop run while it waits for what it expects.
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include "shell/Kvistborg.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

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
    m_seen.push_back(seen);
    return m_answer(dialog);
}

void DialogAnswerer::Exit(wxDialog*) {}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();  // listing needs no display
    TempHome home;
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    int rc = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
