// The settings and construction store as free functions: one XML file per
// user, ~/.kvistborg/kvistborg.xml. They all work on the one store of the
// process (SettingsStore.h), which keeps the file in memory and reads it
// again only when another process changed it; every change is written back
// before the function returns.
#pragma once

#include "core/model/Types.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class VivData;
class wxXmlDocument;

// dbClear kinds.
enum { DB_CLEAR_ALL = 0, DB_CLEAR_SETTINGS = 1, DB_CLEAR_VIVS = 2 };

wxString dbGetFileName();
// A settings file that cannot be parsed (or is nested deeper than the
// format allows) is never overwritten in place: the save that replaces it
// first keeps it beside as kvistborg.xml.broken (or .broken.1, .broken.2,
// ...) and the new file records that path. Returns the recorded path, or
// an empty string, and removes the record, so the user is told once, even
// when a run without the window kept the file.
wxString dbTakeBrokenFileNotice();
// The path this process kept an unreadable file under (once), for a run
// without the window to say so; the record for the window stays.
wxString dbTakeKeptThisRun();
// The settings file holds something that cannot be read: the settings and
// constructions in it are not seen until it is kept aside and replaced.
bool dbSettingsUnreadable();
// Why the last change that could not be written failed, in the current
// language of the text table; empty when none failed since the last call.
wxString dbTakeWriteFailure();
// New document, owned by the caller: the settings file, or the base
// document when there is none or it cannot be parsed.
wxXmlDocument* GetXmlDoc();

// Creates the folder (private to the user) and writes the file, removing
// temporary files of writes that never finished.
void dbInit();
bool dbIsInitiated();
void dbClear(int what);

kvistborg::Colour dbGetBackground();
bool dbSetBackground(kvistborg::Colour c);
bool dbGetShowResults();
bool dbSetShowResults(bool b);
kvistborg::Size dbGetSize();
kvistborg::Point dbGetPosition();
bool dbSetSizeAndPos(kvistborg::Size s, kvistborg::Point p);
// Copies the stored language, result-text switch, background colour and
// cutting plan settings into the model.
void dbLoadDisplaySettings(VivData* model);
// Keeps the model's cutting plan settings (board and glass sheet size, saw
// blade, board price, edge-to-edge) for the next run.
bool dbSetCuttingSettings(const VivData* model);
language_t dbGetLanguage();
bool dbSetLanguage(language_t lang);
// The currency prices are shown in, kept beside the language; the system
// locale's until the user chooses one.
kvistborg::Currency dbGetCurrency();
bool dbSetCurrency(kvistborg::Currency currency);

wxArrayString dbGetNames();
bool dbNameExists(wxString name);
int dbSave(wxString name, const VivData* model);
// As dbSave, and first removes every construction of that name, in the
// same write: the saved construction replaces them.
int dbSaveReplacing(wxString name, const VivData* model);
// Loads the construction into the model; numbers outside what the input
// boxes allow are held within their ranges (see dbTakeHeldValuesNotice).
int dbLoad(wxString name, VivData* model);
// True once after a load held a number within its range, so the user can
// be told.
bool dbTakeHeldValuesNotice();
int dbRemove(wxString name);
