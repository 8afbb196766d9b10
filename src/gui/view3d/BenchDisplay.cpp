/*
 * Fills in the bench page's ImageView hooks: the scene comes from the bench builder, and the bench
 * truss report serves both as the lines under the picture and as the copied text, each line ending
 * in a newline.
 */
#include "gui/view3d/BenchDisplay.h"

#include "core/reports/VivUtils.h"
#include "core/scene/BenchScene.h"

BenchDisplay::BenchDisplay(wxWindow* parent, int id, const VivData* model)
    : ImageView(parent, id, model)
{
    PrefetchTexture(scene::BEAM_TEXTURE);
}

scene::Mesh BenchDisplay::BuildScene()
{
    return scene::BuildBenchScene(m_model);
}

std::vector<wxString> BenchDisplay::BottomResults()
{
    return GetTrussForBenchAsString(m_model);
}

wxString BenchDisplay::CopyMeasurements()
{
    wxString text;
    for (const wxString& line : GetTrussForBenchAsString(m_model))
        text += line + "\n";
    return text;
}
