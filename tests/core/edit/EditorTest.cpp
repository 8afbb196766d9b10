/*
 * Exercises the Editor, through which every change passes as a Change given to Apply. Apply
 * answers with a verdict, the rule that corrected the change, whether the model changed, and a
 * reason. Observers are told once per real change, after the new model is in place, in the order
 * they were added. Construction changes become undo steps with translated names; display settings
 * do not. Open runs a loaded model through the same rules and restarts the history under its name.
 * Dirty means the history position differs from the position marked saved.
 */
#include "core/edit/Editor.h"

#include "core/calc/Calculations.h"
#include "core/model/ModelObserver.h"
#include "core/model/Rack.h"
#include "core/rules/InputFields.h"
#include "core/rules/StartingConstruction.h"
#include "core/text/Translate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using kvistborg::Change;
using kvistborg::ChangeOutcome;
using kvistborg::Editor;
using kvistborg::Field;
using kvistborg::Rule;
using kvistborg::Verdict;

namespace {

// Counts the notifications and keeps the model each one saw.
class CountingObserver : public ModelObserver {
public:
    // order may be null when the telling order is not checked. name is what gets pushed into order
    // on each notification.
    CountingObserver(const Editor& editor, std::vector<std::string>* order, std::string name)
        : m_editor(editor), m_order(order), m_name(std::move(name))
    {
    }
    // The model is copied at notification time, so a test can show that observers hear of a change
    // only once it is in place.
    void ValuesChanged() override
    {
        ++told;
        seen.push_back(m_editor.Model());
        if (m_order)
            m_order->push_back(m_name);
    }
    int told = 0;
    std::vector<VivData> seen;

private:
    // Held by reference, so the observer must not outlive the editor it reads.
    const Editor& m_editor;
    std::vector<std::string>* m_order;
    std::string m_name;
};

// The starting construction: W 796, H 480, D 560, baffles 100, side
// baffles 100, 11 mm OSB, rectangular, no frame, trusses 45 x 45; the bench
// 796 x 560, 600 high, struts 45 x 45, no top board.
VivData Starting()
{
    VivData v;
    SetStartingConstruction(&v);
    return v;
}

// The observer is built but not added here. Each test adds it at the point where notifications
// start to count, so set-up changes go unheard.
class EditorTest : public testing::Test {
protected:
    void SetUp() override { Translate::SetLanguage(EN); }
    void TearDown() override { Translate::SetLanguage(EN); }

