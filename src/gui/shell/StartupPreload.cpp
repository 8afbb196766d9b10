#include "gui/shell/StartupPreload.h"

#include <fontconfig/fontconfig.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstring>
#include <thread>

namespace {

void LoadSvgLoader()
{
    // The picture loaders may be used from any thread; a system without
    // the SVG loader simply has nothing to load here.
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

}  // namespace

void PreloadOnAThread()
{
    std::thread([] {
        FcInit();
        LoadSvgLoader();
    }).detach();
}
