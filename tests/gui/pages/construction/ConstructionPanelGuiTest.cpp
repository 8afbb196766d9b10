/*
 * Drives the construction page's input panel through its own controls and checks both the boxes
 * and the model behind them. The fixture builds a Constructor in a frame under a temporary home
 * and keeps pointers to its ConstructionPanel and to its model, which tests only read. Its helpers
 * set a control's value and then dispatch the matching wx event, so the panel's handlers run as
 * they would for a user. Parameterised suites cover the rows shown per type, the rule verdicts of
 * a spin change, typed text and the mouse wheel. The typed and wheel tests need real keyboard
 * focus and simulated input, and skip when focus cannot be moved.
 */
#include "gui/view3d/VivDisplay.h"
#include "core/reports/VivUtils.h"
#include "core/edit/Editor.h"
// The input panel of the construction page: starting values, the rows shown
// per type, the correction rules of a spin change, the material and frame
// options. Every change goes through the control's own event.
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"
#include "support/Typing.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The spins of the panel, by what they hold.
enum Spin { WIDTH, HEIGHT, DEPTH, UPPER, LOWER, SLANT_, SIDE, THICK, TRUSS_W };

// Each test gets a fresh page: SetUp builds it and TearDown destroys it, so m_panel and m_model
// point into live objects only between the two.
class ConstructionPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The temporary home is made before the language is read and the page is built, and it is
        // released last in TearDown, after the frame is gone.
        m_home = std::make_unique<TempHome>();
        Translate::SetLanguage(dbGetLanguage());
        m_frame = new wxFrame(nullptr, wxID_ANY, "construction", wxDefaultPosition,
                              wxSize(1000, 760));
        m_page = new Constructor(m_frame, wxID_ANY, nullptr);
        // The model pointer is const. Tests change the model only through the controls or through
        // the page's editor, never by writing to it.
        m_panel = m_page->GetConstructionPanel();
        m_model = m_page->GetVivData();
        // ValuesChanged is called once before the frame is shown, the same order the warnings test
        // at the end uses.
        m_page->ValuesChanged();
        m_frame->Show();
        // A fatal assertion in SetUp stops gtest from running the test body, so no test runs
        // against a frame that never appeared on screen.
        ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        FlushEvents();
    }

    void TearDown() override
    {
        // Destroying a top-level window is deferred to idle time. Flushing events makes the
        // deletion happen before the temporary home goes away.
        m_frame->Destroy();
        FlushEvents();
        m_home.reset();
    }

    // Maps the enum to the panel's spin control. TRUSS_W gives m_trussh. The return after the
    // switch is reached only for a value outside the enum.
    wxSpinCtrl* S(Spin which)
    {
        switch (which) {
        case WIDTH: return m_panel->m_width;
        case HEIGHT: return m_panel->m_height;
        case DEPTH: return m_panel->m_depth;
        case UPPER: return m_panel->m_ubaffle;
        case LOWER: return m_panel->m_lbaffle;
        case SLANT_: return m_panel->m_slant;
        case SIDE: return m_panel->m_rside;
        case THICK: return m_panel->m_thickness_spin;
        case TRUSS_W: return m_panel->m_trussh;
        }
        return nullptr;
    }

    // The user enters `value` into a spin.
    void Enter(Spin which, int value)
    {
        // SetValue does not emit a change event, so the event is built by hand. Its position is
        // read back from the spin, so it carries whatever the box holds after SetValue rather than
        // the number that was asked for.
        wxSpinCtrl* spin = S(which);
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(spin->GetValue());
        spin->GetEventHandler()->ProcessEvent(event);
    }

    // Sets the choice and sends wxEVT_CHOICE with the index as its int, which is what the panel's
    // type handler reads.
    void ChooseType(int index)
    {
        m_panel->m_type->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, m_panel->m_type->GetId());
        event.SetEventObject(m_panel->m_type);
        event.SetInt(index);
        m_panel->m_type->GetEventHandler()->ProcessEvent(event);
    }

    // Checkbox SetValue sends no event either. The event's int carries the new checked state.
    void Click(wxCheckBox* box, bool checked)
    {
        box->SetValue(checked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(checked);
        box->GetEventHandler()->ProcessEvent(event);
    }

    // The radio box index doubles as the material value: tests compare the selection directly with
    // GLASS, OAK_WOOD and MYOWN.
    void ChooseMaterial(int index)
    {
        m_panel->m_rb->SetSelection(index);
        wxCommandEvent event(wxEVT_RADIOBOX, m_panel->m_rb->GetId());
        event.SetEventObject(m_panel->m_rb);
        event.SetInt(index);
        m_panel->m_rb->GetEventHandler()->ProcessEvent(event);
    }

    // The dimensions and prices the panel writes into the model.
    std::vector<double> Dimensions() const
    {
        // Twelve values in a fixed order: thickness, the three prices, width, height, depth, lower
        // baffle, upper baffle, slant, old slant and side baffle. ShownDimensions builds the same
        // order.
        const VivData& m = *m_model;
        return {m.m_thickness, m.m_material_price, m.m_glass_price, m.m_glass_list_price,
                m.m_width,     m.m_height,         m.m_depth,       m.m_lower_baffle,
                m.m_upper_baffle, m.m_slant,       m.m_old_slant,   m.m_side_baffle};
    }

    // The same numbers as the boxes show them.
    std::vector<double> ShownDimensions()
    {
        const VivData& m = *m_model;
        // The prices come from the model, not from boxes, so comparing the two vectors checks only
        // the measurements. The one slant box stands for both m_slant and m_old_slant, so the
        // model's old slant must equal the shown slant too.
        const double slant = S(SLANT_)->GetValue();
        return {double(S(THICK)->GetValue()), m.m_material_price, m.m_glass_price,
                m.m_glass_list_price, double(S(WIDTH)->GetValue()), double(S(HEIGHT)->GetValue()),
                double(S(DEPTH)->GetValue()), double(S(LOWER)->GetValue()),
                double(S(UPPER)->GetValue()), slant, slant, double(S(SIDE)->GetValue())};
    }

    // Shown and hidden are checked separately because one is not the negation of the other: a mix
    // of visible and hidden truss controls fails both.
    bool TrussControlsShown() const
    {
        const ConstructionPanel& p = *m_panel;
        return p.m_trussw->IsShown() && p.m_trussw_label->IsShown() && p.m_trussh->IsShown() &&
               p.m_trussh_label->IsShown() && p.m_truss_price->IsShown() &&
               p.m_truss_price_label->IsShown() && p.m_trussonly->IsShown();
    }
    bool TrussControlsHidden() const
    {
        const ConstructionPanel& p = *m_panel;
        return !p.m_trussw->IsShown() && !p.m_trussw_label->IsShown() && !p.m_trussh->IsShown() &&
               !p.m_trussh_label->IsShown() && !p.m_truss_price->IsShown() &&
               !p.m_truss_price_label->IsShown() && !p.m_trussonly->IsShown();
    }

    std::unique_ptr<TempHome> m_home;
    wxFrame* m_frame = nullptr;
    Constructor* m_page = nullptr;
    ConstructionPanel* m_panel = nullptr;
    const VivData* m_model = nullptr;
};

