// Plain value types at the core's interface: a colour, a size and a point.
// The GUI converts them to and from the toolkit's own (gui/widgets/WxTypes.h).
#pragma once

#include <ostream>

namespace kvistborg {

// Strength class of sawn softwood (EN 338), for the bench's timber.
enum class StrengthClass { C24, C16 };

struct Colour {
    constexpr Colour() = default;
    constexpr Colour(int red, int green, int blue)
        : r(static_cast<unsigned char>(red)),
          g(static_cast<unsigned char>(green)),
          b(static_cast<unsigned char>(blue))
    {
    }
    constexpr int Red() const { return r; }
    constexpr int Green() const { return g; }
    constexpr int Blue() const { return b; }
    friend constexpr bool operator==(Colour a, Colour c) { return a.r == c.r && a.g == c.g && a.b == c.b; }
    friend constexpr bool operator!=(Colour a, Colour c) { return !(a == c); }
    friend std::ostream& operator<<(std::ostream& os, Colour c)
    {
        return os << "rgb(" << c.Red() << ", " << c.Green() << ", " << c.Blue() << ")";
    }

    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(int width, int height) : w(width), h(height) {}
    constexpr int GetWidth() const { return w; }
    constexpr int GetHeight() const { return h; }
    friend constexpr bool operator==(Size a, Size c) { return a.w == c.w && a.h == c.h; }
    friend constexpr bool operator!=(Size a, Size c) { return !(a == c); }
    friend std::ostream& operator<<(std::ostream& os, Size s) { return os << s.w << " x " << s.h; }

    int w = -1;
    int h = -1;
};

struct Point {
    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}
    friend constexpr bool operator==(Point a, Point c) { return a.x == c.x && a.y == c.y; }
    friend constexpr bool operator!=(Point a, Point c) { return !(a == c); }
    friend std::ostream& operator<<(std::ostream& os, Point p) { return os << "(" << p.x << ", " << p.y << ")"; }

    int x = 0;
    int y = 0;
};

}  // namespace kvistborg
