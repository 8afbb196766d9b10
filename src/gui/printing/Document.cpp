/*
 * Builds a construction's printed document. The constructor gathers the parts list, the board and
 * glass plans, the safety section and the cropped 3D view. It then appends page closures in a
 * fixed order, one group for each part the contents choose. DrawPage paints the paper, the heading
 * and, on page 0 only, the safety alarm; it then clips to the content box, calls the page's
 * closure and draws the title block. Long sections are built as Blocks of known height, split into
 * pages by SplitIntoPages, and turned into pages by AddBlockPages. DrawCuttingPlansSheet tiles
 * every board and glass sheet onto one sheet.
 */
#include "gui/printing/Document.h"

#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/plan/CutList.h"
#include "core/plan/PartShape.h"
#include "core/reports/VivUtils.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/printing/PageText.h"
#include "gui/printing/SheetDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <wx/arrstr.h>

using namespace kvistborg::printing;

namespace {

// Heading font size, also used as the heading's baseline offset below the margin.
const double kHeadingSize = 16;
// The title block is 14 mm high, turned into points.
const double kTitleBlockHeight = MmToPoints(14);
const double kRowHeight = 15;
// Room for the alarm's first line; kAlarmLine is added for each further line.
const double kAlarmHeight = 20;
const double kAlarmLine = 13;

wxString T(string_t key)
{
    return Translate::String(key);
}

wxString Money(double value)
{
    return kvistborg::FormatMoney(value);
}

// A part's size in millimetres, the longer side first.
wxString MmSize(double a, double b)
{
    // For example, sides of 400 and 600 give "600 x 400" whichever order they arrive in.
    return Mm(std::max(a, b)) + " x " + Mm(std::min(a, b));
}

// The image as a cairo surface (the caller destroys it).
cairo_surface_t* ImageSurface(const wxImage& image)
{
    // The RGB24 format keeps each pixel as a 32-bit word with red in bits 16-23, green in bits
    // 8-15 and blue in bits 0-7. Rows lie `stride` bytes apart, not w x 4. For example, the pixel
    // (255, 128, 0) becomes 0x00FF8000. The surface is flushed before the direct writes and marked
    // dirty after them, as cairo requires.
    const int w = image.GetWidth(), h = image.GetHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* in = rgb + (size_t(y) * w + x) * 3;
            uint32_t* out = reinterpret_cast<uint32_t*>(data + size_t(y) * stride) + x;
            *out = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
        }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The part of `image` whose colour differs from its top-left corner's (the
// background), with `margin` pixels around it; the image itself when all of
// it is background or it is not valid.
wxImage CropToContent(const wxImage& image, int margin)
{
    // An invalid or empty image is returned unchanged, so the top-left pixel read below always
    // exists.
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return image;
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* rgb = image.GetData();
    const unsigned char* corner = rgb;
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = rgb + (size_t(y) * w + x) * 3;
            // A pixel counts as content when its three channel differences from the corner add up
            // to more than 24. For example, against a white corner, (250, 248, 245) differs by 5 +
            // 7 + 10 = 22 and stays background.
            if (std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    // No pixel differed, so the whole image is background.
    if (right < 0)
        return image;
    // The margin is clamped to the image's edges; the bounds are inclusive, hence the + 1 in the
    // width and height.
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    right = std::min(w - 1, right + margin);
    bottom = std::min(h - 1, bottom + margin);
    return image.GetSubImage(wxRect(left, top, right - left + 1, bottom - top + 1));
}

// Red for what is unsafe, dark orange for a warning, black otherwise.
void MarkInk(cairo_t* cr, kvistborg::Mark mark)
{
    if (mark == kvistborg::Mark::Unsafe)
        cairo_set_source_rgb(cr, 0.75, 0, 0);
    else if (mark == kvistborg::Mark::Warning)
        cairo_set_source_rgb(cr, 0.6, 0.3, 0);
    else
        Ink(cr);
}

// The key-figure tables: the step of a cell's further lines.
const double kFigureLine = 11;

// The height of a row whose tallest cell has `lines` lines.
double WrappedRowHeight(size_t lines)
{
    // The first line takes a full row and each further line adds kFigureLine; zero lines count as
    // one. For example, 3 lines give 15 + 2 x 11 = 37 points.
    return kRowHeight + kFigureLine * double(std::max<size_t>(lines, 1) - 1);
}

// A marked row of `height` on a tinted ground, its text in the mark's colour.
void MarkRow(cairo_t* cr, double x, double y, double w, kvistborg::Mark mark, double height = kRowHeight)
{
    // An Ok row gets no ground. The ink is set after the fill, so the row's text is drawn in the
    // mark's colour.
    if (mark != kvistborg::Mark::Ok) {
        if (mark == kvistborg::Mark::Unsafe)
            cairo_set_source_rgb(cr, 1, 0.88, 0.88);
        else
            cairo_set_source_rgb(cr, 1, 0.94, 0.82);
        cairo_rectangle(cr, x, y, w, height);
        cairo_fill(cr);
    }
    MarkInk(cr, mark);
}

// `text` broken onto the lines that fit a cell of `share` of `w` in the
// tables' font (one empty line for no text).
std::vector<wxString> CellLines(cairo_t* cr, double w, double share, const wxString& text, bool bold)
{
    // The font is set before wrapping, so the widths are measured in the same 9-point face that
    // DrawCells uses. The 6 points taken off match the 3-point inset on each side of a cell.
    Font(cr, 9, bold);
    std::vector<wxString> lines = WrapWords(cr, text, share * w - 6);
    if (lines.empty())
        lines.push_back(wxString());
    return lines;
}

// One row of cells, each the given share of `w`; the first left-aligned,
// the others right-aligned but the last, which is written over the lines
// it was broken onto (its text in one line when `lastLines` is empty).
void DrawCells(cairo_t* cr, double x, double y, double w, const std::vector<double>& shares,
               const std::vector<wxString>& cells, bool bold, const std::vector<wxString>& lastLines = {})
{
    Font(cr, 9, bold);
    double cx = x;
    // Cells beyond the shares are skipped. Each text starts 3 points into its cell with its
    // baseline 4 points above the row's bottom.
    for (size_t c = 0; c < shares.size() && c < cells.size(); ++c) {
        const double cw = shares[c] * w;
        // Only the middle columns are right-aligned; the first and last are left-aligned.
        const bool last = c + 1 == shares.size();
        const bool right = c > 0 && !last;
        if (last && !lastLines.empty()) {
            // Each further line of the last cell sits kFigureLine lower, matching the height
            // WrappedRowHeight gives the row.
            for (size_t i = 0; i < lastLines.size(); ++i)
                Text(cr, cx + 3, y + kRowHeight - 4 + kFigureLine * double(i), lastLines[i], cw - 6);
        } else {
            Text(cr, cx + 3, y + kRowHeight - 4, cells[c], cw - 6, right ? Align::Right : Align::Left);
        }
        cx += cw;
    }
}

// The key-figure table's label share.
const double kFigureLabelShare = 0.42;

// The figure's value (led by its mark's word) broken onto the lines that
// fit its cell, in the table's font.
std::vector<wxString> FigureValueLines(cairo_t* cr, double w, double labelShare, const kvistborg::FigureLine& f)
{
    // Bold when marked, as DrawWrappedFigure draws it, so the wrap measured here matches the drawn
    // text.
    return CellLines(cr, w, 1 - labelShare, kvistborg::MarkedValue(f), f.mark != kvistborg::Mark::Ok);
}

double FigureHeight(const std::vector<wxString>& lines)
{
    return WrappedRowHeight(lines.size());
}

// A label and its value (led by the mark's word when marked) over the
// lines it was broken onto, the label taking `labelShare` of the width; a
// marked one bold in its colour.
void DrawWrappedFigure(cairo_t* cr, double x, double y, double w, double labelShare, const kvistborg::FigureLine& f,
                       const std::vector<wxString>& lines)
{
    // The mark's ink is set before the cells, and the plain ink is restored after them for
    // whatever follows.
    MarkInk(cr, f.mark);
    DrawCells(cr, x, y, w, {labelShare, 1 - labelShare}, {f.label, kvistborg::MarkedValue(f)},
              f.mark != kvistborg::Mark::Ok, lines);
    Ink(cr);
}

// A context to measure text in before any page is drawn, with the unhinted
// metrics of the PDF and SVG surfaces the pages go to.
class MeasuringContext {
public:
    // A recording surface with no extents has no size limit and is only used to measure text. The
    // context is destroyed before its surface.
    MeasuringContext()
        : m_surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)), m_cr(cairo_create(m_surface))
    {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(m_cr, options);
        cairo_font_options_destroy(options);
    }
    ~MeasuringContext()
    {
        cairo_destroy(m_cr);
        cairo_surface_destroy(m_surface);
    }
    // Copying is forbidden so that the surface and context are destroyed exactly once.
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;
    cairo_t* get() const { return m_cr; }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}  // namespace

