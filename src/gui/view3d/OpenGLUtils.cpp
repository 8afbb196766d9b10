#include "gui/view3d/OpenGLUtils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

cairo_status_t read_png_data(void* closure, unsigned char* out, unsigned int length)
{
    closure_t* c = static_cast<closure_t*>(closure);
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

void copy(double* to, const double* from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

void middle(const double* a, const double* b, double* to)
{
    for (int i = 0; i < 3; ++i)
        to[i] = (a[i] + b[i]) / 2;
}

void offset(double* to, const double* from, double dx, double dy, double dz)
{
    to[0] = from[0] + dx;
    to[1] = from[1] + dy;
    to[2] = from[2] + dz;
}
