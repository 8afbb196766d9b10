// Readable test output for placed rectangles.
#pragma once

#include "core/packing/Rect.h"

#include <ostream>

inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