// Pins the default vivarium as both the panel and the model present it right after construction.
TEST_F(ConstructionPanelTest, StartsWithTheDefaultVivarium)
{
    const ConstructionPanel& p = *m_panel;
    EXPECT_EQ(p.m_type->GetSelection(), 0);
    EXPECT_EQ(p.m_type->GetString(0), "Rectangular");
    EXPECT_EQ(p.m_width->GetValue(), 796);
    EXPECT_EQ(p.m_height->GetValue(), 480);
    EXPECT_EQ(p.m_depth->GetValue(), 560);
    EXPECT_EQ(p.m_ubaffle->GetValue(), 100);
    EXPECT_EQ(p.m_lbaffle->GetValue(), 100);
    EXPECT_EQ(p.m_slant->GetValue(), 0);
    EXPECT_EQ(p.m_rside->GetValue(), 100);
    EXPECT_EQ(p.m_thickness_spin->GetValue(), 11);
    EXPECT_EQ(p.m_price_spin->GetValue(), 0);
    EXPECT_EQ(p.m_glassprice_spin->GetValue(), 0);
    EXPECT_EQ(p.m_listprice_spin->GetValue(), 0);
    EXPECT_EQ(p.m_trussw->GetValue(), 45);
    EXPECT_EQ(p.m_trussh->GetValue(), 45);
    EXPECT_EQ(p.m_truss_price->GetValue(), 0);
    EXPECT_EQ(p.m_rb->GetSelection(), 0);
    EXPECT_EQ(p.m_rb->GetString(0), "OSB");

    EXPECT_FALSE(p.m_slant->IsShown());
    EXPECT_FALSE(p.m_slant_text->IsShown());
    EXPECT_FALSE(p.m_rside->IsShown());
    EXPECT_FALSE(p.m_rside_text->IsShown());
    EXPECT_TRUE(TrussControlsHidden());
    EXPECT_TRUE(p.m_exploded->IsShown());
    EXPECT_TRUE(p.m_truss->IsShown());
    EXPECT_FALSE(p.m_exploded->IsChecked());
    EXPECT_FALSE(p.m_truss->IsChecked());

    // ... and the model holds the same values.
    const VivData& m = *m_model;
    EXPECT_EQ(m.m_type, NORMAL);
    EXPECT_EQ(m.m_surface, OSB);
    EXPECT_EQ(Dimensions(), (std::vector<double>{11, 0, 0, 0, 796, 480, 560, 100, 100, 0, 0, 100}));
    EXPECT_FALSE(m.m_truss);
    // The view's top result lines must match those computed from the model, and the next line
    // requires them to be non-empty, so two empty lists cannot pass.
    EXPECT_EQ(m_page->GetImageView()->Results().top, ResultLinesOf(m_model).top);
    EXPECT_FALSE(m_page->GetImageView()->Results().top.empty());
}

TEST_F(ConstructionPanelTest, LabelsComeFromTheTextTable)
{
    EXPECT_EQ(m_panel->m_depth_text->GetLabel(), "Depth");
    EXPECT_EQ(m_panel->m_upperbaffle_text->GetLabel(), "Upper baffle");
    EXPECT_EQ(m_panel->m_slant_text->GetLabel(), "Slant");
    EXPECT_EQ(m_panel->m_rside_text->GetLabel(), "Side baffles");
    EXPECT_EQ(m_panel->m_trussw_label->GetLabel(), "Truss thickness");
    EXPECT_EQ(m_panel->m_trussh_label->GetLabel(), "Truss width");
    EXPECT_EQ(m_panel->m_rb->GetString(7), "From file");
    EXPECT_EQ(m_panel->m_truss->GetLabel(), "With trusses");
}

// `type` is the index in the type choice. Each flag says whether that row, its input and its
// label, is shown for the type.
struct RowsCase {
    const char* name;
    int type;
    bool depth, baffles, slant, side;
};

