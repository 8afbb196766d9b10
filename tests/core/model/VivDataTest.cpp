#include "core/model/VivData.h"

#include "core/model/ModelObserver.h"
#include "core/model/ModelTestSupport.h"
#include "core/reports/VivUtils.h"
#include "core/store/DataBase.h"

#include <string>
#include <vector>

namespace {

// Records every call from the model, with the number of result lines the
// model held at that moment.
class RecordingObserver : public ModelObserver {
public:
    explicit RecordingObserver(const VivData* const* viv) : m_viv(viv) {}

    void ValuesChanged() override { Record("ValuesChanged"); }
    void ModelChanged() override { Record("ModelChanged"); }
    void TypeChange() override { Record("TypeChange"); }

    std::vector<std::string> calls;
    std::vector<size_t> resultLinesSeen;

private:
    void Record(const char* what)
    {
        calls.push_back(what);
        resultLinesSeen.push_back((*m_viv)->m_topresult.size());
    }
    const VivData* const* m_viv;
};

class VivDataTest : public testing::Test {
protected:
    TempHome home;
};

TEST_F(VivDataTest, NewModelDefaults)
{
    const VivData viv(nullptr);
    EXPECT_EQ(viv.m_type, NORMAL);
    EXPECT_EQ(viv.m_surface, OSB);
    EXPECT_FALSE(viv.m_truss);
    EXPECT_FALSE(viv.m_trussonly);
    EXPECT_EQ(viv.m_trussw, 45);
    EXPECT_EQ(viv.m_trussh, 45);
    EXPECT_EQ(viv.m_width, 0);
    EXPECT_EQ(viv.m_height, 0);
    EXPECT_EQ(viv.m_depth, 0);
    EXPECT_EQ(viv.m_thickness, 0);
    EXPECT_EQ(viv.m_explode, 0);
    EXPECT_EQ(viv.m_tb, nullptr);
    EXPECT_TRUE(viv.m_topresult.empty());
    EXPECT_TRUE(viv.m_bottomresult.empty());

    ASSERT_NE(viv.m_rack, nullptr);
    EXPECT_EQ(viv.m_rack->m_height, 1000);
    EXPECT_EQ(viv.m_rack->m_trussw, 45);
    EXPECT_EQ(viv.m_rack->m_trussh, 45);
    EXPECT_EQ(viv.m_rack->m_width, 0);
    EXPECT_EQ(viv.m_rack->m_depth, 0);
}

TEST_F(VivDataTest, NewModelTakesTheStoredSettings)
{
    // A new settings file: English, results shown, white background.
    {
        VivData viv(nullptr);
        dbLoadDisplaySettings(&viv);
        EXPECT_EQ(viv.m_language, EN);
        EXPECT_TRUE(viv.m_showresults);
        EXPECT_EQ(viv.m_backgroundcolour, kvistborg::Colour(255, 255, 255));
    }
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    ASSERT_TRUE(dbSetShowResults(false));
    ASSERT_TRUE(dbSetBackground(kvistborg::Colour(10, 20, 30)));
    VivData viv(nullptr);
    dbLoadDisplaySettings(&viv);
    EXPECT_EQ(viv.m_language, SV);
    EXPECT_FALSE(viv.m_showresults);
    EXPECT_EQ(viv.m_backgroundcolour, kvistborg::Colour(10, 20, 30));
}

TEST_F(VivDataTest, Darkness)
{
    const struct {
        const char* name;
        kvistborg::Colour colour;
        int darkness;
    } cases[] = {
        {"white", kvistborg::Colour(255, 255, 255), 255}, {"black", kvistborg::Colour(0, 0, 0), 0},
        {"red", kvistborg::Colour(255, 0, 0), 125},       {"green", kvistborg::Colour(0, 255, 0), 211},
        {"blue", kvistborg::Colour(0, 0, 255), 66},       {"grey", kvistborg::Colour(128, 128, 128), 128},
    };
    VivData viv(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        viv.m_backgroundcolour = c.colour;
        EXPECT_EQ(viv.GetDarkness(), c.darkness);
    }
}

TEST_F(VivDataTest, ValuesChangedTellsThePageOnce)
{
    VivData* model = nullptr;
    RecordingObserver page(&model);
    VivData viv(&page);
    model = &viv;
    SetStartingValues(viv);

    viv.ValuesChanged();

    EXPECT_EQ(page.calls, (std::vector<std::string>{"ValuesChanged"}));
}

TEST_F(VivDataTest, TypeChangeOnlyShowsTheTypesInputs)
{
    VivData* model = nullptr;
    RecordingObserver page(&model);
    VivData viv(&page);
    model = &viv;
    viv.m_type = SLANT;

    viv.TypeChange();

    EXPECT_EQ(page.calls, (std::vector<std::string>{"TypeChange"}));
    EXPECT_TRUE(viv.m_topresult.empty());
}

TEST_F(VivDataTest, ResultListsFollowTheModel)
{
    VivData viv(nullptr);
    SetStartingValues(viv);
    UpdateResultString(&viv);
    const std::vector<wxString> before = viv.GetTopResultAsString();
    viv.m_width = 900;
    UpdateResultString(&viv);
    EXPECT_NE(viv.GetTopResultAsString(), before);
    EXPECT_TRUE(viv.GetTopResultAsString()[2].EndsWith("900.00 x 560.00"));
}

TEST_F(VivDataTest, EveryObserverHearsEachChangeOnceInOrder)
{
    VivData* model = nullptr;
    RecordingObserver page(&model);
    RecordingObserver boards(&model);
    RecordingObserver bench(&model);
    VivData viv(&page);
    model = &viv;
    viv.AddObserver(&boards);
    viv.AddObserver(&bench);
    viv.AddObserver(&boards);  // a second add is ignored

    viv.ValuesChanged();
    for (const RecordingObserver* o : {&page, &boards, &bench})
        EXPECT_EQ(o->calls, (std::vector<std::string>{"ValuesChanged"}));

    viv.RemoveObserver(&boards);
    viv.Replaced();
    const std::vector<std::string> opened{"ValuesChanged", "TypeChange", "ModelChanged", "ValuesChanged"};
    EXPECT_EQ(page.calls, opened);
    EXPECT_EQ(bench.calls, opened);
    EXPECT_EQ(boards.calls, (std::vector<std::string>{"ValuesChanged"}));
}

} // namespace
