// The one GL context of the program and what lives in it: both 3D views
// (the vivarium's and the bench's) draw through the same wxGLContext, so the
// material textures and the GL state are set up once. The object is made
// with the first view, on the main thread, and goes with the last; every
// call comes from the main thread. It is the "context object" of the
// toolkit's OpenGL samples: the canvases paint and take input, this holds
// the context and the resources.
#pragma once

#include "core/model/Types.h"

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/image.h>

#include <array>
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
// (glass, "From file"). Plain cairo on bytes in memory: no toolkit and no GL,
// so any thread may call it.
DecodedTexture DecodeBuiltinTexture(int material);
// Uploads `texture` into the bound texture with repeat wrapping and linear
// filters.
void UploadTexture(const DecodedTexture& texture);

class GLResources {
public:
    // Texture slots, by the model's surface number.
    static constexpr int MATERIALS = 8;

    // The object the views share: the one in use, or a new one when no
    // view holds one.
    static std::shared_ptr<GLResources> Shared();
    // The pixel format of the views' canvases (a wx attribute list).
    static const int* CanvasAttributes();
    // Whether the display offers OpenGL in the views' pixel format, asked
    // the toolkit's way; false on a display without GLX (the toolkit's own
    // complaint about that is kept quiet: the views report it themselves).
    static bool DisplayOffersGL();

    GLResources();
    ~GLResources();
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;

    // Makes the context current on `canvas`, creating it and setting the GL
    // state up the first time; false when the canvas cannot draw (not on
    // screen yet) or the context was refused (see IsRefused).
    bool MakeCurrent(wxGLCanvas* canvas);
    // The context exists and is set up.
    bool IsReady() const { return m_ready; }
    // The display would not give a context: the views cannot draw.
    bool IsRefused() const { return m_refused; }
    // How many GL contexts and built-in textures this object has made.
    int GetContextsMade() const { return m_contextsmade; }
    int GetTexturesUploaded() const { return m_uploads; }

    // Starts decoding the built-in texture of `material` on a thread of
    // its own (pixels only), so that it is ready by the time it is first
    // drawn.
    void Prefetch(int material);
    // Binds the texture of material `material` with repeat wrapping and
    // linear filters and turns texturing on; a built-in one is uploaded the
    // first time.
    void Bind(int material) const;

    // Sets the clear colour when it differs from the one in force.
    void ApplyBackground(kvistborg::Colour colour);

    // Keeps `img` as the user's own material, uploaded at the next frame.
    void SetOwnImage(const wxImage& img);

    // Textures a view no longer needs (its result cards, when it goes):
    // deleted the next time the context is current.
    void Discard(const std::vector<unsigned>& textures);

private:
    void Setup();

    std::unique_ptr<wxGLContext> m_context;
    bool m_ready = false;
    bool m_refused = false;
    int m_contextsmade = 0;
    mutable int m_uploads = 0;
    std::array<GLuint, MATERIALS> m_textures{};
    // Built-in textures uploaded so far (Bind loads one on first use), and
    // those being decoded ahead.
    mutable std::array<bool, MATERIALS> m_loaded{};
    mutable std::array<std::future<DecodedTexture>, MATERIALS> m_decoding;
    bool m_hasbackground = false;
    kvistborg::Colour m_background;
    wxImage m_ownimage;
    bool m_ownpending = false;
    std::vector<unsigned> m_discarded;
};

// Uploads `img` into the bound texture: a power-of-two image whole, any
// other its bottom-left part of the largest power-of-two size that fits.
void UploadOwnTexture(const wxImage& img, int* textureWidth, int* textureHeight);
