/*
 * A dialog with a two-entry radio box and OK and Cancel buttons; the handlers end the modal loop
 * with CHOSEN or CANCELLED, and GetLanguage turns the selected index into a language_t afterwards.
 */
#include "gui/dialogs/LanguageDialog.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(LanguageDialog, wxDialog)
    EVT_BUTTON(wxID_OK, LanguageDialog::OnOk)
    EVT_BUTTON(wxID_CANCEL, LanguageDialog::OnCancel)
wxEND_EVENT_TABLE()

LanguageDialog::LanguageDialog(wxWindow* parent, int id)
    : wxDialog(parent, id, "Select Language")
{
    // The order here is the index order GetLanguage maps: 0 Svenska, 1 English.
    const wxString languages[] = {"Svenska", "English"};
    // Two rows with wxRA_SPECIFY_ROWS stack the entries one above the other.
    m_rb = new wxRadioBox(this, wxID_ANY, "Available languages", wxDefaultPosition, wxDefaultSize,
                          WXSIZEOF(languages), languages, 2, wxRA_SPECIFY_ROWS);
    m_ok = new wxButton(this, wxID_OK, "OK");
    m_cancel = new wxButton(this, wxID_CANCEL, "Cancel");

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(20, 20, 1);
    buttons->Add(m_ok, 0, wxALL, 8);
    buttons->Add(m_cancel, 0, wxALL, 8);
    buttons->Add(20, 20, 1);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_rb, 0, wxEXPAND | wxALL, 8);
    column->Add(buttons, 0, wxEXPAND);
    SetSizerAndFit(column);
}

language_t LanguageDialog::GetLanguage()
{
    switch (m_rb->GetSelection()) {
    case 0:
        return SV;
    case 1:
        return EN;
    default:
        return UNKNOWN;
    }
}

void LanguageDialog::OnOk(wxCommandEvent&)
{
    EndModal(CHOSEN);
}

void LanguageDialog::OnCancel(wxCommandEvent&)
{
    EndModal(CANCELLED);
}
