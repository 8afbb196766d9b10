#include "gui/shell/CommandLine.h"
#include "gui/shell/Kvistborg.h"
#include "gui/shell/StartupPreload.h"

// Xlib last: its macros clash with names in wx.
#include <X11/Xlib.h>

wxIMPLEMENT_APP_NO_MAIN(Kvistborg);

int main(int argc, char** argv)
{
    // A 3D view makes GLX calls on a thread of its own while the window is
    // being built (libX11 1.8 and later do this by themselves).
    XInitThreads();
    int status = 0;
    if (RunCommandLine(argc, argv, status))
        return status;
    StartPreloads();
    status = wxEntry(argc, argv);
    EndPreloads();
    return status;
}
