// Draws the window icon: a vivarium of boards with a glass front and a
// twig inside, drawn on a 128 x 128 grid and scaled to the size asked for.
// Build and run from this folder:
//   g++ -O2 make_icon.cpp $(pkg-config --cflags --libs cairo) -o make_icon && ./make_icon icon.png
// or `./make_icon out.png 48` for another size; make_icons.sh makes the
// window icon and the desktop's theme icons.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Leaf(cairo_t* cr, double x, double y, double angle, double length)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.7, -length * 0.35, length, 0);
    cairo_curve_to(cr, length * 0.7, length * 0.35, length * 0.3, length * 0.35, 0, 0);
    cairo_set_source_rgb(cr, 0.30, 0.62, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.16, 0.38, 0.12);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* out = argc > 1 ? argv[1] : "icon.png";
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "size must be 1 to 4096 pixels\n");
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / 128.0, size / 128.0);

    // Soft shadow under the box.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_save(cr);
    cairo_translate(cr, 64, 117);
    cairo_scale(cr, 56, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);

    // Wooden box.
    RoundedRect(cr, 8, 20, 112, 94, 8);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 20, 0, 114);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.80, 0.55, 0.30);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.58, 0.36, 0.17);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    cairo_set_source_rgb(cr, 0.36, 0.21, 0.09);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Grain lines on the baffles.
    cairo_set_source_rgba(cr, 0.40, 0.24, 0.10, 0.5);
    cairo_set_line_width(cr, 1);
    for (double y : {25.0, 29.0, 104.0, 108.0}) {
        cairo_move_to(cr, 16, y);
        cairo_curve_to(cr, 50, y - 2, 80, y + 2, 112, y);
        cairo_stroke(cr);
    }

    // Glass front with a greenish tint.
    RoundedRect(cr, 16, 34, 96, 64, 4);
    cairo_pattern_t* glass = cairo_pattern_create_linear(16, 34, 112, 98);
    cairo_pattern_add_color_stop_rgba(glass, 0, 0.78, 0.93, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(glass, 1, 0.55, 0.78, 0.80, 0.95);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_set_source_rgb(cr, 0.25, 0.35, 0.38);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Sand floor.
    cairo_move_to(cr, 17, 88);
    cairo_curve_to(cr, 45, 82, 80, 92, 111, 86);
    cairo_line_to(cr, 111, 96);
    cairo_line_to(cr, 17, 96);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.89, 0.79, 0.55);
    cairo_fill(cr);

    // The twig.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.42, 0.26, 0.12);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 24, 90);
    cairo_curve_to(cr, 45, 70, 70, 62, 100, 44);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 60, 68);
    cairo_curve_to(cr, 62, 56, 58, 48, 54, 42);
    cairo_stroke(cr);
    Leaf(cr, 54, 42, -2.0, 16);
    Leaf(cr, 100, 44, -0.6, 15);
    Leaf(cr, 80, 56, -1.2, 14);
    Leaf(cr, 42, 76, -2.4, 13);

    // Sliding glass panes: the overlap in the middle and a reflection.
    cairo_set_source_rgba(cr, 0.25, 0.35, 0.38, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 64, 35);
    cairo_line_to(cr, 64, 97);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 24, 48);
    cairo_line_to(cr, 36, 38);
    cairo_stroke(cr);

    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, out);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}
