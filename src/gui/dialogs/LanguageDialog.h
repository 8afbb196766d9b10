// The first-start language choice. It opens before any language is known,
// so its texts are fixed and name each language in itself.
#pragma once

#include "core/text/Translate.h"

#include <wx/dialog.h>

class wxButton;
class wxRadioBox;

class LanguageDialog : public wxDialog {
public:
    // ShowModal() answers this when the user confirmed a choice.
    static const int CHOSEN = 4;
    // ... and this when the user cancelled or closed the dialog.
    static const int CANCELLED = -1;

    LanguageDialog(wxWindow* parent, int id);

    // SV for the first entry, EN for the second, UNKNOWN otherwise.
    language_t GetLanguage();

    wxRadioBox* GetRadioBox() { return m_rb; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxRadioBox* m_rb;
    wxButton* m_ok;
    wxButton* m_cancel;

    wxDECLARE_EVENT_TABLE();
};
