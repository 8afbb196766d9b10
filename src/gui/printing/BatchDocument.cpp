/*
 * Builds a build list's printable pages once, in the constructor, as titled drawing closures kept
 * in m_pages. The summary table always comes first. Then comes a page per board or glass sheet of
 * each group that `contents` asks for, then the lumber and shopping tables when chosen. DrawPage
 * paints the white paper, the title and the foot line, then calls the page's closure with the
 * content box. DrawPlansSheet instead tiles every board of every group on one sheet.
 * WriteBatchDocument wraps a local document in a DrawnDocument and hands it to the writer with a
 * CSV built from the same items and plan.
 */
#include "gui/printing/BatchDocument.h"

#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/printing/DocumentWriter.h"
#include "gui/printing/PageText.h"
#include "gui/printing/SheetDrawing.h"

#include <algorithm>
#include <cmath>

using namespace kvistborg::batch;
using namespace kvistborg::printing;

namespace {

// Points per table row; used both to draw the rows and to work out how many rows fit a page.
const double kRowHeight = 15;

// Short form for a translated string, so the long row literals stay readable.
wxString T(string_t key)
{
    return Translate::String(key);
}

}  // namespace

// The board pages capture `this` and read m_plan when drawn, so pages are drawn through the
// document that built them, not through a copy of it.
BatchDocument::BatchDocument(const wxString& name, const std::vector<BatchItem>& items, const BatchPlan& plan,
                             PaperSize paper, const kvistborg::DocumentContents& contents)
    : m_name(name), m_items(items), m_plan(plan), m_paper(paper)
{
    // The summary.
    std::vector<Row> rows;
    for (const BatchItem& item : m_items)
        rows.push_back({item.name, wxString::Format("%d", item.count), wxString(), wxString()});
    // An empty row parts the constructions from the plan's rows below them.
    rows.push_back({wxString(), wxString(), wxString(), wxString()});
    rows.push_back({T(T_BATCH_PLAN), wxString(), T(T_BATCH_SHEETS), T(T_BATCH_ONE_BY_ONE)});
    // A group that fits shows its sheet count; one that does not shows a translated word in that
    // column. The last column gives the one-by-one count to compare against.
    for (const SheetGroup& g : m_plan.groups)
        rows.push_back({g.Title(), wxString(), g.fits ? wxString::Format("%d", g.Sheets()) : T(T_BATCH_DOES_NOT_FIT),
                        wxString::Format("%d", g.oneByOne)});
    std::vector<wxString> notes = {SavingLine(m_plan)};
    // A cancelled plan adds a second note after the saving line; notes are drawn only under the
    // last page of the table.
    if (m_plan.cancelled)
        notes.push_back(T(T_BATCH_STOPPED));
    // The four shares add up to 1.0, so the columns span the whole content width.
    AddTablePages(T(T_BATCH_SUMMARY), {0.55, 0.15, 0.15, 0.15},
                  {T(T_BATCH_CONSTRUCTION), T(T_BATCH_COPIES), wxString(), wxString()}, rows, notes);

    // A page per board.
    for (size_t gi = 0; gi < m_plan.groups.size(); ++gi) {
        const SheetGroup& g = m_plan.groups[gi];
        using kvistborg::DocumentPart;
        // Glass groups follow the Glass choice and every other kind follows Cuts, so a group can
        // be left out entirely.
        if (!contents.Has(g.kind == SheetKind::Glass ? DocumentPart::Glass : DocumentPart::Cuts))
            continue;
        for (size_t b = 0; b < g.plan.boards.size(); ++b) {
            const wxString title =
                wxString::Format(T(T_BATCH_BOARD_N), g.Title(), int(b + 1), int(g.plan.boards.size()));
            // The closure copies the group and board indices, not references, so each page draws
            // its own board; fonts on the board are capped at 9 points.
            m_pages.push_back({title, [this, gi, b](cairo_t* cr, const Box& box) {
                                   DrawBoard(cr, m_plan.groups[gi], b, box, 9);
                               }});
        }
    }

    // The lumber list: a row per batten, then its pieces.
    std::vector<Row> lumber;
    // The batten number runs on through all groups, so battens are numbered 1, 2, 3... over the
    // whole list, not per section.
    int number = 0;
    for (const LumberGroup& g : m_plan.lumber) {
        for (const Batten& b : g.battens) {
            // A batten's row carries its number, section x thickness and stock length, and its
            // offcut in the last column; its pieces follow on rows with the first column empty and
            // the length in the third.
            lumber.push_back({wxString::Format("%d", ++number),
                              Number(g.section, 1) + " x " + Number(g.thickness, 1) + ", " + Number(g.stock, 0),
                              wxString(), Number(b.offcut, 0)});
            for (const BattenPiece& p : b.pieces) {
                // The cut ends are added in brackets only when they describe something; an empty
                // description leaves the bare name.
                const wxString ends = kvistborg::plan::DescribeBattenCut(p.ends);
                lumber.push_back({wxString(), p.name + (ends.empty() ? wxString() : " (" + ends + ")"),
                                  Number(p.length, 1), wxString()});
            }
        }
    }
    // No lumber page at all when there are no battens, even if Lumber is chosen.
    if (!lumber.empty() && contents.Has(kvistborg::DocumentPart::Lumber))
        AddTablePages(T(T_BATCH_LUMBER), {0.08, 0.62, 0.15, 0.15}, {"#", T(T_BATCH_PIECES), "mm", "offcut mm"},
                      lumber, {});

    // The shopping list.
    std::vector<Row> shopping;
    // A quantity gets its unit after a space only when the unit is not empty.
    for (const ShoppingRow& r : m_plan.shopping.rows)
        shopping.push_back({r.name, Number(r.quantity) + (r.unit.empty() ? wxString() : " " + r.unit),
                            kvistborg::FormatMoney(r.unitPrice), kvistborg::FormatMoney(r.Price())});
    // The total row is always added. AddTablePages draws it bold because its first cell equals the
    // translated total word.
    shopping.push_back({T(T_BATCH_TOTAL), wxString(), wxString(), kvistborg::FormatMoney(m_plan.shopping.Total())});
    if (contents.Has(kvistborg::DocumentPart::Shopping))
        AddTablePages(T(T_BATCH_SHOPPING), {0.52, 0.16, 0.16, 0.16}, {wxString(), wxString(), wxString(), wxString()},
                      shopping, {});
}

