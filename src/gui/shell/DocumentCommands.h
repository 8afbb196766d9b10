// The commands of the open construction as a document, in the main window:
// Edit > Undo / Redo (named after the step, greyed when there is none),
// File > New, Save and Save As, the window title with the construction's
// name and a mark for unsaved changes, and the question asked before
// unsaved changes would be lost. What to save and whether there is
// anything unsaved is the core's ConstructionDocument; this class asks the
// user and shows the answers. It hears of every change of the construction
// as an observer of the editor.
#pragma once

#include "core/edit/ConstructionDocument.h"
#include "core/model/ModelObserver.h"

#include <wx/string.h>

class wxFrame;
class wxMenu;
namespace kvistborg {
class Editor;
}

class DocumentCommands : public ModelObserver {
public:
    DocumentCommands(wxFrame* frame, kvistborg::Editor* editor);
    ~DocumentCommands() override;
    DocumentCommands(const DocumentCommands&) = delete;
    DocumentCommands& operator=(const DocumentCommands&) = delete;

    // Stops hearing of the editor: before the editor goes.
    void Detach();

    // Adds Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, and Ctrl+Y as well).
    static void AppendUndoRedo(wxMenu* edit);

    // Runs the command `id` (wxID_UNDO, wxID_REDO, ID_NEW, ID_SAVE,
    // ID_SAVE_AS); false for any other.
    bool Handle(int id);

    // Save: under the construction's name, or as Save As for one never
    // saved. True when it was saved; a failure is reported.
    bool Save();
    // Asks for a name (again for a blank one; before replacing another
    // saved construction) and saves under it. True when it was saved.
    bool SaveAs();
    // Before unsaved changes would be lost: "Save changes to NAME?" with
    // Save, Don't save and Cancel. True when the caller may go on (there
    // were no unsaved changes, they were saved, or the user chose not to);
    // false for Cancel or a save that did not happen.
    bool AskToKeepChanges();

    // The Undo and Redo items and the title, from the editor as it is now.
    void Refresh();

    kvistborg::ConstructionDocument& Document() { return m_document; }

    // ModelObserver
    void ValuesChanged() override { Refresh(); }

private:
    // Moves through the history, first taking a number still being typed.
    void Step(bool back);

    wxFrame* m_frame;
    kvistborg::Editor* m_editor;
    kvistborg::ConstructionDocument m_document;
};
