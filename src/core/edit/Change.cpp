/*
 * Each Field is tied to a label and a pair of get/set functions through a table indexed by the
 * field's number. ValueOf, WriteField and LabelOf look up that table directly, so the entries must
 * sit in the order of the Field enum. Every value travels as a double: numbers are cast, flags
 * become 0 or 1, enums become their number, and the background colour is packed into one integer.
 * The static_asserts keep the first fields numbered like Input so the editor can convert between
 * them by cast. The Change factories build plain value objects of four kinds that the editor
 * dispatches on.
 */
#include "core/edit/Change.h"

#include "core/model/Rack.h"
#include "core/rules/InputFields.h"

#include <cmath>

namespace kvistborg {

namespace {

// The entered numbers are the first fields, in the order of Input: the
// editor turns one into the other by number.
static_assert(static_cast<int>(Field::Thickness) == static_cast<int>(Input::Thickness));
static_assert(static_cast<int>(Field::Width) == static_cast<int>(Input::Width));
static_assert(static_cast<int>(Field::Slant) == static_cast<int>(Input::Slant));
static_assert(static_cast<int>(Field::TrussPrice) == static_cast<int>(Input::TrussPrice));
// With TrussPrice the last Input and the last entered field, any field whose number is below
// kInputCount is an entered number; the editor's IsInput relies on exactly this.
static_assert(static_cast<int>(Field::TrussPrice) + 1 == static_cast<int>(kInputCount));

// Reads and writes one field of a model.
struct Access {
    // Returns any field as a double: a number by cast, a flag as 1 or 0, an enum or choice as its
    // number.
    double (*get)(const VivData&);
    // Takes that double back: a flag becomes true for any non-zero value, and an enum takes the
    // value's integer part.
    void (*set)(VivData&, double);
};

// The value is cast to the member's own declared type, so a member of integer type keeps only the
// whole part (2.7 is stored as 2).
#define KV_NUMBER(member) \
    Access{[](const VivData& v) { return static_cast<double>(v.member); }, \
           [](VivData& v, double x) { v.member = static_cast<decltype(v.member)>(x); }}
#define KV_FLAG(member) \
    Access{[](const VivData& v) { return v.member ? 1.0 : 0.0; }, [](VivData& v, double x) { v.member = x != 0; }}
// Bench fields live on the Rack the model points to, not on VivData itself, so reading and writing
// both go through GetRack().
#define KV_BENCH(member) \
    Access{[](const VivData& v) { return v.GetRack()->member; }, [](VivData& v, double x) { v.GetRack()->member = x; }}

// One row of the table: the label shown to the user and the accessors for the field.
struct FieldEntry {
    Field field;
    string_t label;
    Access access;
};

// Indexed by the field's number, not searched: each row must sit at the position of its Field, and
// the row's own field member is never consulted.
const FieldEntry kEntries[kFieldCount] = {
    {Field::Thickness, T_MTRLTHICKNESS, KV_NUMBER(m_thickness)},
    {Field::BoardPrice, T_MTRLPRICE, KV_NUMBER(m_material_price)},
    {Field::GlassPrice, T_GLASSPRICE, KV_NUMBER(m_glass_price)},
    {Field::ListPrice, T_GLASSLISTPRICE, KV_NUMBER(m_glass_list_price)},
    {Field::Width, T_WIDTH, KV_NUMBER(m_width)},
    {Field::Height, T_HEIGHT, KV_NUMBER(m_height)},
    {Field::Depth, T_DEPTH, KV_NUMBER(m_depth)},
    {Field::UpperBaffle, T_UPPERBAFFLE, KV_NUMBER(m_upper_baffle)},
    {Field::LowerBaffle, T_LOWERBAFFLE, KV_NUMBER(m_lower_baffle)},
    {Field::Slant, T_SLANT, KV_NUMBER(m_slant)},
    {Field::SideBaffles, T_SIDEBAFFLES, KV_NUMBER(m_side_baffle)},
    // As on the page: the thickness box sets the truss width, the width box
    // its height.
    {Field::TrussW, T_TRUSSH, KV_NUMBER(m_trussw)},
    {Field::TrussH, T_TRUSSW, KV_NUMBER(m_trussh)},
    {Field::TrussPrice, T_TRUSS_PRICE, KV_NUMBER(m_trussprice)},
    {Field::Type, T_VIV_TYPE,
     Access{[](const VivData& v) { return static_cast<double>(v.m_type); },
            [](VivData& v, double x) { v.m_type = static_cast<type_t>(static_cast<int>(x)); }}},
    {Field::Surface, T_MATERIAL,
     Access{[](const VivData& v) { return static_cast<double>(v.m_surface); },
            [](VivData& v, double x) { v.m_surface = static_cast<surface_t>(static_cast<int>(x)); }}},
    {Field::Truss, T_WITH_TRUSS, KV_FLAG(m_truss)},
    {Field::TrussOnly, T_TRUSS_ONLY, KV_FLAG(m_trussonly)},
    {Field::Explode, T_EXPLOSIVE, KV_NUMBER(m_explode)},
    {Field::PlanBoardWidth, T_STEP_BOARDWIDTH, KV_NUMBER(m_boardwidth)},
    {Field::PlanBoardHeight, T_STEP_BOARDHEIGHT, KV_NUMBER(m_boardheight)},
    {Field::PlanBlade, T_BLADETHICKNESS, KV_NUMBER(m_blade)},
    {Field::PlanBoardPrice, T_BOARDFULLPRICE, KV_NUMBER(m_boardprice)},
    {Field::PlanEdgeToEdge, T_PLAN_EDGETOEDGE, KV_FLAG(m_edgetoedge)},
    {Field::PlanTurnGrain, T_PLAN_TURNGRAIN, KV_FLAG(m_turngrain)},
    {Field::PlanGlassWidth, T_STEP_GLASSWIDTH, KV_NUMBER(m_glasswidth)},
    {Field::PlanGlassHeight, T_STEP_GLASSHEIGHT, KV_NUMBER(m_glassheight)},
    {Field::BattenLength, T_DOC_BATTEN_LENGTH, KV_NUMBER(m_battenlength)},
    {Field::FrontGlass, T_SAFE_FRONTGLASS, KV_NUMBER(m_front_glass)},
    {Field::HoldsWater, T_SAFE_HOLDSWATER, KV_FLAG(m_holds_water)},
    {Field::WaterDepth, T_SAFE_WATERDEPTH, KV_NUMBER(m_water_depth)},
    {Field::FillBelowTop, T_SAFE_FILL, KV_NUMBER(m_fill_below_top)},
    {Field::SeaWater, T_SAFE_SEAWATER, KV_FLAG(m_sea_water)},
    {Field::SafetyFactor, T_SAFE_FACTOR, KV_NUMBER(m_safety_factor)},
    {Field::BottomOnMat, T_SAFE_MAT, KV_FLAG(m_bottom_on_mat)},
    {Field::OwnDensity, T_SAFE_DENSITY, KV_NUMBER(m_own_density)},
    {Field::OwnModulus, T_SAFE_MODULUS, KV_NUMBER(m_own_modulus)},
    {Field::TopBraced, T_SAFE_TOPBRACED, KV_FLAG(m_top_braced)},
    {Field::SubstrateKg, T_SAFE_SUBSTRATEKG, KV_NUMBER(m_substrate_kg)},
    {Field::SubstrateDepth, T_SAFE_SUBSTRATEDEPTH, KV_NUMBER(m_substrate_depth)},
    {Field::SubstrateDensity, T_SAFE_SUBSTRATEDENSITY, KV_NUMBER(m_substrate_density)},
    {Field::BenchDepth, T_STEP_BENCH_DEPTH, KV_BENCH(m_depth)},
    {Field::BenchHeight, T_STEP_BENCH_HEIGHT, KV_BENCH(m_height)},
    {Field::BenchWidth, T_STEP_BENCH_WIDTH, KV_BENCH(m_width)},
    {Field::BenchTrussW, T_STEP_BENCH_TRUSSW, KV_BENCH(m_trussw)},
    {Field::BenchTrussH, T_STEP_BENCH_TRUSSH, KV_BENCH(m_trussh)},
    {Field::BenchBoardThickness, T_STEP_BENCH_BOARD, KV_BENCH(m_boardthickness)},
    {Field::BenchBoardPrice, T_STEP_BENCH_BOARDPRICE, KV_BENCH(m_boardprice)},
    {Field::BenchTrussPrice, T_STEP_BENCH_TRUSSPRICE, KV_BENCH(m_trussprice)},
    {Field::StrengthClass, T_SAFE_CLASS,
     Access{[](const VivData& v) { return static_cast<double>(v.m_strength_class); },
            [](VivData& v, double x) { v.m_strength_class = static_cast<StrengthClass>(static_cast<int>(x)); }}},
    {Field::ShowResults, T_SHOWRESULTS, KV_FLAG(m_showresults)},
    {Field::Background, T_STEP_BACKGROUND,
     Access{[](const VivData& v) { return PackColour(v.m_backgroundcolour); },
            [](VivData& v, double x) { v.m_backgroundcolour = UnpackColour(x); }}},
};

#undef KV_NUMBER
#undef KV_FLAG
#undef KV_BENCH

// No bounds check: `field` must be one of the enum's values, below kFieldCount.
const FieldEntry& EntryOf(Field field)
{
    return kEntries[static_cast<int>(field)];
}

}  // namespace

double ValueOf(const VivData& model, Field field)
{
    return EntryOf(field).access.get(model);
}

// No clamping or rule is applied here; the editor clamps and checks values before it calls this.
void WriteField(VivData& model, Field field, double value)
{
    EntryOf(field).access.set(model, value);
}

string_t LabelOf(Field field)
{
    return EntryOf(field).label;
}

// Only these two fields count as display settings; a change made solely of them is applied without
// a history step.
bool IsDisplayField(Field field)
{
    return field == Field::ShowResults || field == Field::Background;
}

// Eight bits per channel, red highest: red 18, green 52, blue 86 gives 18*65536 + 52*256 + 86 =
// 1193046; white is 16777215.
double PackColour(const Colour& colour)
{
    return colour.Red() * 65536.0 + colour.Green() * 256.0 + colour.Blue();
}

Colour UnpackColour(double value)
{
    // A NaN or infinite value reads as 0xFFFFFF, which gives 255 in every channel.
    const long packed = std::isfinite(value) ? static_cast<long>(value) : 0xFFFFFF;
    // Each channel is shifted down and masked to its 8 bits, and bits above the 24th are ignored:
    // 1193046 unpacks to 18, 52, 86.
    return Colour(static_cast<int>((packed >> 16) & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                  static_cast<int>(packed & 0xFF));
}

// A single value is a one-element batch, so the editor handles both the same way.
Change Change::Set(Field field, double value)
{
    return Batch({{field, value}});
}

// The order is kept; the editor writes the values in this order and names the step by the first
// one that actually changes.
Change Change::Batch(std::vector<FieldValue> values)
{
    Change change;
    change.m_kind = Kind::Set;
    change.m_values = std::move(values);
    return change;
}

// The construction is copied into a shared pointer to const, so copies of the Change share one
// snapshot that nothing can alter.
Change Change::Open(const VivData& construction, const wxString& name)
{
    Change change;
    change.m_kind = Kind::Open;
    change.m_construction = std::make_shared<const VivData>(construction);
    change.m_name = name;
    return change;
}

// Undo and Redo carry no values; the editor moves through its own history.
Change Change::Undo()
{
    Change change;
    change.m_kind = Kind::Undo;
    return change;
}

Change Change::Redo()
{
    Change change;
    change.m_kind = Kind::Redo;
    return change;
}

}  // namespace kvistborg
