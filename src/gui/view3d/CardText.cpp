/*
 * Owns one pango font description and one pango-cairo context, made in the constructor and freed
 * in the destructor. Each call builds a throwaway layout through Set, measures or renders it and
 * releases it; Ink paints onto an 8-bit alpha cairo surface and copies its rows into a TextInk.
 */
#include "gui/view3d/CardText.h"

#include <pango/pangocairo.h>

#include <algorithm>

CardText::CardText(const std::string& font)
    : m_font(pango_font_description_from_string(font.c_str())),
      m_context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
{
    // Grey edges and whole-pixel metrics, whatever the screen's settings:
    // the card is composed over the view by the card itself.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
}

CardText::~CardText()
{
    g_object_unref(m_context);
    pango_font_description_free(m_font);
}

PangoLayout* CardText::Set(const std::string& utf8) const
{
    // A new layout on each call, owned by the caller, who must unref it.
    PangoLayout* layout = pango_layout_new(m_context);
    pango_layout_set_font_description(layout, m_font);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

int CardText::Width(const std::string& utf8) const
{
    PangoLayout* layout = Set(utf8);
    int width = 0;
    pango_layout_get_pixel_size(layout, &width, nullptr);
    g_object_unref(layout);
    return width;
}

TextInk CardText::Ink(const std::string& utf8) const
{
    PangoLayout* layout = Set(utf8);
    TextInk ink;
    pango_layout_get_pixel_size(layout, &ink.width, &ink.height);
    // At least 1 by 1, so an empty string still gets a surface and a one-entry level array.
    ink.width = std::max(ink.width, 1);
    ink.height = std::max(ink.height, 1);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, ink.width, ink.height);
    cairo_t* cr = cairo_create(surface);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    ink.level.resize(static_cast<size_t>(ink.width) * ink.height);
    // Rows are copied one at a time because cairo pads each row: an A8 row 10 pixels wide has a
    // stride of 12, and the two spare bytes are left out.
    for (int y = 0; y < ink.height; ++y)
        std::copy(data + static_cast<size_t>(y) * stride, data + static_cast<size_t>(y) * stride + ink.width,
                  ink.level.begin() + static_cast<std::ptrdiff_t>(y) * ink.width);
    cairo_surface_destroy(surface);
    g_object_unref(layout);
    return ink;
}
