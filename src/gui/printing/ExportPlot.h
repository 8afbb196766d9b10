// The printout of one page: draws it with cairo into a level-2 PostScript
// file and, when a printer was chosen, hands the file to the printer command
// once per copy.
#pragma once

#include <wx/cmndata.h>
#include <wx/object.h>
#include <wx/paper.h>
#include <wx/string.h>

class PrintApp;
class wxDC;
class wxWindow;

class ExportPlot : public wxObject {
public:
    // `pageSetupData` must outlive the printout (normally get_page_data()).
    // `what` is passed on to PrintApp::RenderToCairo.
    ExportPlot(PrintApp* pa, const wxPageSetupDialogData& pageSetupData, int what);
    ~ExportPlot() override;
    // Owns its paper database: not copied.
    ExportPlot(const ExportPlot&) = delete;
    ExportPlot& operator=(const ExportPlot&) = delete;

    // Draws and sends the page. `dc` is the print dialog's device context;
    // anything but a PostScript context prints nothing. The PostScript is
    // written whole or not at all, and nothing is sent unless it was.
    // Returns an empty string, or what went wrong in the interface language
    // (the file not written, the printer command missing or failing).
    wxString PrintOutOnPaper(wxDC* dc);

private:
    wxPrintPaperDatabase* m_pd;
    const wxPageSetupDialogData& m_pageSetupData;
    PrintApp* m_pa;
    int m_what;
};

// Makes the toolkit's print data carry PostScript settings (printer command
// and options) rather than those of the GTK print system, which the
// PostScript print dialog and the printout read. Called by everything
// below; print data created before the first call keeps the GTK kind.
void UsePostScriptPrinting();

// The print settings of the process: created on first use with the paper
// from LANG, carried from one print command to the next.
wxPageSetupDialogData& get_page_data();

// The first paper proposed: A4 when LANG is set to anything but exactly
// "C", "posix" or "en_US"; US Letter otherwise.
wxPaperSize GetDefaultPaper();

// Shows the PostScript print dialog (parent `parent`) preset from
// get_page_data(). On OK the chosen settings (copies included) are copied
// into get_page_data() and the dialog's device context is returned, owned
// by the caller; otherwise nullptr.
wxDC* ShowPrintDialog(wxWindow* parent);
