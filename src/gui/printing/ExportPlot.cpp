#include "gui/printing/ExportPlot.h"

#include "gui/printing/PrintApp.h"
#include "gui/widgets/SafeFile.h"
#include "core/text/Translate.h"

#include <cairo-ps.h>
#include <cairo.h>

#include <wx/cmdline.h>
#include <wx/dcps.h>
#include <wx/filename.h>
#include <wx/generic/prntdlgg.h>
#include <wx/prntbase.h>
#include <wx/utils.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The name reserved for the PostScript file of a printer job: private to this
// process, made with mkstemp in the temporary directory and removed when the
// job is done.
class TempPostScriptFile {
public:
    TempPostScriptFile()
    {
        wxString templ = wxFileName(wxFileName::GetTempDir(), "kvistborg-print-XXXXXX").GetFullPath();
        wxCharBuffer buf = templ.fn_str();
        std::vector<char> path(buf.data(), buf.data() + buf.length() + 1);
        const int fd = mkstemp(path.data());
        if (fd < 0) {
            m_error = errno;
            return;
        }
        close(fd);
        m_path.assign(path.data());
    }
    ~TempPostScriptFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    TempPostScriptFile(const TempPostScriptFile&) = delete;
    TempPostScriptFile& operator=(const TempPostScriptFile&) = delete;

    // 0, or why no name could be reserved.
    int Error() const { return m_error; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_error = 0;
};

// Collects the PostScript in memory: it reaches a file only once it is
// complete.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

wxString T(string_t key)
{
    return Translate::String(key);
}

// The program file `name` runs: itself when it names a folder, otherwise
// the first executable of that name along PATH. Empty when there is none.
wxString FindCommand(const wxString& name)
{
    if (name.Contains("/"))
        return wxFileName::IsFileExecutable(name) ? name : wxString();
    wxPathList dirs;
    dirs.AddEnvList("PATH");
    for (const wxString& dir : dirs) {
        const wxString candidate = wxFileName(dir, name).GetFullPath();
        if (wxFileName::IsFileExecutable(candidate))
            return candidate;
    }
    return wxString();
}

// Runs `command options file` once and waits, as an argument vector: no
// shell sees the file name, and the command and options are split like a
// command line without any expansion. Returns an empty string, or what went
// wrong in the interface language.
wxString RunPrinterCommand(const wxString& command, const wxString& options, const std::string& file)
{
    wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command + " " + options, wxCMD_LINE_SPLIT_UNIX);
    const wxString name = words.IsEmpty() ? command : words[0];
    const wxString program = words.IsEmpty() ? wxString() : FindCommand(name);
    if (program.empty())
        return wxString::Format(T(T_PRINT_NO_COMMAND), name);
    words[0] = program;
    std::vector<wxCharBuffer> buffers;
    for (const wxString& w : words)
        buffers.push_back(w.mb_str());
    std::vector<char*> argv;
    for (wxCharBuffer& b : buffers)
        argv.push_back(b.data());
    argv.push_back(const_cast<char*>(file.c_str()));
    argv.push_back(nullptr);
    const long status = wxExecute(argv.data(), wxEXEC_SYNC);
    if (status == -1)
        return wxString::Format(T(T_PRINT_COMMAND_KILLED), name);
    if (status != 0)
        return wxString::Format(T(T_PRINT_COMMAND_FAILED), name, int(status));
    return wxString();
}

}  // namespace

ExportPlot::ExportPlot(PrintApp* pa, const wxPageSetupDialogData& pageSetupData, int what)
    : m_pd(new wxPrintPaperDatabase), m_pageSetupData(pageSetupData), m_pa(pa), m_what(what)
{
    UsePostScriptPrinting();
    m_pd->CreateDatabase();
}

ExportPlot::~ExportPlot()
{
    delete m_pd;
}

