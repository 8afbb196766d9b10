#include "gui/view3d/VivDisplay.h"

#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/scene/VivScene.h"

VivDisplay::VivDisplay(wxWindow* parent, int id, VivData* model) : ImageView(parent, id, model)
{
    PrefetchTexture(model->m_surface);
}

scene::Mesh VivDisplay::BuildScene()
{
    return scene::BuildVivScene(m_model);
}

std::vector<wxString> VivDisplay::TopResults()
{
    return m_model->GetTopResultAsString();
}

// The frame's lengths stand at the bottom when there is a frame.
std::vector<wxString> VivDisplay::BottomResults()
{
    if (!m_model->m_truss)
        return {};
    return m_model->GetBottomResultAsString();
}

wxString VivDisplay::CopyMeasurements()
{
    wxString text;
    auto append = [&text](const std::vector<wxString>& lines) {
        for (const wxString& line : lines) {
            if (line != "\n")
                text += line + "\n";
        }
    };
    append(GetAllValuesAsString(m_model));
    append(GetSafetyAsString(m_model));
    if (m_model->m_truss) {
        text += "\n";
        append(GetAllTrussValuesAsString(m_model));
    }
    return text;
}
