#include "core/rules/LoadedValues.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/rules/InputFields.h"
#include "core/safety/Safety.h"

#include <algorithm>
#include <cmath>

namespace kvistborg {

bool HoldLoadedValues(VivData& model)
{
    bool changed = ClampModelToFields(model);
    auto hold = [&changed](double& value, double held) {
        // NaN compares unequal to everything, itself included.
        if (!(value == held)) {
            value = held;
            changed = true;
        }
    };

    // The bench: its starting values, the footprint taken from the
    // vivarium (already held above).
    Rack& rack = *model.GetRack();
    const struct {
        double Rack::*member;
        double start;
    } bench[] = {{&Rack::m_height, 600},        {&Rack::m_depth, model.m_depth},   {&Rack::m_width, model.m_width},
                 {&Rack::m_trussw, 45},         {&Rack::m_trussh, 45},             {&Rack::m_boardthickness, 0},
                 {&Rack::m_boardprice, 0},      {&Rack::m_trussprice, 0}};
    for (const auto& b : bench) {
        double& value = rack.*b.member;
        hold(value, std::isfinite(value) ? std::clamp(value, 0.0, kBenchInputMax) : b.start);
    }

    // The safety inputs: a value their boxes would refuse becomes the
    // starting one. The water depth and fill level depend on the height;
    // only numbers that are not finite or below zero are theirs to hold.
    const VivData fresh;
    const struct {
        double VivData::*member;
        safety::SafetyInput input;
    } checked[] = {{&VivData::m_front_glass, safety::SafetyInput::FrontGlass},
                   {&VivData::m_safety_factor, safety::SafetyInput::SafetyFactor},
                   {&VivData::m_own_density, safety::SafetyInput::OwnDensity},
                   {&VivData::m_own_modulus, safety::SafetyInput::OwnModulus},
                   {&VivData::m_substrate_kg, safety::SafetyInput::SubstrateKg},
                   {&VivData::m_substrate_density, safety::SafetyInput::SubstrateDensity}};
    for (const auto& c : checked) {
        double& value = model.*c.member;
        if (!std::isfinite(value) || !safety::RefuseSafetyInput(model, c.input, value).empty())
            hold(value, fresh.*c.member);
    }
    for (double VivData::*member :
         {&VivData::m_water_depth, &VivData::m_fill_below_top, &VivData::m_substrate_depth}) {
        double& value = model.*member;
        if (!std::isfinite(value) || value < 0)
            hold(value, fresh.*member);
    }
    if (!std::isfinite(model.m_explode) || model.m_explode < 0)
        hold(model.m_explode, 0);
    return changed;
}

}  // namespace kvistborg
