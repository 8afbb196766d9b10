// Reading what the program wrote: whole files, and the DSC comments of a
// PostScript file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value of a DSC comment ("%%key: value") of a PostScript text, or
// "(none)".
inline std::string DscValue(const std::string& ps, const std::string& key)
{
    const std::string tag = "%%" + key + ": ";
    size_t at = ps.find(tag);
    if (at == std::string::npos)
        return "(none)";
    at += tag.size();
    return ps.substr(at, ps.find('\n', at) - at);
}
