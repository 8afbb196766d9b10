/*
 * Fills a VivData with the starting construction: the vivarium's input values first, then a bench
 * that copies the vivarium's width and depth.
 */
#include "core/rules/StartingConstruction.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/rules/InputFields.h"

void SetStartingVivarium(VivData* viv)
{
    // The numbers are the input table's starting values.
    kvistborg::SetStartingValues(*viv);
}

void SetStartingConstruction(VivData* viv)
{
    // The bench must come second, because it reads the width and depth just set.
    SetStartingVivarium(viv);
    SetStartingBench(viv);
}

void SetStartingBench(VivData* viv)
{
    Rack* rack = viv->GetRack();
    rack->m_width = viv->m_width;
    rack->m_depth = viv->m_depth;
    rack->m_height = 600;
    rack->m_trussw = 45;
    rack->m_trussh = 45;
    rack->m_boardthickness = 0;
    rack->m_boardprice = 0;
    rack->m_trussprice = 0;
}
