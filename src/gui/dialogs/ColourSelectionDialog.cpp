/*
 * A fixed-size modal dialog holding one colour button stretched over most of it, with OK and
 * Cancel centred below. The colour lives in the button; SetColour and GetColour only pass through
 * to it, and Choose runs the whole cycle of building, presetting, showing and reading back.
 */
#include "gui/dialogs/ColourSelectionDialog.h"

#include "gui/dialogs/ColourPicker.h"
#include "core/text/Translate.h"

#include <wx/button.h>
#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(ColourSelectionDialog, wxDialog)
    EVT_BUTTON(wxID_OK, ColourSelectionDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, ColourSelectionDialog::OnCancel)
wxEND_EVENT_TABLE()

ColourSelectionDialog::ColourSelectionDialog(wxWindow* parent, int id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    m_colourpanel = new kvistborg::wxColourPicker(this, wxID_ANY);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Stretching spacers on both sides centre the two buttons.
    buttons->Add(10, 10, 1);
    buttons->Add(new wxButton(this, wxID_OK, Translate::String(T_OK)), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, Translate::String(T_CANCEL)), 0, wxALL, 5);
    buttons->Add(10, 10, 1);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with wxEXPAND gives the picker the height left over, and its DoSetSize redraws
    // the swatch to fit.
    column->Add(m_colourpanel, 1, wxEXPAND | wxALL, 5);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
    SetSize(600, 480);
    Layout();
    CentreOnParent(wxBOTH);
}

void ColourSelectionDialog::SetColour(const wxColour& colour)
{
    m_colourpanel->SetColour(colour);
}

wxColour ColourSelectionDialog::GetColour() const
{
    return m_colourpanel->GetColour();
}

void ColourSelectionDialog::OnOK(wxCommandEvent&)
{
    EndModal(RESULT_OK);
}

void ColourSelectionDialog::OnCancel(wxCommandEvent&)
{
    EndModal(RESULT_CANCEL);
}

bool ColourSelectionDialog::Choose(wxWindow* parent, wxColour& colour)
{
    ColourSelectionDialog dialog(parent, wxID_ANY, Translate::String(T_COLOURDIALOG));
    dialog.SetColour(colour);
    // Any result other than RESULT_OK leaves `colour` as it was.
    if (dialog.ShowModal() != RESULT_OK)
        return false;
    colour = dialog.GetColour();
    return true;
}
