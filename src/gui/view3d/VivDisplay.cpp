/*
 * Serves the construction page's 3D view: it builds the vivarium scene from the model, gives the
 * result lines drawn over it and the text copied as measurements. The result lines are cached
 * together with a copy of the model, the language and the currency they were made with, so that
 * the top and bottom lines share one computation until any of the three changes.
 */
#include "gui/view3d/VivDisplay.h"

#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/scene/VivScene.h"

VivDisplay::VivDisplay(wxWindow* parent, int id, const VivData* model) : ImageView(parent, id, model)
{
    PrefetchTexture(model->m_surface);
}

scene::Mesh VivDisplay::BuildScene()
{
    return scene::BuildVivScene(m_model);
}

const ResultLines& VivDisplay::Results()
{
    const language_t language = Translate::GetLanguage();
    const kvistborg::Currency currency = kvistborg::CurrentCurrency();
    // The first call always computes, because m_hasresults starts false.
    if (!m_hasresults || m_resultsof != *m_model || m_resultslanguage != language ||
        m_resultscurrency != currency) {
        m_results = ResultLinesOf(m_model);
        m_resultsof = *m_model;
        m_resultslanguage = language;
        m_resultscurrency = currency;
        m_hasresults = true;
    }
    return m_results;
}

std::vector<wxString> VivDisplay::TopResults()
{
    return Results().top;
}

// The frame's lengths stand at the bottom when there is a frame.
std::vector<wxString> VivDisplay::BottomResults()
{
    if (!m_model->m_truss)
        return {};
    return Results().bottom;
}

wxString VivDisplay::CopyMeasurements()
{
    wxString text;
    auto append = [&text](const std::vector<wxString>& lines) {
        for (const wxString& line : lines) {
            // Lines that are only a line break separate groups on screen; here they are dropped so
            // that each kept line gets exactly one newline.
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
