#include "gui/dialogs/BuildListDialog.h"
#include "gui/shell/Habiwright.h"
#include "gui/widgets/WxTypes.h"

#include "gui/Embedded.h"
#include "gui/pages/bench/BenchCreator.h"
#include "gui/dialogs/About.h"
#include "gui/dialogs/ColourChoice.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "gui/printing/DocumentWriter.h"
#include "gui/printing/ContentsDialog.h"
#include "gui/printing/ExportPlot.h"
#include "gui/shell/CommonUtils.h"
#include "gui/shell/DocumentCommands.h"
#include "gui/shell/Kvistborg.h"
#include "gui/shell/ViewMenu.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "gui/widgets/LazyPage.h"
#include "core/text/Translate.h"
#include "core/edit/ConstructionDocument.h"
#include "core/lists/Lists.h"
#include "core/store/DataBase.h"
#include "core/store/ProgramSettings.h"
#include "gui/dialogs/OpenViv.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/VivDisplay.h"

#include <wx/dc.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include <algorithm>

KVISTBORG_EMBEDDED(icon_png_data)

const int ID_NEW = wxNewId();
const int ID_OPEN = wxNewId();
const int ID_SAVE = wxNewId();
const int ID_SAVE_AS = wxNewId();
const int ID_EXPORT_IMAGE = wxNewId();
const int ID_EXPORT_BOARD = wxNewId();
const int ID_EXPORT_BENCH = wxNewId();
const int ID_EXPORT_DOCUMENT = wxNewId();
const int ID_PRINT_IMAGE = wxNewId();
const int ID_PRINT_BOARD = wxNewId();
const int ID_PRINT_BENCH = wxNewId();
const int ID_PRINT_DOCUMENT = wxNewId();
const int ID_LANG_SV = wxNewId();
const int ID_LANG_EN = wxNewId();
const int ID_SHOWRESULTS = wxNewId();
const int ID_WHITE = wxNewId();
const int ID_BLACK = wxNewId();
const int ID_OWN = wxNewId();
const int ID_CLEAR_ALL = wxNewId();
const int ID_CLEAR_SETTINGS = wxNewId();
const int ID_CLEAR_VIVS = wxNewId();
const int ID_HELP = wxNewId();
const int ID_ABOUT = wxNewId();
const int ID_BUILD_LIST = wxNewId();
const int ID_NB = wxNewId();

int CurrencyMenuId(kvistborg::Currency currency)
{
    static const int ids[] = {wxNewId(), wxNewId(), wxNewId(), wxNewId(), wxNewId(), wxNewId()};
    static_assert(WXSIZEOF(ids) == WXSIZEOF(kvistborg::kCurrencies), "one item per currency");
    return ids[static_cast<int>(currency)];
}

namespace {

wxString T(string_t key)
{
    return Translate::String(key);
}

// The window's default size, from the display's client area (see
// DefaultWindowSize), tall enough for `column` (the input column with every
// row shown) where the area allows.
wxSize DefaultSize(int column = 0)
{
    // The menu bar, the page tabs and the frame's borders.
    const int chrome = 110;
    return DefaultWindowSize(wxDisplay(0u).GetClientArea(), column > 0 ? column + chrome : 0);
}

// The formats of Export image, in the order of its file dialog's filters.
struct ImageFormat {
    const char* extension;
    wxBitmapType type;
};
const ImageFormat kImageFormats[] = {
    {"png", wxBITMAP_TYPE_PNG},
    {"jpg", wxBITMAP_TYPE_JPEG},
    {"bmp", wxBITMAP_TYPE_BMP},
};

// The format an extension (compared without case) names: the filter's
// formats and "jpeg"; null for any other.
const ImageFormat* ImageFormatOf(const wxString& extension)
{
    const wxString lower = extension.Lower();
    for (const ImageFormat& format : kImageFormats)
        if (lower == format.extension)
            return &format;
    return lower == "jpeg" ? &kImageFormats[1] : nullptr;
}

// The text after the last dot of the file's name, or false when the name
// has no dot after its first character ("shots.v2/bench", ".hidden").
bool ExtensionOf(const wxString& path, wxString* extension)
{
    const wxString name = path.AfterLast('/');
    const int dot = name.Find('.', true);
    if (dot <= 0)
        return false;
    *extension = name.Mid(dot + 1);
    return true;
}

wxIcon WindowIcon()
{
    wxMemoryInputStream in(icon_png_data, icon_png_data_size);
    wxImage image(in, wxBITMAP_TYPE_PNG);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon;
}

}  // namespace

