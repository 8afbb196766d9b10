#include "gui/widgets/CairoCanvas.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>

#include <cmath>
#include <memory>

wxBEGIN_EVENT_TABLE(CairoCanvas, wxScrolledWindow)
    EVT_PAINT(CairoCanvas::OnPaint)
wxEND_EVENT_TABLE()

CairoCanvas::CairoCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name),
      m_canvassize(wxDefaultSize),
      m_consolidate_dirty(false)
{
    // Every pixel is painted by DoPaint: the toolkit must neither erase the
    // window first nor buffer it a second time.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetDoubleBuffered(false);
}

wxSize CairoCanvas::PaintSize() const
{
    return m_canvassize == wxDefaultSize ? GetVirtualSize() : m_canvassize;
}

void CairoCanvas::OnPaint(wxPaintEvent&)
{
    if (!IsShown())
        return;
    wxPaintDC dc(this);
    // Under GTK 3 a window can be drawn on only inside its paint event,
    // through the cairo context the toolkit prepared for it.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    cairo_t* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr)
        return;

    int vx = 0, vy = 0;
    GetViewStart(&vx, &vy);
    const wxPoint viewstart(vx, vy);
    const wxSize size = PaintSize();

    const wxRegion update = DirtyRegion(cr);
    if (m_consolidate_dirty) {
        PaintRect(cr, update.GetBox(), viewstart, size);
        return;
    }
    for (wxRegionIterator it(update); it; ++it)
        PaintRect(cr, it.GetRect(), viewstart, size);
}

wxRegion CairoCanvas::DirtyRegion(cairo_t* cr) const
{
    // Under GTK 3 the toolkit's update region is only the bounding box of
    // what is dirty; the paint context's clip still holds the rectangles.
    wxRegion region;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            const int x = static_cast<int>(std::floor(r.x));
            const int y = static_cast<int>(std::floor(r.y));
            region.Union(x, y, static_cast<int>(std::ceil(r.x + r.width)) - x,
                         static_cast<int>(std::ceil(r.y + r.height)) - y);
        }
    }
    cairo_rectangle_list_destroy(list);
    if (region.IsEmpty())
        return GetUpdateRegion();
    region.Intersect(GetUpdateRegion());
    return region;
}

void CairoCanvas::PaintRect(cairo_t* cr, const wxRect& r, const wxPoint& viewstart,
                            const wxSize& size)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    cairo_surface_t* surface = cairo_surface_create_similar_image(
        cairo_get_target(cr), CAIRO_FORMAT_RGB24, r.width, r.height);
    cairo_t* c2 = cairo_create(surface);
    cairo_translate(c2, -viewstart.x - r.x, -viewstart.y - r.y);
    DoPaint(c2, size, r.x + viewstart.x, r.y + viewstart.y, r.x + viewstart.x + r.width,
            r.y + viewstart.y + r.height);
    cairo_destroy(c2);
    cairo_surface_flush(surface);

    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface, r.x, r.y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void CairoCanvas::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxScrolledWindow::ScrollWindow(dx, dy, rect);
    if (m_floatrgn.IsEmpty())
        return;
    wxRegion region(m_floatrgn);
    region.Offset(dx, dy);
    region.Union(m_floatrgn);
    for (wxRegionIterator it(region); it; ++it) {
        const wxRect r = it.GetRect();
        RefreshRect(r, true);
    }
}

wxImage ConvertCairoToImg(cairo_surface_t* surface)
{
    return ConvertCairoToImg(surface, cairo_image_surface_get_width(surface),
                             cairo_image_surface_get_height(surface));
}

wxImage ConvertCairoToImg(cairo_surface_t* surface, int width, int height)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data || width <= 0 || height <= 0)
        return wxImage();
    const int stride = cairo_image_surface_get_stride(surface);
    wxImage image(width, height, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = data + static_cast<size_t>(y) * stride;
        unsigned char* dst = out + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, src += 4, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return image;
}

CairoClientContext::CairoClientContext(wxWindow* window) : m_context(nullptr), m_dc(window)
{
    // A window device context outside a paint event may still give a cairo
    // context (it draws nothing visible under GTK 3); otherwise draw into a
    // small scratch surface so callers always get a usable context.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(m_dc));
    if (gc && gc->GetNativeContext())
        m_context = cairo_reference(static_cast<cairo_t*>(gc->GetNativeContext()));
    if (!m_context) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
        m_context = cairo_create(surface);
        cairo_surface_destroy(surface);
    }
}

CairoClientContext::~CairoClientContext()
{
    cairo_destroy(m_context);
}
