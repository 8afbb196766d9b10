/*
 * Connects the main window's File and Edit commands to the construction document and the editor's
 * history. The constructor registers the object as an observer of the editor, so every change
 * reaches Refresh, which rewrites the title and the Undo and Redo labels and their enabled states.
 * Detach unregisters and clears the editor pointer, after which Step and Refresh do nothing. Save,
 * SaveAs and AskToKeepChanges ask the user through dialogs and leave the storing to the document.
 */
#include "gui/shell/DocumentCommands.h"

#include "core/edit/Editor.h"
#include "core/text/Translate.h"
#include "gui/shell/Habiwright.h"
#include "gui/widgets/FocusedSpinCtrl.h"

#include <wx/accel.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

namespace {

wxString T(string_t key)
{
    return Translate::String(key);
}

// A step's name as menu text: an ampersand is no mnemonic.
wxString MenuText(wxString text)
{
    text.Replace("&", "&&");
    return text;
}

}  // namespace

DocumentCommands::DocumentCommands(wxFrame* frame, kvistborg::Editor* editor)
    : m_frame(frame), m_editor(editor), m_document(*editor)
{
    m_editor->AddObserver(this);
}

DocumentCommands::~DocumentCommands()
{
    Detach();
}

void DocumentCommands::Detach()
{
    if (m_editor)
        m_editor->RemoveObserver(this);
    m_editor = nullptr;
}

void DocumentCommands::AppendUndoRedo(wxMenu* edit)
{
    // The accelerators are part of the labels; Refresh appends the same suffix whenever it
    // relabels, so the shortcuts stay.
    wxMenuItem* undo = edit->Append(wxID_UNDO, T(T_UNDO) + "\tCtrl+Z");
    wxMenuItem* redo = edit->Append(wxID_REDO, T(T_REDO) + "\tCtrl+Shift+Z");
    redo->AddExtraAccel(wxAcceleratorEntry(wxACCEL_CTRL, 'Y', wxID_REDO));
    // Both start greyed; a later Refresh enables them from the editor's history.
    undo->Enable(false);
    redo->Enable(false);
}

bool DocumentCommands::Handle(int id)
{
    if (id == wxID_UNDO || id == wxID_REDO)
        Step(id == wxID_UNDO);
    else if (id == ID_SAVE)
        Save();
    else if (id == ID_SAVE_AS)
        SaveAs();
    else if (id == ID_NEW) {
        // New goes ahead only when there are no unsaved changes, or they were saved or
        // deliberately dropped.
        if (AskToKeepChanges())
            m_document.New();
    } else
        return false;
    // Every handled command refreshes, including a cancelled New or a failed save.
    Refresh();
    return true;
}

void DocumentCommands::Step(bool back)
{
    if (!m_editor)
        return;
    // A number typed but not yet taken is a step of its own, taken first:
    // Undo then takes back what the user sees typed.
    if (auto* box = dynamic_cast<FocusedSpinCtrl*>(wxWindow::FindFocus()))
        box->CommitTypedValue();
    m_editor->Apply(back ? kvistborg::Change::Undo() : kvistborg::Change::Redo());
}

bool DocumentCommands::Save()
{
    const kvistborg::SaveResult result = m_document.Save();
    // A construction never saved has no name to store under, so Save turns into Save As and
    // returns its result.
    if (result.status == kvistborg::SaveStatus::NeedsName)
        return SaveAs();
    if (result.status == kvistborg::SaveStatus::Failed)
        wxMessageBox(wxString::Format(T(T_STORE_CONSTRUCTION_NOT_SAVED), result.name) + "\n\n" + result.reason,
                     T(T_MESSAGE), wxOK | wxICON_ERROR | wxCENTRE, m_frame);
    Refresh();
    return result.status == kvistborg::SaveStatus::Saved;
}

bool DocumentCommands::SaveAs()
{
    // An empty answer is a cancel; a name of spaces only is asked for
    // again, and so is one in use whose construction is not to be replaced.
    wxString name = wxGetTextFromUser(T(T_NAME_TO_SAVE), T(T_SAVE_AS));
    kvistborg::SaveResult result;
    // Example: typing only spaces gives Blank and asks again; an existing name answered with No
    // gives Exists and asks again; answering Yes retries with replacing, which ends the loop
    // unless that also reports Exists.
    while (!name.empty()) {
        result = m_document.SaveAs(name);
        if (result.status == kvistborg::SaveStatus::Exists &&
            wxMessageBox(wxString::Format(T(T_REPLACE_CONSTRUCTION), name), T(T_SAVE_AS),
                         wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, m_frame) == wxYES)
            result = m_document.SaveAs(name, true);
        if (result.status == kvistborg::SaveStatus::Blank)
            name = wxGetTextFromUser(T(T_NAME_BLANK), T(T_SAVE_AS));
        else if (result.status == kvistborg::SaveStatus::Exists)
            name = wxGetTextFromUser(T(T_NAME_EXISTS), T(T_SAVE_AS));
        else
            break;
    }
    // The user emptied the name in one of the prompts: nothing was saved.
    if (name.empty())
        return false;
    if (result.status == kvistborg::SaveStatus::Failed) {
        // Nothing was stored: say so and why. The construction is left as
        // it is, unsaved, to be saved again once the cause is gone.
        wxMessageBox(wxString::Format(T(T_STORE_CONSTRUCTION_NOT_SAVED), name) + "\n\n" + result.reason,
                     T(T_MESSAGE), wxOK | wxICON_ERROR | wxCENTRE, m_frame);
    }
    Refresh();
    return result.status == kvistborg::SaveStatus::Saved;
}

bool DocumentCommands::AskToKeepChanges()
{
    if (!m_document.IsDirty())
        return true;
    wxMessageDialog ask(m_frame, wxString::Format(T(T_SAVE_CHANGES), m_document.ShownName()), T(T_TITLE_REG),
                        wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
    ask.SetYesNoCancelLabels(T(T_SAVE), T(T_DONT_SAVE), T(T_CANCEL));
    switch (ask.ShowModal()) {
    // A save that fails or is cancelled also stops the caller's action.
    case wxID_YES: return Save();
    case wxID_NO: return true;
    default: return false;
    }
}

void DocumentCommands::Refresh()
{
    if (!m_editor)
        return;
    m_frame->SetTitle(m_document.Title());
    wxMenuBar* bar = m_frame->GetMenuBar();
    if (!bar)
        return;
    // One row for each history item: whether it can be applied, the step's name, the plain and the
    // named label keys, and the accelerator suffix.
    const struct {
        int id;
        bool can;
        wxString step;
        string_t plain;
        string_t named;
        const char* accel;
    } items[] = {
        {wxID_UNDO, m_editor->CanUndo(), m_editor->UndoName(), T_UNDO, T_UNDO_STEP, "\tCtrl+Z"},
        {wxID_REDO, m_editor->CanRedo(), m_editor->RedoName(), T_REDO, T_REDO_STEP, "\tCtrl+Shift+Z"},
    };
    for (const auto& item : items) {
        wxMenuItem* entry = bar->FindItem(item.id);
        if (!entry)
            continue;
        // Example: with an undoable step named "Width & height", the label is the named key
        // formatted with "Width && height"; with no step or an empty name, it is the plain Undo
        // text.
        const wxString label =
            item.can && !item.step.empty() ? wxString::Format(T(item.named), MenuText(item.step)) : T(item.plain);
        // The label is set only when it differs, so the menu is not relabelled on every change.
        if (entry->GetItemLabel() != label + item.accel)
            entry->SetItemLabel(label + item.accel);
        entry->Enable(item.can);
    }
}