wxBEGIN_EVENT_TABLE(Habiwright, wxFrame)
    EVT_MENU(wxID_ANY, Habiwright::OnMenu)
    EVT_SIZE(Habiwright::OnSize)
    EVT_NOTEBOOK_PAGE_CHANGED(ID_NB, Habiwright::OnPageChange)
    EVT_CLOSE(Habiwright::OnClose)
wxEND_EVENT_TABLE()

Habiwright::Habiwright(wxWindow* parent, int id)
    // Created at its default size, so that no page is ever laid out
    // smaller than its controls.
    : wxFrame(parent, id, T(T_TITLE_REG), wxDefaultPosition, DefaultSize()),
      m_exportplot(nullptr),
      m_selection(0)
{
    kvistborg::ProgramSettings().Init();
    BuildMenuBar();

    m_notebook = new wxNotebook(this, ID_NB);
    m_constructor = new Constructor(m_notebook, -1, this);
    m_model = m_constructor->GetVivData();
    m_editor = m_constructor->GetEditor();
    m_document = std::make_unique<DocumentCommands>(this, m_editor);
    // The pages that a start does not show are built when first needed.
    kvistborg::Editor* editor = m_editor;
    m_boardspage = new LazyPage(m_notebook, [editor](wxWindow* page) { return new BoardPlanner(page, -1, editor); });
    m_benchpage = new LazyPage(m_notebook, [editor](wxWindow* page) {
        auto* bench = new BenchCreator(page, -1, editor);
        ViewMenu::Attach(bench->GetImageView(), editor);
        return bench;
    });
    m_notebook->AddPage(m_constructor, T(T_VIVARIUM));
    m_notebook->AddPage(m_boardspage, T(T_BOARDS));
    m_notebook->AddPage(m_benchpage, T(T_BENCH));
    ViewMenu::Attach(m_constructor->GetImageView(), m_editor);
    // Once the vivarium is on screen, the other pages are built, so that
    // they are ready when first chosen.
    if (ImageView* view = m_constructor->GetImageView()) {
        view->AfterFirstFrame([this] {
            m_boardspage->Get();
            m_benchpage->Get();
        });
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_notebook, 1, wxEXPAND);
    // The construction page is in place and the bench has the vivarium's
    // footprint: the figures (the bench verdict among them) are computed
    // from the whole model.
    m_constructor->ValuesChanged();
    SetSizer(sizer);
    Layout();

    SetSize(DefaultSize(m_constructor->GetConstructionPanel()->GetFullHeight()));
    SetIcon(WindowIcon());
    // The title names the construction; Undo and Redo are greyed.
    m_document->Refresh();
    // Typing goes to the first number box, the width, from the start.
    m_constructor->GetConstructionPanel()->m_width->SetFocus();
}

const wxString& Habiwright::GetConstructionName() const
{
    return m_editor->Name();
}

BoardPlanner* Habiwright::GetBoardPlanner()
{
    return static_cast<BoardPlanner*>(m_boardspage->Get());
}

BenchCreator* Habiwright::GetBenchCreator()
{
    return static_cast<BenchCreator*>(m_benchpage->Get());
}

Habiwright::~Habiwright()
{
    // The editor goes with the construction page.
    m_document->Detach();
    delete m_exportplot;
    // The construction page owns the model the other pages use: remove the
    // pages last to first, without page-change events.
    m_notebook->ChangeSelection(0);
    while (m_notebook->GetPageCount() > 0)
        m_notebook->DeletePage(m_notebook->GetPageCount() - 1);
}

