// Report lines as UTF-8, so that a failing expectation shows them readably.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

inline std::vector<std::string> utf8(const std::vector<wxString>& lines)
{
    std::vector<std::string> out;
    for (const wxString& line : lines)
        out.push_back(line.utf8_string());
    return out;
}
