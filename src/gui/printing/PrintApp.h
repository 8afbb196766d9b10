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
    // The pages of the printout `what` on a sheet of width x height; one
    // unless the application says otherwise.
    virtual int GetPageCount(int /*what*/, double /*width*/, double /*height*/) { return 1; }
    // Draws page `page` (0-based) of the printout `what`.
    virtual void RenderPageToCairo(cairo_t* cr, double width, double height, int what, int /*page*/)
    {
        RenderToCairo(cr, width, height, what);
    }

protected:
    // Not deleted through this interface.
    ~PrintApp() = default;
};