// gtest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of a byte dump.
void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << c.name;
}

class VisibleRows : public ConstructionPanelTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(VisibleRows, ShowTheRowsOfTheType)
{
    const RowsCase& c = GetParam();
    ChooseType(c.type);
    const ConstructionPanel& p = *m_panel;
    EXPECT_EQ(p.m_depth->IsShown(), c.depth);
    EXPECT_EQ(p.m_depth_text->IsShown(), c.depth);
    EXPECT_EQ(p.m_ubaffle->IsShown(), c.baffles);
    EXPECT_EQ(p.m_upperbaffle_text->IsShown(), c.baffles);
    EXPECT_EQ(p.m_lbaffle->IsShown(), c.baffles);
    EXPECT_EQ(p.m_lowerbaffle_text->IsShown(), c.baffles);
    EXPECT_EQ(p.m_slant->IsShown(), c.slant);
    EXPECT_EQ(p.m_slant_text->IsShown(), c.slant);
    EXPECT_EQ(p.m_rside->IsShown(), c.side);
    EXPECT_EQ(p.m_rside_text->IsShown(), c.side);
    for (wxWindow* always : {static_cast<wxWindow*>(p.m_width), static_cast<wxWindow*>(p.m_height),
                             static_cast<wxWindow*>(p.m_thickness_spin),
                             static_cast<wxWindow*>(p.m_price_spin),
                             static_cast<wxWindow*>(p.m_glassprice_spin),
                             static_cast<wxWindow*>(p.m_listprice_spin)})
        EXPECT_TRUE(always->IsShown());
    // The choice index and the model's type enum are expected to have the same integer value.
    EXPECT_EQ(static_cast<int>(m_model->m_type), c.type);
}

// The name generator uses `name`, which must therefore be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, VisibleRows,
    testing::Values(RowsCase{"Rectangular", 0, true, true, false, false},
                    RowsCase{"Slanting", 1, true, true, true, false},
                    RowsCase{"Corner", 2, false, true, false, true},
                    RowsCase{"Aquarium", 3, true, false, false, false}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// The page shows what the input rules (tested on their own in the core)
// make of a change: the boxes show the numbers the model uses, the line
// below the column says why, and the changed boxes are marked.
struct VerdictCase {
    // Cases that differ only in language check that the notice is translated.
    const char* name;
    language_t language;
    // When set, the "With trusses" box is checked before the entry is made.
    bool frame;
    Spin spin;
    int value;
    // Only the spins listed here are compared. The others are covered by the model-versus-boxes
    // check.
    std::map<Spin, int> expected;  // boxes and model afterwards
    const char* notice;            // what the line says, "" for nothing
    // Every spin not listed here must be unmarked, so a stray mark also fails.
    std::vector<Spin> marked;
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << c.name;
}

class Verdicts : public ConstructionPanelTest, public testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdicts, BoxesShowWhatTheModelUsesAndTheLineSaysWhy)
{
    const VerdictCase& c = GetParam();
    // Only non-fatal EXPECTs follow, so the reset to English at the end always runs and no later
    // test inherits the language.
    Translate::SetLanguage(c.language);
    if (c.frame)
        Click(m_panel->m_truss, true);

    Enter(c.spin, c.value);

    for (const auto& [spin, value] : c.expected)
        EXPECT_EQ(S(spin)->GetValue(), value) << "spin " << spin;
    // Whatever the rules did, accepting, correcting or refusing, the model must hold exactly what
    // the boxes show.
    EXPECT_EQ(Dimensions(), ShownDimensions()) << "the model uses what the boxes show";
    const std::string notice = m_panel->GetNotice().utf8_string();
    EXPECT_EQ(notice, c.notice);
    // All nine spins are walked, not just the changed one, so the test catches marks left on boxes
    // the change did not touch.
    for (Spin spin : {WIDTH, HEIGHT, DEPTH, UPPER, LOWER, SLANT_, SIDE, THICK, TRUSS_W}) {
        const bool marked = std::find(c.marked.begin(), c.marked.end(), spin) != c.marked.end();
        EXPECT_EQ(static_cast<FocusedSpinCtrl*>(S(spin))->IsMarked(), marked) << "spin " << spin;
    }
    Translate::SetLanguage(EN);
}

