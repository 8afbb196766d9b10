/*
 * Keeps one wxGLContext and its textures for all views. Shared hands out a single object while any
 * view holds it; MakeCurrent creates the context on the first canvas on screen, runs Setup once,
 * then deletes discarded textures and uploads a pending own image. Built-in material textures are
 * PNG bytes in the program, decoded by DecodeBuiltinTexture on a thread started by Prefetch or
 * else on first Bind, and uploaded on first Bind.
 */
#include "gui/view3d/GLResources.h"

#include "core/model/VivData.h"
#include "gui/Embedded.h"
#include "gui/view3d/OpenGLUtils.h"

#include <cairo.h>

#include <wx/utils.h>

#include <cmath>
#include <utility>
#include <vector>

KVISTBORG_EMBEDDED(osb_png_data)
KVISTBORG_EMBEDDED(pine_png_data)
KVISTBORG_EMBEDDED(oak_png_data)
KVISTBORG_EMBEDDED(marble_png_data)
KVISTBORG_EMBEDDED(chipboard_png_data)
KVISTBORG_EMBEDDED(mahogny_png_data)

namespace {

// A zero-terminated wx attribute list: RGBA, double buffered, with at least 16 bits of depth.
int canvasattributes[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE, 16, 0};

// Does not own the object: when the last view drops its pointer it is destroyed, and the next
// Shared makes a new one, with a fresh context.
std::weak_ptr<GLResources> shared;

}  // namespace

std::shared_ptr<GLResources> GLResources::Shared()
{
    std::shared_ptr<GLResources> resources = shared.lock();
    if (!resources) {
        resources = std::make_shared<GLResources>();
        shared = resources;
    }
    return resources;
}

const int* GLResources::CanvasAttributes()
{
    return canvasattributes;
}

bool GLResources::DisplayOffersGL()
{
    // Without GLX the toolkit asserts as it finds no GLX version, and then
    // answers no: the answer is what counts here.
    wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
    const bool offered = wxGLCanvas::IsDisplaySupported(canvasattributes);
    wxSetAssertHandler(handler);
    return offered;
}

GLResources::GLResources() = default;

// The textures go with the context.
GLResources::~GLResources() = default;

bool GLResources::MakeCurrent(wxGLCanvas* canvas)
{
    // m_refused is never cleared, so after one refusal this object does not try again.
    if (m_refused || !canvas->IsShownOnScreen())
        return false;
    if (!m_context) {
        // Quiet, as in DisplayOffersGL: a refusal is told by the view.
        wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
        m_context = std::make_unique<wxGLContext>(canvas);
        wxSetAssertHandler(handler);
        ++m_contextsmade;
        if (!m_context->IsOK()) {
            m_context.reset();
            m_refused = true;
            return false;
        }
    }
    if (!m_context->SetCurrent(*canvas))
        return false;
    if (!m_ready)
        Setup();
    // glDeleteTextures needs a current context, so discarded names wait until here.
    if (!m_discarded.empty()) {
        glDeleteTextures(static_cast<GLsizei>(m_discarded.size()), m_discarded.data());
        m_discarded.clear();
    }
    if (m_ownpending) {
        glBindTexture(GL_TEXTURE_2D, m_textures[MYOWN]);
        UploadOwnTexture(m_ownimage, nullptr, nullptr);
        m_ownpending = false;
    }
    return true;
}

void GLResources::Discard(const std::vector<unsigned>& textures)
{
    // Before Setup nothing is queued; once ready, the names wait for the next MakeCurrent.
    if (m_ready)
        m_discarded.insert(m_discarded.end(), textures.begin(), textures.end());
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
    // With LEQUAL a fragment at exactly the stored depth still passes, so a second drawing at the
    // same depth shows.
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
    // Nothing for a slot out of range, already uploaded or with a decode under way;
    // std::launch::async gives the decode a thread of its own.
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
        // get blocks until a prefetched decode is done and leaves the future empty; without one,
        // the slot is decoded here on the calling thread.
        const DecodedTexture decoded =
            m_decoding[material].valid() ? m_decoding[material].get() : DecodeBuiltinTexture(material);
        if (!decoded.pixels.empty()) {
            UploadTexture(decoded);
            ++m_uploads;
        }
        // Marked even when the decode was empty, so a material without a built-in texture is never
        // decoded again and m_uploads counts only real uploads.
        m_loaded[material] = true;
    }
    glEnable(GL_TEXTURE_2D);
}

void GLResources::ApplyBackground(kvistborg::Colour colour)
{
    if (m_hasbackground && colour == m_background)
        return;
    // Bytes to 0..1: a colour of 255, 128, 0 clears to 1.0, about 0.502 and 0.0; Setup resets
    // m_hasbackground, so a new context gets its colour set.
    glClearColor(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f, 1);
    m_background = colour;
    m_hasbackground = true;
}

void GLResources::SetOwnImage(const wxImage& img)
{
    // No GL call here, so this works without a current context; MakeCurrent does the upload.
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
    // x & -x keeps only the lowest set bit, which equals x just for a power of two: 256 stays 256,
    // while 384 & -384 is 128.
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
    // The row length is in pixels of 4 bytes, so GL steps rows by the surface's stride; it is set
    // back to 0 afterwards so that later uploads read tightly packed rows.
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
    // A side that is not a power of two is rounded down: 300 by 200 becomes 256 by 128; a
    // power-of-two side keeps its size, since its log is already whole.
    if (lw != std::floor(lw) || lh != std::floor(lh)) {
        tw = 1 << static_cast<int>(std::floor(lw));
        th = 1 << static_cast<int>(std::floor(lh));
    }
    GLint maxsize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxsize);
    if (maxsize > 0) {
        // Halved until within the GL limit: 8192 under a limit of 4096 becomes 4096.
        while (tw > maxsize)
            tw /= 2;
        while (th > maxsize)
            th /= 2;
    }

    std::vector<unsigned char> buf(static_cast<size_t>(tw) * th * bpp);
    const unsigned char* rgb = img.GetData();
    const unsigned char* a = alpha ? img.GetAlpha() : nullptr;
    for (int y = 0; y < th; ++y) {
        // GL's first row is the bottom of the texture while wxImage starts at the top, so rows are
        // read from the last one up; this keeps the picture upright and makes the kept part the
        // bottom-left one.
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
