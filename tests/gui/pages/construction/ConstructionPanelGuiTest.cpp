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

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The spins of the panel, by what they hold.
enum Spin { WIDTH, HEIGHT, DEPTH, UPPER, LOWER, SLANT_, SIDE, THICK, TRUSS_W };

class ConstructionPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        Translate::SetLanguage(dbGetLanguage());
        m_frame = new wxFrame(nullptr, wxID_ANY, "construction", wxDefaultPosition,
                              wxSize(1000, 760));
        m_page = new Constructor(m_frame, wxID_ANY, nullptr);
        m_panel = m_page->GetConstructionPanel();
        m_model = m_page->GetVivData();
        m_page->ModelChanged();
        m_frame->Show();
        ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        FlushEvents();
    }

    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
        m_home.reset();
    }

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
        wxSpinCtrl* spin = S(which);
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(spin->GetValue());
        spin->GetEventHandler()->ProcessEvent(event);
    }

    void ChooseType(int index)
    {
        m_panel->m_type->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, m_panel->m_type->GetId());
        event.SetEventObject(m_panel->m_type);
        event.SetInt(index);
        m_panel->m_type->GetEventHandler()->ProcessEvent(event);
    }

    void Click(wxCheckBox* box, bool checked)
    {
        box->SetValue(checked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(checked);
        box->GetEventHandler()->ProcessEvent(event);
    }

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
        const VivData& m = *m_model;
        return {m.m_thickness, m.m_material_price, m.m_glass_price, m.m_glass_list_price,
                m.m_width,     m.m_height,         m.m_depth,       m.m_lower_baffle,
                m.m_upper_baffle, m.m_slant,       m.m_old_slant,   m.m_side_baffle};
    }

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
    VivData* m_model = nullptr;
};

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
    EXPECT_FALSE(m_model->GetTopResultAsString().empty());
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

struct RowsCase {
    const char* name;
    int type;
    bool depth, baffles, slant, side;
};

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
    EXPECT_EQ(static_cast<int>(m_model->m_type), c.type);
}