// The content lies between the margins. Its top sits 30 points below the margin to clear the
// 16-point title drawn at margin + 16. Its bottom sits 24 points above the bottom margin to clear
// the foot line.
BatchDocument::Box BatchDocument::Content() const
{
    const double m = MmToPoints(kPageMarginMm);
    const double top = m + 30;
    return Box{m, top, m_paper.width - 2 * m, m_paper.height - m - 24 - top};
}

// Everything is drawn between one save and restore, so the caller's cairo state is unchanged. An
// index out of range throws through at().
void BatchDocument::DrawPage(cairo_t* cr, int index) const
{
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double m = MmToPoints(kPageMarginMm);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Font(cr, 16, true);
    Text(cr, m, m + 16, m_pages.at(index).title, m_paper.width - 2 * m);
    // The foot: the list's name and the page number.
    Font(cr, 9);
    const double foot = m_paper.height - m;
    // The list's name is held to 60% of the paper width, leaving the right-hand side for the page
    // number measured below.
    Text(cr, m, foot, wxString::Format(T(T_BATCH_TITLE), m_name), m_paper.width * 0.6);
    const wxString page = wxString::Format(T(T_DOC_PAGE), index + 1, GetPageCount());
    Text(cr, m_paper.width - m - TextWidth(cr, page), foot, page);
    m_pages.at(index).draw(cr, Content());
    cairo_restore(cr);
}

// Rows per page = floor((content height - 2 rows - one row per note) / row height), at least 1.
// For example, a 700-point box with one note gives (700 - 30 - 15) / 15 = 43.6, so 43 rows. The
// notes' room is kept on every page though they are drawn only on the last.
void BatchDocument::AddTablePages(const wxString& title, const std::vector<double>& shares, const Row& head,
                                  const std::vector<Row>& rows, const std::vector<wxString>& notes)
{
    const Box content = Content();
    const size_t perPage =
        std::max<size_t>(1, static_cast<size_t>((content.h - 2 * kRowHeight - notes.size() * kRowHeight) / kRowHeight));
    // The `first == 0` test makes one page even for no rows, holding just the header; the break
    // after the last page ends the loop.
    for (size_t first = 0; first == 0 || first < rows.size(); first += perPage) {
        const size_t last = std::min(rows.size(), first + perPage);
        const bool lastPage = last == rows.size();
        // Capturing by value gives each page its own copies of the rows, head, shares and notes,
        // so the caller's vectors need not outlive the document.
        m_pages.push_back({title, [=](cairo_t* cr, const Box& box) {
                               double y = box.y + kRowHeight;
                               // Cells beyond the number of shares are skipped; each cell's text
                               // is limited to its column less 6 points.
                               auto row = [&](const Row& cells, bool bold) {
                                   Font(cr, 9.5, bold);
                                   double x = box.x;
                                   for (size_t c = 0; c < cells.size() && c < shares.size(); ++c) {
                                       Text(cr, x, y, cells[c], shares[c] * box.w - 6);
                                       x += shares[c] * box.w;
                                   }
                                   y += kRowHeight;
                               };
                               row(head, true);
                               for (size_t i = first; i < last; ++i)
                                   row(rows[i], rows[i].size() > 1 && rows[i][0] == T(T_BATCH_TOTAL));
                               if (lastPage) {
                                   y += kRowHeight / 2;
                                   Font(cr, 10.5, true);
                                   for (const wxString& note : notes) {
                                       Text(cr, box.x, y, note, box.w);
                                       y += kRowHeight;
                                   }
                               }
                           }});
        if (lastPage)
            break;
    }
}

