// A display that gives no OpenGL: the 3D views' places hold a message, and
// the rest of the window works. The whole window is tried in a child run of
// this test binary on an X server without GLX, started by the test.
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/pages/bench/BenchCreator.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/printing/Document.h"
#include "gui/printing/ExportPlot.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "gui/view3d/GLRefusal.h"
#include "gui/view3d/GLResources.h"
#include "support/GuiTestSupport.h"
#include "support/Spawn.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The first window of type T at or under `window`.
template <typename T>
T* FindUnder(wxWindow* window)
{
    if (auto* found = dynamic_cast<T*>(window))
        return found;
    for (wxWindow* child : window->GetChildren())
        if (T* found = FindUnder<T>(child))
            return found;
    return nullptr;
}

struct LanguageCase {
    const char* name;
    language_t language;
    const char* message;
};

class GLRefusalMessage : public testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { Translate::SetLanguage(EN); }
};

TEST_P(GLRefusalMessage, SaysSoInTheInterfaceLanguage)
{
    const LanguageCase& c = GetParam();
    Translate::SetLanguage(c.language);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "refusal");
    auto* refusal = new GLRefusal(frame);
    const wxString expected = wxString::FromUTF8(c.message);
    EXPECT_EQ(refusal->GetMessage(), expected);
    auto* text = FindUnder<wxStaticText>(refusal);
    ASSERT_NE(text, nullptr);
    wxString label = text->GetLabel();
    label.Replace("\n", " ");
    EXPECT_EQ(label, expected);

    // In a place narrower than the sentence, it wraps to fit.
    frame->SetClientSize(160, 200);
    refusal->SetSize(frame->GetClientSize());
    EXPECT_LE(text->GetSize().GetWidth(), 160);
    EXPECT_TRUE(text->GetLabel().Contains("\n")) << text->GetLabel();
    label = text->GetLabel();
    label.Replace("\n", " ");
    EXPECT_EQ(label, expected);
    frame->Destroy();
    FlushEvents();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GLRefusalMessage,
    testing::Values(LanguageCase{"English", EN, "3D view unavailable: the display offers no OpenGL"},
                    LanguageCase{"Swedish", SV,
                                 "3D-vyn är inte tillgänglig: skärmen erbjuder ingen OpenGL"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The name in a child's environment that says it runs on a display without
// GLX, started by GLRefusalTest below.
const char* const CHILD_MARK = "KVISTBORG_TEST_DISPLAY_WITHOUT_GL";

// Runs only as that child.
TEST(GLRefusedChild, TheViewsPlacesSayWhyAndTheRestWorks)
{
    if (!std::getenv(CHILD_MARK))
        GTEST_SKIP() << "runs in the child that GLRefusalTest starts on a display without GLX";
    EXPECT_FALSE(GLResources::DisplayOffersGL());
    TempHome home;
    dbInit();
    dbSetLanguage(EN);
    auto& app = *static_cast<Kvistborg*>(wxTheApp);
    app.CreateMainWindow();
    Habiwright* frame = app.GetMainWindow();
    ASSERT_TRUE(RunUntil([&] { return frame->IsShownOnScreen(); }));

    // Both views' places hold the message, shown.
    EXPECT_EQ(frame->GetConstructor()->GetImageView(), nullptr);
    auto* vivarium = FindUnder<GLRefusal>(frame->GetConstructor());
    ASSERT_NE(vivarium, nullptr);
    EXPECT_TRUE(RunUntil([&] { return vivarium->IsShownOnScreen(); }));
    EXPECT_GT(vivarium->GetSize().x, 100) << "it takes the view's place";
    EXPECT_EQ(vivarium->GetMessage(), "3D view unavailable: the display offers no OpenGL");
    frame->GetNotebook()->SetSelection(2);
    EXPECT_EQ(frame->GetBenchCreator()->GetImageView(), nullptr);
    EXPECT_NE(FindUnder<GLRefusal>(frame->GetBenchCreator()), nullptr);

    // The boards page plans.
    frame->GetNotebook()->SetSelection(1);
    BoardPlanner* boards = frame->GetBoardPlanner();
    boards->UpdateValues(true);
    EXPECT_TRUE(boards->SanityCheck());
    EXPECT_FALSE(boards->GetResult(false).plans.empty());

    // The documents are written (their 3D page says the view could not be
    // drawn), and a construction is saved.
    const std::string pdf = home.Path() + "/documents.pdf";
    EXPECT_EQ(frame->ExportDocument(pdf, GetPaperPoints(wxPAPER_A4, false)), "");
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    EXPECT_EQ(dbSave("mine", frame->GetModel()), 1);
    EXPECT_TRUE(dbNameExists("mine"));

    frame->Destroy();
    FlushEvents();
}

TEST(GLRefusalTest, TheWindowWorksOnADisplayWithoutGL)
{
    OwnXServer server({"-extension", "GLX"});
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    TempHome scratch;
    const ChildRun run =
        RunChild({"/proc/self/exe", "--gtest_filter=GLRefusedChild.*"},
                 {{"DISPLAY", server.Display()}, {CHILD_MARK, "1"}}, scratch.Path(), 120);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("SKIPPED"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("GLX version"), std::string::npos) << run.err;
}

}  // namespace