// In "Corrected" the upper baffle of 5 is raised to 11, the default board thickness the first test
// pins. In "Refused" the depth box goes back to the 560 the model keeps.
INSTANTIATE_TEST_SUITE_P(
    SpinChanges, Verdicts,
    testing::Values(
        VerdictCase{"Accepted", EN, false, WIDTH, 900, {{WIDTH, 900}}, "", {}},
        VerdictCase{"Corrected", EN, false, UPPER, 5, {{UPPER, 11}},
                    "Corrected: the upper baffle must be at least the board thickness.", {UPPER}},
        // The frame's 2 x 11 + 2 x 45 = 112 mm do not fit a depth of 100.
        VerdictCase{"Refused", EN, true, DEPTH, 100, {{DEPTH, 560}},
                    "Not accepted: with trusses the slant must leave room for two boards and "
                    "two trusses in the depth.",
                    {DEPTH}},
        VerdictCase{"RefusedInSwedish", SV, true, DEPTH, 100, {{DEPTH, 560}},
                    "Inte godtaget: med reglar måste lutningen lämna plats för två skivor och "
                    "två reglar i djupet.",
                    {DEPTH}},
        // 358 + 100 fill the 480 - 2 x 11 = 458 between the boards: both
        // lowered by 1 mm, and the line names the front that had no room.
        VerdictCase{"FrontWithoutOpening", EN, false, UPPER, 358, {{UPPER, 357}, {LOWER, 99}},
                    "Corrected: Front: 423 \u00d7 0 mm \u2014 the baffles leave no opening for the front.",
                    {UPPER, LOWER}},
        // With a frame of 45 mm trusses between 11 mm boards a width of 100
        // leaves the lengthwise trusses 100 - 90 - 22 = -12 mm.
        VerdictCase{"FrameWithoutLength", EN, true, WIDTH, 100, {{WIDTH, 796}},
                    "Not accepted: Frame, lengthwise: -12 mm \u2014 no part can be 0 mm or less in size.",
                    {WIDTH}}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// With trusses on, a refused depth no longer leaves later numbers shown but
// unused: each box shows the number the report and the view are made from.
TEST_F(ConstructionPanelTest, AfterARefusalTheNextNumbersAreUsed)
{
    Click(m_panel->m_truss, true);
    Enter(DEPTH, 100);
    // The refused depth leaves the model at its old 560.
    EXPECT_EQ(m_model->m_depth, 560);
    Enter(WIDTH, 900);
    Enter(HEIGHT, 500);
    EXPECT_EQ(m_model->m_width, 900);
    EXPECT_EQ(m_model->m_height, 500);
    // Accepted entries after the refusal clear the notice and remove the refusal's mark from the
    // depth box.
    EXPECT_EQ(m_panel->GetNotice(), "");
    EXPECT_FALSE(m_panel->m_depth->IsMarked());
    EXPECT_EQ(Dimensions(), ShownDimensions());
}

// The refusal boundary is inclusive: 111 is refused and 112 is taken.
TEST_F(ConstructionPanelTest, ShallowFrameIsRefusedUntilTheDepthIsAtLeast112)
{
    Click(m_panel->m_truss, true);
    Enter(DEPTH, 111);
    EXPECT_EQ(m_model->m_depth, 560);
    // On refusal the box is set back as well as the model.
    EXPECT_EQ(S(DEPTH)->GetValue(), 560);
    Enter(DEPTH, 112);
    EXPECT_EQ(m_model->m_depth, 112);
}

// A correction that needs further ones is taken whole: the slanting front's
// baffles summing to 485 raise the height at once.
TEST_F(ConstructionPanelTest, CorrectedNumbersAreTakenAtOnce)
{
    // Index 1 in the type choice is the slanting front.
    ChooseType(1);
    Enter(SLANT_, 100);
    Enter(UPPER, 385);
    // The height is raised to 385 + 100 = 485, the sum of the baffles, in the same change that
    // raised the upper baffle.
    EXPECT_EQ(S(HEIGHT)->GetValue(), 485);
    EXPECT_EQ(m_model->m_height, 485);
    // The front is then sqrt(485^2 + 100^2) - 22 = 473.2 long: the baffles
    // are lowered to 379 + 94 to leave it an opening.
    EXPECT_EQ(m_model->m_upper_baffle, 379);
    EXPECT_EQ(m_model->m_lower_baffle, 94);
    // Both the corrected height and the baffle that was entered are marked.
    EXPECT_TRUE(m_panel->m_height->IsMarked());
    EXPECT_TRUE(m_panel->m_ubaffle->IsMarked());
}

// A number typed into an input counts once the user is done with it, the
// same as one set with the arrows, and the rules answer it once.
class TypedInput : public ConstructionPanelTest {
protected:
    // A skip in SetUp also skips the test body, so machines without a focusable display report a
    // skip rather than a failure.
    void SetUp() override
    {
        ConstructionPanelTest::SetUp();
        if (!MoveFocusTo(S(HEIGHT)))
            GTEST_SKIP() << "no keyboard focus on this display";
    }

    void TypeInto(Spin which, const char* text)
    {
        // An ASSERT in a helper returns only from the helper; the calling test goes on.
        ASSERT_TRUE(MoveFocusTo(S(which)));
        TypeText(S(which), text);
    }
    // Focus moves to the height box, or to the width box when leaving the height, so the focus
    // always really changes.
    void Leave(Spin which) { ASSERT_TRUE(MoveFocusTo(S(which == HEIGHT ? WIDTH : HEIGHT))); }
};

TEST_F(TypedInput, WidthCountsWhenTheInputIsLeft)
{
    TypeInto(WIDTH, "900");
    // Typing alone changes nothing in the model until the box is left.
    EXPECT_EQ(m_model->m_width, 796);
    Leave(WIDTH);
    EXPECT_EQ(m_model->m_width, 900);
    EXPECT_EQ(S(WIDTH)->GetValue(), 900);
}

TEST_F(TypedInput, WidthCountsWhenAMenuOpens)
{
    TypeInto(WIDTH, "900");
    // Opening a menu on the panel commits the typed number, and focus stays in the width box.
    OpenMenuOf(m_panel);
    EXPECT_EQ(m_model->m_width, 900);
    EXPECT_EQ(wxWindow::FindFocus(), S(WIDTH));
}

TEST_F(TypedInput, PriceCountsWhenAMenuOpens)
{
    // A typed thickness is committed the same way when a menu opens.
    TypeInto(THICK, "12");
    OpenMenuOf(m_panel);
    EXPECT_EQ(m_model->m_thickness, 12);
}

// 600 with a depth of 560: 559, which leaves less than two boards, so 538;
// the model takes it, however the number was confirmed.
TEST_F(TypedInput, SlantBeyondTheDepthIsCorrectedAndTaken)
{
    // Each pass first sets the slant back to 100 through a spin event, so every way of confirming
    // starts from the same model.
    ChooseType(1);
    for (const char* how : {"Enter", "leaving", "menu"}) {
        SCOPED_TRACE(how);
        Enter(SLANT_, 100);
        ASSERT_EQ(m_model->m_slant, 100);
        TypeInto(SLANT_, "600");
        // `how` is a const char*, so it is compared as a std::string to test its contents rather
        // than its address.
        if (how == std::string("Enter"))
            PressEnter(S(SLANT_));
        else if (how == std::string("menu"))
            OpenMenuOf(m_panel);
        // Leaving follows every way of confirming, so a box already confirmed by Enter or a menu
        // must not change again when the focus leaves.
        Leave(SLANT_);
        EXPECT_EQ(S(SLANT_)->GetValue(), 538);
        EXPECT_EQ(m_model->m_slant, 538);
        EXPECT_EQ(m_model->m_depth, 560);
        EXPECT_EQ(m_panel->GetNotice(), "Corrected: the slant must be less than the depth.");
    }
}

// A typed width that would leave a part without size is refused: the
// line names the part, the model and the box keep 796.
TEST_F(TypedInput, WidthThatLeavesAFramePieceWithoutLengthIsRefused)
{
    // With trusses the frame check from the "FrameWithoutLength" verdict applies to a width typed
    // into the box as well.
    Click(m_panel->m_truss, true);
    TypeInto(WIDTH, "100");
    Leave(WIDTH);
    // Events from the focus change are processed before the notice and the mark are read.
    FlushEvents();
    EXPECT_EQ(m_model->m_width, 796);
    EXPECT_EQ(S(WIDTH)->GetValue(), 796);
    EXPECT_EQ(m_panel->GetNotice().utf8_string(),
              "Not accepted: Frame, lengthwise: -12 mm \u2014 no part can be 0 mm or less in size.");
    EXPECT_TRUE(m_panel->m_width->IsMarked());
}

TEST_F(TypedInput, UnchangedNumberChangesNothing)
{
    // Entering 400 gives a corrected lower baffle of 378, so the test starts from numbers the
    // rules changed.
    Enter(LOWER, 400);
    ASSERT_EQ(m_model->m_lower_baffle, 378);
    const std::vector<double> corrected = Dimensions();
    // Retyping the same width, leaving and opening a menu must not run the corrections again and
    // change any of the corrected numbers.
    TypeInto(WIDTH, "796");
    Leave(WIDTH);
    OpenMenuOf(m_panel);
    EXPECT_EQ(Dimensions(), corrected);
    EXPECT_EQ(Dimensions(), ShownDimensions());
}

// What a typed text becomes: the number meant (rounded to the whole
// millimetres the box holds, and said so), or refused with the old number
// kept and the box marked; never another number.
struct TypedCase {
    // One case per kind of typed text; `text` is sent as keystrokes into the box.
    const char* name;
    Spin spin;
    const char* text;
    int value;           // in the box and the model afterwards
    const char* notice;  // "" for nothing
    // Whether the box is marked afterwards. Rounding alone leaves it unmarked; a refused text
    // marks it.
    bool marked;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedText : public TypedInput, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, IsTheNumberMeantOrRefused)
{
    const TypedCase& c = GetParam();
    // Typed, then committed by leaving the box, then flushed so the panel has answered before
    // anything is read.
    TypeInto(c.spin, c.text);
    Leave(c.spin);
    FlushEvents();
    EXPECT_EQ(S(c.spin)->GetValue(), c.value);
    EXPECT_EQ(Dimensions(), ShownDimensions());
    EXPECT_EQ(m_panel->GetNotice().utf8_string(), c.notice);
    EXPECT_EQ(static_cast<FocusedSpinCtrl*>(S(c.spin))->IsMarked(), c.marked);
}

// The notices give the accepted ranges, 100 to 5000 for the width and 0 to 25 for the thickness. A
// half rounds up (650.5 becomes 651) and 12.4 rounds down to 12. A text with both a point and a
// comma is not a number.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    testing::Values(
        TypedCase{"Whole", WIDTH, "900", 900, "", false},
        TypedCase{"Blanks", WIDTH, " 700 ", 700, "", false},
        TypedCase{"DecimalPoint", WIDTH, "650.5", 651, "650.5 rounded to 651.", false},
        TypedCase{"DecimalComma", WIDTH, "650,5", 651, "650,5 rounded to 651.", false},
        TypedCase{"ThicknessWithDecimals", THICK, "12.4", 12, "12.4 rounded to 12.", false},
        TypedCase{"Letters", WIDTH, "abc", 796, "\"abc\" is not a number; the value is kept.",
                  true},
        TypedCase{"TwoSeparators", WIDTH, "1.234,5", 796,
                  "\"1.234,5\" is not a number; the value is kept.", true},
        TypedCase{"AboveTheRange", WIDTH, "6505", 796,
                  "6505 is outside 100 to 5000; the value is kept.", true},
        TypedCase{"BelowTheRange", THICK, "-1", 11, "-1 is outside 0 to 25; the value is kept.",
                  true}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Type index 3 is the aquarium. It forces glass, disables and hides the material choice, and hides
// the frame option.
TEST_F(ConstructionPanelTest, AquariumLocksGlass)
{
    ChooseType(3);
    EXPECT_EQ(m_model->m_type, AQUARIUM);
    EXPECT_EQ(m_model->m_surface, GLASS);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), GLASS);
    EXPECT_FALSE(m_panel->m_rb->IsEnabled());
    EXPECT_FALSE(m_panel->m_rb->IsShown());
    EXPECT_FALSE(m_panel->m_truss->IsShown());

    // Back to rectangular: glass stays, but can be changed again.
    ChooseType(0);
    // Leaving the aquarium keeps glass. The frame option stays hidden until a material other than
    // glass is chosen.
    EXPECT_EQ(m_model->m_surface, GLASS);
    EXPECT_TRUE(m_panel->m_rb->IsEnabled());
    EXPECT_TRUE(m_panel->m_rb->IsShown());
    EXPECT_EQ(m_panel->m_rb->GetSelection(), GLASS);
    EXPECT_FALSE(m_panel->m_truss->IsShown());
    ChooseMaterial(OAK_WOOD);
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_TRUE(m_panel->m_truss->IsShown());
}