    // editor is declared before observer, which is built from a reference to it.
    Editor editor{Starting()};
    CountingObserver observer{editor, nullptr, "page"};
};

// A change from the starting construction, after some set-up changes, and
// what the door makes of it.
struct DoorCase {
    // setup runs before anything is observed. expect edits a copy of the model taken just before
    // the change. changed says whether Apply made a step.
    const char* name;
    std::vector<Change> setup;
    Change change;
    Verdict verdict;
    Rule rule;
    // The model expected after the change, from the one before it.
    std::function<void(VivData&)> expect;
    bool changed;
};

// A width of 9000 is held at 5000 yet counts as Accepted with no rule, so holding a value to its
// range is not a correction. Refused rows leave the model as it was and tell no observer. The
// glass row shows one change pulling three other fields along. The slant row shows a value entered
// under SLANT coming back after a detour through NORMAL.
const DoorCase kDoorCases[] = {
    {"a typed width is taken", {}, Change::Set(Field::Width, 900), Verdict::Accepted, Rule::None,
     [](VivData& v) { v.m_width = 900; }, true},
    {"the same value again is no change", {}, Change::Set(Field::Width, 796), Verdict::Accepted, Rule::None,
     [](VivData&) {}, false},
    {"a width past its box is held at the box's 5000", {}, Change::Set(Field::Width, 9000), Verdict::Accepted,
     Rule::None, [](VivData& v) { v.m_width = 5000; }, true},
    // Slant 600 on a 560 deep box: first within the depth (559), then two
    // 11 mm boards must fit beside it: 560 - 22 = 538.
    {"a slant past the depth is corrected", {Change::Set(Field::Type, SLANT)}, Change::Set(Field::Slant, 600),
     Verdict::Corrected, Rule::SlantWithinDepth,
     [](VivData& v) {
         // m_old_slant is expected to follow the corrected slant as well.
         v.m_slant = 538;
         v.m_old_slant = 538;
     },
     true},
    // A corner's side baffles are at most its width less 1 mm: 795.
    {"a corner's side baffles past its width are corrected", {Change::Set(Field::Type, CORNER)},
     Change::Set(Field::SideBaffles, 5000), Verdict::Corrected, Rule::SideBafflesWithinWidth,
     [](VivData& v) { v.m_side_baffle = 795; }, true},
    // Baffles 100 + 100 do not fit a front 150 high: both are lowered a
    // millimetre at a time until they leave it an opening between the
    // 11 mm boards, 63 + 63 < 128.
    {"a height below the baffles lowers them", {}, Change::Set(Field::Height, 150), Verdict::Corrected,
     Rule::BafflesWithinSlantLength, [](VivData& v) { v.m_height = 150, v.m_upper_baffle = 63, v.m_lower_baffle = 63; },
     true},
    {"an aquarium is made of glass", {}, Change::Set(Field::Type, AQUARIUM), Verdict::Accepted, Rule::None,
     [](VivData& v) {
         v.m_type = AQUARIUM;
         v.m_surface = GLASS;
     },
     true},
    {"glass boards drop the frame and the exploded view",
     {Change::Batch({{Field::Truss, 1}, {Field::TrussOnly, 1}, {Field::Explode, 0.075}})},
     Change::Set(Field::Surface, GLASS), Verdict::Accepted, Rule::None,
     [](VivData& v) {
         v.m_surface = GLASS;
         v.m_truss = false;
         v.m_trussonly = false;
         v.m_explode = 0;
     },
     true},
    {"a slanting front drops the frame", {Change::Set(Field::Truss, 1)}, Change::Set(Field::Type, SLANT),
     Verdict::Accepted, Rule::None,
     [](VivData& v) {
         v.m_type = SLANT;
         v.m_truss = false;
     },
     true},
    {"a slanting front takes back the slant last entered for it",
     {Change::Set(Field::Type, SLANT), Change::Set(Field::Slant, 200), Change::Set(Field::Type, NORMAL)},
     Change::Set(Field::Type, SLANT), Verdict::Accepted, Rule::None,
     [](VivData& v) {
         v.m_type = SLANT;
         v.m_slant = 200;
     },
     true},
    {"frame only goes with the frame", {Change::Batch({{Field::Truss, 1}, {Field::TrussOnly, 1}})},
     Change::Set(Field::Truss, 0), Verdict::Accepted, Rule::None,
     [](VivData& v) {
         v.m_truss = false;
         v.m_trussonly = false;
     },
     true},
    {"a type that is none is refused", {}, Change::Set(Field::Type, 7), Verdict::Refused, Rule::None,
     [](VivData&) {}, false},
    {"a number that is none is refused", {}, Change::Set(Field::Depth, std::nan("")), Verdict::Refused, Rule::None,
     [](VivData&) {}, false},
    // Front glass is 1 to 25 mm.
    {"a front glass of 0 mm is refused", {}, Change::Set(Field::FrontGlass, 0), Verdict::Refused, Rule::None,
     [](VivData&) {}, false},
    {"a front glass of 6 mm is taken", {}, Change::Set(Field::FrontGlass, 6), Verdict::Accepted, Rule::None,
     [](VivData& v) { v.m_front_glass = 6; }, true},
    // Substrate: 0 to 10000 kg, a layer no deeper than the inside, a
    // density above 0 and at most 5000 kg/m3.
    {"25 kg of substrate is taken", {}, Change::Set(Field::SubstrateKg, 25), Verdict::Accepted, Rule::None,
     [](VivData& v) { v.m_substrate_kg = 25; }, true},
    {"20000 kg of substrate is refused", {}, Change::Set(Field::SubstrateKg, 20000), Verdict::Refused, Rule::None,
     [](VivData&) {}, false},
    {"a substrate layer of 50 mm is taken", {}, Change::Set(Field::SubstrateDepth, 50), Verdict::Accepted,
     Rule::None, [](VivData& v) { v.m_substrate_depth = 50; }, true},
    {"a substrate layer deeper than the inside is refused", {}, Change::Set(Field::SubstrateDepth, 5000),
     Verdict::Refused, Rule::None, [](VivData&) {}, false},
    {"a substrate density of 0 is refused", {}, Change::Set(Field::SubstrateDensity, 0), Verdict::Refused,
     Rule::None, [](VivData&) {}, false},
    {"a braced top edge is taken", {}, Change::Set(Field::TopBraced, 1), Verdict::Accepted, Rule::None,
     [](VivData& v) { v.m_top_braced = true; }, true},
    {"C16 timber is taken", {}, Change::Set(Field::StrengthClass, static_cast<int>(kvistborg::StrengthClass::C16)),
     Verdict::Accepted, Rule::None, [](VivData& v) { v.m_strength_class = kvistborg::StrengthClass::C16; }, true},
    {"a strength class that is none is refused", {}, Change::Set(Field::StrengthClass, 5), Verdict::Refused,
     Rule::None, [](VivData&) {}, false},
    // Legs: 600 - 2 x 45 - 1000 < 0.
    {"a bench top that leaves no legs is refused", {}, Change::Set(Field::BenchBoardThickness, 1000),
     Verdict::Refused, Rule::None, [](VivData&) {}, false},
    {"a bench that cannot be built may be mended a step at a time",
     {Change::Open(
         [] {
             // A bench with struts 0 wide, opened as a set-up step. The following height change
             // must still be accepted, with no other field moving.
             VivData v = Starting();
             v.GetRack()->m_trussw = 0;
             return v;
         }(),
         "broken")},
     Change::Set(Field::BenchHeight, 700), Verdict::Accepted, Rule::None,
     [](VivData& v) { v.GetRack()->m_height = 700; }, true},
};

class DoorTest : public EditorTest, public testing::WithParamInterface<DoorCase> {};

// before is read after the set-up, so expect describes only this change. The observer is added
// after the set-up, so told counts just this Apply.
TEST_P(DoorTest, RulesAppliedAndOneNotification)
{
    const DoorCase& c = GetParam();
    for (const Change& step : c.setup)
        editor.Apply(step);
    const VivData before = editor.Model();
    VivData expected = before;
    c.expect(expected);
    editor.AddObserver(&observer);

    const ChangeOutcome outcome = editor.Apply(c.change);

    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(outcome.rule, c.rule);
    EXPECT_EQ(outcome.changed, c.changed);
    // A reason is given exactly when the verdict is not Accepted: for refusals and corrections
    // alike.
    EXPECT_EQ(outcome.reason.empty(), c.verdict == Verdict::Accepted);
    EXPECT_EQ(editor.Model(), expected);
    EXPECT_EQ(observer.told, c.changed ? 1 : 0);
    // Whatever the verdict, the model left behind must break no rule.
    EXPECT_EQ(kvistborg::BrokenRule(kvistborg::ReadInputs(editor.Model()),
                                    {editor.Model().m_type, editor.Model().m_truss}),
              Rule::None);
    // A step taken is one step back.
    if (c.changed) {
        // Undo must restore the earlier model exactly, even when a correction moved several
        // fields, and it tells the observer a second time.
        editor.Apply(Change::Undo());
        EXPECT_EQ(editor.Model(), before);
        EXPECT_EQ(observer.told, 2);
    }
}

// gtest allows only letters, digits and underscores in a parameter name, so every other character
// of the case name becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Changes, DoorTest, testing::ValuesIn(kDoorCases),
                         [](const testing::TestParamInfo<DoorCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(EditorTest, UndoAndRedoRestoreEveryModelExactly)
{
    // Eight real changes, among them a batch and type changes that pull other fields along. Each
    // is asserted to change the model, so the history holds one step per change.
    const std::vector<Change> changes = {
        Change::Set(Field::Width, 900),
        Change::Set(Field::Type, SLANT),
        Change::Set(Field::Slant, 120),
        Change::Set(Field::Surface, OAK_WOOD),
        Change::Set(Field::BenchHeight, 750),
        Change::Batch({{Field::PlanBoardWidth, 1250}, {Field::PlanBlade, 4}}),
        Change::Set(Field::SeaWater, 1),
        Change::Set(Field::Type, AQUARIUM),
    };
    std::vector<VivData> models = {editor.Model()};
    for (const Change& change : changes) {
        ASSERT_TRUE(editor.Apply(change).changed);
        models.push_back(editor.Model());
    }
    // Added only now, so the observer counts just the undos and redos: 8 + 8 = 16.
    editor.AddObserver(&observer);

    // Walks from the last model back to index 1. Each undo must land on the model recorded one
    // step earlier.
    for (std::size_t i = models.size() - 1; i > 0; --i) {
        ASSERT_TRUE(editor.CanUndo());
        editor.Apply(Change::Undo());
        EXPECT_EQ(editor.Model(), models[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_FALSE(editor.CanUndo());
    // At the bottom of the history, a further undo changes nothing.
    EXPECT_FALSE(editor.Apply(Change::Undo()).changed);
    for (std::size_t i = 1; i < models.size(); ++i) {
        ASSERT_TRUE(editor.CanRedo());
        editor.Apply(Change::Redo());
        EXPECT_EQ(editor.Model(), models[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(editor.CanRedo());
    // One notification per step moved, the model already in place.
    EXPECT_EQ(observer.told, 2 * int(changes.size()));
    EXPECT_EQ(observer.seen.back(), models.back());
}

// Setting the depth after undoing the height drops the redo. The height then reads 480 again, and
// two undos reach the start, so the depth step sits directly on the width step.
TEST_F(EditorTest, ANewStepAfterUndoDropsTheStepsUndone)
{
    editor.Apply(Change::Set(Field::Width, 900));
    editor.Apply(Change::Set(Field::Height, 500));
    editor.Apply(Change::Undo());
    ASSERT_TRUE(editor.CanRedo());
    editor.Apply(Change::Set(Field::Depth, 600));
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(editor.Model().m_height, 480);
    editor.Apply(Change::Undo());
    editor.Apply(Change::Undo());
    EXPECT_EQ(editor.Model(), Starting());
}

// The background and the results flag tell observers but make no step and keep a saved model
// clean. The undo name still names the width, and undoing the width keeps the new colour and flag.
TEST_F(EditorTest, DisplaySettingsAreNoStepAndSurviveUndo)
{
    editor.Apply(Change::Set(Field::Width, 900));
    editor.MarkSaved("Gecko");
    editor.AddObserver(&observer);
    editor.Apply(Change::Set(Field::Background, kvistborg::PackColour({10, 20, 30})));
    editor.Apply(Change::Set(Field::ShowResults, 1));
    EXPECT_EQ(observer.told, 2);
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_EQ(editor.UndoName(), wxString::FromUTF8("Width 796 \u2192 900 mm"));
    editor.Apply(Change::Undo());
    EXPECT_EQ(editor.Model().m_width, 796);
    EXPECT_EQ(editor.Model().m_backgroundcolour, kvistborg::Colour(10, 20, 30));
    EXPECT_TRUE(editor.Model().m_showresults);
}

TEST_F(EditorTest, DirtyIsTheHistorysPositionAgainstTheSavedOne)
{
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_TRUE(editor.Name().empty());
    editor.Apply(Change::Set(Field::Width, 900));
    EXPECT_TRUE(editor.IsDirty());
    editor.MarkSaved("Gecko");
    EXPECT_FALSE(editor.IsDirty());
    EXPECT_EQ(editor.Name(), "Gecko");
    // Undoing past the saved point makes the model dirty; redoing back onto it makes it clean
    // again.
    editor.Apply(Change::Undo());
    EXPECT_TRUE(editor.IsDirty());
    editor.Apply(Change::Redo());
    EXPECT_FALSE(editor.IsDirty());
    // Back before the save, then another way: the saved model is no longer
    // in the history, whatever the position.
    editor.Apply(Change::Undo());
    editor.Apply(Change::Set(Field::Height, 500));
    EXPECT_TRUE(editor.IsDirty());
    editor.Apply(Change::Undo());
    EXPECT_TRUE(editor.IsDirty());
    // A refused change leaves it as it was.
    editor.MarkSaved("Gecko");
    editor.Apply(Change::Set(Field::FrontGlass, 0));
    EXPECT_FALSE(editor.IsDirty());
}

// An undo name is the field's label in the current language, then old and new values and the unit.
// Flags read "on", the strength class shows by name, and the substrate weight has no unit. The
// batch row is expected to be named by its blade change.
TEST_F(EditorTest, StepsAreNamedInTheInterfaceLanguage)
{
    const struct {
        const char* name;
        language_t language;
        Change change;
        const char* undo;
    } cases[] = {
        {"width in English", EN, Change::Set(Field::Width, 900), "Width 796 \u2192 900 mm"},
        {"width in Swedish", SV, Change::Set(Field::Width, 900), "Bredd 796 \u2192 900 mm"},
        {"type in English", EN, Change::Set(Field::Type, AQUARIUM), "Type of vivarium Rectangular \u2192 Aquarium"},
        {"type in Swedish", SV, Change::Set(Field::Type, AQUARIUM), "Typ av terrarie Rektangul\u00e4r \u2192 Akvarium"},
        {"a flag", EN, Change::Set(Field::Truss, 1), "With trusses: on"},
        {"a batch by its first change", EN, Change::Batch({{Field::PlanBoardWidth, 1200}, {Field::PlanBlade, 4}}),
         "Blade thickness 3 \u2192 4 mm"},
        {"the bench", SV, Change::Set(Field::BenchHeight, 700), "B\u00e4nkens h\u00f6jd 600 \u2192 700 mm"},
        {"a braced top edge", EN, Change::Set(Field::TopBraced, 1), "Top edge braced (rim, strip): on"},
        {"the timber's class by its name", SV,
         Change::Set(Field::StrengthClass, static_cast<int>(kvistborg::StrengthClass::C16)),
         "Virkets h\u00e5llfasthetsklass C24 \u2192 C16"},
        {"substrate without a unit of length", EN, Change::Set(Field::SubstrateKg, 25),
         "Substrate and decoration (kg) 0 \u2192 25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Translate::SetLanguage(c.language);
        // A fresh editor per case, so the undo name starts empty. After the undo, the same name
        // moves over to redo.
        Editor e(Starting());
        EXPECT_TRUE(e.UndoName().empty());
        e.Apply(c.change);
        EXPECT_EQ(e.UndoName(), wxString::FromUTF8(c.undo));
        e.Apply(Change::Undo());
        EXPECT_TRUE(e.UndoName().empty());
        EXPECT_EQ(e.RedoName(), wxString::FromUTF8(c.undo));
    }
}

// Values a file may hold within every box's range that break the
// construction's rules: Open brings them to pass, and says which changed.
TEST_F(EditorTest, OpenPassesTheSameRulesAsTypedValues)
{
    const struct {
        const char* name;
        std::function<void(VivData&)> damage;
        std::function<void(const VivData&)> check;
    } cases[] = {
        // A 100 mm slanting box with slant and baffles 5000: the slant
        // within the depth, then beside two 11 mm boards (100 - 22 = 78);
        // the baffles lowered until they fit the front, the height raised to
        // hold them.
        {"slant and baffles of 5000 on a 100 mm box",
         [](VivData& v) {
             v.m_type = SLANT;
             v.m_width = v.m_height = v.m_depth = 100;
             v.m_slant = v.m_old_slant = v.m_upper_baffle = v.m_lower_baffle = 5000;
         },
         [](const VivData& v) {
             EXPECT_EQ(v.m_slant, 78);
             EXPECT_GT(getVolume(&v), 0);
             EXPECT_GE(v.m_height, v.m_upper_baffle + v.m_lower_baffle);
         }},
        {"a corner whose side is past its width",
         [](VivData& v) {
             v.m_type = CORNER;
             v.m_side_baffle = 3000;
         },
         [](const VivData& v) {
             EXPECT_EQ(v.m_side_baffle, 795);
             EXPECT_GT(getVolume(&v), 0);
         }},
        // Held at the box's 100000, the board leaves legs of 600 - 90 -
        // 100000 mm: the starting bench instead, legs 600 - 90 = 510.
        {"a bench board of 1e300 mm",
         [](VivData& v) { v.GetRack()->m_boardthickness = 1e300; },
         [](const VivData& v) {
             EXPECT_TRUE(v.GetRack()->IsBuildable());
             EXPECT_EQ(v.GetRack()->GetLegHeight(), 510);
         }},
        {"glass with a frame", [](VivData& v) { v.m_surface = GLASS, v.m_truss = true; },
         [](const VivData& v) { EXPECT_FALSE(v.m_truss); }},
    };
    // The width edit first gives the editor a history and a dirty state, so the checks below show
    // Open clears both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor e(Starting());
        e.Apply(Change::Set(Field::Width, 900));
        CountingObserver o(e, nullptr, "page");
        e.AddObserver(&o);
        VivData loaded = Starting();
        c.damage(loaded);

        const ChangeOutcome outcome = e.Apply(Change::Open(loaded, "Damaged"));

        c.check(e.Model());
        // Every damaged model must come back Corrected, with the corrected fields listed and a
        // reason given.
        EXPECT_EQ(outcome.verdict, Verdict::Corrected);
        EXPECT_FALSE(outcome.corrected.empty());
        EXPECT_FALSE(outcome.reason.empty());
        EXPECT_EQ(kvistborg::BrokenRule(kvistborg::ReadInputs(e.Model()), {e.Model().m_type, e.Model().m_truss}),
                  Rule::None);
        EXPECT_EQ(o.told, 1);
        // Open starts the history anew, under the construction's name.
        EXPECT_FALSE(e.CanUndo());
        EXPECT_FALSE(e.IsDirty());
        EXPECT_EQ(e.Name(), "Damaged");
    }
}

// A model that breaks nothing is Accepted with nothing listed as corrected. The full comparison
// shows no field moved apart from the session's background colour.
TEST_F(EditorTest, OpenOfAConstructionThatPassesTakesItAsItIs)
{
    VivData saved = Starting();
    saved.m_width = 1100;
    saved.m_type = AQUARIUM;
    saved.m_surface = GLASS;
    editor.Apply(Change::Set(Field::Background, kvistborg::PackColour({0, 0, 0})));
    const ChangeOutcome outcome = editor.Apply(Change::Open(saved, "Tank"));
    EXPECT_EQ(outcome.verdict, Verdict::Accepted);
    EXPECT_TRUE(outcome.corrected.empty());
    // The display settings are the session's, not the file's.
    saved.m_backgroundcolour = kvistborg::Colour(0, 0, 0);
    EXPECT_EQ(editor.Model(), saved);
}

// boards is added twice but told only once. One RemoveObserver then drops it entirely, while page
// and bench keep their order.
TEST_F(EditorTest, EveryObserverIsToldOnceInTheOrderAdded)
{
    std::vector<std::string> order;
    CountingObserver page(editor, &order, "page");
    CountingObserver boards(editor, &order, "boards");
    CountingObserver bench(editor, &order, "bench");
    editor.AddObserver(&page);
    editor.AddObserver(&boards);
    editor.AddObserver(&bench);
    editor.AddObserver(&boards);  // a second add is ignored

    editor.Apply(Change::Set(Field::Width, 900));
    EXPECT_EQ(order, (std::vector<std::string>{"page", "boards", "bench"}));
    // Each saw the model already changed.
    EXPECT_EQ(bench.seen.back().m_width, 900);

    editor.RemoveObserver(&boards);
    order.clear();
    editor.Apply(Change::Open(Starting(), "Gecko"));
    EXPECT_EQ(order, (std::vector<std::string>{"page", "bench"}));
}

// Every field reads back what was written into it, from the field's own
// member: the table behind Change has one row per field, in order.
TEST_F(EditorTest, EveryFieldWritesAndReadsItsOwnValue)
{
    // Each field's value is written into a starting model. It must read back exactly while every
    // other field keeps its starting value, so two fields sharing a member would show.
    for (int i = 0; i < kvistborg::kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        SCOPED_TRACE(i);
        VivData v = Starting();
        const double old = kvistborg::ValueOf(v, field);
        // 0 or 1, whichever differs from the starting value, so the write is visible. Type and
        // Background get values of their own kinds.
        double value = old == 1 ? 0 : 1;
        if (field == Field::Type)
            value = CORNER;
        else if (field == Field::Background)
            value = kvistborg::PackColour({1, 2, 3});
        kvistborg::WriteField(v, field, value);
        EXPECT_EQ(kvistborg::ValueOf(v, field), value);
        // Only that field changed.
        for (int j = 0; j < kvistborg::kFieldCount; ++j) {
            if (j != i) {
                EXPECT_EQ(kvistborg::ValueOf(v, static_cast<Field>(j)),
                          kvistborg::ValueOf(Starting(), static_cast<Field>(j)))
                    << "field " << j;
            }
        }
        // Each field's label must translate to something other than the text Translate gives for
        // string id -1.
        EXPECT_NE(Translate::String(kvistborg::LabelOf(field)), Translate::String(static_cast<string_t>(-1)));
    }
}

}  // namespace
