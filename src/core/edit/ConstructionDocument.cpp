/*
 * Save, Save As, Open and New are built on the editor and the store's functions. Save and SaveAs
 * check the name first and then share Write, which clears the store's pending write failure,
 * writes, and either marks the editor saved or takes the failure's reason. Open and New each build
 * a VivData and hand it to the editor as an Open change, so the rules and the history reset happen
 * in one place. The free functions wrap the store for listing and removing constructions, and for
 * loading one under the same rules without an editor.
 */
#include "core/edit/ConstructionDocument.h"

#include "core/model/VivData.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"

namespace kvistborg {

ConstructionDocument::ConstructionDocument(Editor& editor) : m_editor(editor) {}

wxString ConstructionDocument::ShownName() const
{
    // An empty name means the construction was never saved or opened, and the translated
    // placeholder is shown instead.
    return Name().empty() ? Translate::String(T_UNSAVED_CONSTRUCTION) : Name();
}

wxString ConstructionDocument::Title() const
{
    return (IsDirty() ? "*" : "") + ShownName() + wxString::FromUTF8(" \u2014 Kvistborg");
}

SaveResult ConstructionDocument::Save()
{
    // A construction without a name cannot be written; the caller is expected to ask for one and
    // call SaveAs.
    if (Name().empty()) {
        SaveResult result;
        result.status = SaveStatus::NeedsName;
        return result;
    }
    return Write(Name());
}

SaveResult ConstructionDocument::SaveAs(const wxString& name, bool replace)
{
    SaveResult result;
    result.name = name;
    // Blankness is tested on a stripped copy, but the name is stored exactly as it was given.
    if (wxString(name).Strip(wxString::both).empty()) {
        result.status = SaveStatus::Blank;
        return result;
    }
    // The construction's own current name skips the existence check, so saving under it again
    // never asks.
    if (!replace && name != Name() && SavedConstructionExists(name)) {
        result.status = SaveStatus::Exists;
        return result;
    }
    return Write(name);
}

SaveResult ConstructionDocument::Write(const wxString& name)
{
    SaveResult result;
    result.name = name;
    // Any earlier failure is discarded first, so the reason taken below belongs to this write
    // only.
    dbTakeWriteFailure();
    const int written = dbSaveReplacing(name, &m_editor.Model());
    // Only a count of exactly one is taken as success; anything else leaves the editor's saved
    // mark unchanged.
    if (written == 1) {
        m_editor.MarkSaved(name);
        result.status = SaveStatus::Saved;
    } else {
        // Nothing was stored: the construction stays as it is, unsaved, to
        // be saved again once the cause is gone.
        result.status = SaveStatus::Failed;
        result.reason = dbTakeWriteFailure();
    }
    return result;
}

OpenResult ConstructionDocument::Open(const wxString& name)
{
    OpenResult result;
    // An unknown name returns with opened false before the model is touched.
    if (!SavedConstructionExists(name))
        return result;
    // The held notice is cleared first, so result.held reports only this load.
    dbTakeHeldValuesNotice();
    // The file is loaded over a copy of the current model, which stays untouched until the editor
    // applies the change.
    VivData loaded = m_editor.Model();
    dbLoad(name, &loaded);
    result.held = dbTakeHeldValuesNotice();
    // Every page hears of the new construction through the editor, which
    // brings its values to pass the rules first.
    result.outcome = m_editor.Apply(Change::Open(loaded, name));
    result.opened = true;
    return result;
}

void ConstructionDocument::New()
{
    VivData start;
    // Display settings come from the store before the starting construction is set over them.
    dbLoadDisplaySettings(&start);
    SetStartingConstruction(&start);
    // An empty name makes the new construction unnamed, so ShownName shows the placeholder.
    m_editor.Apply(Change::Open(start, wxString()));
}

wxArrayString SavedConstructionNames()
{
    return dbGetNames();
}

bool SavedConstructionExists(const wxString& name)
{
    return dbNameExists(name);
}

bool RemoveSavedConstruction(const wxString& name)
{
    return dbRemove(name) == 1;
}

VivData LoadSavedConstruction(const wxString& name, bool* changed)
{
    VivData model;
    // The file is read over the starting construction, the same base New uses.
    SetStartingConstruction(&model);
    dbTakeHeldValuesNotice();
    dbLoad(name, &model);
    // A copy is kept so the result of the rules can be compared with what was read.
    const VivData read = model;
    model = RuleLoaded(read);
    const bool held = dbTakeHeldValuesNotice();
    if (changed)
        *changed = held || model != read;
    return model;
}

}  // namespace kvistborg