// Frame and exploded view are both switched on first, so choosing glass has something to switch
// off in both the panel and the model.
TEST_F(ConstructionPanelTest, GlassHidesTheFrameAndExplodedOptions)
{
    Click(m_panel->m_truss, true);
    Click(m_panel->m_exploded, true);
    ASSERT_TRUE(m_model->m_truss);
    ASSERT_EQ(m_model->m_explode, 0.075);

    ChooseMaterial(GLASS);
    EXPECT_EQ(m_model->m_surface, GLASS);
    EXPECT_FALSE(m_panel->m_truss->IsShown());
    EXPECT_FALSE(m_panel->m_truss->IsChecked());
    EXPECT_FALSE(m_panel->m_exploded->IsShown());
    EXPECT_FALSE(m_panel->m_exploded->IsChecked());
    EXPECT_TRUE(TrussControlsHidden());
    EXPECT_FALSE(m_model->m_truss);
    EXPECT_FALSE(m_model->m_trussonly);
    // Choosing glass also sets the explode distance back to 0.
    EXPECT_EQ(m_model->m_explode, 0);
}

TEST_F(ConstructionPanelTest, LoadedGlassModelShowsNoFrame)
{
    VivData loaded = *m_model;
    loaded.m_surface = GLASS;
    loaded.m_truss = true;
    // The glass model with trusses comes in through the page's editor as an opened model, not
    // through the controls. The frame flag is dropped when the model is taken in.
    m_page->GetEditor()->Apply(kvistborg::Change::Open(loaded, "Glass"));
    EXPECT_FALSE(m_model->m_truss);
    EXPECT_TRUE(TrussControlsHidden());
    EXPECT_FALSE(m_panel->m_truss->IsShown());
}

