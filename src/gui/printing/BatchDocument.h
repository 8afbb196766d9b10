// The documents of a build list: a summary (the constructions, the boards
// of each plan against planning one by one, the saving), every board and
// glass sheet of the batch with its parts labelled by their construction,
// the lumber list and the shopping list; as a PDF, the plans as one SVG
// sheet, or the batch's CSV.
#pragma once

#include "core/batch/Batch.h"
#include "core/reports/DocumentContents.h"
#include "gui/printing/Document.h"

#include <cairo.h>

#include <functional>
#include <vector>

class BatchDocument {
public:
    // The summary always; the boards with the cutting plans, the glass
    // sheets with the glass, the lumber and the shopping list when
    // `contents` holds them.
    BatchDocument(const wxString& name, const std::vector<kvistborg::batch::BatchItem>& items,
                  const kvistborg::batch::BatchPlan& plan, PaperSize paper,
                  const kvistborg::DocumentContents& contents = kvistborg::DocumentContents());

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    wxString GetPageTitle(int index) const { return m_pages.at(index).title; }
    void DrawPage(cairo_t* cr, int index) const;
    // Every board and sheet on one sheet of the paper size.
    void DrawPlansSheet(cairo_t* cr) const;

private:
    struct Box {
        double x, y, w, h;
    };
    struct Page {
        wxString title;
        std::function<void(cairo_t*, const Box&)> draw;
    };
    typedef std::vector<wxString> Row;
    void AddTablePages(const wxString& title, const std::vector<double>& shares, const Row& head,
                       const std::vector<Row>& rows, const std::vector<wxString>& notes);
    // The group's boards are of a grained wood.
    bool HasGrain(const kvistborg::batch::SheetGroup& group) const;
    void DrawBoard(cairo_t* cr, const kvistborg::batch::SheetGroup& group, size_t board, const Box& box,
                   double fontMax) const;
    Box Content() const;

    wxString m_name;
    std::vector<kvistborg::batch::BatchItem> m_items;
    kvistborg::batch::BatchPlan m_plan;
    PaperSize m_paper;
    std::vector<Page> m_pages;
};

// The lists a build list's documents hold: the cutting plans, the glass
// sheets, the lumber and the shopping list (always with the summary page).
inline constexpr kvistborg::DocumentPart kBatchDocumentParts[] = {
    kvistborg::DocumentPart::Cuts, kvistborg::DocumentPart::Glass, kvistborg::DocumentPart::Lumber,
    kvistborg::DocumentPart::Shopping};

// Writes the build list's documents in the format of `path`'s extension
// (.pdf, .svg, .csv), as WriteDocument does: whole or not at all. Returns an
// empty string, or a one-line message naming the file and the reason.
// The PDF and the CSV hold what `contents` chooses (the SVG is the plans
// sheet whatever it chooses, as a construction's is); the CSV is written
// in `csv`'s form.
wxString WriteBatchDocument(const wxString& name, const std::vector<kvistborg::batch::BatchItem>& items,
                            const kvistborg::batch::BatchPlan& plan, PaperSize paper, const wxString& path,
                            const kvistborg::DocumentContents& contents = kvistborg::DocumentContents(),
                            const CsvStyle& csv = CsvStyle());
