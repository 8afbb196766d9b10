// Entry of the display-free tests. The whole run gets a temporary HOME so
// that nothing reaches the user's real settings file; fixtures that need a
// fresh one make their own TempHome.
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TempHome home;
    // Prices are in the system locale's currency until the user chooses one:
    // the run shows euros, whatever the developer's locale.
    unsetenv("LC_ALL");
    setenv("LC_MONETARY", "C.UTF-8", 1);
    wxInitializer wx;  // wxBase only: strings, files, XML; no display
    if (!wx.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
