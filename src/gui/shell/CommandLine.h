// The command line: --help, --version and --export FILE [--construction
// NAME] [--only LIST,...] [--csv-locale[=LANG]], which writes the builder's
// documents without opening the window;
// and --first-frame-exit, which opens the window and ends the program once
// its first 3D frame is on the screen (the start-up test and timing).
#pragma once

#include "core/lists/Csv.h"
#include "core/reports/DocumentContents.h"

#include <string>
#include <vector>

struct CommandLine {
    enum Action { START, HELP, VERSION, EXPORT, ERROR } action = START;
    std::string file;          // --export
    std::string construction;  // --construction; empty: the starting one
    std::string error;         // for ERROR: the one-line message (the usage follows it)
    bool firstframeexit = false;  // --first-frame-exit (with START)
    // A batch: every --construction NAME[:COUNT] in order, and --build-list.
    std::vector<std::string> constructions;
    std::string buildList;
    kvistborg::DocumentContents contents;  // --only; every part without it
    // --csv-locale: empty when not given, "ui" for the interface language's
    // spreadsheet form, "sv" or "en" for that language's.
    std::string csvLocale;
};

// Reads the arguments (without the program name). The toolkit's own
// options (--display and the like) are left to the toolkit; any other
// argument, or an option without its value, is an ERROR.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The CSV's form --csv-locale asks for, in the interface language set now
// when it names none; the plain form without it.
CsvStyle CommandLineCsvStyle(const CommandLine& cl);

// The text of --help.
std::string CommandLineHelp();

// Handles the command line. Returns true when the process should end with
// `status` (after --help, --version, an export or an error), false when the
// window should start as usual.
bool RunCommandLine(int argc, char** argv, int& status);
