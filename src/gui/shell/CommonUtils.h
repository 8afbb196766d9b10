// Services without windows that do not depend on the vivarium: the
// desktop's opener and the address of the user manual.
#pragma once

#include "core/text/Translate.h"

#include <wx/string.h>

// Opens `document` (a file or an address) with the desktop's default
// application: starts xdg-open, found through PATH, with the document as its
// only argument and without waiting. False when PATH is unset, xdg-open is
// not found or could not be started.
bool LaunchDefaultApplication(const wxString& document);

// file:// address of the user manual for the program file `executable`:
// the copy installed with it (share/kvistborg/manual/index.html beside its
// bin folder, whatever the prefix) when it exists, else the copy in the
// source tree.
wxString GetManualBaseAddress(const wxString& executable);

// The same for the running program.
wxString GetManualBaseAddress();

// The manual's base address, "?page=manual&lang=" and "sv" for SV,
// otherwise "en".
wxString GetManualAddress(language_t language);
