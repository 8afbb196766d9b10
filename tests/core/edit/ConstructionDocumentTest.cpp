// The open construction as a document: Save under its own name, Save As
// (asking before another construction is replaced), Open and New with a
// new history, dirty and clean through undo and redo, and a save the store
// cannot write.
#include "core/edit/ConstructionDocument.h"

#include "core/model/VivData.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using kvistborg::Change;
using kvistborg::ConstructionDocument;
using kvistborg::Editor;
using kvistborg::Field;
using kvistborg::SaveStatus;

namespace fs = std::filesystem;

namespace {

// A model set to the starting construction. It seeds both the editor and the constructions stored
// directly.
VivData Starting()
{
    VivData v;
    SetStartingConstruction(&v);
    return v;
}

// The width of the saved construction `name`, and how many constructions
// carry that name.
double StoredWidth(const wxString& name)
{
    VivData v;
    dbLoad(name, &v);
    return v.m_width;
}
// Counts exact, case-sensitive matches among the stored names. A SaveCase expects 1 for each name,
// so a save that adds a second copy instead of replacing one fails here.
int Count(const wxString& name)
{
    int n = 0;
    for (const wxString& saved : dbGetNames())
        n += saved == name;
    return n;
}

// TempHome is a member, so it is built before SetUp calls dbInit. document is declared after
// editor because it is built from editor, and members are initialised in declaration order.
class ConstructionDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // English is set first because the title rows compare exact text. TearDown sets it back
        // after a test that switched to Swedish.
        Translate::SetLanguage(EN);
        dbInit();
    }
    void TearDown() override { Translate::SetLanguage(EN); }

    // Every edit goes through Apply, so it becomes one undo step and moves the document's dirty
    // state.
    void SetWidth(double width) { editor.Apply(Change::Set(Field::Width, width)); }

    TempHome home;
    Editor editor{Starting()};
    ConstructionDocument document{editor};
};

// ---- Save and Save As ------------------------------------------------------

enum class Act { Edit, Save, SaveAs, SaveAsReplacing };

// width is read only for Edit, and name only for the two Save As acts. An Edit's status is never
// compared.
struct SaveStep {
    Act act;
    // The width set (Edit) or the name given (Save As).
    double width;
    const char* name;
    // What a save answers.
    SaveStatus status;
};

// stored seeds the store before any step. expectStored is compared as a whole: the store must hold
// exactly that many names.
struct SaveCase {
    const char* name;
    // Constructions saved before the window opened, with their widths.
    std::map<std::string, double> stored;
    std::vector<SaveStep> steps;
    // After the steps: the document's name and state, and the widths saved
    // (each name held by exactly one construction).
    const char* documentName;
    bool dirty;
    std::map<std::string, double> expectStored;
};

// Printing a case by its name keeps gtest's output readable instead of a byte dump of the struct.
std::ostream& operator<<(std::ostream& os, const SaveCase& c)
{
    return os << c.name;
}

class SaveTable : public ConstructionDocumentTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTable, SavesWhatTheUserMeans)
{
    const SaveCase& c = GetParam();
    // Seeding goes straight to dbSave, around the document, so these are constructions the
    // document never named.
    for (const auto& [name, width] : c.stored) {
        VivData v = Starting();
        v.m_width = width;
        ASSERT_EQ(dbSave(wxString::FromUTF8(name), &v), 1);
    }
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const SaveStep& step = c.steps[i];
        kvistborg::SaveResult result;
        switch (step.act) {
        // An edit has no SaveResult, so continue skips the status check for it.
        case Act::Edit: SetWidth(step.width); continue;
        case Act::Save: result = document.Save(); break;
        case Act::SaveAs: result = document.SaveAs(wxString::FromUTF8(step.name)); break;
        case Act::SaveAsReplacing: result = document.SaveAs(wxString::FromUTF8(step.name), true); break;
        }
        EXPECT_EQ(result.status, step.status) << "step " << i;
    }
    EXPECT_EQ(document.Name(), wxString::FromUTF8(c.documentName));
    EXPECT_EQ(document.IsDirty(), c.dirty);
    // Equal counts plus exactly one entry per expected name means nothing else was written.
    EXPECT_EQ(dbGetNames().size(), c.expectStored.size());
    for (const auto& [name, width] : c.expectStored) {
        EXPECT_EQ(Count(wxString::FromUTF8(name)), 1) << name;
        EXPECT_EQ(StoredWidth(wxString::FromUTF8(name)), width) << name;
    }
}

