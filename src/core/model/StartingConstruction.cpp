/*
 * Fills a model with the construction a new document starts from: a plain OSB vivarium with no
 * frame and no prices, then a bench under it.
 */
#include "core/model/StartingConstruction.h"

#include "core/model/VivData.h"

void SetStartingVivarium(VivData* viv)
{
    viv->m_width = 796;
    viv->m_height = 480;
    viv->m_depth = 560;
    viv->m_upper_baffle = 100;
    viv->m_lower_baffle = 100;
    viv->m_slant = 0;
    viv->m_side_baffle = 100;
    viv->m_thickness = 11;
    viv->m_type = NORMAL;
    viv->m_surface = OSB;
    viv->m_truss = false;
    viv->m_trussw = 45;
    viv->m_trussh = 45;
    viv->m_material_price = 0;
    viv->m_glass_price = 0;
    viv->m_glass_list_price = 0;
    viv->m_trussprice = 0;
}

void SetStartingConstruction(VivData* viv)
{
    SetStartingVivarium(viv);
    Rack* rack = viv->GetRack();
    // The bench copies the vivarium's width and depth, so SetStartingVivarium must run before
    // these lines.
    rack->m_width = viv->m_width;
    rack->m_depth = viv->m_depth;
    rack->m_height = 600;
    rack->m_trussw = 45;
    rack->m_trussh = 45;
    rack->m_boardthickness = 0;
    rack->m_boardprice = 0;
    rack->m_trussprice = 0;
}
