// The program's own settings in the user's settings file, typed: the
// window's place, the interface language and currency, the view's
// background, the result texts switch, the cutting plan defaults and the
// build lists. Windows change the file only through this class; it works on
// the one store of the process (SettingsStore.h), and every change is
// written before the method returns (false when it could not be written;
// DataBase.h's dbTakeWriteFailure tells why).
#pragma once

#include "core/model/BuildList.h"
#include "core/model/Types.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class VivData;

namespace kvistborg {

// What Clear empties.
enum class SettingsPart {
    All,            // the settings and the saved constructions
    Settings,       // the settings only
    Constructions,  // the saved constructions only
};

class ProgramSettings {
public:
    // Creates the folder and the file when there is none.
    void Init();
    bool IsInitiated() const;
    void Clear(SettingsPart what);

    Colour GetBackground() const;
    bool SetBackground(Colour colour);

    language_t GetLanguage() const;
    bool SetLanguage(language_t language);

    Currency GetCurrency() const;
    bool SetCurrency(Currency currency);

    bool GetShowResults() const;
    bool SetShowResults(bool show);

    Size GetWindowSize() const;
    Point GetWindowPosition() const;
    bool SetWindowPlace(Size size, Point position);

    // Keeps the model's cutting plan settings for the next run.
    bool SetCuttingSettings(const VivData& model);

    wxArrayString GetBuildListNames() const;
    // Saves the list under its name, replacing a list of that name.
    bool SaveBuildList(const BuildList& list);
    bool RemoveBuildList(const wxString& name);
};

}  // namespace kvistborg
