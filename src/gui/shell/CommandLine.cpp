/*
 * Turns the program's arguments into a CommandLine and carries out what it asks before any window
 * opens. ParseCommandLine reads the options left to right and stops at the first error, help or
 * version. RunCommandLine prints help, the version or the error, checks the export file's type,
 * and hands a batch to RunBatchExport. A single construction's document goes through a shown main
 * window when a PDF with the 3D page is asked for and a display exists; otherwise it is written
 * without a window. RunCommandLine returns false only when the arguments ask for nothing, so the
 * caller opens the window itself.
 */
#include "gui/shell/CommandLine.h"

#include "core/rules/StartingConstruction.h"
#include "core/edit/ConstructionDocument.h"
#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/printing/ContentsDialog.h"
#include "gui/printing/DocumentWriter.h"
#include "gui/printing/ExportPlot.h"
#include "gui/shell/BatchExport.h"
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
    // "--export=out.pdf" takes the text after the sign. "--export out.pdf" takes the next
    // argument, whatever it is, and moves i past it so the loop does not read it again.
    const std::string& arg = args[i];
    if (arg.compare(0, name.size() + 1, name + "=") == 0) {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        error = name + " needs a value";
        return false;
    }
    // "--export=" and an empty next argument are refused alike.
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

bool Is(const std::string& arg, const std::string& name)
{
    // Matches the name alone or followed by "=", so "--exporter" is not "--export".
    return arg == name || arg.compare(0, name.size() + 1, name + "=") == 0;
}

// The options the toolkit reads itself as it starts (the display, the
// window class, debugging). All take a value but one.
const char* const kToolkitFlag = "--g-fatal-warnings";

// Returns the option's own name so that its value can be taken under that name. The returned
// kToolkitFlag pointer is what the caller compares to know that no value follows.
const char* ToolkitOption(const std::string& arg)
{
    static const char* const withValue[] = {"--display", "--class", "--name", "--gtk-module",
                                            "--gtk-debug", "--gtk-no-debug", "--gdk-debug", "--gdk-no-debug"};
    if (arg == kToolkitFlag)
        return kToolkitFlag;
    for (const char* option : withValue)
        if (Is(arg, option))
            return option;
    return nullptr;
}

bool HasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A display counts when either variable is set and non-empty.
    return (x && *x) || (wayland && *wayland);
}

void UseStoredLanguage()
{
    const language_t stored = dbGetLanguage();
    // Any stored language but Swedish gives English; the currency follows the stored setting.
    Translate::SetLanguage(stored == SV ? SV : EN);
    kvistborg::SetCurrentCurrency(dbGetCurrency());
}

// A settings file that could not be read is said on stderr: where this run
// kept it aside (the next start of the window tells too), or that its
// settings and constructions were not seen.
void SayUnreadableSettings()
{
    const wxString kept = dbTakeKeptThisRun();
    if (!kept.empty()) {
        wxString text = wxString::Format(Translate::String(T_SETTINGS_BROKEN_KEPT), kept);
        // The translated text may hold line breaks, and replacing them keeps the message on one
        // stderr line.
        text.Replace("\n", " ");
        std::cerr << "kvistborg: " << text.utf8_str() << std::endl;
    } else if (dbSettingsUnreadable()) {
        std::cerr << "kvistborg: the settings file " << dbGetFileName().utf8_str()
                  << " could not be read; its settings and constructions were not used" << std::endl;
    }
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
    // The starting construction stands unless one was named.
    SetStartingConstruction(&model);
    if (!cl.construction.empty()) {
        // As Open takes it: every value brought to pass the rules.
        bool changed = false;
        model = kvistborg::LoadSavedConstruction(wxString::FromUTF8(cl.construction), &changed);
        // Values changed to pass the rules are reported, not treated as a failure.
        if (changed)
            std::cerr << "kvistborg: " << wxString::Format(Translate::String(T_LOAD_VALUES_HELD), wxString::FromUTF8(cl.construction)).utf8_str() << std::endl;
    }
    DocumentSource source;
    source.model = &model;
    // The list settings come from the model after it is loaded.
    source.settings = GetListSettings(model);
    source.name = wxString::FromUTF8(cl.construction);
    source.contents = cl.contents;
    source.csv = CommandLineCsvStyle(cl);
    const wxString error = WriteDocument(source, GetPaperPoints(GetDefaultPaper(), false), wxString::FromUTF8(cl.file));
    // The settings note comes after writing, whether the writing worked or not.
    SayUnreadableSettings();
    if (!error.empty()) {
        std::cerr << "kvistborg: " << error.utf8_str() << std::endl;
        return 1;
    }
    // The caller passes whether the 3D page was wanted; on this path that page could not be drawn.
    if (sayNoView)
        std::cerr << "kvistborg: no display: the 3D page of " << cl.file
                  << " says the view could not be drawn; the other pages are complete" << std::endl;
    return 0;
}

