#include "gui/view3d/GLResources.h"

#include "core/model/VivData.h"
#include "gui/Embedded.h"
#include "gui/view3d/GlxErrorTrap.h"
#include "gui/view3d/OpenGLUtils.h"

#include <cairo.h>

#include <wx/utils.h>

#include <cmath>
#include <utility>
#include <vector>

// Xlib last: its macros (None, Bool, Status) clash with names in wx.
#include <GL/glx.h>

KVISTBORG_EMBEDDED(osb_png_data)
KVISTBORG_EMBEDDED(pine_png_data)
KVISTBORG_EMBEDDED(oak_png_data)
KVISTBORG_EMBEDDED(marble_png_data)
KVISTBORG_EMBEDDED(chipboard_png_data)
KVISTBORG_EMBEDDED(mahogny_png_data)

GLResources::GLResources() = default;

GLResources::~GLResources()
{
    Finish();
    if (!m_context)
        return;
    Display* display = static_cast<Display*>(m_display);
    GLXContext context = static_cast<GLXContext>(m_context);
    if (glXGetCurrentContext() == context)
        glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
}

namespace {

// The X display and the canvas's pixel format; false where the display is
// not X11 or the canvas has no pixel format.
bool DisplayAndConfig(wxGLCanvas* canvas, Display** display, GLXFBConfig* config)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    GLXFBConfig* configs = canvas->GetGLXFBConfig();
    if (info.type != wxDisplayX11 || !info.dpy || !configs)
        return false;
    *display = static_cast<Display*>(info.dpy);
    *config = configs[0];
    return true;
}

GLXContext NewContext(Display* display, GLXFBConfig config)
{
    return glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
}

}  // namespace

bool GLResources::CreateContext(wxGLCanvas* canvas)
{
    Display* display = nullptr;
    GLXFBConfig config = nullptr;
    if (!DisplayAndConfig(canvas, &display, &config))
        return false;
    m_display = display;
    GlxErrorTrap trap(display);
    GLXContext context = NewContext(display, config);
    XSync(display, False);
    if (context && trap.Caught()) {
        glXDestroyContext(display, context);
        context = nullptr;
    }
    m_context = context;
    return m_context != nullptr;
}

void GLResources::Finish()
{
    if (m_warming.valid()) {
        if (m_beforewait)
            std::exchange(m_beforewait, nullptr)();
        m_warming.get();
    }
    m_warmuptrap.reset();
}

bool GLResources::WarmedUp()
{
    Finish();
    return m_warmedup && m_context;
}

bool GLResources::IsReady()
{
    Finish();
    return m_ready;
}

bool GLResources::MakeCurrent(wxGLCanvas* canvas)
{
    Finish();
    if (!canvas->IsShownOnScreen())
        return false;
    if (!m_context && !CreateContext(canvas))
        return false;
    const Window window = canvas->GetXWindow();
    if (!window || !glXMakeCurrent(static_cast<Display*>(m_display), window, static_cast<GLXContext>(m_context)))
        return false;
    if (!m_ready)
        Setup();
    if (m_ownpending) {
        glBindTexture(GL_TEXTURE_2D, m_textures[MYOWN]);
        UploadOwnTexture(m_ownimage, nullptr, nullptr);
        m_ownpending = false;
    }
    return true;
}

void GLResources::WarmUp(wxGLCanvas* canvas, std::function<void()> draw,
                         std::function<void()> beforewait)
{
    if (m_context || m_warming.valid())
        return;
    Display* display = nullptr;
    GLXFBConfig config = nullptr;
    if (!DisplayAndConfig(canvas, &display, &config))
        return;
    // The warm-up draws into a pbuffer of the canvas's pixel format, so
    // that its framebuffer is the window's in all the renderer tells apart.
    int drawables = 0;
    if (glXGetFBConfigAttrib(display, config, GLX_DRAWABLE_TYPE, &drawables) != Success ||
        !(drawables & GLX_PBUFFER_BIT))
        return;
    m_display = display;
    m_beforewait = std::move(beforewait);
    // Lifted by Finish, on this thread, once the warm-up is over.
    m_warmuptrap = std::make_unique<GlxErrorTrap>(display);
    m_warming = std::async(std::launch::async, [this, display, config, draw = std::move(draw),
                                                trap = m_warmuptrap.get()] {
        // Xlib serialises the calls of several threads on one display
        // (main calls XInitThreads); GTK makes no GLX calls of its own
        // meanwhile, and this context is current nowhere else.
        GLXContext context = NewContext(display, config);
        if (!context)
            return;
        const int size[] = {GLX_PBUFFER_WIDTH, WARM_UP_SIDE, GLX_PBUFFER_HEIGHT, WARM_UP_SIDE, None};
        const GLXPbuffer pbuffer = glXCreatePbuffer(display, config, size);
        XSync(display, False);
        if (!trap->Caught() && glXMakeContextCurrent(display, pbuffer, pbuffer, context)) {
            Setup();
            draw();
            glFinish();
            // The context's error flags are the views' to read.
            for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
            }
            glXMakeContextCurrent(display, None, None, nullptr);
        }
        glXDestroyPbuffer(display, pbuffer);
        XSync(display, False);
        if (trap->Caught()) {
            // Set up or not, the context goes; the first frame makes one
            // (and sets it up afresh).
            glXDestroyContext(display, context);
            m_ready = false;
            return;
        }
        m_context = context;
        m_warmedup = true;
    });
}

