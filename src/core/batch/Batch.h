// Many constructions planned together: every board panel of every copy in
// one cutting plan per board material and thickness, every glass pane in one
// plan per glass thickness, the battens of all frames and benches on one
// lumber list, and one shopping list. A batch never asks for more boards,
// sheets or battens than its constructions planned one by one: where the
// joint plan is worse, the plans one by one are used, side by side.
// Pure computation: it may run on a worker thread.
#pragma once

#include "core/lists/Csv.h"
#include "core/lists/Lists.h"
#include "core/model/VivData.h"
#include "core/packing/BinSearch.h"
#include "core/plan/CuttingPlan.h"
#include "core/reports/DocumentContents.h"

#include <wx/string.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace kvistborg::batch {

// One construction of the batch, `count` copies of it.
struct BatchItem {
    wxString name;
    VivData model;
    int count = 1;
};

enum class SheetKind { Board, Glass };

// One cutting plan of the batch: the parts cut from one kind of sheet.
struct SheetGroup {
    SheetKind kind = SheetKind::Board;
    std::string materialKey;  // "osb", ..., "glass"
    wxString material;        // in the interface language
    double thickness = 0;     // mm
    PlanSettings sheet{};
    double sheetPrice = 0;  // one whole board (glass: 0, it is bought by area)
    std::vector<PlanPart> parts;
    // Per part: "Gecko 2/6 · Left side".
    std::vector<wxString> labels;
    CuttingPlan plan{};
    bool fits = true;       // every part fits an empty sheet
    bool complete = true;   // the joint search ran to its end
    int oneByOne = 0;       // sheets when every copy is planned alone
    bool usedOneByOne = false;  // the joint plan was worse: the plans one by one are shown
    int Sheets() const { return static_cast<int>(plan.boards.size()); }
    // "OSB 12 mm, 1200 x 2400"
    wxString Title() const;
};

struct BatchPlan {
    std::vector<SheetGroup> groups;
    // Battens, each piece named by its construction and part.
    std::vector<LumberGroup> lumber;
    int battensOneByOne = 0;
    ShoppingList shopping;
    bool cancelled = false;
    int Boards(SheetKind kind) const;
    int BoardsOneByOne(SheetKind kind) const;
    int Battens() const;
};

// "Gecko 2/6" for copy 2 of 6; the name alone for a single copy.
wxString CopyLabel(const wxString& name, int copy, int count);

// Told of the planning's progress, on the thread that plans.
class BatchProgress {
public:
    virtual ~BatchProgress() = default;
    // `done` of `total` steps finished; `boards`: the fewest sheets found
    // so far for the plan being searched (0 before the first).
    virtual void Planned(int done, int total, int boards) = 0;
};

struct BatchControl {
    // Time for the search of each joint plan.
    std::chrono::milliseconds perPlan{2000};
    // Set from any thread to stop: the plans found so far are kept.
    const std::atomic<bool>* cancel = nullptr;
    BatchProgress* progress = nullptr;
};

BatchPlan PlanBatch(const std::vector<BatchItem>& items, const BatchControl& control = {});

// "3 boards fewer than planned one by one", or that the batch needs as
// many; in the interface language.
wxString SavingLine(const BatchPlan& plan);

// The CSV of the batch: every list of each construction (counts of parts
// and glass multiplied by its copies), then the batch's cutting plans
// (list "plan": one row per part, its board in `item`), its lumber and its
// shopping list; each row with a `construction` column at the end, empty
// for the batch as a whole.
struct BatchCsvRow {
    CsvRow row;
    std::string construction;
};
std::vector<BatchCsvRow> GetBatchCsvRows(const std::vector<BatchItem>& items, const BatchPlan& plan);
std::string FormatBatchCsv(const std::vector<BatchCsvRow>& rows);
// The same in `style`: its separator, also before the construction, and its
// decimal sign.
std::string FormatBatchCsv(const std::vector<BatchCsvRow>& rows, const CsvStyle& style);
// The rows of the lists `contents` holds, as the lists' CSV chooses them; the
// batch's own plan rows go with the cutting plans (boards) or the glass
// (glass sheets).
std::vector<BatchCsvRow> FilterBatchCsvRows(const std::vector<BatchCsvRow>& rows, const DocumentContents& contents);

}  // namespace kvistborg::batch
