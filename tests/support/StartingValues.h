// The input panel's starting values, for tests and benchmarks that work on a
// model without a construction page: W 796, H 480, D 560, U 100, L 100, S 0,
// B 100, T 11, NORMAL, no frame, OSB, trusses 45 x 45, all prices 0.
#pragma once

#include "core/model/VivData.h"

inline void SetStartingValues(VivData& viv)
{
    viv.m_width = 796;
    viv.m_height = 480;
    viv.m_depth = 560;
    viv.m_upper_baffle = 100;
    viv.m_lower_baffle = 100;
    viv.m_slant = 0;
    viv.m_side_baffle = 100;
    viv.m_thickness = 11;
    viv.m_type = NORMAL;
    viv.m_truss = false;
    viv.m_surface = OSB;
    viv.m_trussw = 45;
    viv.m_trussh = 45;
    viv.m_material_price = 0;
    viv.m_glass_price = 0;
    viv.m_glass_list_price = 0;
    viv.m_trussprice = 0;
}