INSTANTIATE_TEST_SUITE_P(
    Types, VisibleRows,
    testing::Values(RowsCase{"Rectangular", 0, true, true, false, false},
                    RowsCase{"Slanting", 1, true, true, true, false},
                    RowsCase{"Corner", 2, false, true, false, true},
                    RowsCase{"Aquarium", 3, true, false, false, false}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

class Rules;

// One spin change: the state before it, the change, the spins expected
// afterwards, and whether the model took the change.
struct RuleCase {
    const char* name;
    void (Rules::*before)();
    Spin spin;
    int value;
    std::map<Spin, int> expected;
    bool accepted;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class Rules : public ConstructionPanelTest, public testing::WithParamInterface<RuleCase> {
public:
    // Set-ups, made through the panel's own controls where they can be.
    void Nothing() {}
    void Slanting()
    {
        ChooseType(1);
        Enter(SLANT_, 100);
        ASSERT_EQ(m_model->m_slant, 100);
    }
    void Frame() { Click(m_panel->m_truss, true); }
    void FrameWithWideTrusses()
    {
        Frame();
        Enter(TRUSS_W, 60);
        ASSERT_EQ(m_model->m_trussh, 60);
    }
    void Corner() { ChooseType(2); }
    // A rectangular vivarium whose model still holds a slant (as loaded).
    void NormalWithStoredSlant() { m_model->m_slant = 100; }
    // Boards thicker than the thickness input allows (as loaded), with
    // baffles the model already holds above T + TH.
    void ThickBoardsInModel()
    {
        m_model->m_thickness = 60;
        m_model->m_upper_baffle = m_model->m_lower_baffle = 110;
    }
};

TEST_P(Rules, CorrectOrAcceptTheChange)
{
    const RuleCase& c = GetParam();
    (this->*c.before)();
    const std::vector<double> before = Dimensions();

    Enter(c.spin, c.value);

    for (const auto& [spin, value] : c.expected)
        EXPECT_EQ(S(spin)->GetValue(), value) << "spin " << spin;
    if (c.accepted) {
        EXPECT_EQ(Dimensions(), (std::vector<double>{
                                    double(S(THICK)->GetValue()), m_model->m_material_price,
                                    m_model->m_glass_price, m_model->m_glass_list_price,
                                    double(S(WIDTH)->GetValue()), double(S(HEIGHT)->GetValue()),
                                    double(S(DEPTH)->GetValue()), double(S(LOWER)->GetValue()),
                                    double(S(UPPER)->GetValue()), double(S(SLANT_)->GetValue()),
                                    double(S(SLANT_)->GetValue()), double(S(SIDE)->GetValue())}));
        EXPECT_NE(Dimensions(), before);
    } else {
        EXPECT_EQ(Dimensions(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpinChanges, Rules,
    testing::Values(
        RuleCase{"R1_SlantBeyondDepth", &Rules::Slanting, SLANT_, 600, {{SLANT_, 559}}, false},
        RuleCase{"R2_BafflesBeyondSlantLength", &Rules::Slanting, UPPER, 391,
                 {{UPPER, 390}, {LOWER, 99}}, false},
        RuleCase{"R2_BafflesBeyondHeight", &Rules::Nothing, LOWER, 400,
                 {{UPPER, 99}, {LOWER, 399}}, false},
        RuleCase{"R3_BafflesBeyondHeightNotSlanting", &Rules::NormalWithStoredSlant, LOWER, 385,
                 {{UPPER, 99}, {LOWER, 384}}, false},
        RuleCase{"R4_UpperBelowThickness", &Rules::Nothing, UPPER, 5, {{UPPER, 11}, {LOWER, 100}},
                 false},
        RuleCase{"R5_LowerBelowThickness", &Rules::Nothing, LOWER, 5, {{UPPER, 100}, {LOWER, 11}},
                 false},
        RuleCase{"R6_SideBafflesBeyondWidth", &Rules::Corner, SIDE, 800, {{SIDE, 796}}, false},
        RuleCase{"R7_BaffleBelowFrame", &Rules::Frame, UPPER, 50, {{UPPER, 56}, {LOWER, 100}},
                 false},
        RuleCase{"R8_SlantingHeightBelowBaffles", &Rules::Slanting, UPPER, 385,
                 {{HEIGHT, 485}, {UPPER, 385}, {LOWER, 100}}, false},
        RuleCase{"R9_DepthBelowTwoTrusses", &Rules::FrameWithWideTrusses, DEPTH, 110,
                 {{DEPTH, 120}}, false},
        RuleCase{"R10_WidthBelowTwoTrusses", &Rules::FrameWithWideTrusses, WIDTH, 110,
                 {{WIDTH, 120}}, false},
        // Baffles are at least T + TH each (rule 7), so a height below two
        // trusses is always below the baffles first.
        RuleCase{"R11_AnsweredByR8", &Rules::FrameWithWideTrusses, HEIGHT, 110, {{HEIGHT, 200}},
                 false},
        // Baffles are at least T each (rules 4, 5): likewise for two boards.
        RuleCase{"R12_AnsweredByR8", &Rules::ThickBoardsInModel, HEIGHT, 110, {{HEIGHT, 200}},
                 false},
        RuleCase{"R13_WidthBelowTwoBoards", &Rules::ThickBoardsInModel, WIDTH, 110,
                 {{WIDTH, 120}}, false},
        RuleCase{"R14_DepthBelowTwoBoards", &Rules::ThickBoardsInModel, DEPTH, 110,
                 {{DEPTH, 120}}, false},
        RuleCase{"R15_SlantLeavesLessThanTwoBoards", &Rules::Slanting, SLANT_, 550,
                 {{SLANT_, 538}}, false},
        RuleCase{"R16_FrameDepthTooShallow", &Rules::Frame, DEPTH, 100, {{DEPTH, 100}, {SLANT_, 0}},
                 false},
        RuleCase{"Accepted_Width", &Rules::Nothing, WIDTH, 900, {{WIDTH, 900}}, true},
        RuleCase{"Accepted_SlantWithinDepth", &Rules::Slanting, SLANT_, 200, {{SLANT_, 200}}, true},
        RuleCase{"Accepted_FrameDepth112", &Rules::Frame, DEPTH, 112, {{DEPTH, 112}}, true}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(ConstructionPanelTest, CorrectedValueIsAcceptedWithTheNextChange)
{
    // A slanting front 480 high with a slant of 100: baffles summing to 485
    // first raise the height, and the next change is taken.
    ChooseType(1);
    Enter(SLANT_, 100);
    Enter(UPPER, 385);
    EXPECT_EQ(S(HEIGHT)->GetValue(), 485);
    EXPECT_EQ(m_model->m_height, 480);
    Enter(WIDTH, 800);
    EXPECT_EQ(m_model->m_height, 485);
    EXPECT_EQ(m_model->m_upper_baffle, 385);
    EXPECT_EQ(m_model->m_width, 800);
}

TEST_F(ConstructionPanelTest, BafflesComeDownOneByOneUntilTheyFit)
{
    Enter(LOWER, 400);
    EXPECT_EQ(S(UPPER)->GetValue(), 99);
    EXPECT_EQ(S(LOWER)->GetValue(), 399);
    Enter(WIDTH, 796);
    EXPECT_EQ(S(UPPER)->GetValue(), 98);
    EXPECT_EQ(S(LOWER)->GetValue(), 398);
    EXPECT_EQ(m_model->m_lower_baffle, 100);
}

TEST_F(ConstructionPanelTest, ShallowFrameIsRefusedUntilTheDepthIsAtLeast112)
{
    Click(m_panel->m_truss, true);
    Enter(DEPTH, 100);
    Enter(WIDTH, 700);
    EXPECT_EQ(m_model->m_width, 796);  // still refused by the depth
    Enter(DEPTH, 111);
    EXPECT_EQ(m_model->m_depth, 560);
    Enter(DEPTH, 112);
    EXPECT_EQ(m_model->m_depth, 112);
    EXPECT_EQ(m_model->m_width, 700);
}

// A number typed into an input counts once the user is done with it, the
// same as one set with the arrows, and the rules answer it once.
class TypedInput : public ConstructionPanelTest {
protected:
    void SetUp() override
    {
        ConstructionPanelTest::SetUp();
        if (!MoveFocusTo(S(HEIGHT)))
            GTEST_SKIP() << "no keyboard focus on this display";
    }

    void TypeInto(Spin which, const char* text)
    {
        ASSERT_TRUE(MoveFocusTo(S(which)));
        TypeText(S(which), text);
    }
    void Leave(Spin which) { ASSERT_TRUE(MoveFocusTo(S(which == HEIGHT ? WIDTH : HEIGHT))); }
};

TEST_F(TypedInput, WidthCountsWhenTheInputIsLeft)
{
    TypeInto(WIDTH, "900");
    EXPECT_EQ(m_model->m_width, 796);
    Leave(WIDTH);
    EXPECT_EQ(m_model->m_width, 900);
    EXPECT_EQ(S(WIDTH)->GetValue(), 900);
}

TEST_F(TypedInput, WidthCountsWhenAMenuOpens)
{
    TypeInto(WIDTH, "900");
    OpenMenuOf(m_panel);
    EXPECT_EQ(m_model->m_width, 900);
    EXPECT_EQ(wxWindow::FindFocus(), S(WIDTH));
}

TEST_F(TypedInput, PriceCountsWhenAMenuOpens)
{
    TypeInto(THICK, "12");
    OpenMenuOf(m_panel);
    EXPECT_EQ(m_model->m_thickness, 12);
}

// 600 with a depth of 560: the slant becomes 559 and the model keeps its
// slant. Answering 559 again would lower it to 538 (rule 15).
TEST_F(TypedInput, SlantBeyondTheDepthIsCorrectedOnce)
{
    ChooseType(1);
    for (const char* how : {"Enter", "leaving", "menu"}) {
        SCOPED_TRACE(how);
        Enter(SLANT_, 100);
        ASSERT_EQ(m_model->m_slant, 100);
        TypeInto(SLANT_, "600");
        if (how == std::string("Enter"))
            PressEnter(S(SLANT_));
        else if (how == std::string("menu"))
            OpenMenuOf(m_panel);
        Leave(SLANT_);
        EXPECT_EQ(S(SLANT_)->GetValue(), 559);
        EXPECT_EQ(m_model->m_slant, 100);
        EXPECT_EQ(m_model->m_depth, 560);
    }
}

TEST_F(TypedInput, UnchangedNumberChangesNothing)
{
    // A correction the model has not taken yet stays as it is.
    Enter(LOWER, 400);
    ASSERT_EQ(S(UPPER)->GetValue(), 99);
    TypeInto(WIDTH, "796");
    Leave(WIDTH);
    OpenMenuOf(m_panel);
    EXPECT_EQ(S(UPPER)->GetValue(), 99);
    EXPECT_EQ(S(LOWER)->GetValue(), 399);
    EXPECT_EQ(m_model->m_lower_baffle, 100);
}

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
    EXPECT_EQ(m_model->m_surface, GLASS);
    EXPECT_TRUE(m_panel->m_rb->IsEnabled());
    EXPECT_TRUE(m_panel->m_rb->IsShown());
    EXPECT_EQ(m_panel->m_rb->GetSelection(), GLASS);
    EXPECT_FALSE(m_panel->m_truss->IsShown());
    ChooseMaterial(OAK_WOOD);
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_TRUE(m_panel->m_truss->IsShown());
}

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
    EXPECT_EQ(m_model->m_explode, 0);
}

TEST_F(ConstructionPanelTest, LoadedGlassModelShowsNoFrame)
{
    m_model->m_surface = GLASS;
    m_model->m_truss = true;
    m_page->ModelChanged();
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
    DialogAnswerer answer([](wxDialog*) { return wxID_CANCEL; });
    ChooseMaterial(MYOWN);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "Choose file to open");
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), OAK_WOOD);
}

// The chosen file is handed on as the dialog's OK would hand it on.
TEST_F(ConstructionPanelTest, FromFileTakesAPicture)
{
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
    ASSERT_TRUE(wxFile(path, wxFile::write).Write("not a picture"));
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    EXPECT_FALSE(m_panel->TakeOwnMaterial(path));
    EXPECT_EQ(m_model->m_surface, OAK_WOOD);
    EXPECT_EQ(m_panel->m_rb->GetSelection(), OAK_WOOD);
    ASSERT_EQ(answer.GetSeen().size(), 1u);  // the view told the user
}

TEST_F(ConstructionPanelTest, InputColumnStays256PixelsWide)
{
    EXPECT_EQ(m_panel->GetSize().x, 256);
    const int viewwidth = m_page->GetPreferedSize().x;
    m_frame->SetSize(1300, 800);
    ASSERT_TRUE(RunUntil([&] { return m_page->GetPreferedSize().x > viewwidth; }));
    EXPECT_EQ(m_panel->GetSize().x, 256);
}

TEST_F(ConstructionPanelTest, FocusSelectsTheWholeNumber)
{
    for (Spin which : {THICK, WIDTH, DEPTH, UPPER}) {
        wxSpinCtrl* spin = S(which);
        wxFocusEvent focus(wxEVT_SET_FOCUS, spin->GetId());
        focus.SetEventObject(spin);
        spin->ProcessWindowEvent(focus);
        const int length = spin->GetTextValue().length();
        EXPECT_EQ(SelectionOf(spin), std::make_pair(0, length)) << which;
    }
    // The truss inputs are plain spins.
    Click(m_panel->m_truss, true);
    wxFocusEvent focus(wxEVT_SET_FOCUS, m_panel->m_trussh->GetId());
    focus.SetEventObject(m_panel->m_trussh);
    m_panel->m_trussh->ProcessWindowEvent(focus);
    EXPECT_EQ(SelectionOf(m_panel->m_trussh), std::make_pair(0, 0));
}

TEST(ConstructionPanelWarnings, BuildingAndChangingThePageWarnsNothing)
{
    TempHome home;
    dbInit();
    dbSetLanguage(SV);  // the longer labels
    Translate::SetLanguage(dbGetLanguage());
    std::string text;
    {
        StderrCapture capture;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "construction", wxDefaultPosition,
                                  wxSize(1000, 760));
        auto* page = new Constructor(frame, wxID_ANY, nullptr);
        page->ModelChanged();
        frame->Show();
        RunUntil([&] { return frame->IsShownOnScreen(); });
        for (int type = 0; type < 4; ++type) {
            page->GetConstructionPanel()->m_type->SetSelection(type);
            wxCommandEvent event(wxEVT_CHOICE, page->GetConstructionPanel()->m_type->GetId());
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
        EXPECT_TRUE(panel->m_truss_price->IsShown());
        frame->Destroy();
        FlushEvents();
        text = capture.Text();
    }
    EXPECT_EQ(text, "");
}

}  // namespace