// Points are 1/72 inch, so Letter is 612 x 792. Any paper other than Letter is treated as A4.
PaperSize GetPaperPoints(wxPaperSize paper, bool landscape)
{
    // Letter 8.5 x 11 inches; A4 210 x 297 mm.
    const PaperSize portrait = paper == wxPAPER_LETTER ? PaperSize{612, 792} : PaperSize{MmToPoints(210), MmToPoints(297)};
    // Landscape swaps the portrait width and height.
    return landscape ? PaperSize{portrait.height, portrait.width} : portrait;
}

Document::Document(const DocumentSource& source, PaperSize paper) : m_source(source), m_paper(paper)
{
    const VivData* viv = m_source.model;
    m_parts = GetPartsList(viv);
    m_boardParts = GetPlanParts(viv).boards;
    // A plan already shown on screen is reused as is. Otherwise plans are made only when there are
    // board parts, and only the first plan's boards are kept. A misfit leaves m_plan empty.
    if (m_source.shownPlan) {
        m_plan = m_source.shownPlan->boards;
    } else if (!m_boardParts.empty()) {
        const ListSettings& s = m_source.settings;
        const PlanResult result = MakePlans(m_boardParts, PlanSettings{s.boardWidth, s.boardHeight, s.blade, s.edgeToEdge});
        m_planFits = result.misfits.empty();
        if (m_planFits && !result.plans.empty())
            m_plan = result.plans.front().boards;
    }
    m_grain = HasGrain(viv);
    m_glassParts = GetPlanParts(viv).glass;
    // The glass sheets start from the default glass settings, with their size taken from the
    // model.
    m_glassSheet = DefaultGlassSettings();
    m_glassSheet.width = viv->m_glasswidth;
    m_glassSheet.height = viv->m_glassheight;
    // Without a shown glass plan, one is made only when the glass part is chosen; otherwise
    // m_glassPlan stays empty.
    if (!m_glassParts.empty() && m_source.shownGlassPlan) {
        m_glassPlan = m_source.shownGlassPlan->boards;
    } else if (!m_glassParts.empty() && m_source.contents.Has(kvistborg::DocumentPart::Glass)) {
        const PlanResult glass = MakeGlassPlans(m_glassParts, m_glassSheet);
        m_glassFits = glass.misfits.empty();
        if (m_glassFits && !glass.plans.empty())
            m_glassPlan = glass.plans.front().boards;
    }
    m_safety = kvistborg::MakeSafetySection(viv);
    // The view is cropped to its content with a 12-pixel margin, so the model fills more of the
    // page.
    m_model = CropToContent(m_source.view, 12);
    using kvistborg::DocumentPart;
    // Pages follow in this fixed order, whatever order the parts were chosen in.
    const kvistborg::DocumentContents& contents = m_source.contents;
    if (contents.Has(DocumentPart::View))
        AddViewPage();
    if (contents.Has(DocumentPart::Measurements))
        AddMeasurementPage();
    if (contents.HasSafetySection())
        AddSafetyPages();
    if (contents.Has(DocumentPart::Cuts))
        AddCuttingPlanPages();
    if (contents.Has(DocumentPart::Glass))
        AddGlassPages();
    if (contents.Has(DocumentPart::Lumber))
        AddLumberPages();
    if (contents.Has(DocumentPart::Parts))
        AddPartsPages();
    if (contents.Has(DocumentPart::Shopping))
        AddShoppingPages();
}

Document::Box Document::Content() const
{
    const double m = MmToPoints(kPageMarginMm);
    // The content starts 14 points below the heading's baseline and stops 10 points above the
    // title block.
    const double top = m + kHeadingSize + 14;
    return Box{m, top, m_paper.width - 2 * m, m_paper.height - m - kTitleBlockHeight - 10 - top};
}

