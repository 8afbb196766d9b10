// The choice of what a printed or exported document holds: a check box for
// each of the 3D page, the measurements, the safety section, the cutting
// plans and the glass, lumber, parts and shopping lists, and for an export
// whether a CSV takes the spreadsheet form of the interface language. The
// choice is kept for the rest of the session.
#pragma once

#include "core/lists/Csv.h"
#include "core/reports/DocumentContents.h"

#include <wx/dialog.h>

#include <vector>

class wxButton;
class wxCheckBox;

// What the next document holds, and in what form a CSV is written.
struct DocumentChoice {
    kvistborg::DocumentContents contents;
    bool spreadsheetCsv = false;  // the interface language's form, else the plain one
    // The CSV form the choice stands for.
    CsvStyle Csv() const;
};

// The choice of this session: every part and the plain CSV until changed.
DocumentChoice& SessionDocumentChoice();

class ContentsDialog : public wxDialog {
public:
    // `exporting`: also offers the CSV's form. Only the parts in `offered`
    // get a box (a build list's documents have no 3D page, for one); the
    // others keep their value from `start`.
    ContentsDialog(wxWindow* parent, const DocumentChoice& start, bool exporting,
                   const kvistborg::DocumentContents& offered = kvistborg::DocumentContents());

    DocumentChoice GetChoice() const;
    // The check box of the parts shown under `part` (safety stands for the
    // weights and the bench too), null when not offered; the CSV's one; OK.
    wxCheckBox* GetBox(kvistborg::DocumentPart part) const;
    wxCheckBox* GetCsvBox() const { return m_csv; }
    wxButton* GetOk() const { return m_ok; }
    // At least one offered part is chosen (OK is enabled only then).
    bool AnyChosen() const;

private:
    struct Entry {
        std::vector<kvistborg::DocumentPart> parts;
        wxCheckBox* box;
    };
    // OK is only for a choice of at least one part.
    void OnBox(wxCommandEvent& event);

    DocumentChoice m_start;
    std::vector<Entry> m_entries;
    wxCheckBox* m_csv = nullptr;
    wxButton* m_ok = nullptr;
};

// Shows the dialog preset from the session's choice, offering the parts in
// `offered`; on OK the choice becomes the session's and true is returned.
bool ChooseDocumentContents(wxWindow* parent, bool exporting,
                            const kvistborg::DocumentContents& offered = kvistborg::DocumentContents());
