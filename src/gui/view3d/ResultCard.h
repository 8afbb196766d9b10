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

#include "gui/view3d/CardText.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Where a card stands in the view.
enum class CardPlace { TopLeft, BottomLeft, TopCentre };

class ResultCard {
public:
    ResultCard();
    ~ResultCard();
    ResultCard(const ResultCard&) = delete;
    ResultCard& operator=(const ResultCard&) = delete;

    // A card made ready to draw: its texture and its size in pixels (0 x 0
    // when there is nothing to show).
    struct Prepared {
        unsigned id = 0;
        int width = 0;
        int height = 0;
    };

    // Draws `lines` on a card in a view of width w and height h. Sets up
    // its own 2D projection and leaves depth testing on.
    void Draw(const std::vector<wxString>& lines, CardPlace place, int w, int h, bool dark);
    // Composes the card of `lines` wrapped to `room` pixels of text (or
    // finds it kept) and uploads it; draws nothing. Needs the view's context.
    Prepared Prepare(const std::vector<wxString>& lines, int room, bool dark);
    // Draws a prepared card with its top left corner at (left, top) in a
    // view of width w and height h; its rectangle is the card's now.
    void Put(const Prepared& card, int left, int top, int w, int h);
    // Forgets the kept cards (deleting their textures) once there are many;
    // called before a frame's cards are prepared, so that none of them is
    // deleted before it is drawn.
    void Trim();
    // The room for text on a card in a view of width w.
    static int RoomIn(int w);
    // From the view's edge to a card, in pixels.
    static int Margin();
    // Hands over the textures of the cards kept (for the owner of the
    // context to delete) and forgets them; makes no GL call.
    std::vector<unsigned> Release();

    // The card's rectangle at the last Draw: left, top, width, height.
    int GetLeft() const { return m_left; }
    int GetTop() const { return m_top; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // How many cards Draw has composed (each one then uploaded).
    int GetComposed() const { return m_composed; }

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
    // The ink of each line set so far, and the text that sets more: made at
    // its first use.
    struct Inks {
        explicit Inks(const std::string& font) : text(font) {}
        const TextInk& Of(const wxString& line);
        CardText text;
        std::map<wxString, TextInk> ink;
    };
    Inks& GetInks();
    // The lines as rows that fit `room` pixels, where their words allow.
    static std::vector<Row> Wrap(const std::vector<Row>& lines, int room, Inks& inks);
    // A card as it stands over the view: RGBA rows from the top, alpha not
    // premultiplied.
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };
    static Picture Compose(const std::vector<Row>& rows, bool dark, Inks& inks);
    // What a card's texture is kept by: its rows and its paper.
    static wxString KeyOf(const std::vector<Row>& rows, bool dark);
    // Uploads `card` as a new texture, one texel a pixel.
    static unsigned Upload(const Picture& card);
    // Draws texture `id` at left, top, width by height pixels in a view of
    // width w and height h.
    static void DrawQuad(unsigned id, int left, int top, int width, int height, int w, int h);

    // The font, as a pango description.
    std::string m_font;
    std::unique_ptr<Inks> m_inks;
    std::map<wxString, Texture> m_textures;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_composed = 0;
};