void Document::DrawPage(cairo_t* cr, int index) const
{
    cairo_save(cr);
    // White paper whatever the screen's background.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, m_paper.width, m_paper.height);
    cairo_fill(cr);
    const double m = MmToPoints(kPageMarginMm);
    Ink(cr);
    Font(cr, kHeadingSize, true);
    Text(cr, m, m + kHeadingSize, m_pages.at(index).title, m_paper.width - 2 * m);
    Box box = Content();
    // The first page says when anything is not safe.
    const wxString alarm = index == 0 ? m_safety.Alarm() : wxString();
    if (!alarm.empty()) {
        MarkInk(cr, m_safety.worst);
        Font(cr, 10, true);
        // Wrapped, never shrunk: the warning must be read.
        const std::vector<wxString> lines = WrapWords(cr, alarm, box.w);
        for (size_t i = 0; i < lines.size(); ++i)
            Text(cr, box.x, box.y + 10 + kAlarmLine * double(i), lines[i], box.w);
        // The alarm's room is taken off the box's top. For example, 3 lines use 20 + 2 x 13 = 46
        // points, and the page's closure gets a box 46 points shorter.
        const double used = kAlarmHeight + kAlarmLine * double(lines.size() > 0 ? lines.size() - 1 : 0);
        box.y += used;
        box.h -= used;
    }
    // The clip keeps a page's drawing out of the heading and the title block.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    Ink(cr);
    m_pages.at(index).draw(cr, box);
    cairo_restore(cr);
    // Drawn after the clip is removed, so the title block is not cut off by it.
    DrawTitleBlock(cr, index);
    cairo_restore(cr);
}

// The block is split at 50% and 72% of its width: the name over the document title, then the date
// over the time, then the program and its version over the page number.
void Document::DrawTitleBlock(cairo_t* cr, int index) const
{
    const double m = MmToPoints(kPageMarginMm);
    const double x = m, w = m_paper.width - 2 * m, h = kTitleBlockHeight;
    const double y = m_paper.height - m - h;
    Ink(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, x, y, w, h);
    const double split1 = x + w * 0.5, split2 = x + w * 0.72;
    cairo_move_to(cr, split1, y);
    cairo_line_to(cr, split1, y + h);
    cairo_move_to(cr, split2, y);
    cairo_line_to(cr, split2, y + h);
    cairo_stroke(cr);
    // The two text lines sit at 42% and 82% of the block's height.
    const double line1 = y + h * 0.42, line2 = y + h * 0.82, pad = 5;
    Font(cr, 11, true);
    Text(cr, x + pad, line1, m_source.name.empty() ? T(T_DOC_UNNAMED) : m_source.name, split1 - x - 2 * pad);
    Font(cr, 8);
    Text(cr, x + pad, line2, T(T_DOC_TITLE), split1 - x - 2 * pad);
    Font(cr, 10);
    Text(cr, split1 + pad, line1, m_source.date.FormatISODate(), split2 - split1 - 2 * pad);
    Font(cr, 8);
    // The ISO time is HH:MM:SS; keeping five characters leaves HH:MM.
    Text(cr, split1 + pad, line2, m_source.date.FormatISOTime().Left(5), split2 - split1 - 2 * pad);
    Font(cr, 10, true);
    Text(cr, split2 + pad, line1, "Kvistborg " KVISTBORG_VERSION, x + w - split2 - 2 * pad);
    Font(cr, 9);
    Text(cr, split2 + pad, line2, wxString::Format(T(T_DOC_PAGE), index + 1, GetPageCount()),
         x + w - split2 - 2 * pad);
}

// The figures are worked out once, here, and copied into the closure; the layout is decided only
// when drawn, from the box it is given.
void Document::AddViewPage()
{
    const std::vector<kvistborg::FigureLine> figures = kvistborg::KeyFigures(m_source.model);
    m_pages.push_back(Page{T(T_DOC_VIEW), [this, figures](cairo_t* cr, const Box& box) {
                               // The figures in a table beside a wide page's
                               // model, below a tall page's; never over it.
                               const bool beside = box.w > box.h;
                               // A wide box puts the model on the left 60% and the table in the
                               // rest less a 12-point gap. For example, a 700 x 450 box gives a
                               // table 700 x 0.4 - 12 = 268 points wide. A tall box puts the
                               // full-width table at the bottom and the model above it.
                               const double gap = 12;
                               const double width = beside ? box.w * 0.4 - gap : box.w;
                               // A long value goes on over more lines: the
                               // table grows rather than its text shrinks.
                               std::vector<std::vector<wxString>> values;
                               // The table's height starts with one row for its heading, then adds
                               // each figure's wrapped height.
                               double tableHeight = kRowHeight;
                               for (const kvistborg::FigureLine& f : figures) {
                                   values.push_back(FigureValueLines(cr, width, kFigureLabelShare, f));
                                   tableHeight += FigureHeight(values.back());
                               }
                               const Box table = beside ? Box{box.x + box.w * 0.6 + gap, box.y, width, tableHeight}
                                                        : Box{box.x, box.y + box.h - tableHeight, width, tableHeight};
                               const Box picture = beside ? Box{box.x, box.y, box.w * 0.6, box.h}
                                                          : Box{box.x, box.y, box.w, box.h - tableHeight - gap};
                               DrawPicture(cr, picture);
                               Font(cr, 10, true);
                               Ink(cr);
                               Text(cr, table.x, table.y + kRowHeight - 4, T(T_DOC_PART_VIEW), table.w);
                               double y = table.y + kRowHeight;
                               for (size_t i = 0; i < figures.size(); ++i) {
                                   DrawWrappedFigure(cr, table.x, y, table.w, kFigureLabelShare, figures[i], values[i]);
                                   y += FigureHeight(values[i]);
                               }
                           }});
}

