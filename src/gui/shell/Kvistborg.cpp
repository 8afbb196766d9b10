#include "gui/shell/Kvistborg.h"
#include "gui/widgets/WxTypes.h"

#include "gui/shell/Habiwright.h"
#include "gui/dialogs/LanguageDialog.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"

#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

wxDEFINE_EVENT(EVT_RESTART, RestartEvent);

RestartEvent::RestartEvent(wxEventType type) : wxCommandEvent(type, 0) {}

RestartEvent::RestartEvent(const RestartEvent& event) : wxCommandEvent(event) {}

wxEvent* RestartEvent::Clone() const
{
    return new RestartEvent(*this);
}

wxBEGIN_EVENT_TABLE(Kvistborg, wxApp)
    wx__DECLARE_EVT0(EVT_RESTART, wxEVENT_HANDLER_CAST(void (wxEvtHandler::*)(RestartEvent&),
                                                       Kvistborg::OnRestart))
wxEND_EVENT_TABLE()

bool Kvistborg::OnInit()
{
    wxInitAllImageHandlers();
    if (!dbIsInitiated() && !AskLanguageOnFirstStart()) {
        m_exitstatus = 1;
        return true;
    }
    CreateMainWindow();
    return true;
}

int Kvistborg::OnRun()
{
    if (m_exitstatus != 0)
        return m_exitstatus;
    return wxApp::OnRun();
}

bool Kvistborg::AskLanguageOnFirstStart()
{
    LanguageDialog dialog(nullptr, -1);
    if (dialog.ShowModal() != LanguageDialog::CHOSEN)
        return false;
    const language_t language = dialog.GetLanguage();
    if (language == SV || language == EN) {
        dbInit();
        dbSetLanguage(language);
    } else {
        wxMessageBox(Translate::String(T_NOLANG), Translate::String(T_INFORMATION),
                     wxOK | wxCENTRE);
    }
    return true;
}

void Kvistborg::CreateMainWindow()
{
    Translate::SetLanguage(dbGetLanguage());
    m_frame = new Habiwright(nullptr, -1);

    const wxSize stored = ToWx(dbGetSize());
    const int screenw = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenh = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    if (stored.x != -1 && stored.y != -1 && stored.x < screenw && stored.y < screenh) {
        m_frame->SetSize(stored);
        m_frame->Move(ToWx(dbGetPosition()));
    }
    ShowMainWindow();
}

void Kvistborg::ShowMainWindow()
{
    SetTopWindow(m_frame);
    m_frame->Show();
    m_frame->ReportBrokenSettingsFile();
}

void Kvistborg::OnRestart(RestartEvent&)
{
    Habiwright* old = m_frame;
    const wxSize size = old->GetSize();
    const wxPoint position = old->GetPosition();
    old->Hide();

    Translate::SetLanguage(dbGetLanguage());
    m_frame = new Habiwright(nullptr, -1);
    m_frame->SetSize(size);
    m_frame->Move(position);
    ShowMainWindow();

    old->Destroy();
}