// Save As over another name answers Exists and leaves both the store and the document untouched;
// only the call with replace set to true writes. Shelf and shelf are different names, and the
// unedited save stores the starting 796. In the last row the document follows each Save As, so the
// closing Save writes 1300 to second while first keeps 796.
INSTANTIATE_TEST_SUITE_P(
    Document, SaveTable,
    testing::Values(
        SaveCase{"SaveOfANeverSavedConstructionAsksForAName",
                 {},
                 {{Act::Edit, 900, "", {}}, {Act::Save, 0, "", SaveStatus::NeedsName}},
                 "",
                 true,
                 {}},
        SaveCase{"SaveAsGivesTheNameAndCleans",
                 {},
                 {{Act::Edit, 900, "", {}}, {Act::SaveAs, 0, "shelf", SaveStatus::Saved}},
                 "shelf",
                 false,
                 {{"shelf", 900}}},
        SaveCase{"SaveUnderItsOwnNameUpdatesWithoutASecondCopy",
                 {{"other", 500}},
                 {{Act::SaveAs, 0, "shelf", SaveStatus::Saved},
                  {Act::Edit, 1000, "", {}},
                  {Act::Save, 0, "", SaveStatus::Saved}},
                 "shelf",
                 false,
                 {{"shelf", 1000}, {"other", 500}}},
        SaveCase{"SaveAsOverAnotherAsksAndKeepsIt",
                 {{"other", 500}},
                 {{Act::Edit, 900, "", {}}, {Act::SaveAs, 0, "other", SaveStatus::Exists}},
                 "",
                 true,
                 {{"other", 500}}},
        SaveCase{"SaveAsOverAnotherWhenAgreedReplacesIt",
                 {{"other", 500}},
                 {{Act::Edit, 900, "", {}},
                  {Act::SaveAs, 0, "other", SaveStatus::Exists},
                  {Act::SaveAsReplacing, 0, "other", SaveStatus::Saved}},
                 "other",
                 false,
                 {{"other", 900}}},
        SaveCase{"SaveAsItsOwnNameDoesNotAsk",
                 {},
                 {{Act::SaveAs, 0, "shelf", SaveStatus::Saved},
                  {Act::Edit, 700, "", {}},
                  {Act::SaveAs, 0, "shelf", SaveStatus::Saved}},
                 "shelf",
                 false,
                 {{"shelf", 700}}},
        SaveCase{"NamesDifferingInCaseAreOthers",
                 {{"Shelf", 500}},
                 {{Act::SaveAs, 0, "shelf", SaveStatus::Saved}},
                 "shelf",
                 false,
                 {{"Shelf", 500}, {"shelf", 796}}},
        SaveCase{"ABlankNameIsRefused",
                 {},
                 {{Act::Edit, 900, "", {}},
                  {Act::SaveAs, 0, "", SaveStatus::Blank},
                  {Act::SaveAs, 0, " \t ", SaveStatus::Blank}},
                 "",
                 true,
                 {}},
        SaveCase{"SaveAsAnotherNameMovesTheDocumentThere",
                 {},
                 {{Act::SaveAs, 0, "first", SaveStatus::Saved},
                  {Act::Edit, 1200, "", {}},
                  {Act::SaveAs, 0, "second", SaveStatus::Saved},
                  {Act::Edit, 1300, "", {}},
                  {Act::Save, 0, "", SaveStatus::Saved}},
                 "second",
                 false,
                 {{"first", 796}, {"second", 1300}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Dirty and clean through the history -----------------------------------

enum class Move { Edit, Undo, Redo, Save };

struct DirtyCase {
    const char* name;
    std::vector<Move> moves;
    // Dirty after each move.
    std::vector<bool> dirty;
};

std::ostream& operator<<(std::ostream& os, const DirtyCase& c)
{
    return os << c.name;
}

class DirtyTable : public ConstructionDocumentTest, public testing::WithParamInterface<DirtyCase> {};

// The document starts clean. The width starts at 800 and goes up by 10 before each edit, so every
// edit differs from the starting 796 and from each earlier value, and is a real step.
TEST_P(DirtyTable, DirtyIsAPlaceInTheHistory)
{
    const DirtyCase& c = GetParam();
    // The two lists must line up, one dirty flag per move.
    ASSERT_EQ(c.moves.size(), c.dirty.size());
    ASSERT_FALSE(document.IsDirty());
    double width = 800;
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
        switch (c.moves[i]) {
        case Move::Edit: SetWidth(width += 10); break;
        case Move::Undo: editor.Apply(Change::Undo()); break;
        case Move::Redo: editor.Apply(Change::Redo()); break;
        case Move::Save: ASSERT_EQ(document.SaveAs("mine").status, SaveStatus::Saved); break;
        }
        EXPECT_EQ(document.IsDirty(), c.dirty[i]) << "after move " << i;
    }
}

// Trace of the fourth row: edits to 810 and 820, save at 820 (clean), undo to 810 (dirty), edit to
// 830, which drops 820 from the history. Both undos that follow land on 810 and 796, and both stay
// dirty. Once a save has been made, even the untouched start counts as dirty.
INSTANTIATE_TEST_SUITE_P(
    Document, DirtyTable,
    testing::Values(
        DirtyCase{"UndoBackToTheStartIsClean", {Move::Edit, Move::Edit, Move::Undo, Move::Undo}, {true, true, true, false}},
        DirtyCase{"UndoBackToTheSavedPointIsClean",
                  {Move::Edit, Move::Save, Move::Edit, Move::Undo},
                  {true, false, true, false}},
        DirtyCase{"UndoPastTheSavedPointIsDirtyAndRedoCleansAgain",
                  {Move::Edit, Move::Save, Move::Undo, Move::Redo},
                  {true, false, true, false}},
        DirtyCase{"AnEditAfterUndoingPastTheSavedPointLosesIt",
                  {Move::Edit, Move::Edit, Move::Save, Move::Undo, Move::Edit, Move::Undo, Move::Undo},
                  {true, true, false, true, true, true, true}},
        DirtyCase{"UndoWithNothingToUndoStaysClean", {Move::Undo, Move::Redo}, {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The title --------------------------------------------------------------

struct TitleCase {
    const char* name;
    language_t language;
    bool saved;
    bool edited;
    const char* title;
};

std::ostream& operator<<(std::ostream& os, const TitleCase& c)
{
    return os << c.name;
}

class TitleTable : public ConstructionDocumentTest, public testing::WithParamInterface<TitleCase> {};

// The expected titles show the saved name or the unsaved label, a leading * while dirty, then an
// em dash and the program's name.
TEST_P(TitleTable, NamesTheConstructionAndMarksUnsavedChanges)
{
    const TitleCase& c = GetParam();
    // The language is set before anything else, so the unsaved label comes out in it.
    Translate::SetLanguage(c.language);
    if (c.saved) {
        ASSERT_EQ(document.SaveAs("corner tank").status, SaveStatus::Saved);
    }
    if (c.edited)
        SetWidth(900);
    EXPECT_EQ(document.Title(), wxString::FromUTF8(c.title));
}

INSTANTIATE_TEST_SUITE_P(
    Document, TitleTable,
    testing::Values(TitleCase{"NewInEnglish", EN, false, false, "Unsaved construction \u2014 Kvistborg"},
                    TitleCase{"NewEditedInSwedish", SV, false, true, "*Osparad konstruktion \u2014 Kvistborg"},
                    TitleCase{"Saved", EN, true, false, "corner tank \u2014 Kvistborg"},
                    TitleCase{"SavedThenEdited", EN, true, true, "*corner tank \u2014 Kvistborg"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Open and New -----------------------------------------------------------

struct FreshCase {
    const char* name;
    bool open;
    const char* documentName;
    // The width the construction has afterwards: the saved one, or the
    // starting vivarium's 796 mm.
    double width;
};

std::ostream& operator<<(std::ostream& os, const FreshCase& c)
{
    return os << c.name;
}

class FreshTable : public ConstructionDocumentTest, public testing::WithParamInterface<FreshCase> {};

// Before Open or New the editor has both an undo and a redo step: two edits, one of them undone.
// Both calls must empty the history, leave the document clean, and replace the model and the bench
// under it.
TEST_P(FreshTable, ClearsTheHistoryAndIsClean)
{
    const FreshCase& c = GetParam();
    VivData saved = Starting();
    saved.m_width = 1100;
    // Stored directly at 1100, so the width after Open shows the stored model was taken.
    ASSERT_EQ(dbSave("saved", &saved), 1);
    ASSERT_EQ(document.SaveAs("before").status, SaveStatus::Saved);
    SetWidth(900);
    SetWidth(950);
    editor.Apply(Change::Undo());
    ASSERT_TRUE(editor.CanUndo());
    ASSERT_TRUE(editor.CanRedo());

    if (c.open)
        EXPECT_TRUE(document.Open("saved").opened);
    else
        document.New();

    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(document.Name(), c.documentName);
    EXPECT_EQ(editor.Model().m_width, c.width);
    // New starts the bench anew under the vivarium as well.
    EXPECT_EQ(editor.Model().GetRack()->m_width, c.open ? saved.GetRack()->m_width : 796);
}

INSTANTIATE_TEST_SUITE_P(Document, FreshTable,
                         testing::Values(FreshCase{"Open", true, "saved", 1100}, FreshCase{"New", false, "", 796}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name not in the store reports opened false and leaves the model, the undo step and the dirty
// state alone.
TEST_F(ConstructionDocumentTest, OpeningANameNotSavedChangesNothing)
{
    SetWidth(900);
    const kvistborg::OpenResult result = document.Open("nowhere");
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(editor.Model().m_width, 900);
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(document.IsDirty());
}

// 1e308 is past the width range, so Open holds it at 5000 and reports held. The document is still
// clean afterwards.
TEST_F(ConstructionDocumentTest, OpenTellsOfNumbersHeldWithinTheirRanges)
{
    // The widest vivarium the width box allows is 5000 mm.
    VivData wild = Starting();
    wild.m_width = 1e308;
    ASSERT_EQ(dbSave("wild", &wild), 1);
    const kvistborg::OpenResult result = document.Open("wild");
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.held);
    EXPECT_EQ(editor.Model().m_width, 5000);
    EXPECT_FALSE(document.IsDirty());
}

// ---- A save the store cannot write ------------------------------------------

struct FailureCase {
    const char* name;
    // Spoils the settings file once the construction was edited.
    void (*spoil)(const TempHome& home);
    // Save under the document's own name (saved first) or Save As.
    bool ownName;
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c)
{
    return os << c.name;
}

// A folder where the settings file should be: nothing can be written.
void FolderInPlaceOfTheFile(const TempHome& h)
{
    // The file is removed first because create_directories fails when a plain file stands at the
    // path. A folder then sits exactly where the settings file must be written.
    fs::remove(h.SettingsFile());
    fs::create_directories(h.SettingsFile());
}

class FailureTable : public ConstructionDocumentTest, public testing::WithParamInterface<FailureCase> {};

// spoil runs after the edit, so only the save meets the damaged store. A failed save must give a
// reason and keep the edit, the undo step, the dirty state and the name: "mine" only when it had
// been saved before.
TEST_P(FailureTable, KeepsTheConstructionUnsavedAndSaysWhy)
{
    const FailureCase& c = GetParam();
    if (c.ownName) {
        ASSERT_EQ(document.SaveAs("mine").status, SaveStatus::Saved);
    }
    SetWidth(1234);
    c.spoil(home);

    const kvistborg::SaveResult result = c.ownName ? document.Save() : document.SaveAs("new name");
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(document.Name(), c.ownName ? "mine" : "");
    EXPECT_EQ(editor.Model().m_width, 1234);
    EXPECT_TRUE(editor.CanUndo()) << "the history is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Document, FailureTable,
    testing::Values(
        FailureCase{"FolderInPlaceOfTheFileOnSave",
                    FolderInPlaceOfTheFile,
                    true},
        FailureCase{"FolderInPlaceOfTheFileOnSaveAs",
                    FolderInPlaceOfTheFile,
                    false},
        FailureCase{"NoPlaceForConstructionsOnSaveAs",
                    [](const TempHome& h) {
                        // Overwrites the settings file with a well-formed document that holds only
                        // display and language settings. Save As is expected to fail against it.
                        std::ofstream(h.SettingsFile(), std::ios::trunc)
                            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\"><display/>"
                               "<language value=\"en\"/></kvistborg>\n";
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Without the window -----------------------------------------------------

TEST_F(ConstructionDocumentTest, LoadingForTheCommandLineTakesTheSavedConstructionAsOpenDoes)
{
    // LoadSavedConstruction holds values as Open does. The plain model loads unchanged with
    // changed false; the 1e308 width comes back as 5000 with changed true. changed starts true, so
    // the first false shows it was written.
    VivData plain = Starting();
    plain.m_width = 1100;
    ASSERT_EQ(dbSave("plain", &plain), 1);
    VivData wild = Starting();
    wild.m_width = 1e308;
    ASSERT_EQ(dbSave("wild", &wild), 1);

    bool changed = true;
    EXPECT_EQ(kvistborg::LoadSavedConstruction("plain", &changed).m_width, 1100);
    EXPECT_FALSE(changed);
    EXPECT_EQ(kvistborg::LoadSavedConstruction("wild", &changed).m_width, 5000);
    EXPECT_TRUE(changed);
}

// Removing a name a second time returns false, and the store then lists only b.
TEST_F(ConstructionDocumentTest, RemovingASavedConstructionLeavesTheOthers)
{
    VivData v = Starting();
    ASSERT_EQ(dbSave("a", &v), 1);
    ASSERT_EQ(dbSave("b", &v), 1);
    EXPECT_TRUE(kvistborg::RemoveSavedConstruction("a"));
    EXPECT_FALSE(kvistborg::RemoveSavedConstruction("a"));
    EXPECT_EQ(kvistborg::SavedConstructionNames(), wxArrayString(1, "b"));
    EXPECT_TRUE(kvistborg::SavedConstructionExists("b"));
    EXPECT_FALSE(kvistborg::SavedConstructionExists("a"));
}

}  // namespace
