// Small helpers of the 3D views: points as double[3], and the PNG stream
// reader that decodes built-in textures from memory with cairo.
#pragma once

#include <cairo.h>

// PNG bytes being read by cairo.
struct closure_t {
    const unsigned char* data;
    int ptr;
    int length;
};

// cairo read callback over a closure_t.
cairo_status_t read_png_data(void* closure, unsigned char* out, unsigned int length);

// Built-in data and a working driver are preconditions of the views: when
// `condition` fails, names `text` on stderr and stops the application.
void Require(bool condition, const char* text);

// to = from.
void copy(double* to, const double* from);
// to = midpoint of a and b.
void middle(const double* a, const double* b, double* to);
// to = from + (dx, dy, dz).
void offset(double* to, const double* from, double dx, double dy, double dz);
