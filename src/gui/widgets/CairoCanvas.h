// A scrollable window whose content a subclass draws with cairo. Every dirty
// rectangle of a paint is drawn into an off-screen surface by DoPaint and
// then copied onto the window.
#pragma once

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/region.h>
#include <wx/scrolwin.h>

#include <cairo.h>

class CairoCanvas : public wxScrolledWindow {
public:
    CairoCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style, const wxString& name);

    void SetCanvasSize(const wxSize& size) { m_canvassize = size; }
    wxSize GetCanvasSize() const { return m_canvassize; }
    void SetConsolidateDirty(bool consolidate) { m_consolidate_dirty = consolidate; }
    bool GetConsolidateDirty() const { return m_consolidate_dirty; }
    void SetFloatingRegion(const wxRegion& region) { m_floatrgn = region; }
    wxRegion GetFloatingRegion() const { return m_floatrgn; }

    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

    // Draws the canvas into `cr`, whose user space is canvas space. `size`
    // is the canvas size; (x1, y1)-(x2, y2) the dirty rectangle in canvas
    // coordinates. The area given starts black: paint all of it.
    virtual void DoPaint(cairo_t* cr, const wxSize& size, double x1, double y1, double x2,
                         double y2) = 0;

protected:
    void OnPaint(wxPaintEvent& event);

private:
    // The size DoPaint is given: the canvas size, or the virtual size while
    // no canvas size has been set.
    wxSize PaintSize() const;
    // The dirty rectangles of the paint going on, in window coordinates.
    wxRegion DirtyRegion(cairo_t* cr) const;
    // Paints one dirty rectangle (window coordinates) onto `cr`.
    void PaintRect(cairo_t* cr, const wxRect& rect, const wxPoint& viewstart,
                   const wxSize& size);

    wxSize m_canvassize;
    bool m_consolidate_dirty;
    wxRegion m_floatrgn;

    wxDECLARE_EVENT_TABLE();
};

// A toolkit image of a 32-bit cairo image surface (alpha dropped, colour
// bytes copied as they are). Invalid when the surface has no data.
wxImage ConvertCairoToImg(cairo_surface_t* surface);
wxImage ConvertCairoToImg(cairo_surface_t* surface, int width, int height);

// A cairo context on a window's area, for drawing outside a paint event.
class CairoClientContext {
public:
    explicit CairoClientContext(wxWindow* window);
    ~CairoClientContext();
    CairoClientContext(const CairoClientContext&) = delete;
    CairoClientContext& operator=(const CairoClientContext&) = delete;

    operator cairo_t*() { return m_context; }

private:
    cairo_t* m_context;
    wxClientDC m_dc;
};
