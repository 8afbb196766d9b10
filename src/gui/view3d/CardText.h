// The text of a result card, set with pango and drawn with cairo alone into
// a plain array of ink levels (no toolkit drawing). Used on the main thread.
#pragma once

#include <string>
#include <vector>

using PangoContext = struct _PangoContext;
using PangoFontDescription = struct _PangoFontDescription;
using PangoLayout = struct _PangoLayout;

// A line of text as ink: 0 paper to 255 full ink, rows from the top. Its
// size is the text's logical extent, as a device context measures it.
struct TextInk {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> level;
};

class CardText {
public:
    // `font`: a pango font description ("Monospace 10").
    explicit CardText(const std::string& font);
    ~CardText();
    CardText(const CardText&) = delete;
    CardText& operator=(const CardText&) = delete;

    // The ink of `utf8`, one line.
    TextInk Ink(const std::string& utf8) const;
    // The width `utf8` takes, in pixels.
    int Width(const std::string& utf8) const;

private:
    PangoLayout* Set(const std::string& utf8) const;

    PangoFontDescription* m_font;
    PangoContext* m_context;
};
