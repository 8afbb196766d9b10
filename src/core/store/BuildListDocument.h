// Build lists in the settings document: <buildlists> at the top holds one
// <buildlist name="..."> per list, each with one <item construction="..."
// count="..."/> per construction. Files written before build lists existed
// have no <buildlists> and read as having none. Nothing here touches a file.
#pragma once

#include "core/model/BuildList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class wxXmlDocument;

namespace kvistborg {

// The names of the lists, each once (a later list of a name already seen is
// ignored), cut to kMaxBuildListName characters.
wxArrayString ReadBuildListNames(const wxXmlDocument& doc);

// What reading a list kept and what it left out or changed.
struct BuildListReading {
    bool found = false;
    BuildList list;
    // Items left out: a count that is no whole number of at least 1, a
    // construction that is not saved (or a name too long to be one), or
    // more items than a list holds.
    int refused = 0;
    // Counts above kMaxBuildCount held to it, and items of one construction
    // counted together.
    int clamped = 0;
};

// The first list called `name` (compared after cutting to the longest
// name); items are kept only when the construction is saved in `doc`.
BuildListReading ReadBuildList(const wxXmlDocument& doc, const wxString& name);

// Replaces every list of the list's name by this one (appended at the end),
// creating <buildlists> when the file has none. False, changing nothing,
// for an empty name or a document without a root.
bool WriteBuildList(wxXmlDocument& doc, const BuildList& list);

// Removes every list called `name`; false when there was none.
bool RemoveBuildList(wxXmlDocument& doc, const wxString& name);

// `name` cut to kMaxBuildListName characters, without characters XML
// cannot hold and without blanks at its ends.
wxString CleanBuildListName(const wxString& name);

}  // namespace kvistborg
