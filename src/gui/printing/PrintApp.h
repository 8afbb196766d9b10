// What a printout needs from the application: the size of the picture it
// would print, and the drawing of one page into a cairo context. The main
// window implements it.
#pragma once

#include <cairo.h>
#include <wx/gdicmn.h>

class PrintApp {
public:
    // The size of the picture that would be printed.
    virtual wxSize GetSelectedPlotSize() = 0;
    // Draws the picture chosen by `what` (a print command identifier) into
    // `cr` for an output area of width x height units.
    virtual void RenderToCairo(cairo_t* cr, double width, double height, int what) = 0;

protected:
    // Not deleted through this interface.
    ~PrintApp() = default;
};
