// The numbers the user enters on the construction page: what each one is
// called, the range and step its input box allows, its starting value and
// its unit. The one table that the page, the loader and the tests read.
#pragma once

#include "core/text/Translate.h"

#include <array>
#include <cstddef>

class VivData;

namespace kvistborg {

// The entered numbers, in the order the page shows them.
enum class Input : int {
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
};
constexpr std::size_t kInputCount = 14;

enum class Unit { Millimetre, PricePerSquareMetre, PricePerMetre };

struct InputField {
    Input input;
    string_t label;
    double min;
    double max;
    double step;
    int decimals;  // digits after the separator the box takes and shows
    double start;
    Unit unit;
};

// The field of `input`.
const InputField& FieldOf(Input input);
// Every field, in the order of Input.
const std::array<InputField, kInputCount>& InputFields();

// The entered numbers of a vivarium, indexed by Input.
class InputValues {
public:
    double& operator[](Input input) { return m_values[static_cast<std::size_t>(input)]; }
    double operator[](Input input) const { return m_values[static_cast<std::size_t>(input)]; }
    bool operator==(const InputValues& other) const { return m_values == other.m_values; }
    bool operator!=(const InputValues& other) const { return !(*this == other); }

private:
    std::array<double, kInputCount> m_values{};
};

// The starting value of every field.
InputValues StartingInputs();
// The model's entered numbers.
InputValues ReadInputs(const VivData& model);
// Writes every entered number into the model; the slant is also kept as the
// slant to come back to when a slanting front is chosen again.
void WriteInputs(const InputValues& values, VivData& model);
// A fresh vivarium: every entered number at its start, the rectangular type,
// OSB boards, no frame.
void SetStartingValues(VivData& model);

// `value` held within the range of `input`; a value that is not a finite
// number becomes the field's starting value.
double ClampToField(Input input, double value);
// Holds every entered number of the model within its field's range (see
// ClampToField); true when any changed.
bool ClampModelToFields(VivData& model);

}  // namespace kvistborg