// The document from a main window that is shown for the 3D picture and
// closed again. False when the toolkit could not start.
bool ExportWithWindow(const CommandLine& cl, int argc, char** argv, int& status)
{
    // A false result here lets the caller write the document without a window instead.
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
    // Waits up to 10 seconds, yielding to events every 10 ms, until the view is on screen and
    // ShowFrame reports true. With no view the wait is skipped, and once the time runs out the
    // export goes ahead anyway.
    while (view && watch.Time() < 10000 && !(view->IsShownOnScreen() && view->ShowFrame())) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    // The frame's export reads the page choice from the session, so --only is set there first.
    SessionDocumentChoice().contents = cl.contents;
    const wxString error = frame->ExportDocument(wxString::FromUTF8(cl.file), GetPaperPoints(GetDefaultPaper(), false));
    SayUnreadableSettings();
    if (!error.empty()) {
        std::cerr << "kvistborg: " << error.utf8_str() << std::endl;
        status = 1;
    }
    // Destroy defers the deletion; processing pending events completes it before the toolkit is
    // cleaned up.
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
    bool only = false;
    // Marks the result as an error and returns it, so each failure ends parsing at once.
    const auto fail = [&](std::string error) {
        cl.action = CommandLine::ERROR;
        cl.error = std::move(error);
        return cl;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help and version end parsing where they stand: options after them go unchecked, but an
        // error before them has already returned.
        if (arg == "--help" || arg == "-h") {
            cl.action = CommandLine::HELP;
            return cl;
        }
        if (arg == "--version") {
            cl.action = CommandLine::VERSION;
            return cl;
        }
        if (arg == "--first-frame-exit") {
            cl.firstframeexit = true;
        } else if (Is(arg, "--export")) {
            exporting = true;
            if (!TakeValue(args, i, "--export", cl.file, cl.error))
                return fail(cl.error);
        } else if (Is(arg, "--construction")) {
            if (!TakeValue(args, i, "--construction", cl.construction, cl.error))
                return fail(cl.error);
            // Every --construction is kept in order for a batch, and construction holds the last
            // one given.
            cl.constructions.push_back(cl.construction);
        } else if (Is(arg, "--build-list")) {
            if (!TakeValue(args, i, "--build-list", cl.buildList, cl.error))
                return fail(cl.error);
        } else if (Is(arg, "--only")) {
            std::string lists;
            if (!TakeValue(args, i, "--only", lists, cl.error))
                return fail(cl.error);
            if (!kvistborg::ParseDocumentContents(lists, cl.contents, cl.error))
                return fail("--only: " + cl.error + " (known: " + kvistborg::DocumentPartNames() + ")");
            only = true;
        } else if (arg == "--csv-locale") {
            cl.csvLocale = "ui";
        } else if (arg.compare(0, 13, "--csv-locale=") == 0) {
            cl.csvLocale = arg.substr(13);
            if (cl.csvLocale != "sv" && cl.csvLocale != "en")
                return fail("--csv-locale takes sv or en, not \"" + cl.csvLocale + "\"");
        } else if (const char* option = ToolkitOption(arg)) {
            // The toolkit takes these from the arguments as it starts.
            std::string value;
            // Toolkit options are accepted and their values skipped so they do not count as
            // unexpected arguments; the flag takes no value.
            if (option != kToolkitFlag && !TakeValue(args, i, option, value, cl.error))
                return fail(cl.error);
        } else if (!arg.empty() && arg[0] == '-') {
            return fail("unknown option " + arg);
        } else {
            return fail("unexpected argument " + arg);
        }
    }
    // This sets the error without returning, so the csv check below can still replace the message.
    if (exporting && cl.firstframeexit) {
        cl.action = CommandLine::ERROR;
        cl.error = "--first-frame-exit opens the window: it does not go with --export";
    } else if (exporting) {
        cl.action = CommandLine::EXPORT;
    } else if (!cl.construction.empty()) {
        // Without --export, options that only shape an export are errors rather than being
        // ignored.
        return fail("--construction goes with --export FILE");
    } else if (!cl.buildList.empty()) {
        return fail("--build-list goes with --export FILE");
    } else if (only) {
        return fail("--only goes with --export FILE");
    }
    // --csv-locale needs a file that GetDocumentFormat reads as CSV.
    if (!cl.csvLocale.empty() && GetDocumentFormat(wxString::FromUTF8(cl.file)) != DOCUMENT_CSV)
        return fail("--csv-locale goes with --export FILE.csv");
    return cl;
}

