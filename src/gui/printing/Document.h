// The builder's documents as pages: the vivarium in 3D, its measurements
// and costs, the cutting plan of each board, the glass, the lumber list,
// the parts list and the shopping list, each page on white paper with
// margins and a title block (construction name, date, program version,
// page n of m). Drawn with cairo, so the same pages go to a PDF, an SVG or
// a PostScript printout.
#pragma once

#include "core/lists/Csv.h"
#include "core/lists/Lists.h"
#include "core/plan/CuttingPlan.h"
#include "core/reports/DocumentContents.h"
#include "core/reports/SafetySection.h"
#include "gui/printing/SheetDrawing.h"

#include <wx/datetime.h>
#include <wx/image.h>
#include <wx/paper.h>
#include <wx/string.h>

#include <cairo.h>

#include <functional>
#include <optional>
#include <vector>

class VivData;

// A sheet in points (1/72 inch).
struct PaperSize {
    double width;
    double height;
};

// A4 or US Letter (anything else counts as A4), turned for landscape.
PaperSize GetPaperPoints(wxPaperSize paper, bool landscape);

// Millimetres to points.
constexpr double MmToPoints(double mm)
{
    return mm * 72 / 25.4;
}

// Space kept free at every edge of a page.
constexpr double kPageMarginMm = 15;

// What the document is made of.
struct DocumentSource {
    const VivData* model = nullptr;
    ListSettings settings;
    // The cutting plan shown on the Boards page; when there is none, the
    // document makes the best one itself.
    std::optional<CuttingPlan> shownPlan;
    // The glass plan shown there; when there is none, the document plans
    // the glass sheets itself.
    std::optional<CuttingPlan> shownGlassPlan;
    // The saved construction's name; empty: not saved.
    wxString name;
    wxDateTime date = wxDateTime::Now();
    // The vivarium in 3D; an invalid image when it could not be drawn.
    wxImage view;
    // The parts to write (every part unless chosen otherwise).
    kvistborg::DocumentContents contents;
    // The form of a CSV.
    CsvStyle csv;
};

class Document {
public:
    // Lays the pages out for a sheet of `paper`.
    Document(const DocumentSource& source, PaperSize paper);

    int GetPageCount() const { return int(m_pages.size()); }
    // The heading of page `index` (0-based).
    wxString GetPageTitle(int index) const { return m_pages.at(index).title; }
    // Draws page `index` on a white sheet from (0, 0) to the paper size.
    void DrawPage(cairo_t* cr, int index) const;
    // Every board's cutting plan on one sheet of the paper size, for the
    // SVG export; then, when the glass is asked for, every glass sheet.
    void DrawCuttingPlansSheet(cairo_t* cr) const;

    PaperSize GetPaper() const { return m_paper; }
    // The boards of the cutting plan drawn: the plan with fewest boards.
    int GetBoardCount() const { return int(m_plan.size()); }
    // The glass sheets drawn, every thickness's together.
    int GetGlassSheetCount() const { return int(m_glassPlan.size()); }

private:
    struct Box {
        double x, y, w, h;
    };
    struct Page {
        wxString title;
        std::function<void(cairo_t*, const Box&)> draw;
    };

    void AddViewPage();
    void AddMeasurementPage();
    void AddSafetyPages();
    void AddCuttingPlanPages();
    void AddGlassPages();
    void AddLumberPages();
    void AddPartsPages();
    void AddShoppingPages();
    // A table split over as many pages as its rows need.
    struct Column {
        wxString title;
        double share;  // of the content width
        bool right;    // right-aligned (numbers)
    };
    typedef std::vector<wxString> Row;
    void AddTablePages(const wxString& title, const std::vector<Column>& columns, const std::vector<Row>& rows,
                       const std::vector<wxString>& notes);
    // Pages of blocks of given heights, each drawn at its top-left corner.
    struct Block {
        double height;
        std::function<void(cairo_t*, double x, double y, double w)> draw;
    };
    void AddBlockPages(const wxString& title, const std::vector<Block>& blocks);
    // The blocks in pages of at most `room` points (a block taller than a
    // page gets a page of its own).
    static std::vector<std::vector<Block>> SplitIntoPages(const std::vector<Block>& blocks, double room);

    Box Content() const;
    void DrawTitleBlock(cairo_t* cr, int index) const;
    // Board `board` of the plan, glass sheet `sheet` of the glass plan.
    kvistborg::printing::SheetPicture BoardPicture(size_t board) const;
    kvistborg::printing::SheetPicture GlassPicture(size_t sheet) const;
    // The board drawn in `box` with its numbered cuts listed beside or
    // under it.
    void DrawBoardWithCuts(cairo_t* cr, size_t board, const Box& box) const;
    // The glass sheet drawn in `box` with its panes and its cuts listed.
    void DrawGlassSheet(cairo_t* cr, size_t sheet, const Box& box) const;
    // A page per glass sheet, each thickness's sheets in turn.
    void AddGlassSheetPages();
    // True when every panel is glass (an aquarium, or the material Glass):
    // no boards to cut, only glass sheets.
    bool AllGlass() const { return m_boardParts.empty() && !m_glassParts.empty(); }
    // The model's picture, as large as fits `box`, centred in it.
    void DrawPicture(cairo_t* cr, const Box& box) const;

    DocumentSource m_source;
    PaperSize m_paper;
    std::vector<Page> m_pages;
    // The board panels and the boards of the plan that cuts them.
    std::vector<PlanPart> m_boardParts;
    std::vector<PlanBoard> m_plan;
    // False when a part does not fit an empty board.
    bool m_planFits = true;
    // The boards are of a grained wood.
    bool m_grain = false;
    // The glass panes, the sheets they are cut from and the plan that cuts
    // them (made when the glass is asked for).
    std::vector<PlanPart> m_glassParts;
    PlanSettings m_glassSheet{};
    std::vector<PlanBoard> m_glassPlan;
    bool m_glassFits = true;
    std::vector<PartRow> m_parts;
    kvistborg::SafetySection m_safety;
    // The 3D picture cut to the model and a small margin.
    wxImage m_model;
};