void Habiwright::BuildMenuBar()
{
    auto* file = new wxMenu;
    file->Append(ID_NEW, T(T_NEW) + "\tCtrl+N");
    file->Append(ID_OPEN, T(T_OPEN) + "\tCtrl+O");
    file->Append(ID_SAVE, T(T_SAVE) + "\tCtrl+S");
    file->Append(ID_SAVE_AS, T(T_SAVE_AS) + "...\tCtrl+Shift+S");
    auto* exportmenu = new wxMenu;
    exportmenu->Append(ID_EXPORT_IMAGE, T(T_VIVARIUM));
    exportmenu->Append(ID_EXPORT_BOARD, T(T_BOARDS));
    exportmenu->Append(ID_EXPORT_BENCH, T(T_BENCH));
    file->AppendSubMenu(exportmenu, T(T_EXPORT));
    file->Append(ID_EXPORT_DOCUMENT, T(T_DOC_EXPORT));
    file->Append(ID_BUILD_LIST, T(T_BATCH_MENU));
    auto* printmenu = new wxMenu;
    printmenu->Append(ID_PRINT_DOCUMENT, T(T_DOC_PRINT_DOCUMENT));
    printmenu->Append(ID_PRINT_IMAGE, T(T_VIVARIUM));
    printmenu->Append(ID_PRINT_BOARD, T(T_BOARDS));
    printmenu->Append(ID_PRINT_BENCH, T(T_BENCH));
    file->AppendSubMenu(printmenu, T(T_PRINT));
    file->Append(wxID_EXIT, T(T_QUIT) + "\tCtrl+Q");

    auto* edit = new wxMenu;
    DocumentCommands::AppendUndoRedo(edit);
    edit->AppendSeparator();
    auto* language = new wxMenu;
    language->AppendRadioItem(ID_LANG_SV, T(T_SWEDISH));
    language->AppendRadioItem(ID_LANG_EN, T(T_ENGLISH));
    if (dbGetLanguage() == EN)
        language->Check(ID_LANG_EN, true);
    edit->AppendSubMenu(language, T(T_LANGUAGE));
    auto* currency = new wxMenu;
    for (kvistborg::Currency c : kvistborg::kCurrencies) {
        const wxString code = kvistborg::CurrencyCode(c);
        const wxString sign = kvistborg::CurrencySign(c);
        currency->AppendRadioItem(CurrencyMenuId(c), sign == code ? code : code + " (" + sign + ")");
    }
    currency->Check(CurrencyMenuId(kvistborg::CurrentCurrency()), true);
    edit->AppendSubMenu(currency, T(T_CURRENCY_MENU));
    auto* display = new wxMenu;
    display->AppendCheckItem(ID_SHOWRESULTS, T(T_SHOWRESULTS));
    display->Check(ID_SHOWRESULTS, dbGetShowResults());
    auto* colour = new wxMenu;
    colour->Append(ID_WHITE, T(T_WHITE));
    colour->Append(ID_BLACK, T(T_BLACK));
    colour->Append(ID_OWN, T(T_OWN));
    display->AppendSubMenu(colour, T(T_COLOUR));
    edit->AppendSubMenu(display, T(T_DISPLAY));
    auto* clear = new wxMenu;
    clear->Append(ID_CLEAR_ALL, T(T_CLEAR_ALL));
    clear->Append(ID_CLEAR_SETTINGS, T(T_CLEAR_SETTINGS));
    clear->Append(ID_CLEAR_VIVS, T(T_CLEAR_VIVS));
    edit->AppendSubMenu(clear, T(T_CLEAR));

    auto* help = new wxMenu;
    help->Append(ID_HELP, T(T_HELP));
    help->Append(ID_ABOUT, T(T_ABOUT));

    m_menubar = new wxMenuBar;
    m_menubar->Append(file, T(T_FILE));
    m_menubar->Append(edit, T(T_EDIT));
    m_menubar->Append(help, T(T_HELP));
    SetMenuBar(m_menubar);
}

void Habiwright::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    bool repaint = true;
    if (id == ID_OPEN)
        repaint = OnOpen();
    else if (m_document->Handle(id))
        repaint = false;  // a change of the construction repaints what it needs
    else if (id == ID_EXPORT_IMAGE || id == ID_EXPORT_BOARD || id == ID_EXPORT_BENCH)
        repaint = OnExport(id);
    else if (id == ID_EXPORT_DOCUMENT)
        repaint = OnExportDocument();
    else if (id == ID_PRINT_IMAGE || id == ID_PRINT_BOARD || id == ID_PRINT_BENCH || id == ID_PRINT_DOCUMENT)
        repaint = OnPrint(id);
    else if (id == wxID_EXIT)
        Close(false);
    else if (id == ID_LANG_SV || id == ID_LANG_EN)
        repaint = OnLanguage(id);
    else if (OnCurrency(id))
        repaint = true;
    else if (id == ID_SHOWRESULTS)
        repaint = OnShowResults(event.IsChecked());
    else if (id == ID_WHITE || id == ID_BLACK || id == ID_OWN)
        repaint = OnColour(id);
    else if (id == ID_CLEAR_ALL || id == ID_CLEAR_SETTINGS || id == ID_CLEAR_VIVS)
        repaint = OnClear(id);
    else if (id == ID_HELP)
        repaint = OnHelp();
    else if (id == ID_ABOUT)
        repaint = OnAbout();
    else if (id == ID_BUILD_LIST)
        (new BuildListDialog(this))->Show();

    if (repaint && m_constructor->GetImageView())
        m_constructor->GetImageView()->Refresh();
    ReportBrokenSettingsFile();
}

