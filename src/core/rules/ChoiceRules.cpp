#include "core/rules/ChoiceRules.h"

#include "core/model/VivData.h"

namespace kvistborg {

bool ApplyChoiceRules(const VivData& before, VivData& after)
{
    const VivData asked = after;
    if (after.m_type != SLANT)
        after.m_slant = 0;
    else if (before.m_type != SLANT && after.m_slant == before.m_slant)
        // Chosen again without a slant of its own: the last one entered.
        after.m_slant = after.m_old_slant;
    if (after.m_type == AQUARIUM)
        after.m_surface = GLASS;
    if (after.m_surface == GLASS) {
        after.m_truss = false;
        after.m_explode = 0;
    }
    if (after.m_type == SLANT)
        after.m_truss = false;
    if (!after.m_truss)
        after.m_trussonly = false;
    return after != asked;
}

}  // namespace kvistborg
