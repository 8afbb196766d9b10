// The About box: its texts, the build line, the title in both languages and
// the wrapping at the header picture's width.
#include "gui/dialogs/About.h"

#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "support/ModalSteps.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <vector>

namespace {

// The labels of the content area in creation order: name, "version",
// version, copyright, build line.
std::vector<wxStaticText*> Labels(wxWindow* window)
{
    // Depth-first: a window's own labels come before those of later siblings, in GetChildren
    // order, which is what the NAME…BUILD indices depend on.
    std::vector<wxStaticText*> found;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            found.push_back(text);
        for (wxStaticText* t : Labels(child))
            found.push_back(t);
    }
    return found;
}

// Returns the first wxStaticBitmap found depth-first, or null when the dialog has no picture.
wxStaticBitmap* Header(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
            return bitmap;
        if (wxStaticBitmap* b = Header(child))
            return b;
    }
    return nullptr;
}

// Wrapping turns spaces into line breaks, so replacing each newline with a space gives back the
// text as it was set.
wxString Unwrapped(wxStaticText* text)
{
    wxString s = text->GetLabel();
    s.Replace("\n", " ");
    return s;
}

// Positions in the vector Labels returns for the five labels of the content area.
enum { NAME, VERSION_CAPTION, VERSION, COPYRIGHT, BUILD };

wxString ExpectedLongBuildLine()
{
    // The long form expected from GetBuildInfo(wxBUILDINFO_LONG) on this Linux Unicode build,
    // using the toolkit's version macros.
    return wxString::Format("wxWidgets %d.%d.%d-Linux-Unicode build", wxMAJOR_VERSION, wxMINOR_VERSION,
                            wxRELEASE_NUMBER);
}

class AboutGuiTest : public ::testing::Test {
protected:
    void SetUp() override { dbInit(); }
    void TearDown() override
    {
        // The title test switches to Swedish, so English is stored and reloaded here to leave the
        // next test in English.
        dbSetLanguage(EN);
        Translate::SetLanguage(dbGetLanguage());
    }
    TempHome m_home;
};

TEST_F(AboutGuiTest, KvistborgsBoxShowsNameVersionOwnerAndPicture)
{
    wxMozillaLikeAboutBoxDialog* box = CreateAboutBox(nullptr);
    std::vector<wxStaticText*> labels = Labels(box);
    ASSERT_EQ(5u, labels.size());
    EXPECT_EQ(wxTheApp->GetAppName(), labels[NAME]->GetLabel());
    EXPECT_EQ("version", labels[VERSION_CAPTION]->GetLabel());
    EXPECT_EQ("Kvistborg 4.0.0", labels[VERSION]->GetLabel());
    EXPECT_EQ(wxString::FromUTF8("\xC2\xA9 2026 The Kvistborg authors"), Unwrapped(labels[COPYRIGHT]));
    EXPECT_FALSE(Unwrapped(labels[BUILD]).empty());
    ASSERT_NE(nullptr, Header(box));
    EXPECT_EQ(437, Header(box)->GetBitmap().GetWidth());
    EXPECT_EQ(290, Header(box)->GetBitmap().GetHeight());
    // With the header picture 437 pixels wide, the client area matches it exactly.
    EXPECT_EQ(437, box->GetClientSize().x) << "the picture sets the width";
    // ShowModalWith runs the click while the dialog is modal; pressing OK ends it with wxID_OK.
    EXPECT_EQ(wxID_OK, ShowModalWith(*box, [box] { SendClick(box->FindWindow(wxID_OK)); }));
    EXPECT_EQ("&OK", box->FindWindow(wxID_OK)->GetLabel());
    box->Destroy();
}