bool Habiwright::OnOpen()
{
    const wxArrayString names = kvistborg::SavedConstructionNames();
    if (names.IsEmpty()) {
        wxMessageBox(T(T_NO_SAVED_VIVS), T(T_MESSAGE), wxOK | wxCENTRE);
        return false;
    }
    OpenViv dialog(this, -1, T(T_CHOOSE_SAVED_VIV), names);
    const wxString name = dialog.ShowModal() == wxID_OK ? dialog.GetName() : wxString();
    if (!name.empty() && m_document->AskToKeepChanges())
        LoadConstruction(name);
    // The model change repaints what it needs.
    return false;
}

bool Habiwright::LoadConstruction(const wxString& name)
{
    const kvistborg::OpenResult opened = m_document->Document().Open(name);
    if (!opened.opened)
        return false;
    if (opened.held)
        wxMessageBox(wxString::Format(T(T_LOAD_VALUES_HELD), name), T(T_INFORMATION),
                     wxOK | wxICON_WARNING | wxCENTRE, this);
    else if (!opened.outcome.corrected.empty())
        wxMessageBox(wxString::Format(T(T_OPEN_CORRECTED), name, opened.outcome.reason), T(T_INFORMATION),
                     wxOK | wxICON_WARNING | wxCENTRE, this);
    return true;
}

bool Habiwright::OnExportDocument()
{
    if (!ChooseDocumentContents(this, true))
        return true;
    wxFileDialog dialog(this, T(T_CHOOSE_NAME), wxEmptyString, wxEmptyString,
                        "PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|CSV (*.csv)|*.csv", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK && !dialog.GetPath().empty())
        ExportDocumentAs(dialog.GetPath(), dialog.GetFilterIndex());
    return true;
}

wxString Habiwright::ExportDocumentAs(const wxString& chosen, int filterIndex)
{
    static const char* const extensions[] = {"pdf", "svg", "csv"};
    wxString path = chosen;
    // The chosen type's extension unless the name already has one of them.
    if (GetDocumentFormat(path) == DOCUMENT_UNKNOWN)
        path << "." << extensions[std::clamp(filterIndex, 0, 2)];
    const wxPrintData& print = get_page_data().GetPrintData();
    const wxString error =
        ExportDocument(path, GetPaperPoints(print.GetPaperId(), print.GetOrientation() == wxLANDSCAPE));
    if (error.empty())
        return path;
    wxMessageBox(wxString::Format(T(T_DOC_WRITE_FAILED), error), T(T_INFORMATION), wxOK | wxICON_ERROR | wxCENTRE,
                 this);
    return wxString();
}

DocumentSource Habiwright::MakeDocumentSource()
{
    DocumentSource source;
    source.model = m_model;
    // The board settings are the model's: the Boards page keeps every
    // change there.
    source.settings = GetListSettings(*m_model);
    BoardPlanner* boards = GetBoardPlanner();
    // The boards and the glass as the Boards page plans them, with the plan
    // chosen there for the kind it shows and the best of the other kind.
    boards->UpdateValues(true);
    for (const bool glass : {false, true}) {
        const PlanResult& planned = boards->GetResult(glass);
        const int chosen = boards->ShowsGlass() == glass ? boards->GetChosenPlan() : 0;
        if (chosen < 0 || chosen >= int(planned.plans.size()))
            continue;
        if (!glass)
            source.shownPlan = planned.plans[chosen];
        else if (planned.misfits.empty())
            source.shownGlassPlan = planned.plans[chosen];
    }
    source.name = m_editor->Name();
    source.contents = SessionDocumentChoice().contents;
    source.csv = SessionDocumentChoice().Csv();
    if (!source.contents.Has(kvistborg::DocumentPart::View))
        return source;
    // The current view of the vivarium, drawn on white paper's colour,
    // without the result cards: the document prints the figures beside it.
    PrePrint();
    m_notebook->SetSelection(0);
    ImageView* view = m_constructor->GetImageView();
    const double background = kvistborg::PackColour(m_model->m_backgroundcolour);
    m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::Background, kvistborg::PackColour({255, 255, 255})));
    source.view = view ? view->GrabImage(false) : wxImage();
    m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::Background, background));
    PostPrint();
    return source;
}

