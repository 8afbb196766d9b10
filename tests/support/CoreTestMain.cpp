// Entry of the display-free tests. The whole run gets a temporary HOME so
// that nothing reaches the user's real settings file; fixtures that need a
// fresh one make their own TempHome.
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TempHome home;
    wxInitializer wx;  // wxBase only: strings, files, XML; no display
    if (!wx.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
