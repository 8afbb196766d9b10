// The result lines over a 3D view, on a card of their own: light and
// translucent on a light background, dark on a dark one, in a fixed-pitch
// font of the system font's size. A line that warns (the safety figures'
// warnings and errors) stands out in red. A line wider than the view wraps
// at its spaces. Drawn in a 2D frame of window pixels, y down.
//
// A card is composed on the CPU (background, border and text in one
// picture with alpha) and drawn as one textured quad: one texture and one
// set of GL states per card, which a software renderer compiles once.
#pragma once

#include <wx/font.h>
#include <wx/image.h>
#include <wx/string.h>

#include <map>
#include <vector>

// Where a card stands in the view.
enum class CardPlace { TopLeft, BottomLeft, TopCentre };

class ResultCard {
public:
    ResultCard();
    ~ResultCard();
    ResultCard(const ResultCard&) = delete;
    ResultCard& operator=(const ResultCard&) = delete;

    // Draws `lines` on a card in a view of width w and height h. Sets up
    // its own 2D projection and leaves depth testing on.
    void Draw(const std::vector<wxString>& lines, CardPlace place, int w, int h, bool dark);
    // The card textures belong to a context that is gone: drop them without
    // GL calls.
    void Forget();
    // Draws a blank card in a view of width w and height h with the GL
    // states of Draw, and deletes its texture: touches nothing but GL, so
    // another thread may call it (see GLResources::WarmUp).
    static void WarmUp(int w, int h);

    // The card's rectangle at the last Draw: left, top, width, height.
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // A result line that warns: it holds the word of a warning or an error
    // in the interface language.
    static bool IsWarning(const wxString& line);

private:
    struct Row {
        wxString text;
        bool warn;
    };
    // A card uploaded as a texture, by what it shows.
    struct Texture {
        unsigned id;
        int width;
        int height;
    };
    // The lines as rows that fit `room` pixels, where their words allow.
    std::vector<Row> Wrap(const std::vector<wxString>& lines, int room);
    // The ink of a line of text: 0 paper to 255 full ink in the red channel.
    const wxImage& Ink(const wxString& line);
    // A card as it stands over the view: RGBA rows from the top, alpha not
    // premultiplied.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };
    Picture Compose(const std::vector<Row>& rows, bool dark);
    // Uploads `card` as a new texture, one texel a pixel.
    static unsigned Upload(const Picture& card);
    // Draws texture `id` at left, top, width by height pixels in a view of
    // width w and height h.
    static void DrawQuad(unsigned id, int left, int top, int width, int height, int w, int h);

    wxFont m_font;
    std::map<wxString, wxImage> m_ink;
    std::map<wxString, Texture> m_textures;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};
