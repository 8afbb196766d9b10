// Draws logo.png, the 437 x 290 header picture of the About box: a wooden
// vivarium with a glass front, a branch and plants inside, in front of an
// evening sky. Rebuild it with
//   g++ -std=c++17 generate.cpp $(pkg-config --cflags --libs cairo) -o generate && ./generate logo.png
#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace {

// Picture size in pixels. The sky gradient, the spread of background leaves and the centring of
// the caption all use these two values.
const int W = 437, H = 290;

// Painted first and over the whole surface, so everything drawn later covers it. The 14 background
// leaves are placed by fixed formulas, not random numbers, so every run gives the same picture.
void Sky(cairo_t* cr)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.10, 0.22, 0.30);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.28, 0.52, 0.50);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.86, 0.80, 0.58);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // A few soft leaves drifting in the background.
    for (int i = 0; i < 14; ++i) {
        // x wraps at the width and y at 55 % of the height, which keeps the leaves in the upper
        // sky. For example, i = 3 gives x = fmod(333 + 57, 437) = 390 and y = fmod(159 + 99,
        // 159.5) = 98.5.
        double x = std::fmod(37.0 * i * i + 19.0 * i, W), y = std::fmod(53.0 * i + 11.0 * i * i, H * 0.55);
        // The ellipse is built as a path in the rotated and squashed frame. Restoring before the
        // fill puts the matrix back, so later drawing is not squashed, while the path keeps its
        // shape. The long radius is 6 to 9 px and the short one is 0.45 of that.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i * 0.7);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, 6 + i % 4, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.75, 0.90, 0.55, 0.18);
        cairo_fill(cr);
    }
}

// Fills the rectangle with a vertical gradient that spans only this board's own height, outlines
// it, then draws wavy grain lines across it.
void Board(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_pattern_t* wood = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.62, 0.40, 0.20);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.45, 0.27, 0.12);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, wood);
    // fill_preserve keeps the rectangle path so that the stroke below draws its outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    cairo_set_source_rgb(cr, 0.30, 0.17, 0.07);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Grain.
    cairo_set_line_width(cr, 0.7);
    cairo_set_source_rgba(cr, 0.30, 0.17, 0.07, 0.45);
    // Grain lines run every 4 px, from 3 px below the top to 2 px above the bottom. A 14 px board
    // at y gets lines at y+3, y+7 and y+11. Each line is sampled every 8 px, with a 1.2 px sine
    // whose phase depends on gy, so neighbouring lines do not run parallel.
    for (double gy = y + 3; gy < y + h - 2; gy += 4) {
        cairo_move_to(cr, x + 2, gy);
        for (double gx = x + 2; gx < x + w - 2; gx += 8)
            cairo_line_to(cr, gx, gy + 1.2 * std::sin(gx * 0.09 + gy));
        cairo_stroke(cr);
    }
}

// Draws in a local frame with the stalk at the origin and the tip at (size, 0). Two mirrored
// curves make the blade, and shade scales only the fill colour. save and restore keep the
// translation and rotation from reaching the caller's later drawing.
void Leaf(cairo_t* cr, double x, double y, double angle, double size, double shade)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, size * 0.3, -size * 0.35, size * 0.8, -size * 0.3, size, 0);
    cairo_curve_to(cr, size * 0.8, size * 0.3, size * 0.3, size * 0.35, 0, 0);
    cairo_set_source_rgb(cr, 0.18 * shade, 0.55 * shade, 0.22 * shade);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.08, 0.30, 0.10);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The stroke above cleared the path, so the midrib, which ends at 0.9 of the length, is a new
    // path.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, size * 0.9, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The painting order gives the depth: shadow, back wall, sand, branches, leaves, plants, stone,
