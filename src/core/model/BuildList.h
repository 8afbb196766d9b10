// A build list: saved constructions to build together, each a number of
// times ("Leopard gecko 900 x 450 x 450" six times). Kept in the settings
// file under its own name; planned as one batch (core/batch).
#pragma once

#include <wx/string.h>

#include <vector>

namespace kvistborg {

// Copies of one construction a list may ask for; more are held to this.
constexpr int kMaxBuildCount = 100;
// Constructions one list may name; those after are left out.
constexpr size_t kMaxBuildEntries = 200;
// The longest list name kept, in characters; a longer one is cut.
constexpr size_t kMaxBuildListName = 200;

struct BuildEntry {
    wxString construction;  // the saved construction's name
    int count = 1;          // 1 .. kMaxBuildCount
    bool operator==(const BuildEntry& o) const { return construction == o.construction && count == o.count; }
};

struct BuildList {
    wxString name;
    std::vector<BuildEntry> entries;
    // Every construction's count added up.
    int Copies() const
    {
        int copies = 0;
        for (const BuildEntry& e : entries)
            copies += e.count;
        return copies;
    }
    bool operator==(const BuildList& o) const { return name == o.name && entries == o.entries; }
};

}  // namespace kvistborg