TEST_F(ConstructionPanelTest, CheckingAndUncheckingTheFrame)
{
    Click(m_panel->m_truss, true);
    EXPECT_TRUE(m_model->m_truss);
    EXPECT_TRUE(TrussControlsShown());
    EXPECT_FALSE(m_model->m_trussonly);

    Click(m_panel->m_trussonly, true);
    EXPECT_TRUE(m_model->m_trussonly);

    // Unchecking the frame while "only trusses" is checked clears both.
    Click(m_panel->m_truss, false);
    EXPECT_FALSE(m_model->m_truss);
    EXPECT_FALSE(m_model->m_trussonly);
    EXPECT_FALSE(m_panel->m_trussonly->IsChecked());
    EXPECT_TRUE(TrussControlsHidden());
}

TEST_F(ConstructionPanelTest, SlantingFrontHasNoFrame)
{
    Click(m_panel->m_truss, true);
    ChooseType(1);
    EXPECT_FALSE(m_model->m_truss);
    EXPECT_FALSE(m_panel->m_truss->IsShown());
    EXPECT_TRUE(TrussControlsHidden());
}

TEST_F(ConstructionPanelTest, ExplodedViewSetsTheDistance)
{
    Click(m_panel->m_exploded, true);
    EXPECT_EQ(m_model->m_explode, 0.075);
    Click(m_panel->m_exploded, false);
    EXPECT_EQ(m_model->m_explode, 0);
}

TEST_F(ConstructionPanelTest, SlantComesBackWhenSlantingIsChosenAgain)
{
    ChooseType(1);
    Enter(SLANT_, 100);
    ChooseType(0);
    EXPECT_EQ(m_model->m_slant, 0);
    EXPECT_EQ(S(SLANT_)->GetValue(), 0);
    ChooseType(1);
    EXPECT_EQ(m_model->m_slant, 100);
    EXPECT_EQ(S(SLANT_)->GetValue(), 100);
}

TEST_F(ConstructionPanelTest, FromFileCancelledKeepsTheMaterial)
{
    ChooseMaterial(OAK_WOOD);
    // The answerer cancels every dialog and records each one it sees.
    DialogAnswerer answer([](wxDialog*) { return wxID_CANCEL; });
    ChooseMaterial(MYOWN);
    // Exactly one dialog, the file chooser, must appear, and cancelling it keeps both the model's
    // material and the radio selection.
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "Choose file to open");
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), OAK_WOOD);
}

// The chosen file is handed on as the dialog's OK would hand it on.
TEST_F(ConstructionPanelTest, FromFileTakesAPicture)
{
    // A 64 × 64 PNG is written into the temporary home and handed directly to TakeOwnMaterial,
    // which reports success with true.
    const wxString path = m_home->Path() + "/own.png";
    wxImage picture(64, 64);
    picture.SetRGB(wxRect(0, 0, 64, 64), 200, 30, 30);
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(m_panel->TakeOwnMaterial(path));
    EXPECT_EQ(m_model->m_surface, MYOWN);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), MYOWN);
}

