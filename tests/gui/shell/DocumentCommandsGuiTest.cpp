// The open construction as a document in the main window: Edit > Undo and
// Redo (menu, keys, one step per typed number, every page shown anew), the
// title with the name and the unsaved mark, File > Save, Save As and New,
// and the question asked before unsaved changes would be lost (Quit, the
// close button, Open, New, the language change).
#include "core/edit/Editor.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/dialogs/OpenViv.h"
#include "gui/pages/bench/BenchCreator.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/shell/DocumentCommands.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"
#include "support/Typing.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using kvistborg::Change;
using kvistborg::Field;

namespace {

// Casts the global application to Kvistborg without a check; every test relies on the running test
// program being that application.
Kvistborg& App()
{
    return *static_cast<Kvistborg*>(wxTheApp);
}

// Builds the event a menu click would send, with `checked` as the item's new state for check and
// radio items, and processes it synchronously, so the command's handlers have run when this
// returns.
void SendMenu(Habiwright* frame, int id, int checked = 0)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    event.SetInt(checked);
    frame->ProcessWindowEvent(event);
}

// Sets the width in its box as the arrows or a taken number do.
void SetWidthInItsBox(Habiwright* frame, int width)
{
    ConstructionPanel* panel = frame->GetConstructor()->GetConstructionPanel();
    // The value is set first and the spin event sent afterwards; wxSpinCtrl::SetValue raises no
    // event of its own, so without the event the panel would never record an edit.
    panel->m_width->SetValue(width);
    wxSpinEvent spin(wxEVT_SPINCTRL, panel->m_width->GetId());
    spin.SetEventObject(panel->m_width);
    spin.SetPosition(width);
    panel->m_width->ProcessWindowEvent(spin);
}

// The label without mnemonic or accelerator; FindItem's result is dereferenced, so the id must be
// on the bar.
wxString ItemText(Habiwright* frame, int id)
{
    return frame->GetMenuBar()->FindItem(id)->GetItemLabelText();
}

bool ItemEnabled(Habiwright* frame, int id)
{
    return frame->GetMenuBar()->IsEnabled(id);
}

// Saves the starting construction with another width under `name`.
void SaveStarting(const wxString& name, double width)
{
    VivData v;
    // Starts from the starting construction, so the stored one differs from a new document only in
    // its width.
    SetStartingConstruction(&v);
    v.m_width = width;
    dbSave(name, &v);
}

// Reads back what the database holds under `name`, which lets tests see whether a save really
// wrote it.
double StoredWidth(const wxString& name)
{
    VivData v;
    dbLoad(name, &v);
    return v.m_width;
}

// Each test gets its own temporary home and database, in English, so the expected English labels
// and messages match.
class DocumentCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        // The home is made before dbInit so the database is set up inside it.
        dbInit();
        dbSetLanguage(EN);
    }
    void TearDown() override
    {
        // Destroys every top-level window, dialogs included; the flush then carries out the
        // delayed deletions while the temporary home still exists.
        for (wxWindow* w : wxTopLevelWindows)
            w->Destroy();
        FlushEvents();
        m_home.reset();
    }

    // Makes the window through the application, so App().GetMainWindow() refers to it, as the quit
    // and language tests need; EXPECT is used because an ASSERT cannot return a value from here.
    Habiwright* Frame()
    {
        App().CreateMainWindow();
        Habiwright* frame = App().GetMainWindow();
        EXPECT_TRUE(RunUntil([&] { return frame->IsShownOnScreen(); }));
        return frame;
    }

    // A window whose construction's width was set to 900 mm, with the
    // starting construction `width` wide saved as `saved`.
    Habiwright* EditedFrameBeside(const wxString& saved, double width)
    {
        // Saved before the window is created.
        SaveStarting(saved, width);
        Habiwright* frame = Frame();
        // After this the editor holds one step, 796 to 900, and the document counts as unsaved.
        SetWidthInItsBox(frame, 900);
        return frame;
    }

    // Reset last in TearDown, after every window is gone.
    std::unique_ptr<TempHome> m_home;
};

// ---- Undo and redo -------------------------------------------------------

struct StepNameCase {
    const char* name;
    language_t language;
    const char* undo;  // after the edit
    const char* redo;  // after undoing it
    // The Undo label when there is nothing to undo.
    const char* plainUndo;
    // The Redo label when there is nothing to redo.
    const char* plainRedo;
};

