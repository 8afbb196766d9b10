// The small text helpers of the printed pages (the builder's documents and
// the build list's): fonts, widths, text fitted to a width or wrapped onto
// lines, ink, and the numbers as the pages write them.
#pragma once

#include <wx/string.h>

#include <cairo.h>

#include <vector>

namespace kvistborg::printing {

extern const char* const kSans;
extern const char* const kMono;

enum class Align { Left, Right, Centre };

void Font(cairo_t* cr, double size, bool bold = false, const char* family = kSans);
// The advance of `text` in the current font, points.
double TextWidth(cairo_t* cr, const wxString& text);
// Writes `text` with its baseline at y from x; shrinks the font so that it
// fits `width` (when width > 0) and aligns it in x .. x + width as asked.
void Text(cairo_t* cr, double x, double y, const wxString& text, double width = 0, Align align = Align::Left);
// `text` broken at spaces into lines no wider than `width` in the current
// font (a single word wider than that stands alone on its line).
std::vector<wxString> WrapWords(cairo_t* cr, const wxString& text, double width);
// Grey ink, 0 black.
void Ink(cairo_t* cr, double grey = 0);
// Whole millimetres where the size is whole, one decimal otherwise.
wxString Mm(double value);
// A number with at most `decimals` decimals, trailing zeros dropped.
wxString Number(double value, int decimals = 2);

}  // namespace kvistborg::printing