TEST_F(AboutGuiTest, TheBuildLineIsTheToolkitsUnlessACustomOneIsGiven)
{
    EXPECT_EQ(ExpectedLongBuildLine(), wxMozillaLikeAboutBoxDialog::GetBuildInfo(wxBUILDINFO_LONG));
    EXPECT_EQ(wxString::Format("wxWidgets %d.%d.%d build", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER),
              wxMozillaLikeAboutBoxDialog::GetBuildInfo(wxBUILDINFO_SHORT));

    wxMozillaLikeAboutBoxDialog box(nullptr, wxID_ANY, "About");
    // The build line is already filled in when the dialog is constructed, before any ApplyInfo.
    EXPECT_EQ(ExpectedLongBuildLine(), Labels(&box)[BUILD]->GetLabel()) << "before ApplyInfo";
    box.SetAppName("kvistborg");
    box.ApplyInfo();
    EXPECT_EQ(ExpectedLongBuildLine(), Labels(&box)[BUILD]->GetLabel());
    // A custom build text replaces the toolkit line only after the next ApplyInfo.
    box.SetCustomBuildInfo("Built on a Tuesday");
    box.ApplyInfo();
    EXPECT_EQ("Built on a Tuesday", Labels(&box)[BUILD]->GetLabel());
    EXPECT_EQ("Built on a Tuesday", box.GetCustomBuildInfo());
}

TEST_F(AboutGuiTest, TheTitleIsAboutAndTheNameInTheCurrentLanguage)
{
    struct Case {
        language_t language;
        const char* title;
    };
    // Swedish then English, so each iteration reloads the table before building its dialog.
    for (Case c : {Case{SV, "Om kvistborg"}, Case{EN, "About kvistborg"}}) {
        dbSetLanguage(c.language);
        Translate::SetLanguage(dbGetLanguage());
        wxMozillaLikeAboutBoxDialog box(nullptr, wxID_ANY, "caption");
        box.SetAppName("kvistborg");
        box.ApplyInfo();
        EXPECT_EQ(c.title, box.GetTitle());
    }
}

const char* const kLongCopyright =
    "Copyright 2026 The Kvistborg authors. This text is much longer than the header picture is wide, "
    "so it has to break onto further lines.";

// The labels wrap at the picture's width less 20; with their own margins
// (10 + 5 on each side) the box is at most 10 pixels wider than the picture,
// however long the text.
TEST_F(AboutGuiTest, LongTextsWrapAtThePictureWidthAndTheBoxDoesNotGrow)
{
    // Three copies joined check that a text several times longer still does not widen the box.
    const wxString longer = wxString(kLongCopyright) + " " + kLongCopyright + " " + kLongCopyright;
    for (const wxString& text : {wxString(kLongCopyright), longer}) {
        wxMozillaLikeAboutBoxDialog box(nullptr, wxID_ANY, "caption");
        // An explicit 437 by 290 bitmap gives the wrap width: 437 − 20 = 417 pixels.
        box.SetHeaderBitmap(wxBitmap(437, 290));
        box.SetAppName("kvistborg");
        box.SetCopyright(text);
        box.SetCustomBuildInfo(text);
        box.ApplyInfo();
        for (int which : {COPYRIGHT, BUILD}) {
            wxStaticText* label = Labels(&box)[which];
            EXPECT_TRUE(label->GetLabel().Contains("\n")) << label->GetLabel();
            EXPECT_EQ(text, Unwrapped(label));
            EXPECT_LE(label->GetSize().x, 437 - 20);
        }
        EXPECT_GE(box.GetClientSize().x, 437);
        EXPECT_LE(box.GetClientSize().x, 437 + 10);
    }
}

TEST_F(AboutGuiTest, WithoutAPictureNothingIsWrapped)
{
    // No header bitmap is set, so there is no width to wrap at and the long text stays on one
    // line.
    wxMozillaLikeAboutBoxDialog box(nullptr, wxID_ANY, "caption");
    box.SetCopyright(kLongCopyright);
    box.ApplyInfo();
    EXPECT_EQ(kLongCopyright, Labels(&box)[COPYRIGHT]->GetLabel());
}

TEST_F(AboutGuiTest, CanBeCreatedThroughItsClassInformation)
{
    // Creation by class name only works if the dialog is registered with wxWidgets' dynamic class
    // information; the object comes back default-constructed and needs Create.
    wxObject* object = wxCreateDynamicObject("wxMozillaLikeAboutBoxDialog");
    ASSERT_NE(nullptr, object);
    auto* box = dynamic_cast<wxMozillaLikeAboutBoxDialog*>(object);
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->Create(nullptr, wxID_ANY, "caption"));
    EXPECT_EQ(5u, Labels(box).size());
    box->Destroy();
}

}  // namespace
