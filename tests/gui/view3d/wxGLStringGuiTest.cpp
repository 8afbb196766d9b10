// Text textures: sizes, texture coordinates and the ink-to-alpha conversion.
#include "gui/view3d/ViewTestSupport.h"
#include "gui/view3d/wxGLString.h"

#include <wx/dcmemory.h>

namespace {

class wxGLStringTest : public VivViewTest {
protected:
    void SetUp() override
    {
        VivViewTest::SetUp();
        ASSERT_TRUE(Grab().IsOk());  // makes the view's context current
    }
    // Gives the texture side expected for a text side: the smallest power of two that is at least
    // 32 and not below x, so 0 and 20 give 32, 33 gives 64 and 64 stays 64.
    int Power(int x)
    {
        int p = 32;
        while (p < x)
            p *= 2;
        return p;
    }
};

TEST_F(wxGLStringTest, TextureIsAPowerOfTwoOfAtLeast32)
{
    wxBitmap bmp(1, 1);
    wxMemoryDC dc(bmp);
    const wxFont font(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_LIGHT, false);
    const struct {
        const char* name;
        wxString text;
    } cases[] = {{"empty", ""}, {"short", "Top:"}, {"long", wxString('M', 60)}};
    for (const auto& c : cases) {
        wxGLString s(c.text);
        s.setFont(font);
        s.consolidate(&dc);
        EXPECT_EQ(s.texw, Power(s.w)) << c.name;
        EXPECT_EQ(s.texh, Power(s.h)) << c.name;
        EXPECT_FLOAT_EQ(s.tex_coord_x1, 0) << c.name;
        EXPECT_FLOAT_EQ(s.tex_coord_y1, 1) << c.name;
        EXPECT_FLOAT_EQ(s.tex_coord_x2, float(s.w) / s.texw) << c.name;
        // The y coordinates run from 1 down to 1 - h/texh: a text 13 pixels high in a 32 high
        // texture gives tex_coord_y2 = 1 - 13/32 = 0.59375.
        EXPECT_FLOAT_EQ(s.tex_coord_y2, 1 - float(s.h) / s.texh) << c.name;
        ASSERT_NE(s.image, nullptr) << c.name;
        EXPECT_NE(*s.image->getID(), 0u) << c.name;
    }
    // An empty string with no font set still gets the 32 by 32 minimum texture.
    wxGLString empty("");
    empty.consolidate(&dc);
    EXPECT_EQ(empty.texw, 32);
    EXPECT_EQ(empty.texh, 32);
}

TEST_F(wxGLStringTest, InkBecomesOpaqueWhiteAndPaperTransparent)
{
    wxImage img(4, 2);
    img.SetRGB(0, 0, 0, 0, 0);        // ink, top row
    img.SetRGB(1, 0, 255, 255, 255);  // paper
    img.SetRGB(2, 0, 128, 128, 128);  // anti-aliased edge
    img.SetRGB(3, 0, 255, 255, 255);
    for (int x = 0; x < 4; ++x)
        img.SetRGB(x, 1, 255, 255, 255);
    GLuint* id = loadImage(&img);
    ASSERT_NE(id, nullptr);
    // 4 by 2 texels of 4 bytes each, RGBA.
    unsigned char texels[4 * 2 * 4] = {};
    glBindTexture(GL_TEXTURE_2D, *id);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    // Texture row 0 is the picture's bottom row.
    const unsigned char* top = texels + 4 * 4;
    EXPECT_EQ(top[0 * 4 + 3], 255);
    EXPECT_EQ(top[1 * 4 + 3], 0);
    // Alpha is 255 minus the brightness: ink 0 gives 255, paper 255 gives 0, grey 128 gives 127.
    EXPECT_EQ(top[2 * 4 + 3], 127);
    // The red byte is 255 in every texel, ink or paper, so only alpha carries the text.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(texels[i * 4], 255) << "white texel " << i;
    EXPECT_EQ(texels[3], 0);
    glDeleteTextures(1, id);
    // The ID buffer from loadImage is the caller's and is freed with delete[] after the texture
    // itself.
    delete[] id;
}

}  // namespace
