// The worked all-glass tank of the safety tests: 1200 wide, 500 high and
// 600 deep, 10 mm glass everywhere (front too), filled to 20 mm under the
// top, so 470 mm of water. Its top edge is braced, so its walls are held
// on four edges (the builders' table).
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
    viv.m_top_braced = true;
}

// A rimless tank 2000 long, 300 high and 800 deep of 4 mm glass, filled to
// 20 mm under its open top: 276 mm of water.
inline void SetRimlessTank(VivData& viv)
{
    SetWorkedTank(viv);
    viv.m_width = 2000;
    viv.m_height = 300;
    viv.m_depth = 800;
    viv.m_thickness = 4;
    viv.m_front_glass = 4;
    viv.m_top_braced = false;
}
