#include "gui/dialogs/ColourChoice.h"

#include "core/text/Translate.h"

#include <wx/colordlg.h>
#include <wx/colourdata.h>

namespace kvistborg {

bool ChooseColour(wxWindow* parent, wxColour& colour)
{
    wxColourData data;
    // The toolkit's palette shown, not only its colour wheel.
    data.SetChooseFull(true);
    data.SetColour(colour);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(Translate::String(T_COLOURDIALOG));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColour chosen = dialog.GetColourData().GetColour();
    if (!chosen.IsOk())
        return false;
    // The background is opaque.
    colour = wxColour(chosen.Red(), chosen.Green(), chosen.Blue());
    return true;
}

}  // namespace kvistborg