namespace {

struct BuiltinTexture {
    const unsigned char* png;
    unsigned long size;
};

// The built-in texture of a material; none for glass and "From file".
BuiltinTexture BuiltinOf(int material)
{
    switch (material) {
    case DARK_WOOD: return {mahogny_png_data, mahogny_png_data_size};
    case LIGHT_WOOD: return {pine_png_data, pine_png_data_size};
    case OAK_WOOD: return {oak_png_data, oak_png_data_size};
    case MARBLE: return {marble_png_data, marble_png_data_size};
    case CHIPBOARD: return {chipboard_png_data, chipboard_png_data_size};
    case OSB: return {osb_png_data, osb_png_data_size};
    default: return {nullptr, 0};
    }
}

}  // namespace

void GLResources::Setup()
{
    // The built-in textures are decoded when a material is first drawn:
    // a start shows one of them.
    glGenTextures(MATERIALS, m_textures.data());
    m_loaded.fill(false);
    m_hasbackground = false;  // a new context clears to black
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    // Plain lines: the edges are a pixel or so wide, and smoothing them
    // costs a software renderer about a millisecond a frame.
    glDisable(GL_LINE_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    m_ready = true;
}

void GLResources::Prefetch(int material)
{
    if (material < 0 || material >= MATERIALS || m_loaded[material] || m_decoding[material].valid())
        return;
    m_decoding[material] = std::async(std::launch::async, DecodeBuiltinTexture, material);
}

void GLResources::Bind(int material) const
{
    if (material < 0 || material >= MATERIALS)
        return;
    glBindTexture(GL_TEXTURE_2D, m_textures[material]);
    if (!m_loaded[material]) {
        const DecodedTexture decoded =
            m_decoding[material].valid() ? m_decoding[material].get() : DecodeBuiltinTexture(material);
        if (!decoded.pixels.empty())
            UploadTexture(decoded);
        m_loaded[material] = true;
    }
    glEnable(GL_TEXTURE_2D);
}

void GLResources::ApplyBackground(kvistborg::Colour colour)
{
    if (m_hasbackground && colour == m_background)
        return;
    glClearColor(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1);
    m_background = colour;
    m_hasbackground = true;
}

void GLResources::SetOwnImage(const wxImage& img)
{
    m_ownimage = img;
    m_ownpending = true;
}

DecodedTexture DecodeBuiltinTexture(int material)
{
    const BuiltinTexture builtin = BuiltinOf(material);
    DecodedTexture decoded;
    if (!builtin.png)
        return decoded;
    closure_t closure{builtin.png, 0, static_cast<int>(builtin.size)};
    cairo_surface_t* surf = cairo_image_surface_create_from_png_stream(read_png_data, &closure);
    Require(cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS, "built-in texture decodes");
    cairo_surface_flush(surf);
    decoded.width = cairo_image_surface_get_width(surf);
    decoded.height = cairo_image_surface_get_height(surf);
    decoded.stride = cairo_image_surface_get_stride(surf);
    Require(decoded.width == (decoded.width & -decoded.width) && decoded.height == (decoded.height & -decoded.height),
            "built-in texture has power-of-two sides");
    const unsigned char* data = cairo_image_surface_get_data(surf);
    decoded.pixels.assign(data, data + static_cast<size_t>(decoded.stride) * decoded.height);
    cairo_surface_destroy(surf);
    return decoded;
}

void UploadTexture(const DecodedTexture& texture)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.stride / 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 texture.pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void UploadOwnTexture(const wxImage& img, int* textureWidth, int* textureHeight)
{
    const int width = img.GetWidth();
    const int height = img.GetHeight();
    const bool alpha = img.HasAlpha();
    const int bpp = alpha ? 4 : 3;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const float lw = std::log2(static_cast<float>(width));
    const float lh = std::log2(static_cast<float>(height));
    int tw = width;
    int th = height;
    if (lw != std::floor(lw) || lh != std::floor(lh)) {
        tw = 1 << static_cast<int>(std::floor(lw));
        th = 1 << static_cast<int>(std::floor(lh));
    }
    GLint maxsize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxsize);
    if (maxsize > 0) {
        while (tw > maxsize)
            tw /= 2;
        while (th > maxsize)
            th /= 2;
    }

    std::vector<unsigned char> buf(static_cast<size_t>(tw) * th * bpp);
    const unsigned char* rgb = img.GetData();
    const unsigned char* a = alpha ? img.GetAlpha() : nullptr;
    for (int y = 0; y < th; ++y) {
        const int row = height - 1 - y;
        for (int x = 0; x < tw; ++x) {
            const size_t src = static_cast<size_t>(row) * width + x;
            unsigned char* out = &buf[(static_cast<size_t>(y) * tw + x) * bpp];
            out[0] = rgb[src * 3];
            out[1] = rgb[src * 3 + 1];
            out[2] = rgb[src * 3 + 2];
            if (alpha)
                out[3] = a[src];
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, bpp, tw, th, 0, alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                 buf.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (textureWidth)
        *textureWidth = tw;
    if (textureHeight)
        *textureHeight = th;
}
