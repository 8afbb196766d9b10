// A page built when first needed: not before, once, filling the page; and
// on a window already on screen, with its size at once.
#include "gui/widgets/LazyPage.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

namespace {

class LazyPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "lazy", wxDefaultPosition, wxSize(600, 400));
        m_notebook = new wxNotebook(m_frame, wxID_ANY);
        m_notebook->AddPage(new wxPanel(m_notebook), "first");
        // The builder gets the lazy page as parent and counts its calls in m_builds, so the tests
        // can check it runs exactly once.
        m_page = new LazyPage(m_notebook, [this](wxWindow* page) {
            ++m_builds;
            return new wxPanel(page);
        });
        m_notebook->AddPage(m_page, "second");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_notebook, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
    }
    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
    }

    wxFrame* m_frame = nullptr;
    wxNotebook* m_notebook = nullptr;
    LazyPage* m_page = nullptr;
    int m_builds = 0;
};

TEST_F(LazyPageTest, IsBuiltOnceWhenFirstAskedFor)
{
    m_frame->Show();
    ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
    FlushEvents();
    // With the first page selected, adding the lazy page and showing the frame has not called the
    // builder.
    EXPECT_FALSE(m_page->IsBuilt());
    EXPECT_EQ(m_builds, 0);

    wxWindow* content = m_page->Get();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->GetParent(), m_page);
    EXPECT_TRUE(m_page->IsBuilt());
    // A second Get hands back the same window without calling the builder again.
    EXPECT_EQ(m_page->Get(), content);
    EXPECT_EQ(m_builds, 1);
}

TEST_F(LazyPageTest, ContentFillsThePageWhenShown)
{
    m_frame->Show();
    ASSERT_TRUE(RunUntil([&] { return m_frame->IsShownOnScreen(); }));
    // The content is built before its page is selected, so this checks that content made while
    // hidden is sized to the page once it shows.
    wxWindow* content = m_page->Get();
    m_notebook->SetSelection(1);
    ASSERT_TRUE(RunUntil([&] { return content->IsShownOnScreen(); }));
    FlushEvents();
    // Guards against both sizes being zero, which would make the equality below hold trivially.
    EXPECT_GE(m_page->GetClientSize().x, 100);
    EXPECT_EQ(content->GetSize(), m_page->GetClientSize());
}

}  // namespace