CsvStyle CommandLineCsvStyle(const CommandLine& cl)
{
    // "ui" follows Translate's current language, so it must run after the stored language is set,
    // as the batch and windowless exports do.
    if (cl.csvLocale == "ui")
        return SpreadsheetCsvStyle(Translate::GetLanguage());
    if (!cl.csvLocale.empty())
        return SpreadsheetCsvStyle(cl.csvLocale == "sv" ? SV : EN);
    // Without the option, the default CsvStyle is used.
    return CsvStyle();
}

std::string CommandLineHelp()
{
    return "Usage: kvistborg [--export FILE [--construction NAME] [--only LIST,...]\n"
           "                 [--csv-locale[=LANG]]] [--first-frame-exit] [--help] [--version]\n"
           "       kvistborg --export FILE [--build-list NAME] [--construction NAME[:COUNT]]...\n"
           "                 [--only LIST,...] [--csv-locale[=LANG]]\n"
           "\n"
           "Without options the window opens.\n"
           "\n"
           "  --export FILE        write the builder's documents to FILE and exit; the\n"
           "                       format follows the extension: .pdf (every page),\n"
           "                       .svg (the cutting plans) or .csv (every list)\n"
           "  --construction NAME  use the saved construction NAME instead of the\n"
           "                       starting one\n"
           "  --build-list NAME    plan the saved build list NAME as one batch: one\n"
           "                       cutting plan per board and glass, one shopping list\n"
           "  --construction NAME:COUNT, or --construction given more than once:\n"
           "                       COUNT copies of NAME (default 1) in the batch\n"
           "  --only LIST,...      write only these parts, by the names of the CSV's\n"
           "                       list column: view (the 3D page), measurements,\n"
           "                       safety, weight, bench (the safety section), cuts,\n"
           "                       glass, lumber, parts, shopping; an SVG always\n"
           "                       holds the cutting plans\n"
           "  --csv-locale[=LANG]  write the CSV in a spreadsheet's form of the\n"
           "                       interface language, or of LANG (sv: semicolons\n"
           "                       and decimal commas; en: commas and points); without\n"
           "                       it: commas and decimal points (RFC 4180)\n"
           "  --first-frame-exit   open the window, and exit as soon as the 3D view's\n"
           "                       first frame is on the screen (says \"first frame\")\n"
           "  --help               show this text and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "The 3D page of a PDF needs a display; without one the other pages are\n"
           "written and a message says so. Exit status: 0 written, 1 not written,\n"
           "2 wrong arguments, or a build list or construction of a batch that is\n"
           "not saved.\n";
}

bool RunCommandLine(int argc, char** argv, int& status)
{
    // argv[0], the program itself, is left out.
    const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (cl.action) {
    case CommandLine::START:
        // Nothing was asked, so the caller opens the window.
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
        // Wrong arguments print the error and then the help, with exit status 2.
        std::cerr << "kvistborg: " << cl.error << "\n\n" << CommandLineHelp() << std::flush;
        status = 2;
        return true;
    case CommandLine::EXPORT:
        break;
    }
    const DocumentFormat format = GetDocumentFormat(wxString::FromUTF8(cl.file));
    // The file type is checked before anything is loaded, with exit status 2.
    if (format == DOCUMENT_UNKNOWN) {
        std::cerr << "kvistborg: " << cl.file << ": unknown file type (use .pdf, .svg or .csv)" << std::endl;
        status = 2;
        return true;
    }
    // Batches go first, since a --construction with :COUNT is no saved name and would fail the
    // check below.
    if (IsBatchExport(cl)) {
        status = RunBatchExport(cl);
        return true;
    }
    if (!cl.construction.empty() && !kvistborg::SavedConstructionExists(wxString::FromUTF8(cl.construction))) {
        std::cerr << "kvistborg: no saved construction named " << cl.construction << std::endl;
        // An unknown single construction gives exit status 1, where a batch gives 2.
        status = 1;
        return true;
    }
    // Only the 3D page needs the window.
    const bool view = format == DOCUMENT_PDF && cl.contents.Has(kvistborg::DocumentPart::View);
    // With no display, or when the toolkit does not start, the windowless export runs and is told
    // whether the 3D page was wanted.
    if (view && HasDisplay() && ExportWithWindow(cl, argc, argv, status))
        return true;
    status = ExportWithoutWindow(cl, view);
    return true;
}
