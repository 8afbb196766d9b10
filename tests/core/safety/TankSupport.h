// The worked all-glass tank of the safety tests: 1200 wide, 500 high and
// 600 deep, 10 mm glass everywhere (front too), filled to 20 mm under the
// top, so 470 mm of water.
#pragma once

#include "core/model/VivData.h"

inline void SetWorkedTank(VivData& viv)
{
    viv.m_type = AQUARIUM;
    viv.m_surface = GLASS;
    viv.m_width = 1200;
    viv.m_height = 500;
    viv.m_depth = 600;
    viv.m_thickness = 10;
    viv.m_front_glass = 10;
    viv.m_fill_below_top = 20;
}
