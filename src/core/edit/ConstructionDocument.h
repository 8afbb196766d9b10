// The open construction as a document: its name, whether it has unsaved
// changes, and Save, Save As, Open and New. The window asks it and shows
// what it answers; it goes to the construction store and to the editor
// (Open and New are changes handed to the editor, which clears the
// history), so no window calls the store to write a construction.
#pragma once

#include "core/edit/Editor.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class VivData;

namespace kvistborg {

enum class SaveStatus {
    Saved,      // written; the construction is clean under `name`
    NeedsName,  // Save of a construction never saved: ask for a name
    Blank,      // the name given is blank
    Exists,     // another saved construction has that name: ask first
    Failed,     // the store could not write it (`reason`); still unsaved
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    wxString name;
    // Why a save failed, in the interface language.
    wxString reason;
};

struct OpenResult {
    // False when no construction has that name; nothing changed then.
    bool opened = false;
    // Numbers the file held that no box allows were brought within range.
    bool held = false;
    // What the editor did with the opened construction (the rules'
    // corrections among it).
    ChangeOutcome outcome;
};

class ConstructionDocument {
public:
    explicit ConstructionDocument(Editor& editor);

    // The name it was saved or opened under; empty when never saved.
    const wxString& Name() const { return m_editor.Name(); }
    // The name, or "Unsaved construction", in the interface language.
    wxString ShownName() const;
    bool IsDirty() const { return m_editor.IsDirty(); }
    // The window title: "NAME — Kvistborg", marked with a leading "*"
    // while there are unsaved changes.
    wxString Title() const;

    // Writes the construction under its own name, replacing the saved one;
    // NeedsName for one never saved.
    SaveResult Save();
    // Writes the construction under `name`. Another saved construction of
    // that name is replaced only with `replace` (else Exists); its own
    // name is replaced without asking.
    SaveResult SaveAs(const wxString& name, bool replace = false);
    // Takes the saved construction `name` through the editor's rules; the
    // history starts anew and the construction is clean.
    OpenResult Open(const wxString& name);
    // The starting construction, unnamed and clean, with a new history; the
    // display and cutting-plan settings stay the stored ones.
    void New();

private:
    // Writes under `name`, replacing any construction of that name.
    SaveResult Write(const wxString& name);

    Editor& m_editor;
};

// The names of the saved constructions, in the order they were saved.
wxArrayString SavedConstructionNames();
bool SavedConstructionExists(const wxString& name);
// Removes the saved construction `name`; false when nothing was removed.
bool RemoveSavedConstruction(const wxString& name);
// The saved construction `name` as Open takes it (every value brought to
// pass the rules), over the starting construction, for work without the
// window; `changed` tells whether any value was held or changed.
VivData LoadSavedConstruction(const wxString& name, bool* changed);

}  // namespace kvistborg
