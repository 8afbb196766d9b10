/*
 * Finds the desktop's opener and the user manual's address. The opener is xdg-open, looked up in
 * the folders of PATH and started without waiting. The manual is looked for beside the
 * executable's folder first, with the source tree's copy as the fallback.
 */
#include "gui/shell/CommonUtils.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

bool LaunchDefaultApplication(const wxString& document)
{
    if (!wxGetEnv("PATH", nullptr))
        return false;
    wxPathList dirs;
    dirs.AddEnvList("PATH");
    const wxString opener = dirs.FindAbsoluteValidPath("xdg-open");
    if (opener.empty())
        return false;
    // An argument vector: no shell ever reads the document's name.
    const wchar_t* argv[] = {opener.wc_str(), document.wc_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}

wxString GetManualBaseAddress(const wxString& executable)
{
    // The installed copy's path is the executable's folder plus KVISTBORG_MANUAL_FROM_BIN;
    // Normalize resolves its dot steps and makes it absolute.
    wxFileName installed(wxFileName(executable).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) +
                         KVISTBORG_MANUAL_FROM_BIN);
    installed.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    // An empty executable path never uses the installed copy, even if a file happens to exist at
    // that relative path.
    if (!executable.empty() && installed.FileExists())
        return wxFileName::FileNameToURL(installed);
    return wxFileName::FileNameToURL(wxFileName(KVISTBORG_SOURCE_DIR "/doc/manual/index.html"));
}

wxString GetManualBaseAddress()
{
    return GetManualBaseAddress(wxStandardPaths::Get().GetExecutablePath());
}

wxString GetManualAddress(language_t language)
{
    return GetManualBaseAddress() + "?page=manual&lang=" + (language == SV ? "sv" : "en");
}
