// The main window: the menu bar and the notebook with the construction,
// cutting plan and bench pages, which all work on one model.
#pragma once

#include "core/text/Format.h"
#include "gui/printing/Document.h"
#include "gui/printing/PrintApp.h"

#include <wx/frame.h>

#include <memory>

class BenchCreator;
class DocumentCommands;
class BoardPlanner;
class LazyPage;
class Constructor;
class ExportPlot;
class VivData;
namespace kvistborg {
class Editor;
}
class wxBookCtrlEvent;
class wxMenuBar;
class wxNotebook;

// Menu command and notebook identifiers; Quit uses wxID_EXIT, Undo and
// Redo wxID_UNDO and wxID_REDO.
extern const int ID_NEW;
extern const int ID_OPEN;
extern const int ID_SAVE;
extern const int ID_SAVE_AS;
extern const int ID_EXPORT_IMAGE;
extern const int ID_EXPORT_BOARD;
extern const int ID_EXPORT_BENCH;
extern const int ID_EXPORT_DOCUMENT;
extern const int ID_PRINT_IMAGE;
extern const int ID_PRINT_BOARD;
extern const int ID_PRINT_BENCH;
extern const int ID_PRINT_DOCUMENT;
extern const int ID_LANG_SV;
extern const int ID_LANG_EN;
extern const int ID_SHOWRESULTS;
extern const int ID_WHITE;
extern const int ID_BLACK;
extern const int ID_OWN;
extern const int ID_CLEAR_ALL;
extern const int ID_CLEAR_SETTINGS;
extern const int ID_CLEAR_VIVS;
extern const int ID_HELP;
extern const int ID_ABOUT;
extern const int ID_BUILD_LIST;
extern const int ID_NB;
// The Edit > Currency item of a currency.
int CurrencyMenuId(kvistborg::Currency currency);

class Habiwright : public wxFrame, public PrintApp {
public:
    Habiwright(wxWindow* parent, int id);
    ~Habiwright() override;

    // Applies and stores a new background colour of the 3D views.
    void ColourChange(wxColour colour);
    // Tells the user, then rebuilds the main window (in the stored language)
    // once the current command has returned; the new window opens the saved
    // construction `reopen`, when one is named.
    void Restart(const wxString& reopen = wxString());
    // Tells the user once where a settings file that could not be read was
    // kept.
    void ReportBrokenSettingsFile();

    // Printing and image export (PrintApp): the picture of the page chosen
    // by a print command identifier.
    wxSize GetSelectedPlotSize() override;
    void RenderToCairo(cairo_t* cr, double width, double height, int what) override;
    void PrintResultsToCairo(cairo_t* cr, wxSize size, int what);
    // The document printout (ID_PRINT_DOCUMENT) has a page for each of its
    // pages; every other printout one.
    int GetPageCount(int what, double width, double height) override;
    void RenderPageToCairo(cairo_t* cr, double width, double height, int what, int page) override;
    // Remember the current page / make it current again, around a command
    // that shows another page to draw it.
    void PrePrint();
    void PostPrint();

    // What Export image does once its file dialog has given a path and a
    // filter (0 PNG, 1 JPEG, 2 BMP): writes the picture of the page of `id`
    // (an ID_EXPORT_* identifier) to `path` in the format its extension
    // names (.png, .jpg, .jpeg or .bmp, in any case); a path without an
    // extension gets the filter's, and one with another extension is
    // refused with a message. An existing file is replaced only when the
    // user agrees; a file that could not be written is reported. Returns
    // the path written, or an empty string.
    wxString ExportImage(int id, const wxString& path, int filterIndex);

    // Loads the saved construction `name` into the model and the pages, as
    // Open does (through the editor: its values pass the rules, and the
    // user is told of any they changed); false when there is none of that
    // name.
    bool LoadConstruction(const wxString& name);
    // The name the documents carry (set by Open and Save; empty for a
    // construction not saved yet or made by New).
    const wxString& GetConstructionName() const;
    // What the documents are made of now: the model, the cutting plan's
    // board settings, the name, and the vivarium's 3D view on white.
    DocumentSource MakeDocumentSource();
    // Writes the documents to `path` (.pdf, .svg or .csv) on sheets of
    // `paper`; an empty string on success, otherwise the one-line reason.
    wxString ExportDocument(const wxString& path, PaperSize paper);
    // What Export document does once its file dialog has given a path and
    // a filter (0 PDF, 1 SVG, 2 CSV): adds the filter's extension unless the
    // path ends in one of the three, writes on the print setup's paper and
    // reports a failure in a message box. Returns the path written, or an
    // empty string.
    wxString ExportDocumentAs(const wxString& chosen, int filterIndex);

    wxNotebook* GetNotebook() { return m_notebook; }
    Constructor* GetConstructor() { return m_constructor; }
    // The Boards and Bench pages, built now if they were not yet.
    BoardPlanner* GetBoardPlanner();
    BenchCreator* GetBenchCreator();
    const VivData* GetModel() const { return m_model; }
    kvistborg::Editor* GetEditor() { return m_editor; }
    // New, Save, Save As, Undo and Redo, the title, and the question asked
    // before unsaved changes are lost.
    DocumentCommands* GetDocumentCommands() { return m_document.get(); }

private:
    void BuildMenuBar();

    void OnMenu(wxCommandEvent& event);
    void OnPageChange(wxBookCtrlEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);

    // The menu commands. Each returns false when it stopped early, so that
    // no repaint follows.
    bool OnOpen();
    bool OnExport(int id);
    bool OnExportDocument();
    bool OnPrint(int id);
    bool OnLanguage(int id);
    bool OnCurrency(int id);
    bool OnShowResults(bool checked);
    bool OnColour(int id);
    bool OnClear(int id);
    bool OnHelp();
    bool OnAbout();

    wxNotebook* m_notebook;
    Constructor* m_constructor;
    // The Boards and Bench pages are built when first shown or needed.
    LazyPage* m_boardspage;
    LazyPage* m_benchpage;
    wxMenuBar* m_menubar;
    const VivData* m_model;
    kvistborg::Editor* m_editor;
    std::unique_ptr<DocumentCommands> m_document;
    ExportPlot* m_exportplot;
    int m_selection;
    // The document being printed, laid out for the printout's sheet.
    std::unique_ptr<DocumentSource> m_printsource;
    std::unique_ptr<Document> m_printdocument;

    wxDECLARE_EVENT_TABLE();
};
