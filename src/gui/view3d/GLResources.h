// What a 3D view keeps in its own GL context: the context itself, the
// material textures (names from glGenTextures), the one-time GL state and
// the clear colour last applied.
#pragma once

#include "core/model/Types.h"

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/image.h>

#include <array>
#include <memory>

class GLResources {
public:
    // Texture slots, by the model's surface number.
    static constexpr int MATERIALS = 8;

    GLResources() = default;
    ~GLResources() = default;
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;

    // Makes the context of `canvas` current, creating it and setting the
    // GL state up the first time; false when the window cannot draw (not on
    // screen yet).
    bool MakeCurrent(wxGLCanvas* canvas);
    // True once the context exists and is set up.
    bool IsReady() const { return m_ready; }

    // Binds the texture of material `material` with repeat wrapping and
    // linear filters and turns texturing on.
    void Bind(int material) const;

    // Sets the clear colour when it differs from the one in force.
    void ApplyBackground(kvistborg::Colour colour);

    // Keeps `img` as the user's own material, uploaded at the next frame.
    void SetOwnImage(const wxImage& img);

private:
    void Setup();

    std::unique_ptr<wxGLContext> m_context;
    bool m_ready = false;
    std::array<GLuint, MATERIALS> m_textures{};
    // Built-in textures decoded so far (Bind loads one on first use).
    mutable std::array<bool, MATERIALS> m_loaded{};
    bool m_hasbackground = false;
    kvistborg::Colour m_background;
    wxImage m_ownimage;
    bool m_ownpending = false;
};

// Decodes built-in PNG data and uploads it into the bound texture.
void LoadTexture(const unsigned char* png, int length);

// Uploads `img` into the bound texture: a power-of-two image whole, any
// other its bottom-left part of the largest power-of-two size that fits.
void UploadOwnTexture(const wxImage& img, int* textureWidth, int* textureHeight);
