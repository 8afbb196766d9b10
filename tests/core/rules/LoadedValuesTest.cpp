// Numbers read from a file are held within what the boxes allow before
// anything computes with them.
#include "core/rules/LoadedValues.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/rules/InputFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Positive infinity; a case below negates it so the height gets an infinite value below every
// range.
const double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

// One damaged field per case: damage writes a bad value into a model with starting values, read
// fetches that field back, and held is the value it must have afterwards.
struct HeldCase {
    const char* name;
    std::function<void(VivData&)> damage;
    std::function<double(VivData&)> read;
    double held;
};

class HoldLoadedValuesTest : public testing::TestWithParam<HeldCase> {};

// HoldLoadedValues is used here as returning true only when it changed something, which lets the
// test check both the repair and that a second pass finds nothing left to change.
TEST_P(HoldLoadedValuesTest, HoldsTheNumberWithinItsBox)
{
    const HeldCase& c = GetParam();
    VivData model;
    kvistborg::SetStartingValues(model);
    // Without this guard, a starting value already out of its box would make the later true prove
    // nothing about the damaged field.
    ASSERT_FALSE(kvistborg::HoldLoadedValues(model)) << "the starting construction is held already";
    c.damage(model);
    EXPECT_TRUE(kvistborg::HoldLoadedValues(model));
    EXPECT_DOUBLE_EQ(c.read(model), c.held);
    EXPECT_FALSE(kvistborg::HoldLoadedValues(model)) << "held once is held";
}

// A default-constructed model, not one given starting values: the safety factor, front glass and
// water depth cases expect a bad value to fall back to this model's field.
const VivData kFresh;

// The cases separate finite from non-finite input: 1e308 width and 0 height go to the box's max
// and min, while -inf height and NaN depth go to its start. Each case name becomes the test name,
// so names must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, HoldLoadedValuesTest,
    testing::Values(
        HeldCase{"HugeWidthToTheLargest", [](VivData& m) { m.m_width = 1e308; },
                 [](VivData& m) { return m.m_width; }, kvistborg::FieldOf(kvistborg::Input::Width).max},
        HeldCase{"InfiniteHeightToTheStart", [](VivData& m) { m.m_height = -kInf; },
                 [](VivData& m) { return m.m_height; }, kvistborg::FieldOf(kvistborg::Input::Height).start},
        HeldCase{"NanDepthToTheStart", [](VivData& m) { m.m_depth = kNan; },
                 [](VivData& m) { return m.m_depth; }, kvistborg::FieldOf(kvistborg::Input::Depth).start},
        HeldCase{"MissingHeightToTheSmallest", [](VivData& m) { m.m_height = 0; },
                 [](VivData& m) { return m.m_height; }, kvistborg::FieldOf(kvistborg::Input::Height).min},
        HeldCase{"NegativeThickness", [](VivData& m) { m.m_thickness = -12; },
                 [](VivData& m) { return m.m_thickness; }, kvistborg::FieldOf(kvistborg::Input::Thickness).min},
        HeldCase{"UnknownType", [](VivData& m) { m.m_type = static_cast<type_t>(77); },
                 [](VivData& m) { return double(m.m_type); }, double(NORMAL)},
        HeldCase{"BenchWideAsTheWorld", [](VivData& m) { m.GetRack()->m_width = 2.1e9; },
                 [](VivData& m) { return m.GetRack()->m_width; }, kvistborg::kBenchInputMax},
        HeldCase{"BenchHeightNotANumber", [](VivData& m) { m.GetRack()->m_height = kNan; },
                 [](VivData& m) { return m.GetRack()->m_height; }, 600},
        HeldCase{"BenchNegativePrice", [](VivData& m) { m.GetRack()->m_boardprice = -5; },
                 [](VivData& m) { return m.GetRack()->m_boardprice; }, 0},
        HeldCase{"SafetyFactorOutsideItsRange", [](VivData& m) { m.m_safety_factor = 100; },
                 [](VivData& m) { return m.m_safety_factor; }, kFresh.m_safety_factor},
        HeldCase{"FrontGlassNotANumber", [](VivData& m) { m.m_front_glass = kNan; },
                 [](VivData& m) { return m.m_front_glass; }, kFresh.m_front_glass},
        HeldCase{"WaterDepthInfinite", [](VivData& m) { m.m_water_depth = kInf; },
                 [](VivData& m) { return m.m_water_depth; }, kFresh.m_water_depth}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
