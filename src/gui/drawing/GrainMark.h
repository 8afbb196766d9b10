// The mark of a grained board's grain, drawn the same way on the Boards page
// and on the printed and exported cutting plans.
#pragma once

#include <cairo.h>

namespace kvistborg::drawing {

// Marks the grain of a board drawn as the rectangle at (`x`, `y`) of
// `width` x `height`: a few light lines along its height, the way the grain
// runs, and an arrow with the word for grain beside them, near the board's
// right edge. The word is set at `fontSize` in the current font face, and
// left out when the arrow is shorter than it.
void DrawGrainMark(cairo_t* cr, double x, double y, double width, double height, double fontSize = 10);

}  // namespace kvistborg::drawing
