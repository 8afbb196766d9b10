// What a 3D view keeps in its own GL context: the context itself, the
// material textures (names from glGenTextures), the one-time GL state and
// the clear colour last applied.
//
// The context is a GLX context of the canvas's pixel format, kept here
// rather than in a wxGLContext so that it can be created, and drawn with,
// on another thread before the canvas is on screen (see WarmUp).
#pragma once

#include "core/model/Types.h"

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/image.h>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <vector>

// A built-in texture decoded from its PNG: BGRA rows of `stride` bytes.
struct DecodedTexture {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<unsigned char> pixels;
};

// Decodes the built-in texture of `material`; empty for one without
// (glass, "From file"). Touches no GL state, so any thread may call it.
DecodedTexture DecodeBuiltinTexture(int material);
// Uploads `texture` into the bound texture with repeat wrapping and linear
// filters.
void UploadTexture(const DecodedTexture& texture);

class GlxErrorTrap;

class GLResources {
public:
    // Texture slots, by the model's surface number.
    static constexpr int MATERIALS = 8;
    // The side of the hidden window a warm-up draws into, in pixels.
    static constexpr int WARM_UP_SIDE = 64;

    GLResources();
    ~GLResources();
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;

    // Makes the context of `canvas` current, creating it and setting the
    // GL state up the first time; false when the window cannot draw (not on
    // screen yet).
    bool MakeCurrent(wxGLCanvas* canvas);
    // True once the context exists and is set up.
    bool IsReady();

    // A software renderer compiles a pipeline for each set of GL states the
    // first time it draws with it, which makes the first frame of a view
    // slow. This creates the context on a thread of its own, sets it up and
    // runs `draw` in it once, into a hidden window of the canvas's pixel
    // format, while the caller goes on building the window. `draw` runs on
    // that thread: it may make GL calls and use this object, and nothing
    // else. MakeCurrent waits for it. Nothing happens where the display is
    // not X11, or the canvas's pixel format has no pbuffers; the first
    // frame then does the work, as it does when the display refuses the
    // context. `beforewait` runs on this thread before anything waits for
    // the warm-up: it tells `draw` whatever it may still be waiting for.
    void WarmUp(wxGLCanvas* canvas, std::function<void()> draw,
                std::function<void()> beforewait = nullptr);
    // True when a warm-up ran and its context is the one the views draw in
    // (what it left in GL is theirs). Waits for a warm-up still running.
    bool WarmedUp();

    // Starts decoding the built-in texture of `material` on a thread of
    // its own, so that it is ready by the time it is first drawn.
    void Prefetch(int material);
    // Binds the texture of material `material` with repeat wrapping and
    // linear filters and turns texturing on.
    void Bind(int material) const;

    // Sets the clear colour when it differs from the one in force.
    void ApplyBackground(kvistborg::Colour colour);

    // Keeps `img` as the user's own material, uploaded at the next frame.
    void SetOwnImage(const wxImage& img);

private:
    void Setup();
    // Waits for a warm-up still running.
    void Finish();
    bool CreateContext(wxGLCanvas* canvas);

    // The X display (as void*, so that Xlib stays out of this header) and
    // the GLX context.
    void* m_display = nullptr;
    void* m_context = nullptr;
    std::future<void> m_warming;
    std::function<void()> m_beforewait;
    // Keeps the warm-up's X errors from ending the program until it is over.
    std::unique_ptr<GlxErrorTrap> m_warmuptrap;
    bool m_ready = false;
    bool m_warmedup = false;
    std::array<GLuint, MATERIALS> m_textures{};
    // Built-in textures uploaded so far (Bind loads one on first use), and
    // those being decoded ahead.
    mutable std::array<bool, MATERIALS> m_loaded{};
    mutable std::array<std::future<DecodedTexture>, MATERIALS> m_decoding;
    bool m_hasbackground = false;
    kvistborg::Colour m_background;
    wxImage m_ownimage;
    bool m_ownpending = false;
};

// Uploads `img` into the bound texture: a power-of-two image whole, any
// other its bottom-left part of the largest power-of-two size that fits.
void UploadOwnTexture(const wxImage& img, int* textureWidth, int* textureHeight);
