// The 3D view of the construction page: the vivarium of the model with its
// boards, glass, optional frame of trusses, exploded and trusses-only views,
// and the result lines over the picture.
#pragma once

#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/view3d/ImageView.h"

class VivDisplay : public ImageView {
public:
    VivDisplay(wxWindow* parent, int id, const VivData* model);

    wxString CopyMeasurements() override;
    // The result lines over the picture, made again when the model, the
    // interface language or the currency differs from those they were made
    // in.
    const ResultLines& Results();

protected:
    scene::Mesh BuildScene() override;
    std::vector<wxString> TopResults() override;
    std::vector<wxString> BottomResults() override;

private:
    ResultLines m_results;
    VivData m_resultsof;
    language_t m_resultslanguage = UNKNOWN;
    kvistborg::Currency m_resultscurrency = kvistborg::Currency::EUR;
    bool m_hasresults = false;
};