wxString Habiwright::ExportDocument(const wxString& path, PaperSize paper)
{
    return WriteDocument(MakeDocumentSource(), paper, path);
}

bool Habiwright::OnExport(int id)
{
    wxFileDialog dialog(this, T(T_CHOOSE_NAME), wxEmptyString, wxEmptyString,
                        "PNG (*.png)|*.png| JPEG (*.jpg)|*.jpg| BMP (*.bmp)|*.bmp", wxFD_SAVE);
    if (dialog.ShowModal() == wxID_OK)
        ExportImage(id, dialog.GetPath(), dialog.GetFilterIndex());
    return true;
}

wxString Habiwright::ExportImage(int id, const wxString& chosen, int filterIndex)
{
    const ImageFormat* format = &kImageFormats[std::clamp(filterIndex, 0, int(WXSIZEOF(kImageFormats)) - 1)];
    wxString path = chosen;
    wxString extension;
    if (!ExtensionOf(path, &extension)) {
        path << "." << format->extension;
    } else if (const ImageFormat* named = ImageFormatOf(extension)) {
        format = named;
    } else {
        wxMessageBox(wxString::Format(T(T_EXPORT_UNKNOWN_TYPE), extension), T(T_EXPORT),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
        return wxString();
    }
    // The file dialog asked about the name chosen, not about this one.
    if (wxFileName::Exists(path) &&
        wxMessageBox(wxString::Format(T(T_FILE_EXISTS_REPLACE), path), T(T_EXPORT),
                     wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this) != wxYES)
        return wxString();

    PrePrint();
    wxString failure;
    if (id == ID_EXPORT_IMAGE) {
        m_notebook->SetSelection(0);
        ImageView* view = m_constructor->GetImageView();
        failure = view ? view->SaveCanvasAsImage(path, format->type) : T(T_GL_UNAVAILABLE);
    } else if (id == ID_EXPORT_BOARD) {
        // The plan shown is the one written; a part that fits no board
        // leaves nothing to write, and the user is told why, once.
        BoardPlanner* boards = GetBoardPlanner();
        boards->UpdateValues(true);
        if (!boards->SanityCheck()) {
            wxMessageBox(boards->GetMisfitMessage() + "\n\n" + T(T_PLAN_NOTSAVED), T(T_INFORMATION),
                         wxOK | wxICON_WARNING | wxCENTRE, this);
            PostPrint();
            return wxString();
        }
        m_notebook->SetSelection(1);
        failure = boards->SaveCanvasAsImage(path, format->type);
    } else if (id == ID_EXPORT_BENCH) {
        m_notebook->SetSelection(2);
        ImageView* view = GetBenchCreator()->GetImageView();
        failure = view ? view->SaveCanvasAsImage(path, format->type) : T(T_GL_UNAVAILABLE);
    }
    PostPrint();
    if (failure.empty())
        return path;
    wxMessageBox(wxString::Format(T(T_EXPORT_FAILED), path, failure), T(T_ERROR),
                 wxOK | wxICON_ERROR | wxCENTRE, this);
    return wxString();
}

bool Habiwright::OnPrint(int id)
{
    if (id == ID_PRINT_DOCUMENT && !ChooseDocumentContents(this, false))
        return true;
    if (id == ID_PRINT_BOARD) {
        // The plan shown is the one printed; a part that fits no board
        // leaves nothing to print, and the user is told why, once.
        BoardPlanner* boards = GetBoardPlanner();
        boards->UpdateValues(true);
        if (!boards->SanityCheck()) {
            wxMessageBox(boards->GetMisfitMessage() + "\n\n" + T(T_PLAN_NOTPRINTED), T(T_INFORMATION),
                         wxOK | wxICON_WARNING | wxCENTRE, this);
            return true;
        }
    }
    wxDC* dc = ShowPrintDialog(this);
    if (!dc)
        return true;
    delete m_exportplot;
    m_exportplot = new ExportPlot(this, get_page_data(), id);
    PrePrint();
    if (id == ID_PRINT_IMAGE) {
        m_notebook->SetSelection(0);
    } else if (id == ID_PRINT_BOARD) {
        m_notebook->SetSelection(1);
    } else if (id == ID_PRINT_BENCH) {
        m_notebook->SetSelection(2);
    }
    if (id == ID_PRINT_DOCUMENT) {
        PostPrint();
        m_printsource = std::make_unique<DocumentSource>(MakeDocumentSource());
    }
    const wxString failure = m_exportplot->PrintOutOnPaper(dc);
    m_printsource.reset();
    m_printdocument.reset();
    PostPrint();
    delete dc;
    if (!failure.empty())
        wxMessageBox(wxString::Format(T(T_PRINT_FAILED), failure), T(T_ERROR),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
    return true;
}

bool Habiwright::OnLanguage(int id)
{
    const language_t chosen = id == ID_LANG_SV ? SV : EN;
    if (dbGetLanguage() == chosen)
        return false;
    // The window is built anew: with the open construction as saved (after
    // the question about its unsaved changes), or the starting one when it
    // was never saved.
    if (!m_document->AskToKeepChanges()) {
        GetMenuBar()->Check(Translate::GetLanguage() == SV ? ID_LANG_SV : ID_LANG_EN, true);
        return false;
    }
    if (!kvistborg::ProgramSettings().SetLanguage(chosen)) {
        // Not stored: a restart would come back in the old language. Say
        // why, and leave the menu on the language still in use.
        wxMessageBox(T(T_LANGUAGE_NOT_CHANGED) + "\n\n" + dbTakeWriteFailure(), T(T_ERROR),
                     wxOK | wxICON_ERROR | wxCENTRE, this);
        GetMenuBar()->Check(Translate::GetLanguage() == SV ? ID_LANG_SV : ID_LANG_EN, true);
        return false;
    }
    Restart(GetConstructionName());
    return true;
}

// Shows prices in the currency of the item `id`; false when `id` is no
// currency's item or names the currency already shown.
bool Habiwright::OnCurrency(int id)
{
    for (kvistborg::Currency c : kvistborg::kCurrencies) {
        if (id != CurrencyMenuId(c))
            continue;
        if (c == kvistborg::CurrentCurrency())
            return false;
        kvistborg::SetCurrentCurrency(c);
        kvistborg::ProgramSettings().SetCurrency(c);
        // The price units beside the boxes, then every figure and list.
        m_constructor->GetConstructionPanel()->ShowCurrency();
        m_editor->Retell();
        return true;
    }
    return false;
}

bool Habiwright::OnShowResults(bool checked)
{
    m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::ShowResults, checked ? 1 : 0));
    kvistborg::ProgramSettings().SetShowResults(checked);
    return true;
}

