// Every part of a vivarium must exist to be built: no panel, pane or frame
// piece of zero or negative size, baffles that leave the front an opening,
// and water that stands above the bottom. The sizes are the calculations'
// own (the parts list's rows), so every type and every part is covered.
// A part the construction can do without (a baffle or frame piece of
// length 0) is simply left out of the lists and is no fault.
#pragma once

#include <wx/string.h>

class VivData;

namespace kvistborg {

enum class PartFault {
    None,
    NoSize,         // a panel or pane with a side of 0 mm or less, a frame piece shorter than 0
    NoOpening,      // the baffles take the whole front
    WaterInBottom,  // the water surface would not stand above the bottom
};

struct PartCheck {
    PartFault fault = PartFault::None;
    wxString part;  // the part's name in the interface language
    // The panel's sides as the calculations give them (a frame piece: its
    // length in `width`, `height` 0); for WaterInBottom the water level over
    // the underside in `width` and the bottom's thickness in `height`.
    double width = 0;
    double height = 0;
    bool piece = false;  // a frame piece, measured by length
    explicit operator bool() const { return fault != PartFault::None; }
};

// The first part of `viv` that cannot be built; no fault when all can.
PartCheck UnbuildablePart(const VivData& viv);

// What is wrong, naming the part, in the interface language:
// "Front: 75 × 0 mm — the baffles leave no opening for the front."
wxString PartFaultText(const PartCheck& check);

// A construction read from a file brought to the nearest one whose parts
// can be built, where one number decides it: an aquarium's water surface
// held 1 mm above the bottom, baffles that take the whole front lowered
// together (not below what holds the boards). True when a number changed;
// other faults are left for the caller.
bool HoldBuildableParts(VivData& viv);

}  // namespace kvistborg
