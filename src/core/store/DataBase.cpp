/*
 * Gives the rest of the program free db* functions over the single SettingsStore. Getters read the
 * store's current document through Doc(). Setters pass an edit lambda to Change, and a false
 * return is the call's failure; for display and language edits, the missing element is also
 * reported to the store. Construction saves and clears use Folder::Create, while the other changes
 * use Folder::MustExist. The held-values flag is set by dbLoad and cleared when
 * dbTakeHeldValuesNotice reads it.
 */
#include "core/store/DataBase.h"

#include "core/model/VivData.h"
#include "core/rules/LoadedValues.h"
#include "core/store/SettingsDocument.h"
#include "core/store/SettingsStore.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

using kvistborg::SettingsStore;

namespace {

SettingsStore& Store()
{
    return SettingsStore::Instance();
}

const wxXmlDocument& Doc()
{
    return Store().Document();
}

// A change of the display settings: written when there is a display
// element, a failure otherwise.
template <typename Edit>
bool ChangeDisplay(Edit edit)
{
    // Display changes use Folder::MustExist, unlike construction saves.
    return Store().Change(SettingsStore::Folder::MustExist, [&](wxXmlDocument& doc) {
        if (edit(doc))
            return true;
        Store().FailMissingElement("display");
        return false;
    });
}

// Set when a load held a number within its range; taken by the window.
bool g_heldValues = false;

}  // namespace

// Reading the flag clears it, so each held load is reported once.
bool dbTakeHeldValuesNotice()
{
    const bool held = g_heldValues;
    g_heldValues = false;
    return held;
}

wxString dbGetFileName()
{
    // FilePath is converted with the file-name converter, so the wxString spells the path the way
    // the platform does.
    return wxString(SettingsStore::FilePath().c_str(), *wxConvFileName);
}

wxString dbTakeBrokenFileNotice()
{
    return wxString(Store().TakeBrokenNotice().c_str(), *wxConvFileName);
}

wxString dbTakeKeptThisRun()
{
    return wxString(Store().TakeKeptThisRun().c_str(), *wxConvFileName);
}

bool dbSettingsUnreadable()
{
    return Store().Unreadable();
}

wxString dbTakeWriteFailure()
{
    const auto failure = Store().TakeFailure();
    return failure ? kvistborg::DescribeStoreFailure(*failure) : wxString();
}

wxXmlDocument* GetXmlDoc()
{
    // Returns a heap copy that the caller owns and must delete; later changes to the store do not
    // reach it.
    return new wxXmlDocument(Doc());
}

void dbInit()
{
    Store().Start();
}

bool dbIsInitiated()
{
    // True only when the settings file exists on disk, whether or not dbInit has run.
    return wxFileName::FileExists(dbGetFileName());
}

void dbClear(int what)
{
    // Unknown codes return without opening a change.
    if (what != DB_CLEAR_ALL && what != DB_CLEAR_SETTINGS && what != DB_CLEAR_VIVS)
        return;
    Store().Change(SettingsStore::Folder::Create, [what](wxXmlDocument& doc) {
        // Clearing everything swaps the whole document for the base one; the other two codes clear
        // only their own part.
        if (what == DB_CLEAR_ALL)
            doc = *kvistborg::BaseSettingsDocument();
        else if (what == DB_CLEAR_SETTINGS)
            kvistborg::ClearDisplay(doc);
        else
            kvistborg::ClearConstructions(doc);
        return true;
    });
}

kvistborg::Colour dbGetBackground()
{
    return kvistborg::ReadBackground(Doc());
}

bool dbSetBackground(kvistborg::Colour c)
{
    return ChangeDisplay([c](wxXmlDocument& doc) { return kvistborg::WriteBackground(doc, c); });
}

bool dbGetShowResults()
{
    return kvistborg::ReadShowResults(Doc());
}

bool dbSetShowResults(bool b)
{
    return ChangeDisplay([b](wxXmlDocument& doc) { return kvistborg::WriteShowResults(doc, b); });
}

