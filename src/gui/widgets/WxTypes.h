// Conversions between the core's plain value types and the toolkit's.
#pragma once

#include "core/model/Types.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

inline wxColour ToWx(kvistborg::Colour c) { return wxColour(c.r, c.g, c.b); }
inline wxSize ToWx(kvistborg::Size s) { return wxSize(s.w, s.h); }
inline wxPoint ToWx(kvistborg::Point p) { return wxPoint(p.x, p.y); }

// Drops the toolkit colour's alpha: only red, green and blue reach the core colour.
inline kvistborg::Colour FromWx(const wxColour& c)
{
    return kvistborg::Colour(c.Red(), c.Green(), c.Blue());
}
inline kvistborg::Size FromWx(const wxSize& s) { return kvistborg::Size(s.x, s.y); }
inline kvistborg::Point FromWx(const wxPoint& p) { return kvistborg::Point(p.x, p.y); }

// Each comparison converts the core value to the toolkit type and uses its equality; colours
// compare in either order, sizes and points only with the core value on the left.
inline bool operator==(kvistborg::Colour a, const wxColour& b) { return ToWx(a) == b; }
inline bool operator==(const wxColour& a, kvistborg::Colour b) { return a == ToWx(b); }
inline bool operator==(kvistborg::Size a, const wxSize& b) { return ToWx(a) == b; }
inline bool operator==(kvistborg::Point a, const wxPoint& b) { return ToWx(a) == b; }
