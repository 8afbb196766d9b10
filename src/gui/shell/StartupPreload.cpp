#include "gui/shell/StartupPreload.h"

#include <fontconfig/fontconfig.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <cstring>
#include <future>

// Xlib and GLX last: their macros clash with names elsewhere.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// The toolkit's switch for its GL probe at display opening.
const char* const TOOLKIT_GL = "GDK_GL";

std::future<FcBool> g_fonts;
std::future<Display*> g_driver;
std::promise<Display*> g_programdisplay;
bool g_programdisplayset = false;
Display* g_driverdisplay = nullptr;
bool g_toolkitglset = false;

void LoadSvgLoader()
{
    // A system without the SVG loader simply has nothing to load here.
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("svg", nullptr);
    if (!loader)
        return;
    static const char picture[] =
        "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2'>"
        "<rect width='1' height='1' style='fill:#000'/></svg>";
    gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(picture), std::strlen(picture),
                            nullptr);
    gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
}

// Sets up GLX on a display: the first time in the process, this loads the
// driver.
void SetUpGLX(Display* display)
{
    int count = 0;
    if (GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count))
        XFree(configs);
}

// Loads the driver through a connection of its own, which keeps it loaded
// while open; then, once the toolkit has opened the program's display, sets
// up GLX on that one too, so that the canvas finds it ready.
Display* LoadGLDriver(std::future<Display*> programdisplay)
{
    Display* display = XOpenDisplay(nullptr);
    if (display)
        SetUpGLX(display);
    if (Display* program = programdisplay.get())
        SetUpGLX(program);
    return display;
}

void SetProgramDisplay(Display* display)
{
    if (!g_programdisplayset) {
        g_programdisplay.set_value(display);
        g_programdisplayset = true;
    }
}

// Waits for the driver's thread; without the program's display by then, it
// sets up none.
void TakeDriver()
{
    if (g_driver.valid()) {
        SetProgramDisplay(nullptr);
        g_driverdisplay = g_driver.get();
    }
}

}  // namespace

void StartPreloads()
{
    if (!std::getenv(TOOLKIT_GL)) {
        setenv(TOOLKIT_GL, "disable", 0);
        g_toolkitglset = true;
    }
    g_driver = std::async(std::launch::async, LoadGLDriver, g_programdisplay.get_future());
    g_fonts = std::async(std::launch::async, FcInit);
}

void ToolkitStarted(void* display)
{
    // The toolkit read it while starting, and changes the environment itself
    // at that point (as the application object does), threads running.
    if (g_toolkitglset) {
        unsetenv(TOOLKIT_GL);
        g_toolkitglset = false;
    }
    if (g_driver.valid())
        SetProgramDisplay(static_cast<Display*>(display));
}

void WaitForGLDriver()
{
    if (g_driver.valid()) {
        // The main thread would wait here: it loads the picture loader
        // meanwhile, which the toolkit would otherwise do on it later.
        LoadSvgLoader();
        TakeDriver();
    }
}

void EndPreloads()
{
    TakeDriver();
    if (g_fonts.valid())
        g_fonts.get();
    if (g_driverdisplay) {
        XCloseDisplay(g_driverdisplay);
        g_driverdisplay = nullptr;
    }
}