bool Habiwright::OnColour(int id)
{
    if (id == ID_WHITE) {
        ColourChange(*wxWHITE);
    } else if (id == ID_BLACK) {
        ColourChange(*wxBLACK);
    } else {
        wxColour colour = ToWx(dbGetBackground());
        if (kvistborg::ChooseColour(this, colour))
            ColourChange(colour);
        Refresh();
    }
    return true;
}

bool Habiwright::OnClear(int id)
{
    wxMessageDialog question(nullptr, T(T_SURE), T(T_QUESTION), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (question.ShowModal() != wxID_YES)
        return false;
    // Clearing settings starts the window anew: the open construction's
    // unsaved changes are asked about first.
    if (id == ID_CLEAR_SETTINGS && !m_document->AskToKeepChanges())
        return false;
    if (id == ID_CLEAR_ALL)
        kvistborg::ProgramSettings().Clear(kvistborg::SettingsPart::All);
    else if (id == ID_CLEAR_SETTINGS)
        kvistborg::ProgramSettings().Clear(kvistborg::SettingsPart::Settings);
    else
        kvistborg::ProgramSettings().Clear(kvistborg::SettingsPart::Constructions);
    // The window is rebuilt from the cleared settings; the saved
    // constructions are not shown anywhere.
    if (id != ID_CLEAR_VIVS)
        Restart();
    return true;
}

bool Habiwright::OnHelp()
{
    const wxString address = GetManualAddress(dbGetLanguage());
    if (LaunchDefaultApplication(address))
        return true;
    // No xdg-open: the toolkit's own launcher, quietly; else the address
    // for the user to open.
    bool launched = false;
    {
        wxLogNull quiet;
        launched = wxLaunchDefaultBrowser(address);
    }
    if (!launched)
        wxMessageBox(wxString::Format(T(T_HELP_NOT_OPENED), address.BeforeFirst('?')), T(T_INFORMATION),
                     wxOK | wxICON_INFORMATION | wxCENTRE, this);
    return true;
}

bool Habiwright::OnAbout()
{
    ShowAboutBox(this);
    return true;
}

wxSize Habiwright::GetSelectedPlotSize()
{
    return m_constructor->GetPreferedSize();
}

void Habiwright::RenderToCairo(cairo_t* cr, double width, double height, int what)
{
    PrintResultsToCairo(cr, wxSize(static_cast<int>(width), static_cast<int>(height)), what);
}

void Habiwright::PrintResultsToCairo(cairo_t* cr, wxSize size, int what)
{
    ImageView* view = nullptr;
    if (what == ID_PRINT_IMAGE)
        view = m_constructor->GetImageView();
    else if (what == ID_PRINT_BENCH)
        view = GetBenchCreator()->GetImageView();
    else if (what == ID_PRINT_BOARD)
        GetBoardPlanner()->PrintBoardsToCairo(cr, size, nullptr);
    if (!view)
        return;
    // The view paints its picture one unit a pixel: a picture larger than
    // the paper is scaled down to fit it rather than cut off.
    const wxSize picture = view->GetClientSize() * view->GetContentScaleFactor();
    double scale = 1;
    if (picture.x > 0 && picture.y > 0)
        scale = std::min({1.0, double(size.x) / picture.x, double(size.y) / picture.y});
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    view->RenderToCairo(cr, size);
    cairo_restore(cr);
}

int Habiwright::GetPageCount(int what, double width, double height)
{
    if (what != ID_PRINT_DOCUMENT || !m_printsource)
        return 1;
    m_printdocument = std::make_unique<Document>(*m_printsource, PaperSize{width, height});
    return m_printdocument->GetPageCount();
}

void Habiwright::RenderPageToCairo(cairo_t* cr, double width, double height, int what, int page)
{
    if (what != ID_PRINT_DOCUMENT) {
        RenderToCairo(cr, width, height, what);
        return;
    }
    if (m_printdocument && page < m_printdocument->GetPageCount())
        m_printdocument->DrawPage(cr, page);
}

void Habiwright::PrePrint()
{
    m_selection = m_notebook->GetSelection();
}

void Habiwright::PostPrint()
{
    m_notebook->SetSelection(m_selection);
}

void Habiwright::OnPageChange(wxBookCtrlEvent& event)
{
    // A page shown for the first time is built now.
    if (event.GetSelection() == 1)
        GetBoardPlanner()->UpdateValues();
    else if (event.GetSelection() == 2)
        GetBenchCreator();
}

void Habiwright::OnSize(wxSizeEvent&)
{
    Layout();
}

void Habiwright::OnClose(wxCloseEvent& event)
{
    if (event.CanVeto() && !m_document->AskToKeepChanges()) {
        event.Veto();
        return;
    }
    kvistborg::ProgramSettings().SetWindowPlace(FromWx(GetSize()), FromWx(GetPosition()));
    // Every other setting was stored when it changed: end the process.
    Destroy();
    wxTheApp->ExitMainLoop();
}

void Habiwright::ColourChange(wxColour colour)
{
    // Both views follow the model's colour.
    ViewMenu::SetBackground(m_editor, colour);
    if (m_benchpage->IsBuilt() && GetBenchCreator()->GetImageView())
        GetBenchCreator()->GetImageView()->Refresh(false);
}

void Habiwright::Restart(const wxString& reopen)
{
    wxMessageBox(T(T_RESTART_APP), T(T_INFORMATION), wxOK | wxCENTRE);
    RestartEvent event(EVT_RESTART);
    event.SetString(reopen);
    AddPendingEvent(event);
}

void Habiwright::ReportBrokenSettingsFile()
{
    const wxString kept = dbTakeBrokenFileNotice();
    if (kept.empty())
        return;
    wxMessageBox(wxString::Format(T(T_SETTINGS_BROKEN_KEPT), kept), T(T_INFORMATION), wxOK | wxICON_WARNING | wxCENTRE);
}
