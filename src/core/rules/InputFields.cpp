/*
 * Keeps one table of the fourteen entered numbers and a matching table of VivData members, so
 * starting, reading, writing and clamping a model all run over the same list. Both tables are
 * indexed by the value of Input, so their rows must follow the enum's order. SetStartingValues
 * writes the starting numbers and then sets the choices the table does not hold.
 * ClampModelToFields also repairs an out-of-range type or surface.
 */
#include "core/rules/InputFields.h"

#include "core/model/VivData.h"

#include <algorithm>
#include <cmath>

namespace kvistborg {

namespace {

// Each row holds, in order: input, label, min, max, step, decimals, start and unit. For example,
// the width runs from 100 to 5000 mm in steps of 1 and starts at 796. FieldOf indexes this array
// by enum value rather than searching it, so the row order must match Input.
const std::array<InputField, kInputCount> kFields = {{
    {Input::Thickness, T_MTRLTHICKNESS, 0, 25, 1, 0, 11, Unit::Millimetre},
    {Input::BoardPrice, T_MTRLPRICE, 0, 10000, 1, 0, 0, Unit::PricePerSquareMetre},
    {Input::GlassPrice, T_GLASSPRICE, 0, 10000, 1, 0, 0, Unit::PricePerSquareMetre},
    {Input::ListPrice, T_GLASSLISTPRICE, 0, 10000, 1, 0, 0, Unit::PricePerMetre},
    {Input::Width, T_WIDTH, 100, 5000, 1, 0, 796, Unit::Millimetre},
    {Input::Height, T_HEIGHT, 100, 5000, 1, 0, 480, Unit::Millimetre},
    {Input::Depth, T_DEPTH, 100, 5000, 1, 0, 560, Unit::Millimetre},
    {Input::UpperBaffle, T_UPPERBAFFLE, 0, 5000, 1, 0, 100, Unit::Millimetre},
    {Input::LowerBaffle, T_LOWERBAFFLE, 0, 5000, 1, 0, 100, Unit::Millimetre},
    {Input::Slant, T_SLANT, 0, 5000, 1, 0, 0, Unit::Millimetre},
    {Input::SideBaffles, T_SIDEBAFFLES, 0, 5000, 1, 0, 100, Unit::Millimetre},
    // The thickness box sets the model's truss width and the width box its
    // truss height: the labels name the sizes as the user sees the frame.
    {Input::TrussW, T_TRUSSH, 1, 125, 1, 0, 45, Unit::Millimetre},
    {Input::TrussH, T_TRUSSW, 1, 125, 1, 0, 45, Unit::Millimetre},
    {Input::TrussPrice, T_TRUSS_PRICE, 0, 100, 1, 0, 0, Unit::PricePerMetre},
}};

// The model's field of each input, in the order of Input.
double VivData::* const kMembers[kInputCount] = {
    &VivData::m_thickness,    &VivData::m_material_price, &VivData::m_glass_price,
    &VivData::m_glass_list_price, &VivData::m_width,      &VivData::m_height,
    &VivData::m_depth,        &VivData::m_upper_baffle,   &VivData::m_lower_baffle,
    &VivData::m_slant,        &VivData::m_side_baffle,    &VivData::m_trussw,
    &VivData::m_trussh,       &VivData::m_trussprice,
};

}  // namespace

const InputField& FieldOf(Input input)
{
    // Assumes a valid enum value; no bounds check is made.
    return kFields[static_cast<std::size_t>(input)];
}

const std::array<InputField, kInputCount>& InputFields()
{
    return kFields;
}

InputValues StartingInputs()
{
    InputValues values;
    for (const InputField& field : kFields)
        values[field.input] = field.start;
    return values;
}

InputValues ReadInputs(const VivData& model)
{
    InputValues values;
    for (const InputField& field : kFields)
        values[field.input] = model.*kMembers[static_cast<std::size_t>(field.input)];
    return values;
}

void WriteInputs(const InputValues& values, VivData& model)
{
    for (const InputField& field : kFields)
        model.*kMembers[static_cast<std::size_t>(field.input)] = values[field.input];
    model.m_old_slant = values[Input::Slant];
}

void SetStartingValues(VivData& model)
{
    WriteInputs(StartingInputs(), model);
    // The type, surface and frame flags are not in the table, so they are set here after the
    // numbers.
    model.m_type = NORMAL;
    model.m_surface = OSB;
    model.m_truss = false;
    model.m_trussonly = false;
    model.m_explode = 0;
}

double ClampToField(Input input, double value)
{
    const InputField& field = FieldOf(input);
    // NaN and infinities return the start, because std::clamp would pass NaN through unchanged.
    if (!std::isfinite(value))
        return field.start;
    // For example, a width of 50 becomes 100, and 6000 becomes 5000.
    return std::clamp(value, field.min, field.max);
}

bool ClampModelToFields(VivData& model)
{
    bool changed = false;
    auto hold = [&changed](double& value, double held) {
        // NaN compares unequal to everything, itself included.
        if (!(value == held)) {
            value = held;
            changed = true;
        }
    };
    for (const InputField& field : kFields) {
        double& value = model.*kMembers[static_cast<std::size_t>(field.input)];
        hold(value, ClampToField(field.input, value));
    }
    // The remembered slant is not in the table, but it is held to the Slant field's range as well.
    hold(model.m_old_slant, ClampToField(Input::Slant, model.m_old_slant));
    // A value outside NORMAL..AQUARIUM, compared by enum order, falls back to NORMAL; the surface
    // is held to OSB..MYOWN the same way.
    if (model.m_type < NORMAL || model.m_type > AQUARIUM) {
        model.m_type = NORMAL;
        changed = true;
    }
    if (model.m_surface < OSB || model.m_surface > MYOWN) {
        model.m_surface = OSB;
        changed = true;
    }
    return changed;
}

}  // namespace kvistborg
