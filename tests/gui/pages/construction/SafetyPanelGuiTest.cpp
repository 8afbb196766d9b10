#include "support/EditModel.h"
#include "gui/view3d/VivDisplay.h"
#include <functional>
// The safety column of the construction page: typed values taken or refused
// with their reason, the boxes that belong to the vivarium's type, and the
// safety block and its warnings in the result lines in both languages.
#include "gui/pages/construction/SafetyPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "core/model/VivData.h"
#include "core/safety/Safety.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

using safety::SafetyInput;

class SafetyPanelTest : public testing::TestWithParam<language_t> {
protected:
    void SetUp() override
    {
        m_home = std::make_unique<TempHome>();
        dbInit();
        ASSERT_TRUE(dbSetLanguage(GetParam()));
        Translate::SetLanguage(dbGetLanguage());
        m_frame = new wxFrame(nullptr, wxID_ANY, "safety", wxDefaultPosition, wxSize(1200, 800));
        m_page = new Constructor(m_frame, wxID_ANY, nullptr);
        m_panel = m_page->GetSafetyPanel();
        m_model = m_page->GetVivData();
        m_page->ValuesChanged();
        m_frame->Show();
        ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
        FlushEvents();
    }

    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
        m_home.reset();
        Translate::SetLanguage(dbGetLanguage());
    }

    // Types `text` into the box and presses Enter.
    void Type(SafetyInput input, const wxString& text)
    {
        wxTextCtrl* box = m_panel->GetBox(input);
        ASSERT_NE(box, nullptr);
        box->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, box->GetId());
        enter.SetEventObject(box);
        enter.SetString(text);
        box->ProcessWindowEvent(enter);
    }

    void Click(wxCheckBox* check, bool on)
    {
        check->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, check->GetId());
        event.SetEventObject(check);
        event.SetInt(on);
        check->ProcessWindowEvent(event);
    }

    wxString Lines() const
    {
        wxString all;
        for (const wxString& line : m_page->GetImageView()->Results().top)
            all += line + "\n";
        return all;
    }

    // Changes the model as the program does, through its editor.
    void Edit(const std::function<void(VivData&)>& edit) { EditModel(*m_page->GetEditor(), edit); }

    std::unique_ptr<TempHome> m_home;
    wxFrame* m_frame = nullptr;
    Constructor* m_page = nullptr;
    SafetyPanel* m_panel = nullptr;
    const VivData* m_model = nullptr;
};

using EnglishSafetyPanelTest = SafetyPanelTest;

