// Entry of the GUI tests: a real wxApp with real windows under Xvfb. Each
// test creates its windows, drives them through their events and lets the
// event loop run while it waits for what it expects.
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>


namespace {
class TestApp : public wxApp {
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
