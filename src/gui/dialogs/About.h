// The About box: a header picture across the top of a white content area,
// the application name in large type, the version, a copyright line and a
// build line, then a separator and an OK button. The texts are set first
// and shown by ApplyInfo.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxPanel;
class wxStaticBitmap;
class wxStaticText;

enum wxBuildInfoFormat { wxBUILDINFO_SHORT = 0, wxBUILDINFO_LONG = 1 };

class wxMozillaLikeAboutBoxDialog : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(wxMozillaLikeAboutBoxDialog);

public:
    wxMozillaLikeAboutBoxDialog();
    wxMozillaLikeAboutBoxDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    void SetAppName(const wxString& value) { m_AppName = value; }
    wxString GetAppName() const { return m_AppName; }
    void SetVersion(const wxString& value) { m_Version = value; }
    wxString GetVersion() const { return m_Version; }
    void SetCopyright(const wxString& value) { m_Copyright = value; }
    wxString GetCopyright() const { return m_Copyright; }
    void SetCustomBuildInfo(const wxString& value) { m_CustomBuildInfo = value; }
    wxString GetCustomBuildInfo() const { return m_CustomBuildInfo; }

    // Shown at once.
    void SetHeaderBitmap(const wxBitmap& value);

    // "wxWidgets <version> build", with "-Linux-Unicode" after the version
    // in the long form.
    static wxString GetBuildInfo(wxBuildInfoFormat format);

    // Puts the texts into the dialog, wraps them to the picture's width
    // and fits the dialog.
    void ApplyInfo();

private:
    void Init();
    void CreateControls();

    wxPanel* m_ContentPanel;
    wxStaticBitmap* m_HeaderStaticBitmap;
    wxStaticText* m_AppNameStaticText;
    wxStaticText* m_CopyrightStaticText;
    wxStaticText* m_VersionStaticText;
    wxStaticText* m_BuildInfoStaticText;
    wxString m_AppName;
    wxString m_Version;
    wxString m_Copyright;
    wxString m_CustomBuildInfo;
};

// The About box of Kvistborg, filled and laid out but not shown; the
// caller shows it modally and destroys it.
wxMozillaLikeAboutBoxDialog* CreateAboutBox(wxWindow* parent);

// CreateAboutBox, shown modally, then destroyed.
void ShowAboutBox(wxWindow* parent);
