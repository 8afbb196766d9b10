// A rectangle on a board (a placed part or a free area) and a part waiting
// to be placed. Lengths are whole millimetres; the origin is the board's
// top-left corner, x to the right, y downward.
#pragma once

#include <cstdint>
#include <string>

struct Rect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t type;  // kind marker; 0 for every rectangle the packer returns

    // Position and size only; the kind marker is not compared.
    bool operator==(const Rect& other) const
    {
        return width == other.width && height == other.height && x == other.x && y == other.y;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

// One part to pack. The packer reads only width and height; type and comment
// travel with the part.
struct RectSize {
    int64_t width;
    int64_t height;
    int32_t type;
    std::string comment;
};