// An invalid or empty view gets a line of text instead of a picture.
void Document::DrawPicture(cairo_t* cr, const Box& box) const
{
    const wxImage& image = m_model;
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1) {
        Font(cr, 11);
        Text(cr, box.x, box.y + 20, T(T_DOC_NO_VIEW), box.w);
        return;
    }
    // One scale for both sides keeps the aspect ratio, and the picture is centred in the box. For
    // example, 1000 x 500 in 400 x 400 scales by 0.4 to 400 x 200, placed 100 points down.
    const double scale = std::min(box.w / image.GetWidth(), box.h / image.GetHeight());
    const double w = image.GetWidth() * scale, h = image.GetHeight() * scale;
    const double x = box.x + (box.w - w) / 2, y = box.y + (box.h - h) / 2;
    // The surface is made fresh on every draw and destroyed once painted.
    cairo_surface_t* picture = ImageSurface(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

// The blocks are the panes heading, a no-water line or a header and one row per pane, then the
// water, weight and bench groups. Each group appears under its own heading only when it has lines.
void Document::AddSafetyPages()
{
    const kvistborg::SafetySection& safety = m_safety;
    std::vector<Block> blocks;
    auto heading = [&blocks](const wxString& text) {
        blocks.push_back(Block{kRowHeight + 10, [text](cairo_t* cr, double x, double y, double w) {
                                   Font(cr, 11, true);
                                   Text(cr, x, y + kRowHeight + 4, text, w);
                               }});
    };
    heading(T(T_DOC_PANES));
    if (safety.panes.empty())
        blocks.push_back(Block{kRowHeight, [](cairo_t* cr, double x, double y, double w) {
                                   Font(cr, 9);
                                   Text(cr, x, y + kRowHeight - 4, T(T_DOC_NO_WATER), w);
                               }});
    // The seven shares add up to 1.0; the last, widest column holds the verdict.
    const std::vector<double> shares = {0.2, 0.06, 0.14, 0.1, 0.1, 0.08, 0.32};
    const std::vector<wxString> header = {T(T_DOC_COL_PART),     T(T_DOC_COL_COUNT),    T(T_DOC_COL_SIZE),
                                          T(T_DOC_COL_CHOSEN),   T(T_DOC_COL_REQUIRED), T(T_DOC_COL_STRESS),
                                          T(T_DOC_COL_VERDICT)};
    if (!safety.panes.empty())
        blocks.push_back(Block{kRowHeight + 2, [shares, header](cairo_t* cr, double x, double y, double w) {
                                   DrawCells(cr, x, y, w, shares, header, true);
                                   cairo_set_line_width(cr, 0.8);
                                   cairo_move_to(cr, x, y + kRowHeight + 0.5);
                                   cairo_line_to(cr, x + w, y + kRowHeight + 0.5);
                                   cairo_stroke(cr);
                               }});
    // A long value goes on over more lines in its cell: the row grows
    // rather than its text shrinks.
    const MeasuringContext measure;
    // The heights are measured before any page exists, at the content width. That is the width
    // AddBlockPages draws blocks at, since the alarm only shortens the box.
    const double width = Content().w;
    for (const kvistborg::PaneLine& p : safety.panes) {
        const std::vector<wxString> cells = {p.name,
                                             wxString::Format("%d", p.count),
                                             p.size,
                                             kvistborg::FormatTrimmed(p.chosen, 2),
                                             kvistborg::FormatTrimmed(p.required, 2),
                                             wxString::Format("%d %%", p.percent),
                                             p.verdict};
        const kvistborg::Mark mark = p.mark;
        const bool bold = mark != kvistborg::Mark::Ok;
        // Only the verdict is wrapped; the other cells stay on one line each.
        const std::vector<wxString> verdict = CellLines(measure.get(), width, shares.back(), p.verdict, bold);
        const double height = WrappedRowHeight(verdict.size());
        // The closure keeps its own measured lines and height, so the row is drawn exactly as it
        // was counted when splitting the pages.
        blocks.push_back(Block{height, [shares, cells, mark, bold, verdict, height](cairo_t* cr, double x, double y,
                                                                                    double w) {
                                   MarkRow(cr, x, y, w, mark, height);
                                   DrawCells(cr, x, y, w, shares, cells, bold, verdict);
                               }});
    }
    // Labels take 30% here, against 42% in the view page's narrower table.
    const double labelShare = 0.3;
    // A group with no lines adds nothing, not even its heading.
    auto figures = [&](const wxString& title, const std::vector<kvistborg::FigureLine>& lines) {
        if (lines.empty())
            return;
        heading(title);
        for (const kvistborg::FigureLine& f : lines) {
            const std::vector<wxString> value = FigureValueLines(measure.get(), width, labelShare, f);
            const double height = FigureHeight(value);
            blocks.push_back(Block{height, [f, value, height, labelShare](cairo_t* cr, double x, double y, double w) {
                                       MarkRow(cr, x, y, w, f.mark, height);
                                       DrawWrappedFigure(cr, x, y, w, labelShare, f, value);
                                   }});
        }
    };
    figures(T(T_DOC_WATER), safety.water);
    figures(T(T_DOC_WEIGHT), safety.weight);
    figures(T(T_DOC_BENCH_CHECKS), safety.bench);
    AddBlockPages(T(T_SAFETY), blocks);
}

void Document::AddMeasurementPage()
{
    const VivData* viv = m_source.model;
    std::vector<wxString> lines = GetAllValuesAsString(viv);
    // The truss values are added only for a model with a truss that is not an aquarium; the bench
    // lines follow under their heading in every case.
    if (viv->m_truss && viv->m_type != AQUARIUM) {
        const std::vector<wxString> truss = GetAllTrussValuesAsString(viv);
        lines.insert(lines.end(), truss.begin(), truss.end());
    }
    const std::vector<wxString> bench = GetTrussForBenchAsString(viv);
    lines.push_back(T(T_BENCH));
    lines.insert(lines.end(), bench.begin(), bench.end());
    m_pages.push_back(Page{T(T_DOC_MEASUREMENTS), [lines](cairo_t* cr, const Box& box) {
                               // All lines go on one page. The step shrinks below 14 points to fit
                               // them, and the font is 80% of the step, at most 10. For example,
                               // 60 lines in 600 points give a step of 10 and an 8-point font.
                               const double step = std::min(14.0, box.h / std::max<size_t>(1, lines.size()));
                               Font(cr, std::min(10.0, step * 0.8), false, kMono);
                               double y = box.y + step;
                               for (const wxString& line : lines) {
                                   Text(cr, box.x, y, line, box.w);
                                   y += step;
                               }
                           }});
}

// The picture points into this document's members, so it is only valid while the document lives.
kvistborg::printing::SheetPicture Document::BoardPicture(size_t board) const
{
    kvistborg::printing::SheetPicture picture;
    picture.board = &m_plan.at(board);
    picture.parts = &m_boardParts;
    picture.width = m_source.settings.boardWidth;
    picture.height = m_source.settings.boardHeight;
    picture.grain = m_grain;
    return picture;
}

kvistborg::printing::SheetPicture Document::GlassPicture(size_t sheet) const
{
    kvistborg::printing::SheetPicture picture;
    picture.board = &m_glassPlan.at(sheet);
    picture.parts = &m_glassParts;
    picture.width = m_glassSheet.width;
    picture.height = m_glassSheet.height;
    picture.glass = true;
    return picture;
}

void Document::DrawBoardWithCuts(cairo_t* cr, size_t board, const Box& box) const
{
    const ListSettings& s = m_source.settings;
    DrawSheetWithList(cr, BoardPicture(board),
                      CutListLines(m_plan.at(board), s.boardWidth, s.boardHeight, s.blade),
                      Area{box.x, box.y, box.w, box.h});
}

void Document::DrawGlassSheet(cairo_t* cr, size_t sheet, const Box& box) const
{
    const PlanBoard& planned = m_glassPlan.at(sheet);
    // The panes on the sheet, equal ones counted, then its cuts.
    std::vector<ListLine> list = {ListLine{T(T_DOC_PANES_ON_SHEET), true}};
    // Equal panes share a key of kind, width and height. The map counts them and `order` keeps the
    // order they were first seen in. For example, two front panes then a side pane list "2 x" the
    // front, then "1 x" the side.
    std::map<std::pair<int, std::pair<int, int>>, int> counted;
    std::vector<std::pair<int, std::pair<int, int>>> order;
    for (const PlacedPart& placed : planned.parts) {
        const PlanPart& pane = m_glassParts.at(size_t(placed.part));
        const auto key = std::make_pair(int(pane.kind), std::make_pair(pane.width, pane.height));
        if (counted[key]++ == 0)
            order.push_back(key);
    }
    for (const auto& key : order)
        list.push_back(ListLine{wxString::Format("%d x %s %s", counted[key], GetPartName(PartKind(key.first)),
                                                 kvistborg::FormatSize(key.second.first, key.second.second, 0)),
                                false, 8});
    std::vector<ListLine> cuts = CutListLines(planned, m_glassSheet.width, m_glassSheet.height, m_glassSheet.blade);
    // The extra space before the cuts' first line sets them apart from the pane list above.
    if (!cuts.empty())
        cuts.front().spaceBefore = 0.6;
    list.insert(list.end(), cuts.begin(), cuts.end());
    DrawSheetWithList(cr, GlassPicture(sheet), list, Area{box.x, box.y, box.w, box.h});
}

void Document::AddCuttingPlanPages()
{
    const VivData* viv = m_source.model;
    // Nothing is added when the surface is glass or every panel is glass; the glass sheets then
    // stand in for the boards.
    if (viv->m_surface == GLASS || AllGlass())
        return;
    const ListSettings& s = m_source.settings;
    const wxString settings = wxString::Format(T(T_DOC_BOARD_SETTINGS), s.boardWidth, s.boardHeight, s.blade);
    // A misfit or an empty plan still gets one page, giving the board settings and the reason.
    if (!m_planFits || m_plan.empty()) {
        const wxString text = m_planFits ? T(T_DOC_NO_BOARDS) : T(T_DOC_DIDNT_FIT);
        m_pages.push_back(Page{T(T_DOC_CUTTING_PLANS), [settings, text](cairo_t* cr, const Box& box) {
                                   Font(cr, 10);
                                   Text(cr, box.x, box.y + 12, settings, box.w);
                                   Text(cr, box.x, box.y + 30, text, box.w);
                               }});
        return;
    }
    const size_t n = m_plan.size();
    for (size_t i = 0; i < n; ++i) {
        const wxString title = wxString::Format(T(T_DOC_CUTTING_PLAN), int(i + 1), int(n));
        const wxString note = settings + ", " + MaterialName(viv) + ". " +
                              wxString::Format(T(T_DOC_PARTS_ON_BOARD), int(m_plan[i].parts.size()));
        // The closure copies the board index and its note, and reads m_plan through `this` when
        // drawn.
        m_pages.push_back(Page{title, [this, i, note](cairo_t* cr, const Box& box) {
                                   Font(cr, 10);
                                   Text(cr, box.x, box.y + 12, note, box.w);
                                   DrawBoardWithCuts(cr, i, Box{box.x, box.y + 22, box.w, box.h - 22});
                               }});
    }
}

void Document::DrawCuttingPlansSheet(cairo_t* cr) const
{
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Ink(cr);
    const double m = MmToPoints(kPageMarginMm);
    Font(cr, kHeadingSize, true);
    const wxString name = m_source.name.empty() ? T(T_DOC_UNNAMED) : m_source.name;
    // Only glass sheets follow when every panel is glass: the heading says
    // so and gives the sheets' size rather than the boards'.
    const bool glassOnly = AllGlass() && m_source.contents.Has(kvistborg::DocumentPart::Glass);
    Text(cr, m, m + kHeadingSize, T(glassOnly ? T_DOC_GLASS_SHEETS : T_DOC_CUTTING_PLANS) + ": " + name,
         m_paper.width - 2 * m);
    const ListSettings& s = m_source.settings;
    Font(cr, 10);
    const wxString settings =
        glassOnly ? wxString::Format(T(T_DOC_GLASS_SHEET_SIZE), m_glassSheet.width, m_glassSheet.height)
                  : wxString::Format(T(T_DOC_BOARD_SETTINGS), s.boardWidth, s.boardHeight, s.blade);
    Text(cr, m, m + kHeadingSize + 16, settings, m_paper.width - 2 * m);
    const Box area{m, m + kHeadingSize + 26, m_paper.width - 2 * m, m_paper.height - 2 * m - kHeadingSize - 26};
    // The boards, then the glass sheets when the glass is asked for, each
    // glass sheet under its name.
    const size_t boards = m_plan.size();
    // Glass sheets are tiled only when the glass part is chosen, even if a glass plan exists.
    const size_t sheets = m_source.contents.Has(kvistborg::DocumentPart::Glass) ? m_glassPlan.size() : 0;
    const size_t n = boards + sheets;
    if (n == 0) {
        // With nothing to tile, the reason depends on whether the glass or the boards were planned
        // and whether they fit.
        const string_t why = glassOnly ? (m_glassFits ? T_PLAN_NOGLASS : T_DOC_GLASS_DIDNT_FIT)
                                       : (m_planFits ? T_DOC_NO_BOARDS : T_DOC_DIDNT_FIT);
        Text(cr, area.x, area.y + 14, T(why), area.w);
    } else {
        // Mixed boards and glass use the larger of each side, so every cell has room for the
        // biggest sheet.
        double width = boards > 0 ? s.boardWidth : 0, height = boards > 0 ? s.boardHeight : 0;
        if (sheets > 0) {
            width = std::max(width, double(m_glassSheet.width));
            height = std::max(height, double(m_glassSheet.height));
        }
        // As many columns as keep the sheets largest.
        size_t bestColumns = 1;
        // Every column count from 1 to n is tried. The strict > keeps the fewest columns when two
        // counts scale alike.
        double bestScale = 0;
        for (size_t cols = 1; cols <= n; ++cols) {
            // For example, 3 boards of 2440 x 1220 on a 500 x 700 area: one column gives min(500 /
            // 4542, 233 / 1370) = 0.11. Two columns give min(250 / 4542, 350 / 1370) = 0.055, so
            // one column wins.
            const size_t rows = (n + cols - 1) / cols;
            // Each sheet with its list beside it, about as wide again.
            const double scale = std::min(area.w / cols / (1.8 * width + 150.0), area.h / rows / (height + 150.0));
            if (scale > bestScale) {
                bestScale = scale;
                bestColumns = cols;
            }
        }
        const size_t rows = (n + bestColumns - 1) / bestColumns;
        const double cw = area.w / bestColumns, ch = area.h / rows;
        for (size_t i = 0; i < n; ++i) {
            // Each cell is 8 points smaller than its grid step to leave a gutter; the clip keeps a
            // sheet's list inside its own cell.
            const Box cell{area.x + cw * (i % bestColumns), area.y + ch * (i / bestColumns), cw - 8, ch - 8};
            cairo_save(cr);
            cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
            cairo_clip(cr);
            if (i < boards) {
                DrawBoardWithCuts(cr, i, cell);
            } else {
                // Glass sheets follow the boards in the grid, so k counts them from 0.
                const size_t k = i - boards;
                Font(cr, 9, true);
                Ink(cr);
                Text(cr, cell.x, cell.y + 9,
                     // Told apart from the boards unless the heading says
                     // already that only glass sheets follow.
                     (glassOnly ? wxString() : T(T_DOC_GLASS_SHEETS) + ": ") +
                         wxString::Format(T(T_PLAN_SHEET_GLASS), int(k + 1), Mm(m_glassPlan[k].thickness)),
                     cell.w);
                DrawGlassSheet(cr, k, Box{cell.x, cell.y + 12, cell.w, cell.h - 12});
            }
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
}

// Each row and note becomes a block. The rows are split to leave room for the header, which is
// then put first in every chunk. A chunk plus its header fits Content().h for these short rows, so
// AddBlockPages makes one page of it.
void Document::AddTablePages(const wxString& title, const std::vector<Column>& columns, const std::vector<Row>& rows,
                             const std::vector<wxString>& notes)
{
    std::vector<Block> blocks;
    auto drawRow = [columns](cairo_t* cr, double x, double y, double w, const Row& row, bool bold) {
        Font(cr, 9, bold);
        double cx = x;
        for (size_t c = 0; c < columns.size() && c < row.size(); ++c) {
            const double cw = columns[c].share * w;
            Text(cr, cx + 3, y + kRowHeight - 4, row[c], cw - 6, columns[c].right ? Align::Right : Align::Left);
            cx += cw;
        }
    };
    Row header;
    for (const Column& c : columns)
        header.push_back(c.title);
    const Block headerBlock{kRowHeight + 2, [drawRow, header](cairo_t* cr, double x, double y, double w) {
                                drawRow(cr, x, y, w, header, true);
                                cairo_set_line_width(cr, 0.8);
                                cairo_move_to(cr, x, y + kRowHeight + 0.5);
                                cairo_line_to(cr, x + w, y + kRowHeight + 0.5);
                                cairo_stroke(cr);
                            }};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row row = rows[i];
        // The second, fourth and later even-numbered rows get a light grey ground to guide the eye
        // across.
        const bool shade = i % 2 == 1;
        blocks.push_back(Block{kRowHeight, [drawRow, row, shade](cairo_t* cr, double x, double y, double w) {
                                   if (shade) {
                                       cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
                                       cairo_rectangle(cr, x, y, w, kRowHeight);
                                       cairo_fill(cr);
                                       Ink(cr);
                                   }
                                   // A first cell starting with a tab marks a bold row.
                                   Row shown = row;
                                   // The tab is removed before drawing, so it only marks the row
                                   // and is never printed.
                                   const bool bold = !shown.empty() && shown[0].StartsWith("\t");
                                   if (bold)
                                       shown[0].Remove(0, 1);
                                   drawRow(cr, x, y, w, shown, bold);
                               }});
    }
    for (const wxString& note : notes)
        blocks.push_back(Block{kRowHeight + 4, [note](cairo_t* cr, double x, double y, double w) {
                                   Font(cr, 9);
                                   Text(cr, x, y + kRowHeight, note, w);
                               }});
    // The header starts the table on every page.
    for (std::vector<Block>& page : SplitIntoPages(blocks, Content().h - headerBlock.height)) {
        // Each page chunk gets its own copy of the header block at the front.
        page.insert(page.begin(), headerBlock);
        AddBlockPages(title, page);
    }
}

// A new page starts when the next block would overflow and the current page is not empty. So a
// block taller than `room` goes alone on a page, and no blocks give one empty page. For example,
// room 100 and heights 40, 40, 40 give pages of [40, 40] and [40].
std::vector<std::vector<Document::Block>> Document::SplitIntoPages(const std::vector<Block>& blocks, double room)
{
    std::vector<std::vector<Block>> pages(1);
    double used = 0;
    for (const Block& b : blocks) {
        if (used + b.height > room && !pages.back().empty()) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(b);
        used += b.height;
    }
    return pages;
}

void Document::AddBlockPages(const wxString& title, const std::vector<Block>& blocks)
{
    // Each page's closure keeps its own copy of its blocks.
    for (const std::vector<Block>& page : SplitIntoPages(blocks, Content().h))
        m_pages.push_back(Page{title, [page](cairo_t* cr, const Box& box) {
                                   double y = box.y;
                                   for (const Block& b : page) {
                                       // The plain ink is reset before each block, so a marked
                                       // row's colour does not carry into the next.
                                       Ink(cr);
                                       b.draw(cr, box.x, y, box.w);
                                       y += b.height;
                                   }
                               }});
}

void Document::AddGlassPages()
{
    const VivData* viv = m_source.model;
    std::vector<Row> rows;
    double area = 0;
    // Thinnest glass first, each thickness followed by its total.
    std::vector<PartRow> glass = GetGlassList(viv);
    // A stable sort keeps the list's own order within each thickness.
    std::stable_sort(glass.begin(), glass.end(),
                     [](const PartRow& a, const PartRow& b) { return a.thickness < b.thickness; });
    for (size_t i = 0; i < glass.size(); ++i) {
        const PartRow& p = glass[i];
        rows.push_back(Row{p.name, wxString::Format("%d", p.count), MmSize(p.width, p.height), Mm(p.thickness),
                           kvistborg::FormatNumber(p.Area(), 3), Money(p.Area() * viv->m_glass_price)});
        area += p.Area();
        // Because the rows are sorted, a change of thickness, or the end of the list, marks the
        // last row of a thickness, where its total goes.
        if (i + 1 == glass.size() || glass[i + 1].thickness != p.thickness) {
            int count = 0;
            double thick = 0;
            for (const PartRow& q : glass)
                if (q.thickness == p.thickness) {
                    // The total scans the whole list for the thickness. For example, 2 panes of
                    // 0.1 m² and 1 of 0.2 m² at 4 mm give a count of 3 and 0.4 m², priced at the
                    // glass price per unit of area.
                    count += q.count;
                    thick += q.Area();
                }
            rows.push_back(Row{"\t" + wxString::Format(T(T_DOC_GLASS_THICK_TOTAL), Mm(p.thickness)),
                               wxString::Format("%d", count), "", Mm(p.thickness), kvistborg::FormatNumber(thick, 3),
                               Money(thick * viv->m_glass_price)});
        }
    }
    // The tab makes the grand total row bold; its area and price cover every thickness.
    rows.push_back(Row{"\t" + T(T_DOC_TOTAL), "", "", "", kvistborg::FormatNumber(area, 3), Money(area * viv->m_glass_price)});
    AddTablePages(T(T_DOC_GLASS_PLAN),
                  {{T(T_DOC_COL_PART), 0.3, false},
                   {T(T_DOC_COL_COUNT), 0.1, true},
                   {T(T_DOC_COL_SIZE), 0.18, true},
                   {T(T_DOC_COL_THICKNESS), 0.14, true},
                   {T(T_DOC_COL_AREA), 0.12, true},
                   {T(T_DOC_COL_PRICE), 0.16, true}},
                  rows, {T(T_GLASSPRICE) + ": " + Money(viv->m_glass_price)});
    AddGlassSheetPages();
}

void Document::AddGlassSheetPages()
{
    // No glass parts means no sheet pages at all; a misfit gives one page saying so.
    if (m_glassParts.empty())
        return;
    if (!m_glassFits) {
        m_pages.push_back(Page{T(T_DOC_GLASS_SHEETS), [](cairo_t* cr, const Box& box) {
                                   Font(cr, 10);
                                   Text(cr, box.x, box.y + 12, T(T_DOC_GLASS_DIDNT_FIT), box.w);
                               }});
        return;
    }
    // Each thickness's sheets numbered on their own.
    for (size_t i = 0; i < m_glassPlan.size(); ++i) {
        const double thickness = m_glassPlan[i].thickness;
        int number = 0, count = 0;
        // The sheet's number counts the sheets of the same thickness at or before it, and `count`
        // counts them all. For example, thicknesses 4, 6, 4 make the third sheet "2 of 2" at 4 mm.
        for (size_t k = 0; k < m_glassPlan.size(); ++k)
            if (m_glassPlan[k].thickness == thickness) {
                ++count;
                // The comparison adds 1 when true and 0 when false.
                number += k <= i;
            }
        const wxString title = wxString::Format(T(T_DOC_GLASS_SHEET), number, count, Mm(thickness));
        const wxString note = wxString::Format(T(T_DOC_GLASS_SHEET_NOTE), m_glassSheet.width, m_glassSheet.height,
                                               Mm(thickness), int(m_glassPlan[i].parts.size()));
        m_pages.push_back(Page{title, [this, i, note](cairo_t* cr, const Box& box) {
                                   Font(cr, 10);
                                   Text(cr, box.x, box.y + 12, note, box.w);
                                   DrawGlassSheet(cr, i, Box{box.x, box.y + 22, box.w, box.h - 22});
                               }});
    }
}

// A block per group carries its heading and stock line. A 36-point block per batten draws it to
// scale, with batten numbers running across groups. Each unfit piece gets a red 16-point line.
// With no groups, only the no-lumber line is shown.
void Document::AddLumberPages()
{
    const std::vector<LumberGroup> groups = GetLumberList(m_source.model, m_source.settings);
    std::vector<Block> blocks;
    const double blade = m_source.settings.blade;
    if (groups.empty())
        blocks.push_back(Block{20, [](cairo_t* cr, double x, double y, double w) {
                                   Font(cr, 10);
                                   Text(cr, x, y + 14, T(T_DOC_NO_LUMBER), w);
                               }});
    int number = 0;
    for (const LumberGroup& g : groups) {
        const wxString heading =
            wxString::Format(T(T_DOC_BATTENS), Mm(g.section), Mm(g.thickness), Mm(g.stock)) + ": " +
            kvistborg::FormatPieces(int(g.battens.size())) + ", " + Money(g.Price());
        const wxString stock = wxString::Format(T(T_DOC_STOCK), Mm(g.stock), Mm(blade)) + ", " +
                               T(T_TRUSS_PRICE) + ": " + Money(g.pricePerMetre);
        blocks.push_back(Block{34, [heading, stock](cairo_t* cr, double x, double y, double w) {
                                   Font(cr, 11, true);
                                   Text(cr, x, y + 16, heading, w);
                                   Font(cr, 9);
                                   Text(cr, x, y + 29, stock, w);
                               }});
        for (const Batten& b : g.battens) {
            // The number is copied into the closure, so each batten keeps its own.
            const int n = ++number;
            const double stockLength = g.stock;
            blocks.push_back(Block{36, [b, n, stockLength, blade](cairo_t* cr, double x, double y, double w) {
                                       Font(cr, 9, true);
                                       Text(cr, x, y + 13, wxString::Format(T(T_DOC_BATTEN), n), 62);
                                       const double bx = x + 66, bw = w - 66, bh = 16;
                                       const double scale = bw / stockLength;
                                       // Pieces are laid out from the left at stock-width scale,
                                       // each followed by a blade's width of kerf. For example,
                                       // stock 2400 on a 480-point bar gives a scale of 0.2, so a
                                       // 600 piece is 120 points long and the next starts at 603 x
                                       // 0.2 = 120.6.
                                       double at = 0;
                                       for (const BattenPiece& p : b.pieces) {
                                           cairo_set_source_rgb(cr, 0.98, 0.89, 0.72);
                                           cairo_rectangle(cr, bx + at * scale, y + 2, p.length * scale, bh);
                                           cairo_fill_preserve(cr);
                                           Ink(cr);
                                           cairo_set_line_width(cr, 0.6);
                                           cairo_stroke(cr);
                                           Font(cr, 7.5);
                                           Text(cr, bx + at * scale + 2, y + 14, Mm(p.length), p.length * scale - 4);
                                           at += p.length + blade;
                                       }
                                       // The offcut is drawn grey at the bar's right end, starting
                                       // at the stock length less the offcut.
                                       if (b.offcut > 0) {
                                           cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
                                           cairo_rectangle(cr, bx + (stockLength - b.offcut) * scale, y + 2,
                                                           b.offcut * scale, bh);
                                           cairo_fill(cr);
                                       }
                                       Ink(cr);
                                       cairo_set_line_width(cr, 0.8);
                                       cairo_rectangle(cr, bx, y + 2, bw, bh);
                                       cairo_stroke(cr);
                                       // The pieces by name, equal ones counted.
                                       wxString list;
                                       // Only neighbouring pieces with the same key and length are
                                       // counted together, so equal pieces parted by another piece
                                       // are listed twice.
                                       for (size_t i = 0; i < b.pieces.size();) {
                                           size_t j = i;
                                           while (j < b.pieces.size() && b.pieces[j].key == b.pieces[i].key &&
                                                  b.pieces[j].length == b.pieces[i].length)
                                               ++j;
                                           const wxString ends = kvistborg::plan::DescribeBattenCut(b.pieces[i].ends);
                                           list += wxString::Format("%zu x %s %s mm", j - i, b.pieces[i].name,
                                                                    Mm(b.pieces[i].length)) +
                                                   (ends.empty() ? wxString() : " (" + ends + ")") + "; ";
                                           i = j;
                                       }
                                       list += wxString::Format(T(T_DOC_OFFCUT), Mm(b.offcut));
                                       Font(cr, 7.5);
                                       Text(cr, bx, y + 29, list, bw);
                                   }});
        }
        // Pieces that fit no batten are listed in red after the group's battens.
        for (const BattenPiece& p : g.unfit) {
            const wxString text = wxString::Format(T(T_DOC_UNFIT), p.name, Mm(p.length));
            blocks.push_back(Block{16, [text](cairo_t* cr, double x, double y, double w) {
                                       Font(cr, 9, true);
                                       cairo_set_source_rgb(cr, 0.7, 0, 0);
                                       Text(cr, x, y + 12, text, w);
                                   }});
        }
    }
    AddBlockPages(T(T_DOC_LUMBER), blocks);
}

void Document::AddPartsPages()
{
    std::vector<Row> rows;
    for (const PartRow& p : m_parts) {
        // Trusses and bench pieces show section x thickness and a length. The other parts show
        // width x height, a thickness and an area.
        const bool piece = p.kind == PART_TRUSS || p.kind == PART_BENCH_PIECE;
        rows.push_back(Row{p.name, wxString::Format("%d", p.count),
                           piece ? MmSize(p.section, p.thickness) : MmSize(p.width, p.height),
                           piece ? Mm(p.length) : wxString(), piece ? wxString() : Mm(p.thickness), p.material,
                           piece ? wxString() : kvistborg::FormatNumber(p.Area(), 3)});
    }
    // The parts that are not upright rectangles: their angles and edges.
    std::vector<wxString> notes;
    for (const PartRow& p : m_parts) {
        // Trusses are described by their cut ends and the other parts by their shape; a part whose
        // description is empty gets no note.
        const wxString shape = p.kind == PART_TRUSS
                                   ? kvistborg::plan::DescribeBattenCut(p.ends)
                                   : kvistborg::plan::DescribeShape(p.outline, p.lean, p.kind == PART_GLASS, p.bevel);
        if (!shape.empty())
            notes.push_back(p.name + ": " + shape);
    }
    AddTablePages(T(T_DOC_PARTS),
                  {{T(T_DOC_COL_PART), 0.28, false},
                   {T(T_DOC_COL_COUNT), 0.08, true},
                   {T(T_DOC_COL_SIZE), 0.16, true},
                   {T(T_DOC_COL_LENGTH), 0.12, true},
                   {T(T_DOC_COL_THICKNESS), 0.12, true},
                   {T(T_MATERIAL), 0.14, true},
                   {T(T_DOC_COL_AREA), 0.1, true}},
                  rows, notes);
}

void Document::AddShoppingPages()
{
    const ShoppingList list = GetShoppingList(m_source.model, m_source.settings);
    std::vector<Row> rows;
    for (const ShoppingRow& r : list.rows) {
        // A quantity without a unit is counted in whole numbers; one with a unit gets two decimals
        // and the unit after a space.
        const bool whole = r.unit.empty();
        const wxString quantity =
            kvistborg::FormatNumber(r.quantity, whole ? 0 : 2) +
            (r.unit.empty() ? wxString() : " " + r.unit);
        rows.push_back(Row{r.name, quantity, Money(r.unitPrice), Money(r.Price())});
    }
    rows.push_back(Row{"\t" + T(T_DOC_TOTAL), "", "", Money(list.Total())});
    std::vector<wxString> notes;
    // A misfit note comes first when the boards did not fit. The cost by area then follows as two
    // notes, its label and its value.
    if (!list.boardsFit)
        notes.push_back(T(T_DOC_DIDNT_FIT));
    notes.push_back(T(T_DOC_COST_BY_AREA) + ":");
    notes.push_back(Money(list.costByArea));
    AddTablePages(T(T_DOC_SHOPPING),
                  {{T(T_DOC_COL_PART), 0.46, false},
                   {T(T_DOC_COL_QUANTITY), 0.16, true},
                   {T(T_DOC_COL_UNITPRICE), 0.19, true},
                   {T(T_DOC_COL_PRICE), 0.19, true}},
                  rows, notes);
}
