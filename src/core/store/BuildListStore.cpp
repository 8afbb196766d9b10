/*
 * Connects the build-list document functions to the process's single SettingsStore. Reads run
 * against the store's current document. Saves and removals go through Change with a lambda whose
 * result becomes the call's result; saving may create the settings folder, while removing needs it
 * to exist.
 */
#include "core/store/BuildListStore.h"

#include "core/store/BuildListDocument.h"
#include "core/store/SettingsStore.h"

#include <wx/xml/xml.h>

namespace kvistborg {

wxArrayString dbGetBuildListNames()
{
    return ReadBuildListNames(SettingsStore::Instance().Document());
}

bool dbLoadBuildList(const wxString& name, BuildList* list, int* refused)
{
    const BuildListReading reading = ReadBuildList(SettingsStore::Instance().Document(), name);
    // Set even when the list is not found, and then it is 0; in that case `list` is left
    // untouched.
    if (refused)
        *refused = reading.refused;
    if (!reading.found)
        return false;
    if (list)
        *list = reading.list;
    return true;
}

bool dbSaveBuildList(const BuildList& list)
{
    return SettingsStore::Instance().Change(SettingsStore::Folder::Create,
                                            [&](wxXmlDocument& doc) { return WriteBuildList(doc, list); });
}

bool dbRemoveBuildList(const wxString& name)
{
    return SettingsStore::Instance().Change(SettingsStore::Folder::MustExist,
                                            [&](wxXmlDocument& doc) { return RemoveBuildList(doc, name); });
}

}  // namespace kvistborg
