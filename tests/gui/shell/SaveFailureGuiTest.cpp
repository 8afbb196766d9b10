/*
 * Checks that File > Save, when the settings file has been spoiled after the main window came up,
 * reports the failure and keeps the edit. Each case sets the interface language in SetUp, then the
 * test builds the main window, changes the width to 1234 and spoils the file. It then sends the
 * Save menu command while a DialogAnswerer names the construction "unsaved". The report must be
 * the second dialog, begin with the translated not-saved line for that name and contain the case's
 * reason. The model must still hold 1234, and no construction of that name may exist.
 */
#include "core/edit/Editor.h"
// File > Save when the construction cannot be stored: the user is told
// why, in the interface language, and keeps the construction.
#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "support/GuiTestSupport.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// One cause of failure: the test's name, the interface language, how the file is spoiled and the
// translated reason expected in the report; when element is not null it is formatted into that
// reason.
struct SaveFailureCase {
    const char* name;
    language_t language;
    // Spoils the settings file after the main window was built.
    void (*spoil)(const TempHome& home);
    string_t reason;
    const char* element;
};

const SaveFailureCase kCases[] = {
    {"NoConstructionsEnglish", EN,
     [](const TempHome& h) {
         // Truncating rewrites the file as a well-formed document with display and language
         // settings but no constructions element, the element the reason of this case names.
         std::ofstream(h.SettingsFile(), std::ios::trunc)
             << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\"><display/>"
                "<language value=\"en\"/></kvistborg>\n";
     },
     T_STORE_MISSING_ELEMENT, "constructions"},
    {"FolderInTheWaySwedish", SV,
     [](const TempHome& h) {
         // Removing the file and creating a directory at its path leaves a folder where the file
         // should be; this reason takes no argument, so element is nullptr.
         fs::remove(h.SettingsFile());
         fs::create_directories(h.SettingsFile());
     },
     T_STORE_FOLDER_IN_WAY, nullptr},
};

class SaveFailureTest : public testing::TestWithParam<SaveFailureCase> {
protected:
    // The home member is constructed with the fixture, before SetUp runs, so the database and
    // language are set up inside that temporary home.
    void SetUp() override
    {
        dbInit();
        dbSetLanguage(GetParam().language);
    }
    void TearDown() override
    {
        // Every top-level window is destroyed and the events flushed, so no window from one case
        // is left over in the next.
        for (wxWindow* w : wxTopLevelWindows)
            w->Destroy();
        FlushEvents();
    }
    TempHome home;
};

TEST_P(SaveFailureTest, SaysWhyAndKeepsTheConstruction)
{
    const SaveFailureCase& c = GetParam();
    auto& app = *static_cast<Kvistborg*>(wxTheApp);
    app.CreateMainWindow();
    Habiwright* frame = app.GetMainWindow();
    ASSERT_TRUE(RunUntil([&] { return frame->IsShownOnScreen(); }));
    ASSERT_EQ(Translate::GetLanguage(), c.language);
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Width, 1234));
    // Spoiling comes after the window is shown and the edit is made, so only the save meets the
    // broken file.
    c.spoil(home);

    // Every dialog is answered with OK; only the text entry box, which asks for the name, is also
    // given "unsaved".
    DialogAnswerer answer([](wxDialog* d) {
        if (auto* box = dynamic_cast<wxTextEntryDialog*>(d)) {
            box->SetValue("unsaved");
            return int(wxID_OK);
        }
        return int(wxID_OK);
    });
    wxCommandEvent event(wxEVT_MENU, ID_SAVE);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);

    ASSERT_EQ(answer.GetSeen().size(), 2u) << "the name box, then the report";
    const wxString message = answer.GetSeen()[1].message;
    wxString reason = Translate::String(c.reason);
    // A reason without an element is compared as translated, with no formatting.
    if (c.element)
        reason = wxString::Format(reason, c.element);
    EXPECT_TRUE(message.StartsWith(wxString::Format(Translate::String(T_STORE_CONSTRUCTION_NOT_SAVED), "unsaved")))
        << message;
    EXPECT_NE(message.Find(reason), wxNOT_FOUND) << message;
    EXPECT_EQ(frame->GetModel()->m_width, 1234) << "the construction is still there to save again";
    EXPECT_FALSE(dbNameExists("unsaved"));
}

INSTANTIATE_TEST_SUITE_P(Causes, SaveFailureTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