TEST_P(EnglishSafetyPanelTest, TypedValuesAreTakenOrRefusedWithAReason)
{
    Click(m_panel->GetHoldsWater(), true);
    ASSERT_TRUE(m_model->m_holds_water);
    struct Case {
        const char* name;
        SafetyInput input;
        const char* typed;
        double Kept;          // the model's value afterwards
        const char* reasonHas;  // empty: taken
    };
    // Starting values: 480 high, 11 mm boards: 458 mm inside.
    const Case cases[] = {
        {"zero water depth", SafetyInput::WaterDepth, "0", 100, "more than 0 mm"},
        {"water over the top", SafetyInput::WaterDepth, "500", 100, "at most 458 mm"},
        {"water depth taken", SafetyInput::WaterDepth, "150", 150, ""},
        {"factor too high", SafetyInput::SafetyFactor, "7", 3.8, "between 2 and 6"},
        {"factor with a comma", SafetyInput::SafetyFactor, "4,5", 4.5, ""},
        {"not a number", SafetyInput::SafetyFactor, "abc", 4.5, "Not a number"},
        {"no front glass", SafetyInput::FrontGlass, "0", 4, "1 to 25 mm"},
        {"front glass taken", SafetyInput::FrontGlass, "6", 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(c.input, c.typed);
        const double* field = nullptr;
        switch (c.input) {
        case SafetyInput::WaterDepth: field = &m_model->m_water_depth; break;
        case SafetyInput::SafetyFactor: field = &m_model->m_safety_factor; break;
        default: field = &m_model->m_front_glass; break;
        }
        EXPECT_DOUBLE_EQ(*field, c.Kept);
        // The box always shows the value the model uses.
        EXPECT_EQ(m_panel->GetBox(c.input)->GetValue(), wxString::FromCDouble(c.Kept));
        if (*c.reasonHas)
            EXPECT_TRUE(m_panel->GetReason().Contains(c.reasonHas)) << m_panel->GetReason();
        else
            EXPECT_TRUE(m_panel->GetReason().empty()) << m_panel->GetReason();
    }
    // What was taken reaches the result lines: 6 mm front panes.
    EXPECT_TRUE(Lines().Contains("Front glass (2 x):    6 mm, needs ")) << Lines();
}

TEST_P(EnglishSafetyPanelTest, AquariumFillLevel)
{
    Edit([](VivData& v) {
        v.m_type = AQUARIUM;
        v.m_surface = GLASS;
    });
    // An aquarium always holds water; its depth follows the fill level.
    EXPECT_TRUE(m_panel->GetHoldsWater()->GetValue());
    EXPECT_FALSE(m_panel->GetHoldsWater()->IsEnabled());
    EXPECT_TRUE(m_panel->GetBox(SafetyInput::FillBelowTop)->IsEnabled());
    EXPECT_FALSE(m_panel->GetBox(SafetyInput::WaterDepth)->IsEnabled());

    Type(SafetyInput::FillBelowTop, "-5");
    EXPECT_EQ(m_model->m_fill_below_top, 20);
    EXPECT_TRUE(m_panel->GetReason().Contains("above the top edge")) << m_panel->GetReason();
    Type(SafetyInput::FillBelowTop, "480");
    EXPECT_EQ(m_model->m_fill_below_top, 20);
    EXPECT_TRUE(m_panel->GetReason().Contains("leaves no water")) << m_panel->GetReason();
    Type(SafetyInput::FillBelowTop, "100");
    EXPECT_EQ(m_model->m_fill_below_top, 100);
    // 480 - 11 - 100 = 369 mm of water.
    EXPECT_TRUE(Lines().Contains("Water:                369 mm")) << Lines();
    EXPECT_FALSE(Lines().Contains("nan")) << Lines();
}

TEST_P(EnglishSafetyPanelTest, OwnMaterialBoxesOnlyForFromFile)
{
    EXPECT_FALSE(m_panel->GetBox(SafetyInput::OwnDensity)->IsEnabled());
    Edit([](VivData& v) {
        v.m_surface = MYOWN;
    });
    EXPECT_TRUE(m_panel->GetBox(SafetyInput::OwnDensity)->IsEnabled());
    Type(SafetyInput::OwnDensity, "0");
    EXPECT_EQ(m_model->m_own_density, 500);
    Type(SafetyInput::OwnDensity, "800");
    EXPECT_EQ(m_model->m_own_density, 800);
}

TEST_P(EnglishSafetyPanelTest, TopEdgeAndSubstrate)
{
    // Without water there are no walls to brace.
    EXPECT_FALSE(m_panel->GetTopBraced()->IsEnabled());
    Edit([](VivData& v) {
        v.m_type = AQUARIUM;
        v.m_surface = GLASS;
        v.m_thickness = 6;
        v.m_front_glass = 6;
    });
    EXPECT_TRUE(m_panel->GetTopBraced()->IsEnabled());
    EXPECT_FALSE(m_panel->GetTopBraced()->GetValue());
    // Open at the top, 6 mm walls are too thin for 454 mm of water (about
    // 8.8 mm at length / height 1.74): the lines say what a braced top needs.
    EXPECT_TRUE(Lines().Contains("; open top, braced top edge needs ")) << Lines();
    const double open = safety::CheckPanes(m_model)[0].required;
    Click(m_panel->GetTopBraced(), true);
    EXPECT_TRUE(m_model->m_top_braced);
    // Through the editor: one step of the history, which takes it back.
    EXPECT_EQ(m_page->GetEditor()->UndoName(), "Top edge braced (rim, strip): on");
    m_page->GetEditor()->Apply(kvistborg::Change::Undo());
    EXPECT_FALSE(m_model->m_top_braced);
    EXPECT_FALSE(m_panel->GetTopBraced()->GetValue());
    Click(m_panel->GetTopBraced(), true);
    EXPECT_LT(safety::CheckPanes(m_model)[0].required, open);

    const double before = safety::Weigh(m_model).Total();
    Type(SafetyInput::SubstrateKg, "-3");
    EXPECT_EQ(m_model->m_substrate_kg, 0);
    EXPECT_TRUE(m_panel->GetReason().Contains("0 to 10000 kg")) << m_panel->GetReason();
    Type(SafetyInput::SubstrateKg, "12,5");
    EXPECT_EQ(m_model->m_substrate_kg, 12.5);
    EXPECT_NEAR(safety::Weigh(m_model).Total(), before + 12.5, 1e-9);
    Type(SafetyInput::SubstrateDepth, "40");
    EXPECT_EQ(m_model->m_substrate_depth, 40);
    Type(SafetyInput::SubstrateDensity, "0");
    EXPECT_EQ(m_model->m_substrate_density, 1600);
}

INSTANTIATE_TEST_SUITE_P(English, EnglishSafetyPanelTest, testing::Values(EN));

// A thin-walled aquarium warns with a word in the interface language, in
// the result lines and in the column's verdict.
TEST_P(SafetyPanelTest, WarningsCarryAWord)
{
    Edit([](VivData& v) {
        v.m_type = AQUARIUM;
        v.m_surface = GLASS;
        v.m_thickness = 4;
    });
    const wxString word = GetParam() == SV ? "VARNING" : "WARNING";
    EXPECT_TRUE(Lines().Contains(word)) << Lines();
    EXPECT_TRUE(m_panel->GetVerdict().Contains(word)) << m_panel->GetVerdict();

    // Thick enough glass everywhere: no warning from the glass.
    Edit([](VivData& v) {
        v.m_thickness = 15;
        v.m_front_glass = 15;
    });
    const wxString unsafe = wxString::FromUTF8(GetParam() == SV ? "osäkert" : "unsafe");
    EXPECT_TRUE(Lines().Contains(Translate::String(T_SAFE_OK))) << Lines();
    EXPECT_FALSE(Lines().Contains(word + ": " + unsafe)) << Lines();
}

INSTANTIATE_TEST_SUITE_P(Languages, SafetyPanelTest, testing::Values(EN, SV),
                         [](const auto& info) { return std::string(info.param == SV ? "Sv" : "En"); });

}  // namespace
