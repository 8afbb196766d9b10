#include "gui/drawing/GrainMark.h"

#include "core/text/Translate.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kvistborg::drawing {

void DrawGrainMark(cairo_t* cr, double x, double y, double width, double height, double fontSize)
{
    if (width <= 0 || height <= 0)
        return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.55, 0.45, 0.3);
    cairo_set_line_width(cr, 0.75);
    // Three light lines along the board, near its right edge where the
    // offcuts usually are.
    const double step = std::min(4.0, width / 8);
    const double right = x + width - 2 * step;
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, right - i * step, y + 2 * step);
        cairo_line_to(cr, right - i * step, y + height - 2 * step);
    }
    cairo_stroke(cr);
    // A two-headed arrow beside them, as long as a third of the board at
    // most, with the word along it.
    const double length = std::min(height / 3, 90.0);
    const double ax = right - 4 * step;
    const double top = y + (height - length) / 2;
    const double head = std::min(4.0, length / 4);
    cairo_move_to(cr, ax, top);
    cairo_line_to(cr, ax, top + length);
    cairo_move_to(cr, ax - head, top + head);
    cairo_line_to(cr, ax, top);
    cairo_line_to(cr, ax + head, top + head);
    cairo_move_to(cr, ax - head, top + length - head);
    cairo_line_to(cr, ax, top + length);
    cairo_line_to(cr, ax + head, top + length - head);
    cairo_stroke(cr);
    const std::string word = Translate::String(T_PLAN_GRAIN).utf8_string();
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, word.c_str(), &extents);
    if (extents.width < length) {
        // Read upward along the arrow, a quarter turn counter-clockwise.
        cairo_translate(cr, ax - head - 2, top + (length + extents.width) / 2);
        cairo_rotate(cr, -M_PI / 2);
        cairo_move_to(cr, 0, 0);
        cairo_show_text(cr, word.c_str());
    }
    cairo_restore(cr);
}

}  // namespace kvistborg::drawing