// then the glass tint and reflection over the contents, and the boards last so they frame the
// edges.
void Vivarium(cairo_t* cr)
{
    // x, y, w, h are the inside of the box and t is the board thickness. With the side boards the
    // box spans 74 to 364, centred on 219 against the picture's middle of 218.5. The bottom board
    // runs from 220 to 238.
    const double x = 88, y = 52, w = 262, h = 168, t = 14;

    // Shadow on the table.
    cairo_save(cr);
    // The shadow is a unit circle scaled to radii of about 162 by 9. It is centred at y 234, so it
    // shows below and beyond the bottom board.
    cairo_translate(cr, x + w / 2, y + h + t + 8);
    cairo_scale(cr, w * 0.62, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);

    // Back wall and inside.
    cairo_pattern_t* back = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(back, 0, 0.10, 0.16, 0.12);
    cairo_pattern_add_color_stop_rgb(back, 1, 0.22, 0.26, 0.16);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, back);
    cairo_fill(cr);
    cairo_pattern_destroy(back);

    // Sand.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h - 26);
    cairo_curve_to(cr, x + 70, y + h - 40, x + 160, y + h - 18, x + w, y + h - 34);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.85, 0.70, 0.45);
    cairo_fill(cr);

    // The branch.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.66, 0.54, 0.40);
    // The round line cap set just above is not inside any save, so it stays in force for every
    // later stroke on this context, including the Leaf and Board outlines.
    cairo_set_line_width(cr, 9);
    cairo_move_to(cr, x + 20, y + h - 30);
    // The main branch runs from the lower left to the upper right. The two twigs below end exactly
    // where the first leaf and the third leaf of the list are attached.
    cairo_curve_to(cr, x + 90, y + h - 70, x + 140, y + 70, x + w - 24, y + 38);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, x + 118, y + 96);
    cairo_curve_to(cr, x + 130, y + 70, x + 150, y + 55, x + 168, y + 30);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, x + 190, y + 52);
    cairo_curve_to(cr, x + 205, y + 70, x + 215, y + 78, x + 232, y + 82);
    cairo_stroke(cr);

    // Leaves along the branches.
    Leaf(cr, x + 168, y + 30, -0.9, 22, 1.0);
    Leaf(cr, x + 160, y + 42, -2.3, 18, 0.85);
    Leaf(cr, x + 232, y + 82, 0.4, 20, 1.0);
    Leaf(cr, x + 222, y + 78, 1.7, 17, 0.8);
    Leaf(cr, x + 240, y + 40, -0.5, 19, 0.9);

    // Plants in the sand.
    for (int i = 0; i < 9; ++i) {
        // Nine upright blades step 11 px apart from x+150. They fan from -π/2 − 0.88 to -π/2 +
        // 0.88 rad. Their length cycles through 30, 38 and 46 and their shade through 0.75 to
        // 0.90. For i = 0: angle -π/2 − 0.88, length 30, shade 0.75.
        double px = x + 150 + i * 11, py = y + h - 22;
        Leaf(cr, px, py, -M_PI / 2 + (i - 4) * 0.22, 30 + (i % 3) * 8, 0.75 + 0.05 * (i % 4));
    }
    for (int i = 0; i < 5; ++i)
        Leaf(cr, x + 24 + i * 7, y + h - 24, -M_PI / 2 + (i - 2) * 0.35, 24, 0.9);

    // A stone.
    cairo_save(cr);
    // An arc from π to 2π passes through (0, −1), so after the 24 × 11 scale it is the upper half
    // of an ellipse: a dome sitting on the sand.
    cairo_translate(cr, x + 92, y + h - 20);
    cairo_scale(cr, 24, 11);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.52, 0.52, 0.50);
    cairo_fill(cr);

    // Glass front with a reflection.
    cairo_rectangle(cr, x, y, w, h);
    // The tint covers the whole inside after the contents are drawn, so it lightens all of them
    // equally.
    cairo_set_source_rgba(cr, 0.75, 0.90, 1.0, 0.16);
    cairo_fill(cr);
    // Five points: a slanted band from x+26 to x+70 along the top down to x to x+20 at the bottom.
    // The extra point at (x, y+60) lets its left edge follow the frame.
    cairo_move_to(cr, x + 26, y);
    cairo_line_to(cr, x + 70, y);
    cairo_line_to(cr, x + 20, y + h);
    cairo_line_to(cr, x - 0, y + h);
    cairo_line_to(cr, x, y + 60);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.13);
    cairo_fill(cr);

    // Boards: top with the baffle, bottom, sides.
    Board(cr, x - t, y - t, w + 2 * t, t);
    // The top and bottom boards are 2t wider than the opening and cover the corners, so the side
    // boards need only span the height h. The bottom board is 4 px thicker.
    Board(cr, x - t, y + h, w + 2 * t, t + 4);
    Board(cr, x - t, y, t, h);
    Board(cr, x + w, y, t, h);
    // Glass rail.
    cairo_rectangle(cr, x, y + h - 3, w, 3);
    // A 3 px strip along the inside of the bottom edge, drawn after the boards so it lies on top.
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
    cairo_fill(cr);
}

// x_bearing is the distance from the origin to the left edge of the ink, so subtracting it centres
// the visible text rather than its advance box. The baseline sits 18 px above the bottom edge.
void Caption(cairo_t* cr)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    const char* text = "boards  \xC2\xB7  glass  \xC2\xB7  a home";
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_move_to(cr, (W - ext.width) / 2 - ext.x_bearing, H - 18);
    cairo_set_source_rgba(cr, 0.25, 0.17, 0.08, 0.85);
    cairo_show_text(cr, text);
}

}  // namespace

// The first argument is the output path. The surface is RGB24 and has no alpha. The context is
// destroyed before the PNG is written, but the surface stays alive until the status has been read.
int main(int argc, char** argv)
{
    const char* out = argc > 1 ? argv[1] : "logo.png";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surface);
    Sky(cr);
    Vivarium(cr);
    Caption(cr);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", out, cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
