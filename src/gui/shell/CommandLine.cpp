#include "gui/shell/CommandLine.h"

#include "core/rules/StartingConstruction.h"
#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/printing/DocumentWriter.h"
#include "gui/printing/ExportPlot.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/shell/Habiwright.h"
#include "gui/view3d/VivDisplay.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdlib>
#include <iostream>

namespace {

// Takes the value of `--name VALUE` or `--name=VALUE` at args[i].
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
               std::string& error)
{
    const std::string& arg = args[i];
    if (arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        error = name + " needs a value";
        return false;
    }
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

bool Is(const std::string& arg, const std::string& name)
{
    return arg == name || arg.compare(0, name.size() + 1, name + "=") == 0;
}

bool HasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void UseStoredLanguage()
{
    const language_t stored = dbGetLanguage();
    Translate::SetLanguage(stored == SV ? SV : EN);
}

// The document without the window: no 3D picture.
int ExportWithoutWindow(const CommandLine& cl, bool sayNoView)
{
    // A console application object: no display is opened.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::cerr << "kvistborg: cannot start" << std::endl;
        return 1;
    }
    UseStoredLanguage();
    VivData model;
    SetStartingConstruction(&model);
    if (!cl.construction.empty()) {
        dbLoad(wxString::FromUTF8(cl.construction), &model);
        // As Open takes it: every value brought to pass the rules.
        const VivData read = model;
        model = kvistborg::RuleLoaded(read);
        if (dbTakeHeldValuesNotice() || model != read)
            std::cerr << "kvistborg: " << wxString::Format(Translate::String(T_LOAD_VALUES_HELD), wxString::FromUTF8(cl.construction)).utf8_str() << std::endl;
    }
    DocumentSource source;
    source.model = &model;
    source.settings = GetListSettings(model);
    source.name = wxString::FromUTF8(cl.construction);
    const wxString error = WriteDocument(source, GetPaperPoints(GetDefaultPaper(), false), wxString::FromUTF8(cl.file));
    if (!error.empty()) {
        std::cerr << "kvistborg: " << error.utf8_str() << std::endl;
        return 1;
    }
    if (sayNoView)
        std::cerr << "kvistborg: no display: the 3D page of " << cl.file
                  << " says the view could not be drawn; the other pages are complete" << std::endl;
    return 0;
}

// The document from a main window that is shown for the 3D picture and
// closed again. False when the toolkit could not start.
bool ExportWithWindow(const CommandLine& cl, int argc, char** argv, int& status)
{
    if (!wxEntryStart(argc, argv))
        return false;
    UseStoredLanguage();
    auto* frame = new Habiwright(nullptr, -1);
    status = 0;
    if (!cl.construction.empty())
        frame->LoadConstruction(wxString::FromUTF8(cl.construction));
    // The view draws only once it is on screen.
    frame->Show();
    ImageView* view = frame->GetConstructor()->GetImageView();
    wxStopWatch watch;
    while (watch.Time() < 10000 && !(view->IsShownOnScreen() && view->ShowFrame())) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    const wxString error = frame->ExportDocument(wxString::FromUTF8(cl.file), GetPaperPoints(GetDefaultPaper(), false));
    if (!error.empty()) {
        std::cerr << "kvistborg: " << error.utf8_str() << std::endl;
        status = 1;
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return true;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    bool exporting = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            cl.action = CommandLine::HELP;
            return cl;
        }
        if (arg == "--version") {
            cl.action = CommandLine::VERSION;
            return cl;
        }
        if (Is(arg, "--export")) {
            exporting = true;
            if (!TakeValue(args, i, "--export", cl.file, cl.error)) {
                cl.action = CommandLine::ERROR;
                return cl;
            }
        } else if (Is(arg, "--construction")) {
            if (!TakeValue(args, i, "--construction", cl.construction, cl.error)) {
                cl.action = CommandLine::ERROR;
                return cl;
            }
        } else if (exporting) {
            cl.action = CommandLine::ERROR;
            cl.error = "unknown argument " + arg;
            return cl;
        }
    }
    if (exporting) {
        cl.action = CommandLine::EXPORT;
    } else if (!cl.construction.empty()) {
        cl.action = CommandLine::ERROR;
        cl.error = "--construction goes with --export FILE";
    }
    return cl;
}

std::string CommandLineHelp()
{
    return "Usage: kvistborg [--export FILE [--construction NAME]] [--help] [--version]\n"
           "\n"
           "Without options the window opens.\n"
           "\n"
           "  --export FILE        write the builder's documents to FILE and exit; the\n"
           "                       format follows the extension: .pdf (every page),\n"
           "                       .svg (the cutting plans) or .csv (every list)\n"
           "  --construction NAME  use the saved construction NAME instead of the\n"
           "                       starting one\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "The 3D page of a PDF needs a display; without one the other pages are\n"
           "written and a message says so. Exit status: 0 written, 1 not written,\n"
           "2 wrong arguments.\n";
}

bool RunCommandLine(int argc, char** argv, int& status)
{
    const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.action) {
    case CommandLine::START:
        return false;
    case CommandLine::HELP:
        std::cout << CommandLineHelp();
        status = 0;
        return true;
    case CommandLine::VERSION:
        std::cout << "Kvistborg " KVISTBORG_VERSION << std::endl;
        status = 0;
        return true;
    case CommandLine::ERROR:
        std::cerr << "kvistborg: " << cl.error << " (see kvistborg --help)" << std::endl;
        status = 2;
        return true;
    case CommandLine::EXPORT:
        break;
    }
    const DocumentFormat format = GetDocumentFormat(wxString::FromUTF8(cl.file));
    if (format == DOCUMENT_UNKNOWN) {
        std::cerr << "kvistborg: " << cl.file << ": unknown file type (use .pdf, .svg or .csv)" << std::endl;
        status = 2;
        return true;
    }
    if (!cl.construction.empty() && !dbNameExists(wxString::FromUTF8(cl.construction))) {
        std::cerr << "kvistborg: no saved construction named " << cl.construction << std::endl;
        status = 1;
        return true;
    }
    if (format == DOCUMENT_PDF && HasDisplay() && ExportWithWindow(cl, argc, argv, status))
        return true;
    status = ExportWithoutWindow(cl, format == DOCUMENT_PDF);
    return true;
}
