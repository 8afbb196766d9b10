// Reading what the program wrote: whole files, the DSC comments of a
// PostScript file, the rows of a CSV, the text and pages of a PDF.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// The rows of a CSV text, split at `separator` (the tests' rows hold no
// quoted cells).
inline std::vector<std::vector<std::string>> CsvRows(const std::string& text, char separator)
{
    std::vector<std::vector<std::string>> rows;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> cells(1);
        for (char c : line) {
            if (c == separator)
                cells.emplace_back();
            else
                cells.back() += c;
        }
        rows.push_back(cells);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return rows;
}

// Runs a shell command; its standard output, and its exit status in
// `status`.
inline std::string Shell(const std::string& command, int* status = nullptr)
{
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int rc = pclose(pipe);
    if (status)
        *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return out;
}

// The text of every page of a PDF as pdftotext reads it; empty when it
// cannot be read.
inline std::string PdfText(const std::string& pdf)
{
    return Shell("pdftotext '" + pdf + "' - 2>/dev/null");
}

// The number of pages of a PDF as pdfinfo reads it; -1 when it cannot.
inline int PdfPages(const std::string& pdf)
{
    const std::string info = Shell("pdfinfo '" + pdf + "' 2>/dev/null");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}
