/*
 * Keeps one DocumentChoice for the whole session and builds the contents dialog from it. Each
 * check box stands for one or more document parts. GetChoice writes every box's state over a copy
 * of the starting choice, so parts without a box keep their starting value. OK stays enabled only
 * while at least one box is ticked. ChooseDocumentContents stores the result as the new session
 * choice only when the user confirms.
 */
#include "gui/printing/ContentsDialog.h"

#include "core/text/Translate.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

using kvistborg::DocumentPart;

// The spreadsheet form depends on the current interface language; otherwise a default CsvStyle is
// used.
CsvStyle DocumentChoice::Csv() const
{
    return spreadsheetCsv ? SpreadsheetCsvStyle(Translate::GetLanguage()) : CsvStyle{};
}

// A function-local static, made on the first call and kept for the program's life.
DocumentChoice& SessionDocumentChoice()
{
    static DocumentChoice choice;
    return choice;
}

ContentsDialog::ContentsDialog(wxWindow* parent, const DocumentChoice& start, bool exporting,
                               const kvistborg::DocumentContents& offered)
    : wxDialog(parent, wxID_ANY, Translate::String(T_DOC_CHOOSE)), m_start(start)
{
    // One box and the parts it stands for; safety covers the weight and bench parts as well.
    struct Offered {
        string_t label;
        std::vector<DocumentPart> parts;
    };
    const Offered offers[] = {
        {T_DOC_PART_VIEW, {DocumentPart::View}},
        {T_DOC_MEASUREMENTS, {DocumentPart::Measurements}},
        {T_DOC_PART_SAFETY, {DocumentPart::Safety, DocumentPart::Weight, DocumentPart::Bench}},
        {T_DOC_CUTTING_PLANS, {DocumentPart::Cuts}},
        {T_DOC_GLASS_PLAN, {DocumentPart::Glass}},
        {T_DOC_LUMBER, {DocumentPart::Lumber}},
        {T_DOC_PARTS, {DocumentPart::Parts}},
        {T_DOC_SHOPPING, {DocumentPart::Shopping}},
    };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (const Offered& o : offers) {
        // Only the box's first part decides whether the box is offered.
        if (!offered.Has(o.parts.front()))
            continue;
        auto* box = new wxCheckBox(this, wxID_ANY, Translate::String(o.label));
        // A box starts ticked when any of its parts is in the starting choice.
        bool on = false;
        for (DocumentPart part : o.parts)
            on = on || start.contents.Has(part);
        box->SetValue(on);
        box->Bind(wxEVT_CHECKBOX, &ContentsDialog::OnBox, this);
        sizer->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, 8);
        m_entries.push_back(Entry{o.parts, box});
    }
    if (exporting) {
        m_csv = new wxCheckBox(this, wxID_ANY, Translate::String(T_DOC_CSV_LOCALE));
        m_csv->SetValue(start.spreadsheetCsv);
        sizer->Add(m_csv, 0, wxLEFT | wxRIGHT | wxTOP, 8);
        sizer->AddSpacer(4);
    }
    wxSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    sizer->Add(buttons, 0, wxALL | wxEXPAND, 8);
    // The OK button is looked up after the standard sizer has made it; OnBox checks it for null.
    m_ok = static_cast<wxButton*>(FindWindow(wxID_OK));
    SetSizerAndFit(sizer);
    // Runs the same check as a click, so OK starts disabled when no offered box is ticked.
    wxCommandEvent none;
    OnBox(none);
    CentreOnParent();
}

DocumentChoice ContentsDialog::GetChoice() const
{
    // Each box sets all its parts at once, so ticking safety also sets the weight and bench parts.
    DocumentChoice choice = m_start;
    for (const Entry& e : m_entries)
        for (DocumentPart part : e.parts)
            choice.contents.Set(part, e.box->GetValue());
    // Without a CSV box, as when printing, the session's current CSV form is kept.
    choice.spreadsheetCsv = m_csv ? m_csv->GetValue() : SessionDocumentChoice().spreadsheetCsv;
    return choice;
}

wxCheckBox* ContentsDialog::GetBox(DocumentPart part) const
{
    for (const Entry& e : m_entries)
        for (DocumentPart p : e.parts)
            if (p == part)
                return e.box;
    return nullptr;
}

bool ContentsDialog::AnyChosen() const
{
    for (const Entry& e : m_entries)
        if (e.box->GetValue())
            return true;
    return false;
}

void ContentsDialog::OnBox(wxCommandEvent&)
{
    if (m_ok)
        m_ok->Enable(AnyChosen());
}

bool ChooseDocumentContents(wxWindow* parent, bool exporting, const kvistborg::DocumentContents& offered)
{
    ContentsDialog dialog(parent, SessionDocumentChoice(), exporting, offered);
    // On Cancel, or with nothing chosen, the session's choice is left as it was.
    if (dialog.ShowModal() != wxID_OK || !dialog.AnyChosen())
        return false;
    const DocumentChoice choice = dialog.GetChoice();
    SessionDocumentChoice() = choice;
    return true;
}
