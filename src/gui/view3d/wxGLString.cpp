/*
 * Draws text in OpenGL by painting it with wx as black on white into a bitmap whose sides are
 * powers of two. The bitmap becomes a white texture whose alpha carries the ink, and the text is
 * drawn as a quad covering only the used corner of that texture. wxGLString measures and paints
 * the text in consolidate, and owns the TextTexture that holds the GL name. TextGLDrawable keeps
 * the placement and the texture coordinates that render uses.
 */
#include "gui/view3d/wxGLString.h"

#include "gui/view3d/OpenGLUtils.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <vector>

namespace {

// Doubles from 32 until the side is at least extent, so an extent of 100 gives 128 and an extent
// of 0 gives 32.
int TextureSide(int extent)
{
    int side = 32;
    while (side < extent)
        side <<= 1;
    return side;
}

}  // namespace

GLuint* loadImage(wxImage* img)
{
    // Heap array of one name, owned by the TextTexture that stores it, which frees it with
    // delete[].
    GLuint* ID = new GLuint[1];
    glGenTextures(1, ID);
    glBindTexture(GL_TEXTURE_2D, *ID);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int W = img->GetWidth();
    const int H = img->GetHeight();
    const unsigned char* rgb = img->GetData();
    std::vector<unsigned char> buf(static_cast<size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y) {
        // Source rows are read bottom-up, so texture row 0 is the image's bottom row, matching
        // GL's origin at the bottom.
        const unsigned char* row = rgb + static_cast<size_t>(H - 1 - y) * W * 3;
        unsigned char* out = &buf[static_cast<size_t>(y) * W * 4];
        for (int x = 0; x < W; ++x) {
            out[x * 4] = 255;
            out[x * 4 + 1] = 255;
            out[x * 4 + 2] = 255;
            // The paper is white and the ink black, so 255 minus red is 0 on the paper and 255 on
            // solid ink; the colour stays white so that the current GL colour shows through.
            out[x * 4 + 3] = static_cast<unsigned char>(255 - row[x * 3]);
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, 4, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return ID;
}

// ---- TextTexture ----

TextTexture::TextTexture() : ID(nullptr) {}

TextTexture::TextTexture(wxBitmap& bmp) : ID(nullptr)
{
    wxImage img = bmp.ConvertToImage();
    load(&img);
}

TextTexture::~TextTexture()
{
    // Deleting the texture needs its GL context to be current; forget is the way out when it
    // isn't.
    if (ID) {
        glDeleteTextures(1, ID);
        delete[] ID;
    }
}

void TextTexture::load(wxImage* img)
{
    if (ID) {
        glDeleteTextures(1, ID);
        delete[] ID;
    }
    ID = loadImage(img);
}

void TextTexture::forget()
{
    // Frees only the name array and makes no GL call; the texture itself is left to its context.
    delete[] ID;
    ID = nullptr;
}

// ---- TextGLDrawable ----

TextGLDrawable::TextGLDrawable(TextTexture* image)
    : x(0),
      y(0),
      angle(0),
      xscale(1),
      yscale(1),
      image(image),
      xflip(false),
      yflip(false),
      tex_coord_x1(0),
      tex_coord_y1(1),
      tex_coord_x2(1),
      tex_coord_y2(0),
      w(0),
      h(0),
      texw(0),
      texh(0)
{
}

void TextGLDrawable::move(int x, int y)
{
    this->x = x;
    this->y = y;
}

void TextGLDrawable::setFlip(bool x, bool y)
{
    xflip = x;
    yflip = y;
}

void TextGLDrawable::scale(float x, float y)
{
    xscale = x;
    yscale = y;
}

void TextGLDrawable::scale(float k)
{
    xscale = k;
    yscale = k;
}

void TextGLDrawable::rotate(int angle)
{
    this->angle = angle;
}

void TextGLDrawable::render()
{
    Require(image != nullptr, "image!=__null");
    glPushMatrix();
    // The frame's y points down, so the quad spans from y - h to y and (x, y) ends up as the
    // lower-left corner.
    glTranslatef(x, y - h, 0);
    if (xscale != 1 || yscale != 1)
        glScalef(xscale, yscale, 1);
    if (angle != 0)
        glRotatef(angle, 0, 0, 1);
    const float x1 = tex_coord_x1, x2 = tex_coord_x2, y1 = tex_coord_y1, y2 = tex_coord_y2;
    glBegin(GL_QUADS);
    // A flip swaps the two coordinates on its axis, mirroring the texture within the quad.
    glTexCoord2f(xflip ? x2 : x1, yflip ? y2 : y1);
    glVertex2f(0, 0);
    glTexCoord2f(xflip ? x1 : x2, yflip ? y2 : y1);
    glVertex2f(w, 0);
    glTexCoord2f(xflip ? x1 : x2, yflip ? y1 : y2);
    glVertex2f(w, h);
    glTexCoord2f(xflip ? x2 : x1, yflip ? y1 : y2);
    glVertex2f(0, h);
    glEnd();
    glPopMatrix();
}

// ---- wxGLString ----

wxGLString::wxGLString() : TextGLDrawable(nullptr), img(nullptr) {}

wxGLString::wxGLString(wxString text) : wxString(text), TextGLDrawable(nullptr), img(nullptr) {}

wxGLString::~wxGLString()
{
    delete img;
}

wxGLString& wxGLString::operator=(const wxString& text)
{
    wxString::operator=(text);
    return *this;
}

void wxGLString::setFont(wxFont font)
{
    this->font = font;
}

void wxGLString::calculateSize(wxDC* dc, bool ignore_font)
{
    if (!ignore_font)
        dc->SetFont(font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT));
    wxCoord tw = 0, th = 0;
    dc->GetTextExtent(*this, &tw, &th);
    w = tw;
    h = th;
}

void wxGLString::consolidate(wxDC* dc)
{
    calculateSize(dc, false);
    // For text measuring 70 by 15 this gives a 128 by 32 texture, so tex_coord_x2 = 70/128 ≈ 0.547
    // and tex_coord_y2 = 1 - 15/32 ≈ 0.531.
    const int power_of_2_w = TextureSide(w);
    const int power_of_2_h = TextureSide(h);

    wxBitmap bmp(power_of_2_w, power_of_2_h);
    Require(bmp.IsOk(), "bmp.IsOk()");
    {
        wxMemoryDC temp_dc(bmp);
        temp_dc.SetBackground(*wxWHITE_BRUSH);
        temp_dc.Clear();
        temp_dc.SetFont(font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT));
        temp_dc.SetTextForeground(*wxBLACK);
        temp_dc.DrawText(*this, 0, 0);
    }
    // The old texture is deleted here, so the GL context must be current.
    delete img;
    img = new TextTexture(bmp);

    texw = power_of_2_w;
    texh = power_of_2_h;
    tex_coord_x2 = static_cast<float>(w) / texw;
    // DrawText places the text at the bitmap's top, and the rows were flipped on upload, so the
    // text covers t from 1 down to 1 - h/texh.
    tex_coord_y2 = 1 - static_cast<float>(h) / texh;
    tex_coord_y1 = 1;
    image = img;
}

void wxGLString::bind()
{
    // Needs consolidate to have run first, since that is what creates img.
    glBindTexture(GL_TEXTURE_2D, *img->getID());
}

void wxGLString::forgetTexture()
{
    if (img)
        img->forget();
}

void wxGLString::render(int x, int y)
{
    move(x, y);
    TextGLDrawable::render();
}
