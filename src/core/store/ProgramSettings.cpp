/*
 * Gives the typed ProgramSettings methods by forwarding each to a free function on the process's
 * one settings store: the db functions of DataBase.h, and the build-list functions of
 * BuildListStore.h. The class keeps no state of its own, so every instance sees the same file.
 * Only Clear translates its argument, through ClearKind, into dbClear's integer kinds.
 */
#include "core/store/ProgramSettings.h"

#include "core/store/BuildListStore.h"
#include "core/store/DataBase.h"

namespace kvistborg {

namespace {

// Settings gives DB_CLEAR_SETTINGS (1) and Constructions gives DB_CLEAR_VIVS (2). All, or any
// value outside the enum, reaches the final return and gives DB_CLEAR_ALL (0).
int ClearKind(SettingsPart what)
{
    switch (what) {
    case SettingsPart::Settings:
        return DB_CLEAR_SETTINGS;
    case SettingsPart::Constructions:
        return DB_CLEAR_VIVS;
    case SettingsPart::All:
        break;
    }
    return DB_CLEAR_ALL;
}

}  // namespace

void ProgramSettings::Init() { dbInit(); }
bool ProgramSettings::IsInitiated() const { return dbIsInitiated(); }
// dbClear returns nothing, so Clear reports no write failure, unlike the setters.
void ProgramSettings::Clear(SettingsPart what) { dbClear(ClearKind(what)); }

Colour ProgramSettings::GetBackground() const { return dbGetBackground(); }
bool ProgramSettings::SetBackground(Colour colour) { return dbSetBackground(colour); }

language_t ProgramSettings::GetLanguage() const { return dbGetLanguage(); }
bool ProgramSettings::SetLanguage(language_t language) { return dbSetLanguage(language); }

Currency ProgramSettings::GetCurrency() const { return dbGetCurrency(); }
bool ProgramSettings::SetCurrency(Currency currency) { return dbSetCurrency(currency); }

bool ProgramSettings::GetShowResults() const { return dbGetShowResults(); }
bool ProgramSettings::SetShowResults(bool show) { return dbSetShowResults(show); }

Size ProgramSettings::GetWindowSize() const { return dbGetSize(); }
Point ProgramSettings::GetWindowPosition() const { return dbGetPosition(); }
bool ProgramSettings::SetWindowPlace(Size size, Point position) { return dbSetSizeAndPos(size, position); }

// The reference becomes the pointer dbSetCuttingSettings takes, so it is never null.
bool ProgramSettings::SetCuttingSettings(const VivData& model) { return dbSetCuttingSettings(&model); }

wxArrayString ProgramSettings::GetBuildListNames() const { return dbGetBuildListNames(); }
bool ProgramSettings::SaveBuildList(const BuildList& list) { return dbSaveBuildList(list); }
bool ProgramSettings::RemoveBuildList(const wxString& name) { return dbRemoveBuildList(name); }

}  // namespace kvistborg
