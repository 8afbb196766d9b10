/*
 * Helpers for text on a cairo context: choosing the font, measuring text, drawing text that
 * shrinks to fit a width and is aligned within it, wrapping words into lines, setting grey ink and
 * formatting numbers. Text saves and restores the context, so its font scaling never reaches later
 * drawing.
 */
#include "gui/printing/PageText.h"

#include "core/text/Format.h"

#include <wx/arrstr.h>

namespace kvistborg::printing {

const char* const kSans = "DejaVu Sans";
const char* const kMono = "DejaVu Sans Mono";

void Font(cairo_t* cr, double size, bool bold, const char* family)
{
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const wxString& text)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.utf8_str(), &e);
    return e.x_advance;
}

void Text(cairo_t* cr, double x, double y, const wxString& text, double width, Align align)
{
    cairo_save(cr);
    double w = TextWidth(cr, text);
    // A width of 0 or less sets no limit. Text that is 120 points wide in a width of 100 has its
    // font matrix scaled by 100/120, so it is drawn 100 wide.
    if (width > 0 && w > width) {
        cairo_matrix_t m;
        cairo_get_font_matrix(cr, &m);
        cairo_matrix_scale(&m, width / w, width / w);
        cairo_set_font_matrix(cr, &m);
        w = width;
    }
    const double room = width > 0 ? width : w;
    // With Right, x = 10, room = 100 and w = 60, the text starts at 50; with Centre it starts at
    // 30.
    const double at = align == Align::Right ? x + room - w : align == Align::Centre ? x + (room - w) / 2 : x;
    cairo_move_to(cr, at, y);
    cairo_show_text(cr, text.utf8_str());
    cairo_restore(cr);
}

std::vector<wxString> WrapWords(cairo_t* cr, const wxString& text, double width)
{
    std::vector<wxString> lines;
    wxString line;
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        const wxString longer = line.empty() ? word : line + " " + word;
        // The first word of each line is always taken, so a word wider than `width` gets a line of
        // its own instead of being split.
        if (!line.empty() && TextWidth(cr, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void Ink(cairo_t* cr, double grey)
{
    cairo_set_source_rgb(cr, grey, grey, grey);
}

wxString Mm(double value)
{
    return FormatTrimmed(value, 1);
}

wxString Number(double value, int decimals)
{
    return FormatTrimmed(value, decimals);
}

}  // namespace kvistborg::printing
