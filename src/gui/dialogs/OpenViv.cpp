/*
 * A modal list of the names the caller passes in. Selection events track the chosen name; a
 * double-click or OK ends with wxID_OK and the current selection, and Cancel ends with wxID_CANCEL
 * and clears it. Delete removes the selected construction from the store after a Yes/No question
 * and refills the list from the store.
 */
#include "gui/dialogs/OpenViv.h"

#include "core/edit/ConstructionDocument.h"
#include "core/text/Translate.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

namespace {
// Id for the Delete button, taken from wxNewId when the program starts and matched in the event
// table.
const long ID_DELETE = wxNewId();
}  // namespace

wxBEGIN_EVENT_TABLE(OpenViv, wxDialog)
    EVT_LISTBOX_DCLICK(wxID_ANY, OpenViv::OnOpen)
    EVT_LISTBOX(wxID_ANY, OpenViv::OnSelection)
    EVT_BUTTON(wxID_OK, OpenViv::OnOk)
    EVT_BUTTON(ID_DELETE, OpenViv::OnDelete)
    EVT_BUTTON(wxID_CANCEL, OpenViv::OnCancel)
wxEND_EVENT_TABLE()

OpenViv::OpenViv(wxWindow* parent, wxWindowID id, const wxString& title, wxArrayString names)
    : wxDialog(parent, id, title.empty() ? Translate::String(T_CHOOSE_SAVED_VIV) : title, wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    m_vivs = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, names, wxLB_SINGLE);
    // The standard OK and Cancel ids: Escape presses Cancel.
    auto* ok = new wxButton(this, wxID_OK, Translate::String(T_OK));
    auto* remove = new wxButton(this, ID_DELETE, Translate::String(T_OPEN_DELETE));
    auto* cancel = new wxButton(this, wxID_CANCEL, Translate::String(T_CANCEL));
    SetSize(300, 300);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(20, 20, 1, wxALL, 5);
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(remove, 0, wxALL, 5);
    buttons->Add(cancel, 0, wxALL, 5);
    buttons->Add(20, 20, 1, wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_vivs, 2, wxALL | wxEXPAND, 5);
    column->Add(buttons, 0, wxEXPAND, 0);
    SetSizer(column);
    Layout();

    // A focused GTK list selects its first row by itself; the dialog opens
    // with nothing chosen, so the focus starts on OK.
    ok->SetFocus();
}

wxString OpenViv::SelectedText() const
{
    // wxNOT_FOUND, when no row is selected, gives an empty name.
    int n = m_vivs->GetSelection();
    return n == wxNOT_FOUND ? wxString() : m_vivs->GetString(n);
}

void OpenViv::OnSelection(wxCommandEvent&)
{
    // Kept current, so Delete knows which name to remove.
    m_selection = SelectedText();
}

void OpenViv::OnOpen(wxCommandEvent& event)
{
    // A double-click acts as OK on the clicked row.
    OnOk(event);
}

void OpenViv::OnOk(wxCommandEvent&)
{
    // Read again here; with no row selected the dialog still ends with wxID_OK and an empty name.
    m_selection = SelectedText();
    EndModal(wxID_OK);
}

void OpenViv::OnDelete(wxCommandEvent&)
{
    // Final at once (the store writes the file before returning), so
    // asked first.
    if (m_selection.empty())
        return;
    if (wxMessageBox(wxString::Format(Translate::String(T_OPEN_DELETE_SURE), m_selection), GetTitle(), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE,
                     this) != wxYES)
        return;
    kvistborg::RemoveSavedConstruction(m_selection);
    // Refilled from the store rather than by removing one row, so the list matches what is saved.
    wxArrayString names = kvistborg::SavedConstructionNames();
    m_vivs->Clear();
    // InsertItems is skipped when no names are left.
    if (!names.IsEmpty())
        m_vivs->InsertItems(names, 0);
}

void OpenViv::OnCancel(wxCommandEvent&)
{
    // Cleared, so GetName reports nothing after Cancel.
    m_selection.clear();
    EndModal(wxID_CANCEL);
}