TEST_F(ConstructionPanelTest, FromFileThatIsNoPictureKeepsTheMaterial)
{
    ChooseMaterial(OAK_WOOD);
    const wxString path = m_home->Path() + "/notes.txt";
    // A text file with a picture's role. TakeOwnMaterial returns false, the material stays oak,
    // and the one dialog shown is answered with OK.
    ASSERT_TRUE(wxFile(path, wxFile::write).Write("not a picture"));
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    EXPECT_FALSE(m_panel->TakeOwnMaterial(path));
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), OAK_WOOD);
    ASSERT_EQ(answer.GetSeen().size(), 1u);  // the view told the user
}

TEST_F(ConstructionPanelTest, InputColumnKeepsItsWidthWhenTheWindowGrows)
{
    // 256 pixels as on every page, or what the boxes with their units need.
    const int width = m_panel->GetSize().x;
    // At least 256 pixels wide, or wider when the boxes with their units need more.
    EXPECT_GE(width, 256);
    const int viewwidth = m_page->GetPreferedSize().x;
    m_frame->SetSize(1300, 800);
    // The wait lasts until the page's view has grown, so the layout after the resize is done
    // before the column width is compared.
    ASSERT_TRUE(RunUntil([&] { return m_page->GetPreferedSize().x > viewwidth; }));
    EXPECT_EQ(m_panel->GetSize().x, width);
}

TEST_F(ConstructionPanelTest, FocusSelectsTheWholeNumberInEveryBox)
{
    // The frame is switched on first so the truss boxes are shown and included.
    Click(m_panel->m_truss, true);
    // Every input the core lists is checked through its box. A synthetic focus event must select
    // the box's whole text, from 0 to its length.
    for (const kvistborg::InputField& field : kvistborg::InputFields()) {
        wxSpinCtrl* spin = m_panel->BoxOf(field.input);
        wxFocusEvent focus(wxEVT_SET_FOCUS, spin->GetId());
        focus.SetEventObject(spin);
        spin->ProcessWindowEvent(focus);
        const int length = spin->GetTextValue().length();
        EXPECT_EQ(SelectionOf(spin), std::make_pair(0, length)) << Translate::String(field.label);
    }
}

// The truss thickness took a click that left the cursor in "45", so that
// typing 60 gave 4560.
TEST_F(TypedInput, ClickIntoTrussThicknessThenTypingReplacesTheNumber)
{
    // A real click in the box, 12 pixels from its left edge and halfway down, with the pointer
    // placed by the UI simulator.
    Click(m_panel->m_truss, true);
    FlushEvents();
    wxSpinCtrl* spin = m_panel->m_trussw;
    wxUIActionSimulator user;
    user.MouseMove(spin->ClientToScreen(wxPoint(12, spin->GetSize().y / 2)));
    user.MouseClick();
    ASSERT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == spin; }, 2));
    // The selection must cover both digits of "45" before typing, so the typed "60" replaces them
    // instead of being inserted.
    EXPECT_TRUE(RunUntil([&] { return SelectionOf(spin) == std::make_pair(0, 2); }, 2));
    user.Text("60");
    ASSERT_TRUE(RunUntil([&] { return spin->GetTextValue() == "60"; }, 2));
    // Leaving to the width box commits the typed number, and the model takes 60.
    Leave(WIDTH);
    EXPECT_EQ(m_model->m_trussw, 60);
}

// The pointer rests over the middle of `window`.
void PointAt(wxWindow* window)
{
    // The pointer is moved in screen coordinates, and events are flushed so the window has seen
    // the motion before the caller acts.
    wxUIActionSimulator user;
    const wxRect rect = window->GetScreenRect();
    user.MouseMove(rect.GetPosition() + rect.GetSize() / 2);
    FlushEvents();
}

// Wheel notches (X buttons 4 up, 5 down) with the pointer over the middle
// of `window`, as a mouse sends them.
void WheelOver(wxWindow* window, int notches)
{
    using GetDisplay = void* (*)();
    using FakeButton = int (*)(void*, unsigned, int, unsigned long);
    using Flush = int (*)(void*);
    // Looked up once per process among the libraries already loaded. The X test extension sends
    // the buttons as real device input, and the assertion fails where any of the three functions
    // cannot be found.
    static auto display =
        reinterpret_cast<GetDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    static auto fake = reinterpret_cast<FakeButton>(dlsym(RTLD_DEFAULT, "XTestFakeButtonEvent"));
    static auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "XFlush"));
    ASSERT_TRUE(display && fake && flush);
    PointAt(window);
    // Positive counts send button 5, which scrolls down; negative counts send button 4. Each notch
    // is a press followed by a release.
    const unsigned button = notches > 0 ? 5 : 4;
    for (int i = 0; i < std::abs(notches); ++i) {
        fake(display(), button, 1, 0);
        fake(display(), button, 0, 0);
    }
    // Flushing sends the queued fake events to the X server. Waiting for their effect is left to
    // the caller.
    flush(display());
}

// Everything the user can change on the panel.
std::vector<double> PanelState(const ConstructionPanel& p)
{
    // Selections and check states come first, then one value per input in the order of
    // InputFields. Comparing two states therefore catches a change in any control.
    std::vector<double> state = {double(p.m_type->GetSelection()), double(p.m_rb->GetSelection()),
                                 double(p.m_truss->GetValue()), double(p.m_exploded->GetValue())};
    for (const kvistborg::InputField& field : kvistborg::InputFields())
        state.push_back(p.BoxOf(field.input)->GetValue());
    return state;
}

