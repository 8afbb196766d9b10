/*
 * Feeds cairo a PNG held in memory, chunk by chunk as it asks, and stops the program when a
 * precondition fails.
 */
#include "gui/view3d/OpenGLUtils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

cairo_status_t read_png_data(void* closure, unsigned char* out, unsigned int length)
{
    closure_t* c = static_cast<closure_t*>(closure);
    // A read past the stored length fails instead of copying.
    if (c->ptr + static_cast<long>(length) > c->length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, c->data + c->ptr, length);
    c->ptr += length;
    return CAIRO_STATUS_SUCCESS;
}

void Require(bool condition, const char* text)
{
    if (!condition) {
        std::fprintf(stderr, "kvistborg: internal error: %s\n", text);
        std::abort();
    }
}