class UndoNames : public DocumentCommandsTest, public testing::WithParamInterface<StepNameCase> {};

TEST_P(UndoNames, TheMenuNamesTheStepAndGreysWhenThereIsNone)
{
    const StepNameCase& c = GetParam();
    // Set before the window is built, so its menus come up in that language.
    dbSetLanguage(c.language);
    Habiwright* frame = Frame();
    EXPECT_EQ(ItemText(frame, wxID_UNDO), wxString::FromUTF8(c.plainUndo));
    EXPECT_EQ(ItemText(frame, wxID_REDO), wxString::FromUTF8(c.plainRedo));
    EXPECT_FALSE(ItemEnabled(frame, wxID_UNDO));
    EXPECT_FALSE(ItemEnabled(frame, wxID_REDO));

    SetWidthInItsBox(frame, 900);
    EXPECT_EQ(ItemText(frame, wxID_UNDO), wxString::FromUTF8(c.undo));
    EXPECT_TRUE(ItemEnabled(frame, wxID_UNDO));
    EXPECT_FALSE(ItemEnabled(frame, wxID_REDO));

    SendMenu(frame, wxID_UNDO);
    // 796 is the width of a new document, as the other tests also expect.
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(ItemText(frame, wxID_UNDO), wxString::FromUTF8(c.plainUndo));
    EXPECT_FALSE(ItemEnabled(frame, wxID_UNDO));
    EXPECT_EQ(ItemText(frame, wxID_REDO), wxString::FromUTF8(c.redo));
    EXPECT_TRUE(ItemEnabled(frame, wxID_REDO));

    // Redo names the same step again under Undo and leaves nothing to redo.
    SendMenu(frame, wxID_REDO);
    EXPECT_EQ(frame->GetModel()->m_width, 900);
    EXPECT_EQ(ItemText(frame, wxID_UNDO), wxString::FromUTF8(c.undo));
    EXPECT_FALSE(ItemEnabled(frame, wxID_REDO));
}

