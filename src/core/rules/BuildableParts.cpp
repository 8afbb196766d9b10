#include "core/rules/BuildableParts.h"

#include "core/lists/Lists.h"
#include "core/model/VivData.h"
#include "core/safety/Safety.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kvistborg {

namespace {

// Baffles come and go with their numbers: one of height 0 is no baffle.
// (A frame piece of length 0 is none either; one shorter is a fault.)
bool IsBaffle(const PartRow& row)
{
    return row.kind != PART_TRUSS && std::strstr(row.key.c_str(), "baffle") != nullptr;
}

// A length as the text shows it: hundredths at most, never rounded up to
// a size it does not have.
wxString Shown(double value)
{
    return FormatTrimmed(std::floor(value * 100 + 1e-9) / 100, 2);
}

// The aquarium's water level over its underside, mm.
double WaterLevel(const VivData& viv)
{
    return viv.m_height - viv.m_fill_below_top;
}

// The front has no opening when the baffles take its whole height.
bool BafflesTakeFront(const PartRow& row, const VivData& viv)
{
    return row.key == "front" && row.height <= 0 && viv.m_type != AQUARIUM &&
           viv.m_upper_baffle + viv.m_lower_baffle > 0;
}

}  // namespace

PartCheck UnbuildablePart(const VivData& viv)
{
    PartCheck check;
    for (const PartRow& row : GetVivariumParts(&viv)) {
        if (row.count <= 0)
            continue;
        const bool piece = row.kind == PART_TRUSS;
        if (piece ? !(row.length < 0) : (row.width > 0 && row.height > 0) || IsBaffle(row))
            continue;
        check.fault = BafflesTakeFront(row, viv) ? PartFault::NoOpening : PartFault::NoSize;
        check.part = row.name;
        check.piece = piece;
        check.width = piece ? row.length : row.width;
        check.height = piece ? 0 : row.height;
        return check;
    }
    if (viv.m_type == AQUARIUM && !(safety::WaterDepth(viv) > 0)) {
        check.fault = PartFault::WaterInBottom;
        check.part = Translate::String(T_SAFE_WATERLEVEL);
        check.width = WaterLevel(viv);
        check.height = viv.m_thickness;
    }
    return check;
}

wxString PartFaultText(const PartCheck& check)
{
    switch (check.fault) {
    case PartFault::None: break;
    case PartFault::NoSize:
    case PartFault::NoOpening: {
        const wxString size =
            check.piece ? Shown(check.width) : Shown(check.width) + wxString::FromUTF8(" \u00d7 ") + Shown(check.height);
        return wxString::Format(Translate::String(check.fault == PartFault::NoSize ? T_SAFE_R_PART : T_SAFE_R_BAFFLES),
                                check.part, size);
    }
    case PartFault::WaterInBottom:
        return wxString::Format(Translate::String(T_SAFE_R_FILLBOTTOM), check.part, Shown(check.width),
                                Shown(check.height));
    }
    return wxString();
}

bool HoldBuildableParts(VivData& viv)
{
    bool changed = false;
    PartCheck check = UnbuildablePart(viv);
    if (check.fault == PartFault::WaterInBottom) {
        // The most below the top that still keeps 1 mm of water.
        viv.m_fill_below_top = std::max(std::ceil(viv.m_height - viv.m_thickness) - 1, 0.0);
        changed = true;
        check = UnbuildablePart(viv);
    }
    const double least = viv.m_thickness + (viv.m_truss ? viv.m_trussh : 0);
    while (check.fault == PartFault::NoOpening) {
        const double upper = std::max(viv.m_upper_baffle - 1, std::min(least, viv.m_upper_baffle));
        const double lower = std::max(viv.m_lower_baffle - 1, std::min(least, viv.m_lower_baffle));
        if (upper == viv.m_upper_baffle && lower == viv.m_lower_baffle)
            break;
        viv.m_upper_baffle = upper;
        viv.m_lower_baffle = lower;
        changed = true;
        check = UnbuildablePart(viv);
    }
    return changed;
}

}  // namespace kvistborg