// Only board groups can have grain. The group counts as grained when any item whose material key
// matches the group's has a grained model.
bool BatchDocument::HasGrain(const SheetGroup& g) const
{
    if (g.kind != SheetKind::Board)
        return false;
    for (const BatchItem& item : m_items)
        if (MaterialKey(&item.model) == g.materialKey && ::HasGrain(&item.model))
            return true;
    return false;
}

// The picture points into m_plan, so it is only valid while this document lives.
void BatchDocument::DrawBoard(cairo_t* cr, const SheetGroup& g, size_t board, const Box& box, double fontMax) const
{
    SheetPicture picture;
    picture.board = &g.plan.boards.at(board);
    picture.parts = &g.parts;
    picture.width = g.sheet.width;
    picture.height = g.sheet.height;
    picture.glass = g.kind == SheetKind::Glass;
    picture.grain = HasGrain(g);
    picture.fontMax = fontMax;
    // Each part's copy, then its name and size.
    for (size_t i = 0; i < g.parts.size() && i < g.labels.size(); ++i) {
        // Each label is split at its last middle dot. The text before it, trimmed on the right, is
        // the first line; the text after it, trimmed on the left and followed by the part's size,
        // is the second. A label without a middle dot gives an empty first line and the whole
        // label on the second.
        const wxString& label = g.labels[i];
        const PlanPart& part = g.parts[i];
        picture.labels.push_back(PartLabel{label.BeforeLast(wxUniChar(0x00B7)).Trim(),
                                           label.AfterLast(wxUniChar(0x00B7)).Trim(false) + "  " +
                                               kvistborg::FormatSize(part.width, part.height, 0),
                                           true});
    }
    DrawSheet(cr, picture, Area{box.x, box.y, box.w, box.h});
}

// The sheet is left blank white when no group has a board. The grid is sized without regard to
// `contents`, so every group's boards, glass or not, are drawn.
void BatchDocument::DrawPlansSheet(cairo_t* cr) const
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    size_t boards = 0;
    for (const SheetGroup& g : m_plan.groups)
        boards += g.plan.boards.size();
    if (boards == 0)
        return;
    const double m = MmToPoints(kPageMarginMm);
    const Box area{m, m, m_paper.width - 2 * m, m_paper.height - 2 * m};
    // Columns = ceil(sqrt(boards x width / height)), keeping the cells near the area's shape. For
    // example, 5 boards on a 500 x 700 area give sqrt(3.57) = 1.89, so 2 columns and 3 rows of 250
    // x 233.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(double(boards) * area.w / area.h))));
    const int rows = static_cast<int>((boards + columns - 1) / columns);
    const double cw = area.w / columns, ch = area.h / rows;
    size_t k = 0;
    for (const SheetGroup& g : m_plan.groups) {
        for (size_t b = 0; b < g.plan.boards.size(); ++b, ++k) {
            // k counts boards across all groups, so the grid fills left to right and top to bottom
            // in group order.
            const double x = area.x + (k % columns) * cw, y = area.y + (k / columns) * ch;
            cairo_set_source_rgb(cr, 0, 0, 0);
            Font(cr, 7, true);
            Text(cr, x, y + 8, wxString::Format(T(T_BATCH_BOARD_N), g.Title(), int(b + 1), int(g.plan.boards.size())),
                  cw - 6);
            // The board sits under its 12-point title, 6 points narrower and 18 shorter than its
            // cell, with fonts capped at 6 points.
            DrawBoard(cr, g, b, Box{x, y + 12, cw - 6, ch - 18}, 6);
        }
    }
}

// The lambdas capture the local document and the arguments by reference. That holds only because
// WriteDrawnDocument is called, and returns, before this function does.
wxString WriteBatchDocument(const wxString& name, const std::vector<BatchItem>& items, const BatchPlan& plan,
                            PaperSize paper, const wxString& path, const kvistborg::DocumentContents& contents,
                            const CsvStyle& csv)
{
    const BatchDocument document(name, items, plan, paper, contents);
    DrawnDocument drawn;
    drawn.title = wxString::Format(T(T_BATCH_TITLE), name);
    drawn.pages = document.GetPageCount();
    drawn.drawPage = [&](cairo_t* cr, int page) { document.DrawPage(cr, page); };
    drawn.drawSheet = [&](cairo_t* cr) { document.DrawPlansSheet(cr); };
    // The CSV rows are filtered by `contents`, so it leaves out the same lists as the PDF.
    drawn.csv = [&] { return FormatBatchCsv(FilterBatchCsvRows(GetBatchCsvRows(items, plan), contents), csv); };
    return WriteDrawnDocument(drawn, paper, path);
}
