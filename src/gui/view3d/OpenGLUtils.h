// Small helpers of the 3D views: the PNG stream reader that decodes
// built-in textures from memory with cairo, and the check of preconditions.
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
