// The settings and construction store: one XML file per user,
// ~/.kvistborg/kvistborg.xml. Every function reads the whole file; every
// change writes it back before returning. No state is kept in memory.
#pragma once

#include "core/model/Types.h"
#include "core/text/Language.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class VivData;
class wxXmlDocument;

// dbClear kinds.
enum { DB_CLEAR_ALL = 0, DB_CLEAR_SETTINGS = 1, DB_CLEAR_VIVS = 2 };

wxString dbGetFileName();
// A settings file that cannot be parsed is never overwritten in place: the
// save that replaces it first keeps it beside as kvistborg.xml.broken (or
// .broken.1, .broken.2, ...). Returns the full path of the copy kept since
// the last call, or an empty string, and forgets it, so the user is told once.
wxString dbTakeBrokenFileNotice();
// New document, owned by the caller: the settings file, or the base
// document when there is none or it cannot be parsed.
wxXmlDocument* GetXmlDoc();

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
// The cutting plan settings kept between runs (board and glass sheet size,
// blade, board price, edge-to-edge cuts): read into the model, and written
// from it. A file without them leaves the model's values.
void dbLoadCuttingSettings(VivData* model);
bool dbSetCuttingSettings(const VivData* model);
language_t dbGetLanguage();
bool dbSetLanguage(language_t lang);

wxArrayString dbGetNames();
bool dbNameExists(wxString name);
int dbSave(wxString name, VivData* model);
int dbLoad(wxString name, VivData* model);
int dbRemove(wxString name);
