// The builder's lists, computed from the model: every part to make (parts
// list), the battens the trusses are cut from (lumber list) and what to buy
// with its price (shopping list). No window code; each list is built anew
// from the model whenever it is asked for.
#pragma once

#include "core/lists/LinearPacking.h"
#include "core/plan/CuttingPlan.h"
#include "core/plan/PartShape.h"

#include <wx/string.h>

#include <string>
#include <vector>

class VivData;

// What the lists need beyond the model: the board stock of the cutting plan
// and the batten stock of the lumber list.
struct ListSettings {
    int boardWidth = 1200;      // mm
    int boardHeight = 2400;     // mm
    int blade = 3;              // saw blade (kerf), mm, for boards and battens
    bool edgeToEdge = true;     // boards cut by straight through-cuts only
    double boardPrice = 0;      // one whole board; 0: board area x the model's price per m²
    double battenLength = 2400; // stock length of one batten, mm
};

enum PartRowKind { PART_BOARD, PART_GLASS, PART_TRUSS, PART_BENCH_PIECE, PART_BENCH_BOARD };

// One row of the parts list: `count` equal parts. Panels have width and
// height, trusses and bench pieces a length (the other fields 0).
struct PartRow {
    std::string key;   // fixed English key, e.g. "bottom", "frame_lengthwise"
    wxString name;     // in the interface language
    PartRowKind kind;
    int count;
    double width;      // mm
    double height;     // mm
    double length;     // mm
    double thickness;  // mm (for trusses and bench pieces: the section's height)
    double section;    // trusses and bench pieces: the section's width, mm
    std::string materialKey;
    wxString material;
    // count x width x height, m²; 0 for pieces measured by length.
    double Area() const { return count * width * height / 1e6; }
    // Panels that are not rectangles: the true outline inside width x
    // height (x along the width); empty for a rectangle.
    std::vector<PartPoint> outline = {};
    // How far the panel leans from upright when built, degrees.
    double lean = 0;
    // Its ends bevelled through the thickness.
    EndBevel bevel = {};
    // A frame batten: how its ends are cut where it meets others.
    kvistborg::plan::BattenCut ends = {};
};

// The board stock and batten length kept with the model (the Boards page's
// settings).
ListSettings GetListSettings(const VivData& viv);

// Every board panel and glass pane, every truss of the frame and every
// piece of the bench. Rows without size (a baffle of height 0, a strut of
// length 0 or less) are left out.
std::vector<PartRow> GetPartsList(const VivData* viv);

// The vivarium's own parts as the calculations give them, sizeless ones
// included: every board panel and glass pane, then every truss of the
// frame (no bench).
std::vector<PartRow> GetVivariumParts(const VivData* viv);

// The glass rows of the parts list: front panes, and with glass boards
// every panel.
std::vector<PartRow> GetGlassList(const VivData* viv);

// Pieces of one cross-section and price, cut from battens.
struct BattenPiece {
    std::string key;
    wxString name;
    double length;  // mm
    kvistborg::plan::BattenCut ends = {};
};
struct Batten {
    std::vector<BattenPiece> pieces;  // longest first
    double offcut;                    // mm
};
struct LumberGroup {
    double section;        // truss width, mm
    double thickness;      // truss thickness, mm
    double pricePerMetre;
    double stock;          // batten length, mm
    std::vector<Batten> battens;
    std::vector<BattenPiece> unfit;  // longer than a batten
    bool optimal;
    double Price() const { return battens.size() * stock / 1000 * pricePerMetre; }
};

// `pieces` packed onto battens of `stock` mm (see PackLengths), and the
// battens that packing cuts, each with its pieces and offcut.
LinearPacking PackPieces(const std::vector<BattenPiece>& pieces, double stock, double blade);
std::vector<Batten> CutBattens(const std::vector<BattenPiece>& pieces, const LinearPacking& packing, double stock,
                               double blade);

// The frame's trusses and the bench's legs and struts, grouped by cross
// section and price per metre and packed onto as few battens as possible.
std::vector<LumberGroup> GetLumberList(const VivData* viv, const ListSettings& settings);

// One line of the shopping list.
struct ShoppingRow {
    std::string key;    // "boards", "glass", "glass_rail", "battens", "bench_board"
    wxString name;      // in the interface language
    double quantity;    // boards or battens: a count; glass and bench board: m²; rail: m
    wxString unit;      // "", "m²" or "m"
    double unitPrice;
    double Price() const { return quantity * unitPrice; }
    // Battens: the cross-section, for the name.
    double section = 0;
    double thickness = 0;
};

struct ShoppingList {
    std::vector<ShoppingRow> rows;
    // False when a part does not fit an empty board: the boards row then
    // counts none.
    bool boardsFit = true;
    double Total() const;
    // The costs the pages show (area of the boards used, frame and bench),
    // which price what is used rather than what is bought.
    double costByArea = 0;
};

ShoppingList GetShoppingList(const VivData* viv, const ListSettings& settings);

// Whole boards for the board panels: the fewest of the cutting plans; -1
// when a part does not fit an empty board, 0 with glass boards.
int GetWholeBoardCount(const VivData* viv, const ListSettings& settings);
// The price of one whole board by the settings and the model.
double GetWholeBoardPrice(const VivData* viv, const ListSettings& settings);
// Length of the glass rail, mm (the list of the cost line).
double GetGlassRailLength(const VivData* viv);
// The material of the boards, fixed key and name.
std::string MaterialKey(const VivData* viv);
wxString MaterialName(const VivData* viv);