kvistborg::Size dbGetSize()
{
    return kvistborg::ReadSize(Doc());
}

kvistborg::Point dbGetPosition()
{
    return kvistborg::ReadPosition(Doc());
}

bool dbSetSizeAndPos(kvistborg::Size s, kvistborg::Point p)
{
    return ChangeDisplay([s, p](wxXmlDocument& doc) { return kvistborg::WriteSizeAndPosition(doc, s, p); });
}

language_t dbGetLanguage()
{
    return kvistborg::ReadLanguage(Doc());
}

bool dbSetLanguage(language_t lang)
{
    // Only SV and EN are stored; any other value fails before the store is touched.
    if (lang != SV && lang != EN)
        return false;
    return Store().Change(SettingsStore::Folder::MustExist, [lang](wxXmlDocument& doc) {
        if (kvistborg::WriteLanguage(doc, lang))
            return true;
        Store().FailMissingElement("language");
        return false;
    });
}

kvistborg::Currency dbGetCurrency()
{
    return kvistborg::ReadCurrency(Doc());
}

bool dbSetCurrency(kvistborg::Currency currency)
{
    return ChangeDisplay([currency](wxXmlDocument& doc) { return kvistborg::WriteCurrency(doc, currency); });
}

wxArrayString dbGetNames()
{
    return kvistborg::ReadNames(Doc());
}

bool dbNameExists(wxString name)
{
    return kvistborg::FindConstruction(Doc(), name) != nullptr;
}

namespace {

// Adds the construction under `name`; with `replace` every construction of
// that name goes first, in the same write.
int SaveConstruction(const wxString& name, const VivData* model, bool replace)
{
    if (name.empty() || !model)
        return -1;
    // Saving may create the settings folder, unlike removal, which needs it to exist.
    const bool saved = Store().Change(SettingsStore::Folder::Create, [&](wxXmlDocument& doc) {
        // A construction found lies in the list the new one is added to.
        while (replace && kvistborg::RemoveConstruction(doc, name)) {
        }
        if (kvistborg::AppendConstruction(doc, name, model))
            return true;
        Store().FailMissingElement("constructions");
        return false;
    });
    // Returns 1 on success and -1 for an empty name, a null model or a failed write.
    return saved ? 1 : -1;
}

}  // namespace

int dbSave(wxString name, const VivData* model)
{
    return SaveConstruction(name, model, false);
}

int dbSaveReplacing(wxString name, const VivData* model)
{
    return SaveConstruction(name, model, true);
}

int dbLoad(wxString name, VivData* model)
{
    // The return is 1 whether or not the name is found; a missing construction or a null model
    // leaves model unchanged.
    if (const wxXmlNode* c = kvistborg::FindConstruction(Doc(), name); c && model) {
        kvistborg::ReadConstruction(c, model);
        // Numbers no box allows never reach the pages.
        if (kvistborg::HoldLoadedValues(*model))
            g_heldValues = true;
    }
    return 1;
}

int dbRemove(wxString name)
{
    // Fails with -1 when no construction of that name was there to remove.
    const bool removed = Store().Change(SettingsStore::Folder::MustExist, [&](wxXmlDocument& doc) {
        return kvistborg::RemoveConstruction(doc, name);
    });
    return removed ? 1 : -1;
}

void dbLoadDisplaySettings(VivData* model)
{
    // model must not be null; all four reads use the same document reference.
    const wxXmlDocument& doc = Doc();
    model->m_language = kvistborg::ReadLanguage(doc);
    model->m_showresults = kvistborg::ReadShowResults(doc);
    model->m_backgroundcolour = kvistborg::ReadBackground(doc);
    kvistborg::ReadCuttingSettings(doc, model);
}

bool dbSetCuttingSettings(const VivData* model)
{
    // The model is read inside the edit, during the Change call.
    return ChangeDisplay([model](wxXmlDocument& doc) { return kvistborg::WriteCuttingSettings(doc, *model); });
}