wxString ExportPlot::PrintOutOnPaper(wxDC* dc)
{
    const wxPrintData& setup = m_pageSetupData.GetPrintData();
    const bool landscape = setup.GetOrientation() == wxLANDSCAPE;
    const wxPrintPaperType* paper = m_pd->FindPaperType(setup.GetPaperId());
    if (!paper)
        paper = m_pd->FindPaperType(GetDefaultPaper());
    const wxSize points = paper->GetSizeDeviceUnits();
    const double w = points.x, h = points.y;

    auto* ps = dc ? dynamic_cast<wxPostScriptDCImpl*>(dc->GetImpl()) : nullptr;
    if (!ps)
        return wxString();
    const wxPrintData printData = ps->GetPrintData();
    const bool toPrinter = dc->IsOk() && printData.GetPrintMode() == wxPRINT_MODE_PRINTER;

    std::string postscript;
    cairo_surface_t* surface = cairo_ps_surface_create_for_stream(AppendToString, &postscript, w, h);
    cairo_ps_surface_restrict_to_level(surface, CAIRO_PS_LEVEL_2);
    cairo_t* cr = cairo_create(surface);

    if (landscape) {
        // Quarter turn: a drawing point (u, v) lands at (w - v, u) on the
        // sheet, so the drawing space is h wide and w high.
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, M_PI / 2);
        cairo_translate(cr, -h / 2, -w / 2);
    }
    const double dw = landscape ? h : w, dh = landscape ? w : h;
    const int pages = m_pa->GetPageCount(m_what, dw, dh);
    for (int page = 0; page < pages; ++page) {
        // The turn stays with the context from one sheet to the next.
        if (page > 0)
            cairo_show_page(cr);
        m_pa->RenderPageToCairo(cr, dw, dh, m_what, page);
    }

    cairo_surface_finish(surface);
    const cairo_status_t drawn = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    cairo_destroy(cr);
    if (drawn != CAIRO_STATUS_SUCCESS || postscript.empty())
        return wxString::Format(T(T_PRINT_POSTSCRIPT_INCOMPLETE),
                                wxString::FromUTF8(cairo_status_to_string(drawn)));

    if (!toPrinter) {
        // The file the user chose; a printer job never writes to the file of
        // an earlier print to file, which the print data still names.
        if (ps->GetPrintData().GetFilename().empty())
            ps->GetPrintData().SetFilename("_tmpfile.ps");
        const int error = ReplaceFileContents(ps->GetPrintData().GetFilename(), postscript.data(),
                                              postscript.size());
        return error == 0 ? wxString() : FileErrorReason(error);
    }

    TempPostScriptFile temp;
    int error = temp.Error();
    if (error == 0)
        error = ReplaceFileContents(wxString(temp.Path()), postscript.data(), postscript.size());
    if (error != 0)
        return wxString::Format(T(T_PRINT_POSTSCRIPT_INCOMPLETE), FileErrorReason(error));
    // Print data of the GTK kind names no printer command.
    auto* native = dynamic_cast<wxPostScriptPrintNativeData*>(printData.GetNativeData());
    const int copies = native ? setup.GetNoCopies() : 0;
    for (int i = 0; i < copies; ++i) {
        const wxString failure =
            RunPrinterCommand(native->GetPrinterCommand(), native->GetPrinterOptions(), temp.Path());
        if (!failure.empty())
            return failure;
    }
    // The temporary file goes with `temp`, whatever the command returned.
    return wxString();
}

wxPaperSize GetDefaultPaper()
{
    wxString lang;
    if (!wxGetEnv("LANG", &lang))
        return wxPAPER_LETTER;
    return lang == "posix" || lang == "en_US" || lang == "C" ? wxPAPER_LETTER : wxPAPER_A4;
}

void UsePostScriptPrinting()
{
    static bool s_done = false;
    if (!s_done)
        wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
    s_done = true;
}

wxPageSetupDialogData& get_page_data()
{
    // Lives until the process ends, across restarts of the main window.
    static wxPageSetupDialogData* s_pageData = nullptr;
    UsePostScriptPrinting();
    if (!s_pageData) {
        s_pageData = new wxPageSetupDialogData;
        s_pageData->SetPaperId(GetDefaultPaper());
    }
    return *s_pageData;
}

wxDC* ShowPrintDialog(wxWindow* parent)
{
    wxPageSetupDialogData& pageData = get_page_data();
    wxPrintDialogData dialogData(pageData.GetPrintData());
    dialogData.SetNoCopies(pageData.GetPrintData().GetNoCopies());
    dialogData.SetPrintToFile(pageData.GetPrintData().GetPrintMode() == wxPRINT_MODE_FILE);
    // A printout is always exactly one page: offer all pages, from 1 to 1.
    dialogData.SetMinPage(1);
    dialogData.SetMaxPage(1);
    dialogData.SetFromPage(1);
    dialogData.SetToPage(1);
    dialogData.SetAllPages(true);
    wxGenericPrintDialog dialog(parent, &dialogData);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    wxDC* dc = dialog.GetPrintDC();
    wxPrintData chosen = dialog.GetPrintDialogData().GetPrintData();
    chosen.SetNoCopies(dialog.GetPrintDialogData().GetNoCopies());
    pageData.SetPrintData(chosen);
    return dc;
}
