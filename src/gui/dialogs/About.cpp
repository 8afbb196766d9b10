/*
 * Builds and fills an about dialog. Construction runs Init, which nulls the control pointers, then
 * Create, which makes the window and, through CreateControls, the picture, the empty text controls
 * and an OK button in nested sizers. The setters only store texts; ApplyInfo then copies them into
 * the controls, wraps them to the header picture's width and refits the dialog. CreateAboutBox
 * does these steps in that order and sets the header picture before ApplyInfo, because the wrap
 * width is taken from it.
 */
#include "gui/dialogs/About.h"

#include "gui/Embedded.h"
#include "core/text/Translate.h"

#include <cairo.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// The embedded logo's bytes and their count, which CreateAboutBox reads as a PNG stream.
KVISTBORG_EMBEDDED(logo_png_data)

wxIMPLEMENT_DYNAMIC_CLASS(wxMozillaLikeAboutBoxDialog, wxDialog);

namespace {
const wxWindowID ID_CONTENT_PANEL = 10001;
}

// Used for two-step creation through the dynamic class; the dialog has no window and no controls
// until Create is called.
wxMozillaLikeAboutBoxDialog::wxMozillaLikeAboutBoxDialog()
{
    Init();
}

wxMozillaLikeAboutBoxDialog::wxMozillaLikeAboutBoxDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                         const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

// Nulls the control pointers so that an object that was never created holds no stray ones; every
// control is made in CreateControls.
void wxMozillaLikeAboutBoxDialog::Init()
{
    m_ContentPanel = nullptr;
    m_HeaderStaticBitmap = nullptr;
    m_AppNameStaticText = nullptr;
    m_CopyrightStaticText = nullptr;
    m_VersionStaticText = nullptr;
    m_BuildInfoStaticText = nullptr;
}

bool wxMozillaLikeAboutBoxDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style)
{
    // Set before the window exists, so command events from the dialog's controls stop at the
    // dialog instead of travelling on to the parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // Its result is not checked, and Create always returns true.
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Sets the dialog's minimum size from its sizer and fits the dialog to it; ApplyInfo refits
    // later, once the texts are in.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
    return true;
}