enum WheelTarget { TYPE_CHOICE, WIDTH_BOX, THICKNESS_BOX };

struct WheelCase {
    const char* name;
    WheelTarget target;
};

class Wheel : public ConstructionPanelTest, public testing::WithParamInterface<WheelCase> {
protected:
    // Each case targets a different kind of control: a choice, a measurement box and the thickness
    // box.
    wxWindow* Target(WheelTarget target) const
    {
        switch (target) {
        case TYPE_CHOICE: return m_panel->m_type;
        case WIDTH_BOX: return m_panel->m_width;
        case THICKNESS_BOX: return m_panel->m_thickness_spin;
        }
        return nullptr;
    }
    wxScrolledWindow* Column() const
    {
        // The column is taken to be the panel's first child. A different child makes the cast give
        // nullptr, which the test asserts against.
        return dynamic_cast<wxScrolledWindow*>(m_panel->GetChildren().GetFirst()->GetData());
    }
};

// A low window, so that the column scrolls, with every control tried in
// sight at the top. The wheel over a control without
// the keyboard focus scrolls the column and changes nothing.
TEST_P(Wheel, OverTheColumnScrollsItAndChangesNothing)
{
    // A 560 pixel high frame is low enough for the column to scroll. The test waits until the
    // window manager has applied the new size.
    m_frame->SetSize(1000, 560);
    ASSERT_TRUE(RunUntil([&] { return m_frame->GetSize().y == 560; }, 2));
    FlushEvents();
    wxScrolledWindow* column = Column();
    ASSERT_NE(column, nullptr);
    // Focus goes to the list price box, so none of the targets has the keyboard. The result is not
    // checked, because only the absence of focus on the target matters.
    MoveFocusTo(m_panel->m_listprice_spin);  // the keyboard is elsewhere
    wxWindow* target = Target(GetParam().target);
    // Scrolling back to the top puts every target in sight before the wheel turns.
    column->Scroll(0, 0);
    FlushEvents();
    const std::vector<double> before = PanelState(*m_panel);
    const int start = column->GetViewStart().y;

    // Five notches down over the target must scroll the column. The state comparison after it
    // shows the control under the pointer took none of them.
    WheelOver(target, 5);
    EXPECT_TRUE(RunUntil([&] { return column->GetViewStart().y > start; }, 2))
        << "the column scrolls";
    FlushEvents();
    EXPECT_EQ(PanelState(*m_panel), before);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Wheel,
    testing::Values(WheelCase{"TypeChoice", TYPE_CHOICE}, WheelCase{"WidthBox", WIDTH_BOX},
                    WheelCase{"ThicknessBox", THICKNESS_BOX}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST_F(ConstructionPanelTest, WheelChangesTheBoxThatHasTheKeyboardFocus)
{
    // The pointer is over the width box, and that box also has the keyboard focus.
    PointAt(m_panel->m_width);
    if (!MoveFocusTo(m_panel->m_width))
        GTEST_SKIP() << "no keyboard focus on this display";
    WheelOver(m_panel->m_width, -3);
    // Three notches up raise the width by one each, from 796 to 799, and the model follows.
    EXPECT_TRUE(RunUntil([&] { return m_panel->m_width->GetValue() == 799; }, 2));
    EXPECT_EQ(m_model->m_width, 799);
}

// A plain test with its own home and database, set to Swedish. It builds the page, goes through
// all four types, goes back to rectangular with OSB, and turns the frame on.
TEST(ConstructionPanelWarnings, BuildingAndChangingThePageWarnsNothing)
{
    TempHome home;
    dbInit();
    dbSetLanguage(SV);  // the longer labels
    Translate::SetLanguage(dbGetLanguage());
    std::string text;
    {
        // Everything written to stderr inside this scope is collected, including what the frame's
        // destruction writes. The text is read before the capture ends.
        StderrCapture capture;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "construction", wxDefaultPosition,
                                  wxSize(1000, 760));
        auto* page = new Constructor(frame, wxID_ANY, nullptr);
        page->ValuesChanged();
        frame->Show();
        RunUntil([&] { return frame->IsShownOnScreen(); });
        for (int type = 0; type < 4; ++type) {
            page->GetConstructionPanel()->m_type->SetSelection(type);
            wxCommandEvent event(wxEVT_CHOICE, page->GetConstructionPanel()->m_type->GetId());
            // These events carry only the control's id, with no event object or int, unlike the
            // fixture's helpers.
            page->GetConstructionPanel()->m_type->GetEventHandler()->ProcessEvent(event);
            FlushEvents();
        }
        ConstructionPanel* panel = page->GetConstructionPanel();
        panel->m_type->SetSelection(0);
        wxCommandEvent normal(wxEVT_CHOICE, panel->m_type->GetId());
        panel->m_type->GetEventHandler()->ProcessEvent(normal);
        panel->m_rb->SetSelection(OSB);
        wxCommandEvent osb(wxEVT_RADIOBOX, panel->m_rb->GetId());
        panel->m_rb->GetEventHandler()->ProcessEvent(osb);
        panel->m_truss->SetValue(true);
        wxCommandEvent check(wxEVT_CHECKBOX, panel->m_truss->GetId());
        panel->m_truss->GetEventHandler()->ProcessEvent(check);
        FlushEvents();
        // The truss price box being shown confirms the frame rows were laid out while stderr was
        // still being captured.
        EXPECT_TRUE(panel->m_truss_price->IsShown());
        frame->Destroy();
        FlushEvents();
        text = capture.Text();
    }
    EXPECT_EQ(text, "");
}

}  // namespace