INSTANTIATE_TEST_SUITE_P(Languages, UndoNames,
                         testing::Values(StepNameCase{"English", EN, "Undo Width 796 \u2192 900 mm",
                                                      "Redo Width 796 \u2192 900 mm", "Undo", "Redo"},
                                         StepNameCase{"Swedish", SV, "\u00C5ngra Bredd 796 \u2192 900 mm",
                                                      "G\u00F6r om Bredd 796 \u2192 900 mm", "\u00C5ngra",
                                                      "G\u00F6r om"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An edit of one kind, and what shows it on its page.
struct EditKindCase {
    const char* name;
    Field field;
    double value;
    // The value shown by the page's control, or -1 when only the model is
    // read.
    std::function<int(Habiwright*)> shown;
};

class UndoEveryKind : public DocumentCommandsTest, public testing::WithParamInterface<EditKindCase> {};

TEST_P(UndoEveryKind, UndoAndRedoBringTheModelAndThePageBack)
{
    const EditKindCase& c = GetParam();
    Habiwright* frame = Frame();
    // These getters are called only for their effect, so the bench and board pages are in place
    // before the edit and its undo.
    frame->GetBenchCreator();
    frame->GetBoardPlanner();
    const double before = kvistborg::ValueOf(*frame->GetModel(), c.field);
    const int shownBefore = c.shown(frame);
    // The new value must differ from the starting one; otherwise the edit would be no step and
    // Undo would stay grey.
    ASSERT_NE(before, c.value);
    // Goes through the editor directly rather than a control, so every field kind is tested the
    // same way.
    frame->GetEditor()->Apply(Change::Set(c.field, c.value));
    ASSERT_EQ(kvistborg::ValueOf(*frame->GetModel(), c.field), c.value);
    const int shownAfter = c.shown(frame);
    ASSERT_TRUE(ItemEnabled(frame, wxID_UNDO));

    SendMenu(frame, wxID_UNDO);
    EXPECT_EQ(kvistborg::ValueOf(*frame->GetModel(), c.field), before);
    // For kinds whose `shown` returns -1 both sides are -1, and only the model is really compared.
    EXPECT_EQ(c.shown(frame), shownBefore);
    EXPECT_FALSE(ItemEnabled(frame, wxID_UNDO));

    SendMenu(frame, wxID_REDO);
    EXPECT_EQ(kvistborg::ValueOf(*frame->GetModel(), c.field), c.value);
    EXPECT_EQ(c.shown(frame), shownAfter);
}

ConstructionPanel* Panel(Habiwright* frame)
{
    return frame->GetConstructor()->GetConstructionPanel();
}

// Each kind touches a different page or group; BenchTimber stores the strength class as the double
// of its enum value, and its control shows it as the selection index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoEveryKind,
    testing::Values(
        EditKindCase{"ConstructionInput", Field::Height, 650,
                     [](Habiwright* f) { return Panel(f)->m_height->GetValue(); }},
        // A slanting front shows the slant's box.
        EditKindCase{"Type", Field::Type, SLANT, [](Habiwright* f) { return int(Panel(f)->m_slant->IsShown()); }},
        EditKindCase{"Material", Field::Surface, OAK_WOOD, [](Habiwright*) { return -1; }},
        EditKindCase{"SafetyInput", Field::WaterDepth, 150, [](Habiwright*) { return -1; }},
        EditKindCase{"BoardSetting", Field::PlanBoardWidth, 1300, [](Habiwright*) { return -1; }},
        EditKindCase{"GlassSetting", Field::PlanGlassHeight, 1500, [](Habiwright*) { return -1; }},
        EditKindCase{"BattenSetting", Field::BattenLength, 3000, [](Habiwright*) { return -1; }},
        EditKindCase{"Bench", Field::BenchHeight, 700, [](Habiwright*) { return -1; }},
        EditKindCase{"BenchTimber", Field::StrengthClass, double(int(kvistborg::StrengthClass::C16)),
                     [](Habiwright* f) { return f->GetBenchCreator()->GetStrengthClass()->GetSelection(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// 21 settings, 800, 810, ..., 1000, so 21 steps; the loop stops at 100 in case Undo never greys,
// and undoing them all leads back to 796 in both the model and the box.
TEST_F(DocumentCommandsTest, AsManyStepsAsTheSessionHoldsAreUndone)
{
    Habiwright* frame = Frame();
    for (int width = 800; width <= 1000; width += 10)
        SetWidthInItsBox(frame, width);
    int undone = 0;
    while (ItemEnabled(frame, wxID_UNDO) && undone < 100) {
        SendMenu(frame, wxID_UNDO);
        ++undone;
    }
    EXPECT_EQ(undone, 21);
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(Panel(frame)->m_width->GetValue(), 796);
}

// Three successive texts typed into the box, then Enter, must become a single step: one undo
// returns to 796 and leaves nothing more to undo.
TEST_F(DocumentCommandsTest, ANumberTypedIntoABoxIsOneStep)
{
    Habiwright* frame = Frame();
    FocusedSpinCtrl* width = Panel(frame)->m_width;
    ASSERT_TRUE(MoveFocusTo(width));
    TypeText(width, "9");
    TypeText(width, "90");
    TypeText(width, "900");
    PressEnter(width);
    ASSERT_EQ(frame->GetModel()->m_width, 900);
    SendMenu(frame, wxID_UNDO);
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(width->GetValue(), 796);
    EXPECT_FALSE(ItemEnabled(frame, wxID_UNDO)) << "one step for the whole number";
}

// The number is still being typed, with no Enter; Undo first takes it as a step and then undoes
// it, so Redo names 796 to 900.
TEST_F(DocumentCommandsTest, UndoWhileTypingTakesBackTheNumberTyped)
{
    Habiwright* frame = Frame();
    FocusedSpinCtrl* width = Panel(frame)->m_width;
    ASSERT_TRUE(MoveFocusTo(width));
    TypeText(width, "900");
    SendMenu(frame, wxID_UNDO);
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(width->GetValue(), 796);
    EXPECT_EQ(ItemText(frame, wxID_REDO), wxString::FromUTF8("Redo Width 796 \u2192 900 mm"));
}

struct AccelCase {
    const char* name;
    int id;
    // wxACCEL_ flags of the item's main key.
    int flags;
    // Key code of the item's main key.
    int key;
    // Further keys that run the same command.
    std::vector<std::pair<int, int>> extra;
};

class Accelerators : public DocumentCommandsTest, public testing::WithParamInterface<AccelCase> {};

TEST_P(Accelerators, AreRegisteredOnTheItems)
{
    const AccelCase& c = GetParam();
    Habiwright* frame = Frame();
    // After a step was named, too: renaming an item keeps its keys.
    SetWidthInItsBox(frame, 900);
    SendMenu(frame, wxID_UNDO);
    wxMenuItem* item = frame->GetMenuBar()->FindItem(c.id);
    ASSERT_NE(item, nullptr);
    // wxMenuItem::GetAccel returns a new entry that the caller must delete, hence the unique_ptr.
    std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetFlags(), c.flags);
    EXPECT_EQ(accel->GetKeyCode(), c.key);
    const auto& extra = item->GetExtraAccels();
    ASSERT_EQ(extra.size(), c.extra.size());
    for (size_t i = 0; i < extra.size(); ++i) {
        EXPECT_EQ(extra[i].GetFlags(), c.extra[i].first);
        EXPECT_EQ(extra[i].GetKeyCode(), c.extra[i].second);
    }
}

// Redo has Ctrl+Shift+Z as its main key and Ctrl+Y as an extra one; every other command has one
// key.
INSTANTIATE_TEST_SUITE_P(
    Keys, Accelerators,
    testing::Values(AccelCase{"Undo", wxID_UNDO, wxACCEL_CTRL, 'Z', {}},
                    AccelCase{"Redo", wxID_REDO, wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', {{wxACCEL_CTRL, 'Y'}}},
                    AccelCase{"New", ID_NEW, wxACCEL_CTRL, 'N', {}},
                    AccelCase{"Open", ID_OPEN, wxACCEL_CTRL, 'O', {}},
                    AccelCase{"Save", ID_SAVE, wxACCEL_CTRL, 'S', {}},
                    AccelCase{"SaveAs", ID_SAVE_AS, wxACCEL_CTRL | wxACCEL_SHIFT, 'S', {}},
                    AccelCase{"Quit", wxID_EXIT, wxACCEL_CTRL, 'Q', {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys pressed as the user does, through the display's input.
struct KeyCase {
    const char* name;
    // wxMOD_ flags sent with the key.
    int modifiers;
    int key;
    // True when the key should undo the edit, false when it should redo it.
    bool undo;
};

class UndoKeys : public DocumentCommandsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(UndoKeys, RunTheCommand)
{
    const KeyCase& c = GetParam();
    Habiwright* frame = Frame();
    SetWidthInItsBox(frame, 900);
    // For the redo keys the edit is undone first, so there is something to redo.
    if (!c.undo)
        SendMenu(frame, wxID_UNDO);
    // The simulated keys go through the system's input, so the window must be in front and a
    // control in it must hold the focus.
    frame->Raise();
    ASSERT_TRUE(MoveFocusTo(frame->GetConstructor()->GetConstructionPanel()->m_height));
    wxUIActionSimulator keys;
    keys.Char(c.key, c.modifiers);
    // An undo leads back to 796, a redo to 900; RunUntil waits because the simulated keys arrive
    // as later events.
    const int expected = c.undo ? 796 : 900;
    EXPECT_TRUE(RunUntil([&] { return frame->GetModel()->m_width == expected; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Keys, UndoKeys,
                         testing::Values(KeyCase{"CtrlZ", wxMOD_CONTROL, 'z', true},
                                         KeyCase{"CtrlShiftZ", wxMOD_CONTROL | wxMOD_SHIFT, 'z', false},
                                         KeyCase{"CtrlY", wxMOD_CONTROL, 'y', false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The title, Save, Save As and New --------------------------------------

// Answers the name box with `name`, every question with `answer`, and OKs
// every other message; records what was asked.
class Answers {
public:
    // An empty `name` cancels every name box. Message boxes styled with Yes/No or Cancel are
    // questions: their button labels are kept and `answer` is returned. Other message boxes, such
    // as failure notices, are recorded and then OKed.
    Answers(wxString name, int answer)
        : m_answer([this, name, answer](wxDialog* d) {
              if (auto* box = dynamic_cast<wxTextEntryDialog*>(d)) {
                  asked.push_back("name");
                  if (name.empty())
                      return int(wxID_CANCEL);
                  box->SetValue(name);
                  return int(wxID_OK);
              }
              if (auto* box = dynamic_cast<wxMessageDialog*>(d)) {
                  asked.push_back(box->GetMessage());
                  if (box->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL)) {
                      labels = box->GetYesLabel() + "|" + box->GetNoLabel() + "|" + box->GetCancelLabel();
                      return answer;
                  }
              }
              return int(wxID_OK);
          })
    {
    }
    // In order: "name" for each name box and the text of each message box.
    std::vector<wxString> asked;
    // The buttons of the last question asked, joined by "|".
    wxString labels;

private:
    DialogAnswerer m_answer;
};

TEST_F(DocumentCommandsTest, TheTitleNamesTheConstructionAndMarksUnsavedChanges)
{
    Habiwright* frame = Frame();
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Unsaved construction \u2014 Kvistborg"));
    SetWidthInItsBox(frame, 900);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("*Unsaved construction \u2014 Kvistborg"));
    {
        // No question is expected here, so the answer given to one does not matter.
        Answers answers("shelf", wxID_NONE);
        SendMenu(frame, ID_SAVE);
    }
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("shelf \u2014 Kvistborg"));
    SetWidthInItsBox(frame, 1000);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("*shelf \u2014 Kvistborg"));
    // Undoing 1000 returns to the width that was saved, so the mark goes away; the next undo goes
    // past the saved point to 796 and brings it back.
    SendMenu(frame, wxID_UNDO);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("shelf \u2014 Kvistborg")) << "back at the saved point";
    SendMenu(frame, wxID_UNDO);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("*shelf \u2014 Kvistborg"));
}

TEST_F(DocumentCommandsTest, SaveWritesTheOpenConstructionUnderItsNameWithoutAsking)
{
    Habiwright* frame = Frame();
    {
        Answers answers("shelf", wxID_NONE);
        SendMenu(frame, ID_SAVE);
        EXPECT_EQ(answers.asked, std::vector<wxString>{"name"});
    }
    SetWidthInItsBox(frame, 1000);
    // An empty name and Cancel would refuse any dialog, so an empty `asked` proves Save asked
    // nothing.
    Answers answers("", wxID_CANCEL);
    SendMenu(frame, ID_SAVE);
    EXPECT_TRUE(answers.asked.empty());
    // One stored name only: the second save overwrote "shelf".
    EXPECT_EQ(dbGetNames(), wxArrayString(1, "shelf"));
    EXPECT_EQ(StoredWidth("shelf"), 1000);
    EXPECT_FALSE(frame->GetEditor()->IsDirty());
}

struct ReplaceCase {
    const char* name;
    int answer;
    // The width "other" has afterwards, and the document's name.
    double stored;
    const char* documentName;
};

// The window has width 900 and "other" is stored with 500; Save As under "other" asks whether to
// replace it.
class SaveAsOverAnother : public DocumentCommandsTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(SaveAsOverAnother, AsksBeforeReplacingIt)
{
    const ReplaceCase& c = GetParam();
    Habiwright* frame = EditedFrameBeside("other", 500);
    // A name box after No is answered with Cancel.
    int boxes = 0;
    DialogAnswerer answer([&](wxDialog* d) {
        if (auto* box = dynamic_cast<wxTextEntryDialog*>(d)) {
            // The first name box is answered "other"; any later name box is cancelled.
            if (boxes++ > 0)
                return int(wxID_CANCEL);
            box->SetValue("other");
            return int(wxID_OK);
        }
        return c.answer;
    });
    SendMenu(frame, ID_SAVE_AS);
    // The name box comes first, so the question is the second dialog seen.
    ASSERT_GE(answer.GetSeen().size(), 2u);
    EXPECT_EQ(answer.GetSeen()[1].message, "A construction named other already exists. Replace it?");
    EXPECT_EQ(StoredWidth("other"), c.stored);
    EXPECT_EQ(dbGetNames(), wxArrayString(1, "other"));
    EXPECT_EQ(frame->GetConstructionName(), c.documentName);
}

// Yes overwrites "other" with 900 and names the document after it; No keeps 500 and leaves the
// document unnamed.
INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverAnother,
                         testing::Values(ReplaceCase{"Yes", wxID_YES, 900, "other"},
                                         ReplaceCase{"No", wxID_NO, 500, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCommandsTest, NewStartsFromTheStartingVivariumWithoutHistory)
{
    SaveStarting("saved", 1100);
    Habiwright* frame = Frame();
    // A document with a name and width 1100, so New must change both.
    ASSERT_TRUE(frame->LoadConstruction("saved"));
    ASSERT_EQ(Panel(frame)->m_width->GetValue(), 1100);
    SendMenu(frame, ID_NEW);
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(Panel(frame)->m_width->GetValue(), 796);
    EXPECT_EQ(frame->GetConstructionName(), "");
    // New leaves nothing to undo, and the title returns to that of a new, unchanged document.
    EXPECT_FALSE(ItemEnabled(frame, wxID_UNDO));
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Unsaved construction \u2014 Kvistborg"));
}

// ---- Asking before unsaved changes are lost -------------------------------

enum class Command { Quit, CloseButton, Open, New, Language, ClearSettings };

struct LoseCase {
    const char* name;
    Command command;
    // The answer given to the save question.
    int answer;  // wxID_YES Save, wxID_NO Don't save, wxID_CANCEL
};

class LosingChanges : public DocumentCommandsTest, public testing::WithParamInterface<LoseCase> {};

TEST_P(LosingChanges, AskFirst)
{
    const LoseCase& c = GetParam();
    // The window has width 900 and no name; "saved" is stored with 1100 for the Open case.
    Habiwright* frame = EditedFrameBeside("saved", 1100);

    std::vector<wxString> questions;
    wxString labels;
    DialogAnswerer answer([&](wxDialog* d) {
        // The Open dialog is not answered with an id: the queued call picks "saved" in its list,
        // which is taken to be its first child, and presses OK as the user would.
        if (auto* open = dynamic_cast<OpenViv*>(d)) {
            d->CallAfter([open] {
                auto* list = dynamic_cast<wxListBox*>(open->GetChildren().front());
                list->SetStringSelection("saved");
                wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                select.SetEventObject(list);
                select.SetInt(list->GetSelection());
                list->ProcessWindowEvent(select);
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(open->FindWindow(wxID_OK));
                open->ProcessWindowEvent(ok);
            });
            return int(wxID_NONE);
        }
        if (auto* box = dynamic_cast<wxTextEntryDialog*>(d)) {
            box->SetValue("kept");
            return int(wxID_OK);
        }
        auto* box = dynamic_cast<wxMessageDialog*>(d);
        // A confirmation with the T_SURE text is answered Yes and not counted, so only the save
        // question is recorded.
        if (box && box->GetMessage() == Translate::String(T_SURE))
            return int(wxID_YES);
        // Only message boxes with a Cancel button count as the save question.
        if (box && (box->GetMessageDialogStyle() & wxCANCEL)) {
            questions.push_back(box->GetMessage());
            labels = box->GetYesLabel() + "|" + box->GetNoLabel() + "|" + box->GetCancelLabel();
            return c.answer;
        }
        return int(wxID_OK);
    });
    switch (c.command) {
    case Command::Quit: SendMenu(frame, wxID_EXIT); break;
    case Command::CloseButton: frame->Close(); break;
    case Command::Open: SendMenu(frame, ID_OPEN); break;
    case Command::New: SendMenu(frame, ID_NEW); break;
    case Command::Language:
        // The radio item is checked first, as a click would do, then the command is sent with 1 as
        // the checked state.
        frame->GetMenuBar()->Check(ID_LANG_SV, true);
        SendMenu(frame, ID_LANG_SV, 1);
        break;
    case Command::ClearSettings: SendMenu(frame, ID_CLEAR_SETTINGS); break;
    }
    // Runs what was queued, such as the Open dialog's selection and delayed closes.
    FlushEvents();

    // Each command asks exactly once, naming the document as unsaved.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Save changes to Unsaved construction?");
    EXPECT_EQ(labels, "Save|Don't save|Cancel");

    // Cancel must leave the window, model, history, language and database untouched.
    if (c.answer == wxID_CANCEL) {
        // Everything as it was.
        EXPECT_EQ(App().GetMainWindow(), frame);
        EXPECT_FALSE(frame->IsBeingDeleted());
        EXPECT_EQ(frame->GetModel()->m_width, 900);
        EXPECT_EQ(Panel(frame)->m_width->GetValue(), 900);
        EXPECT_TRUE(frame->GetEditor()->IsDirty());
        EXPECT_TRUE(ItemEnabled(frame, wxID_UNDO));
        EXPECT_EQ(dbGetLanguage(), EN);
        EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ID_LANG_EN));
        EXPECT_FALSE(dbNameExists("kept"));
        return;
    }
    // "kept" exists only after Save, because the name box that follows it is answered "kept".
    EXPECT_EQ(dbNameExists("kept"), c.answer == wxID_YES);
    if (c.answer == wxID_YES) {
        EXPECT_EQ(StoredWidth("kept"), 900);
    }
    switch (c.command) {
    case Command::Quit:
    case Command::CloseButton:
        // The window is destroyed later, so the test waits until it leaves the top-level list.
        EXPECT_TRUE(RunUntil([&] { return wxTopLevelWindows.Find(frame) == nullptr; }));
        break;
    case Command::Open:
        EXPECT_EQ(frame->GetModel()->m_width, 1100);
        EXPECT_EQ(frame->GetConstructionName(), "saved");
        break;
    case Command::New:
        EXPECT_EQ(frame->GetModel()->m_width, 796);
        EXPECT_EQ(frame->GetConstructionName(), "");
        break;
    case Command::Language:
        EXPECT_EQ(dbGetLanguage(), SV);
        // The language change and Clear settings replace the main window with a new one.
        EXPECT_TRUE(RunUntil([&] { return App().GetMainWindow() != frame; }));
        break;
    case Command::ClearSettings:
        EXPECT_TRUE(RunUntil([&] { return App().GetMainWindow() != frame; }));
        break;
    }
}

// Every command with each of the three answers.
INSTANTIATE_TEST_SUITE_P(
    Commands, LosingChanges,
    testing::Values(LoseCase{"QuitCancelled", Command::Quit, wxID_CANCEL},
                    LoseCase{"QuitNotSaved", Command::Quit, wxID_NO},
                    LoseCase{"QuitSaved", Command::Quit, wxID_YES},
                    LoseCase{"CloseButtonCancelled", Command::CloseButton, wxID_CANCEL},
                    LoseCase{"CloseButtonNotSaved", Command::CloseButton, wxID_NO},
                    LoseCase{"CloseButtonSaved", Command::CloseButton, wxID_YES},
                    LoseCase{"OpenCancelled", Command::Open, wxID_CANCEL},
                    LoseCase{"OpenNotSaved", Command::Open, wxID_NO},
                    LoseCase{"OpenSaved", Command::Open, wxID_YES},
                    LoseCase{"NewCancelled", Command::New, wxID_CANCEL},
                    LoseCase{"NewNotSaved", Command::New, wxID_NO},
                    LoseCase{"NewSaved", Command::New, wxID_YES},
                    LoseCase{"LanguageCancelled", Command::Language, wxID_CANCEL},
                    LoseCase{"LanguageNotSaved", Command::Language, wxID_NO},
                    LoseCase{"LanguageSaved", Command::Language, wxID_YES},
                    LoseCase{"ClearSettingsCancelled", Command::ClearSettings, wxID_CANCEL},
                    LoseCase{"ClearSettingsNotSaved", Command::ClearSettings, wxID_NO},
                    LoseCase{"ClearSettingsSaved", Command::ClearSettings, wxID_YES}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCommandsTest, NothingUnsavedAsksNothing)
{
    Habiwright* frame = Frame();
    // After the undo the document is back at its start, so nothing is unsaved.
    SetWidthInItsBox(frame, 900);
    SendMenu(frame, wxID_UNDO);
    // Any question would be cancelled, so an empty `asked` proves none came, and the window
    // closes.
    Answers answers("", wxID_CANCEL);
    SendMenu(frame, ID_NEW);
    frame->Close();
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_TRUE(RunUntil([&] { return wxTopLevelWindows.Find(frame) == nullptr; }));
}

TEST_F(DocumentCommandsTest, ASaveThatFailsOnQuitKeepsTheWindowAndTheChanges)
{
    Habiwright* frame = Frame();
    SetWidthInItsBox(frame, 900);
    // A folder where the settings file should be: nothing can be written.
    fs::remove(m_home->SettingsFile());
    fs::create_directories(m_home->SettingsFile());
    Answers answers("kept", wxID_YES);
    frame->Close();
    FlushEvents();
    // The save question answered Save, the name box answered "kept", then the notice that saving
    // failed.
    ASSERT_EQ(answers.asked.size(), 3u) << "the question, the name, the failure";
    EXPECT_TRUE(answers.asked[2].StartsWith("The construction")) << answers.asked[2];
    // A failed save cancels the close: same main window, changes and unsaved mark kept.
    EXPECT_EQ(App().GetMainWindow(), frame);
    EXPECT_FALSE(frame->IsBeingDeleted());
    EXPECT_TRUE(frame->GetEditor()->IsDirty());
    EXPECT_EQ(frame->GetModel()->m_width, 900);
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("*Unsaved construction \u2014 Kvistborg"));
}

}  // namespace
