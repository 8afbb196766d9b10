// A change to the construction: the values to set, or a whole construction
// to take (Open, New). Windows build changes and hand them to the editor
// (Editor.h), which is the only code that writes the shown construction.
#pragma once

#include "core/model/VivData.h"
#include "core/text/Translate.h"

#include <memory>
#include <vector>

namespace kvistborg {

// Every value of a construction a change can set. The first fourteen are
// the entered numbers, in the order of Input (InputFields.h).
enum class Field : int {
    Thickness,
    BoardPrice,
    GlassPrice,
    ListPrice,
    Width,
    Height,
    Depth,
    UpperBaffle,
    LowerBaffle,
    Slant,
    SideBaffles,
    TrussW,
    TrussH,
    TrussPrice,
    // Choices; a type or material is its enum's number, a flag 0 or 1.
    Type,
    Surface,
    Truss,
    TrussOnly,
    Explode,
    // The cutting plans' settings.
    PlanBoardWidth,
    PlanBoardHeight,
    PlanBlade,
    PlanBoardPrice,
    PlanEdgeToEdge,
    PlanTurnGrain,
    PlanGlassWidth,
    PlanGlassHeight,
    BattenLength,
    // The safety inputs.
    FrontGlass,
    HoldsWater,
    WaterDepth,
    FillBelowTop,
    SeaWater,
    SafetyFactor,
    BottomOnMat,
    OwnDensity,
    OwnModulus,
    TopBraced,
    SubstrateKg,
    SubstrateDepth,
    SubstrateDensity,
    // The bench.
    BenchDepth,
    BenchHeight,
    BenchWidth,
    BenchTrussW,
    BenchTrussH,
    BenchBoardThickness,
    BenchBoardPrice,
    BenchTrussPrice,
    // The strength class of the bench's timber, StrengthClass's number.
    StrengthClass,
    // Display settings: they change the model but are no step of the
    // history and leave the construction unchanged.
    ShowResults,
    Background,  // red * 65536 + green * 256 + blue
};
constexpr int kFieldCount = static_cast<int>(Field::Background) + 1;

// The value of `field` in `model`.
double ValueOf(const VivData& model, Field field);
// Writes `value` into `field` of `model` as it is (no rule applied).
void WriteField(VivData& model, Field field, double value);
// The label the user knows `field` by.
string_t LabelOf(Field field);
// True for the display settings.
bool IsDisplayField(Field field);
// A colour as the value of Field::Background, and back.
double PackColour(const Colour& colour);
Colour UnpackColour(double value);

struct FieldValue {
    Field field;
    double value;
};

class Change {
public:
    // Sets one value.
    static Change Set(Field field, double value);
    // Sets several values as one step (the first names it).
    static Change Batch(std::vector<FieldValue> values);
    // Takes `construction` as a whole: a construction opened under `name`,
    // or a new one (an empty name). The history starts anew.
    static Change Open(const VivData& construction, const wxString& name);
    // Moves through the history.
    static Change Undo();
    static Change Redo();

    enum class Kind { Set, Open, Undo, Redo };
    Kind GetKind() const { return m_kind; }
    const std::vector<FieldValue>& Values() const { return m_values; }
    // The construction of an Open change.
    const VivData* Construction() const { return m_construction.get(); }
    const wxString& Name() const { return m_name; }

private:
    Kind m_kind = Kind::Set;
    std::vector<FieldValue> m_values;
    std::shared_ptr<const VivData> m_construction;
    wxString m_name;
};

}  // namespace kvistborg
