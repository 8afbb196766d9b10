// Build lists in the user's settings file, through the one store of the
// process (SettingsStore.h): read from the file as it is now, every change
// written before the function returns.
#pragma once

#include "core/model/BuildList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace kvistborg {

wxArrayString dbGetBuildListNames();
// Reads the list called `name` into `list`; false when there is none.
// Items of constructions no longer saved, and hostile counts, are left out
// or held (see ReadBuildList); `refused` tells how many items were left out.
bool dbLoadBuildList(const wxString& name, BuildList* list, int* refused = nullptr);
// Saves the list under its name, replacing a list of that name.
bool dbSaveBuildList(const BuildList& list);
bool dbRemoveBuildList(const wxString& name);

}  // namespace kvistborg
