// Text in OpenGL: a string is drawn by wx into an off-screen bitmap, turned
// into a white texture whose alpha is the ink, and drawn as a screen-aligned
// quad in a 2D frame whose y axis points down. The text takes the current GL
// colour.
#pragma once

#include <GL/gl.h>
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/string.h>

class wxDC;

// Uploads `img` as a new alpha texture (white, alpha = 255 - red) and
// returns a newly allocated one-element array holding its name.
GLuint* loadImage(wxImage* img);

class TextTexture {
public:
    TextTexture();
    explicit TextTexture(wxBitmap& bmp);
    ~TextTexture();
    TextTexture(const TextTexture&) = delete;
    TextTexture& operator=(const TextTexture&) = delete;

    void load(wxImage* img);
    GLuint* getID() { return ID; }
    // Lets go of the texture name without a GL call, for when its context is
    // not current: the texture goes with the context.
    void forget();

private:
    GLuint* ID;
};

class TextGLDrawable {
public:
    explicit TextGLDrawable(TextTexture* image = nullptr);

    void setImage(TextTexture* image) { this->image = image; }
    void move(int x, int y);
    void setFlip(bool x, bool y);
    void scale(float x, float y);
    void scale(float k);
    void rotate(int angle);
    // Draws the rectangle with (x, y) as its lower-left corner.
    void render();

    int x, y;
    int angle;
    float xscale, yscale;
    TextTexture* image;
    bool xflip, yflip;
    float tex_coord_x1, tex_coord_y1;
    float tex_coord_x2, tex_coord_y2;
    int w, h;
    int texw, texh;
};

class wxGLString : public wxString, public TextGLDrawable {
public:
    wxGLString();
    explicit wxGLString(wxString text);
    virtual ~wxGLString();
    wxGLString(const wxGLString&) = delete;
    wxGLString& operator=(const wxGLString&) = delete;

    wxGLString& operator=(const wxString& text);
    void setFont(wxFont font);
    // Measures the text into w and h.
    void calculateSize(wxDC* dc, bool ignore_font = false);
    // Makes the texture of the current text and font.
    virtual void consolidate(wxDC* dc);
    void bind();
    void render(int x, int y);
    // TextTexture::forget of the texture, if any.
    void forgetTexture();

private:
    TextTexture* img;
    wxFont font;
};