void wxMozillaLikeAboutBoxDialog::CreateControls()
{
    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialogSizer);

    // The 200 by 300 size is only a starting size; ApplyInfo replaces the panel's minimum with the
    // size its contents need.
    m_ContentPanel = new wxPanel(this, ID_CONTENT_PANEL, wxDefaultPosition, wxSize(200, 300),
                                 wxNO_BORDER | wxTAB_TRAVERSAL);
    m_ContentPanel->SetBackgroundColour(*wxWHITE);
    dialogSizer->Add(m_ContentPanel, 0, wxEXPAND);

    auto* contentSizer = new wxBoxSizer(wxVERTICAL);
    m_ContentPanel->SetSizer(contentSizer);
    m_HeaderStaticBitmap = new wxStaticBitmap(m_ContentPanel, wxID_STATIC, wxNullBitmap);
    contentSizer->Add(m_HeaderStaticBitmap, 0, wxEXPAND);

    auto* grid = new wxGridBagSizer(0, 0);
    // Cells left empty still take 10 by 20 pixels.
    grid->SetEmptyCellSize(wxSize(10, 20));
    contentSizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    const wxFont small(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Arial");
    const wxColour grey(192, 192, 192);

    m_AppNameStaticText = new wxStaticText(m_ContentPanel, wxID_STATIC, wxEmptyString);
    m_AppNameStaticText->SetForegroundColour(wxColour(50, 255, 50));
    m_AppNameStaticText->SetFont(wxFont(32, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Arial"));
    grid->Add(m_AppNameStaticText, wxGBPosition(0, 0), wxGBSpan(1, 2),
              wxALIGN_BOTTOM | wxLEFT | wxRIGHT | wxTOP, 5);

    // Translated through the wxWidgets catalogue, as is the OK button below, not through the
    // Translate table.
    auto* versionCaption = new wxStaticText(m_ContentPanel, wxID_STATIC, _("version"));
    versionCaption->SetForegroundColour(grey);
    versionCaption->SetFont(small);
    grid->Add(versionCaption, wxGBPosition(1, 0), wxGBSpan(1, 1), wxALIGN_RIGHT | wxLEFT | wxBOTTOM, 5);

    m_VersionStaticText = new wxStaticText(m_ContentPanel, wxID_STATIC, wxEmptyString);
    m_VersionStaticText->SetForegroundColour(grey);
    m_VersionStaticText->SetFont(small);
    grid->Add(m_VersionStaticText, wxGBPosition(1, 1), wxGBSpan(1, 1), wxLEFT | wxRIGHT | wxBOTTOM, 5);

    m_CopyrightStaticText = new wxStaticText(m_ContentPanel, wxID_STATIC, wxEmptyString, wxDefaultPosition,
                                             wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    grid->Add(m_CopyrightStaticText, wxGBPosition(2, 0), wxGBSpan(1, 2), wxEXPAND | wxALL, 5);

    m_BuildInfoStaticText = new wxStaticText(m_ContentPanel, wxID_STATIC, wxEmptyString, wxDefaultPosition,
                                             wxDefaultSize, wxFULL_REPAINT_ON_RESIZE);
    grid->Add(m_BuildInfoStaticText, wxGBPosition(3, 0), wxGBSpan(1, 2), wxEXPAND | wxALL, 5);

    grid->AddGrowableRow(2);
    grid->AddGrowableRow(3);

    contentSizer->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    dialogSizer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                     wxEXPAND);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->Realize();
    dialogSizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);

    // Until ApplyInfo runs, the build line shows the long library form.
    m_BuildInfoStaticText->SetLabel(GetBuildInfo(wxBUILDINFO_LONG));
}

void wxMozillaLikeAboutBoxDialog::SetHeaderBitmap(const wxBitmap& value)
{
    m_HeaderStaticBitmap->SetBitmap(value);
}

wxString wxMozillaLikeAboutBoxDialog::GetBuildInfo(wxBuildInfoFormat format)
{
    wxString info = wxVERSION_STRING;
    if (format == wxBUILDINFO_LONG)
        info += "-Linux-Unicode";
    info += " build";
    return info;
}

void wxMozillaLikeAboutBoxDialog::ApplyInfo()
{
    // When no interface language has been chosen, Translate::String gives its placeholder here.
    SetTitle(Translate::String(T_ABOUT) + " " + m_AppName);
    m_AppNameStaticText->SetLabel(m_AppName);
    m_VersionStaticText->SetLabel(m_Version);
    m_CopyrightStaticText->SetLabel(m_Copyright);
    // An empty custom text falls back to the long build info.
    m_BuildInfoStaticText->SetLabel(m_CustomBuildInfo.empty() ? GetBuildInfo(wxBUILDINFO_LONG) : m_CustomBuildInfo);

    // Without a picture the width is negative, which leaves the texts whole.
    const wxBitmap header = m_HeaderStaticBitmap->GetBitmap();
    // Example: a picture 400 pixels wide gives a wrap width of 380, which matches the grid's
    // 10-pixel margins on the left and right.
    const int wrap = (header.IsOk() ? header.GetWidth() : 0) - 20;
    m_VersionStaticText->Wrap(wrap);
    m_CopyrightStaticText->Wrap(wrap);
    m_BuildInfoStaticText->Wrap(wrap);

    // The panel's fitted size also becomes its minimum, so that the dialog
    // fits the picture rather than the panel's first size.
    m_ContentPanel->Layout();
    m_ContentPanel->GetSizer()->SetSizeHints(m_ContentPanel);
    // Fit then sizes the dialog to the panel, the separator line and the button row.
    GetSizer()->Fit(this);
    // Centred again because the size has changed since Create.
    CentreOnScreen(wxBOTH);
}

wxMozillaLikeAboutBoxDialog* CreateAboutBox(wxWindow* parent)
{
    // Joined with the version macro at compile time; the same text serves as the initial caption
    // and as the version line.
    const wxString version = "Kvistborg " KVISTBORG_VERSION;
    // The 400 by 300 size lasts only until ApplyInfo fits the dialog.
    auto* box = new wxMozillaLikeAboutBoxDialog(parent, wxID_ANY, version, wxDefaultPosition, wxSize(400, 300),
                                                wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    // Needs the application object to exist.
    box->SetAppName(wxTheApp->GetAppName());
    box->SetVersion(version);
    box->SetCopyright(wxString::FromUTF8("\xC2\xA9 2026 The Kvistborg authors"));
    // Replaces GetBuildInfo's default on the build line. The wxWidgets version is the compile-time
    // string, and cairo's is reported by the loaded library.
    box->SetCustomBuildInfo(wxString::Format("Built with %s and cairo %s", wxVERSION_STRING,
                                             cairo_version_string()));
    wxMemoryInputStream stream(logo_png_data, logo_png_data_size);
    box->SetHeaderBitmap(wxBitmap(wxImage(stream, wxBITMAP_TYPE_PNG)));
    // Must come after SetHeaderBitmap, which fixes the wrap width.
    box->ApplyInfo();
    return box;
}

void ShowAboutBox(wxWindow* parent)
{
    wxMozillaLikeAboutBoxDialog* box = CreateAboutBox(parent);
    // The box was made with new and is a wx window, so it is destroyed rather than deleted, and it
    // is not reused.
    box->ShowModal();
    box->Destroy();
}
