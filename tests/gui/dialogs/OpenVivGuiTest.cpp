// The open-construction dialog: choosing, cancelling and deleting on the
// spot, Escape, and its texts in the interface language.
#include "gui/dialogs/OpenViv.h"

#include "core/model/VivData.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "support/ModalSteps.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <vector>

namespace {

// Only direct children are searched, in child order, and the first match is returned. A control
// inside a nested panel would not be found.
template <typename T>
T* FindChild(wxWindow* parent, const std::function<bool(T*)>& match)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* t = dynamic_cast<T*>(child); t && match(t))
            return t;
    return nullptr;
}

class OpenVivGuiTest : public ::testing::Test {
protected:
    // m_home is a member, so it is already constructed when SetUp runs dbInit. The language is
    // reset to English because a test may switch it to Swedish.
    void SetUp() override
    {
        dbInit();
        Translate::SetLanguage(EN);
    }

    void Save(const wxString& name)
    {
        VivData model;
        // dbSave must report 1 for the fixture to go on. A failed save stops the test, which
        // otherwise would open a dialog without that name.
        ASSERT_EQ(1, dbSave(name, &model));
    }

    wxButton* Button(OpenViv& dialog, const char* label)
    {
        // Labels are matched exactly after UTF-8 decoding, so a lookup depends on the interface
        // language that is set.
        return FindChild<wxButton>(&dialog, [&](wxButton* b) { return b->GetLabel() == wxString::FromUTF8(label); });
    }
    wxListBox* List(OpenViv& dialog)
    {
        return FindChild<wxListBox>(&dialog, [](wxListBox*) { return true; });
    }

    void Click(OpenViv& dialog, const char* label)
    {
        wxButton* button = Button(dialog, label);
        ASSERT_NE(nullptr, button) << label;
        SendClick(button);
    }

    void Select(OpenViv& dialog, int n, wxEventType type = wxEVT_LISTBOX)
    {
        wxListBox* list = List(dialog);
        // SetSelection alone sends no event. The matching listbox event, with index and string, is
        // built and processed so the dialog reacts as it would to the user. The same path sends a
        // double click when wxEVT_LISTBOX_DCLICK is passed.
        list->SetSelection(n);
        wxCommandEvent event(type, list->GetId());
        event.SetEventObject(list);
        event.SetInt(n);
        event.SetString(list->GetString(n));
        list->GetEventHandler()->ProcessEvent(event);
    }

    // Runs the dialog; the question before a deletion is answered with
    // m_confirm and its message kept in m_asked.
    int Run(OpenViv& dialog, std::function<void()> steps)
    {
        // Only the confirmation message box is answered, with the m_confirm in force at that time.
        // Any other dialog gets wxID_NONE.
        DialogAnswerer confirm([this](wxDialog* d) {
            auto* box = dynamic_cast<wxMessageDialog*>(d);
            if (!box)
                return int(wxID_NONE);
            m_asked.push_back(box->GetMessage());
            return m_confirm;
        });
        return ShowModalWith(dialog, std::move(steps));
    }

    int m_confirm = wxID_YES;
    std::vector<wxString> m_asked;

    TempHome m_home;
};

TEST_F(OpenVivGuiTest, ShowsTheTextsOfTheInterfaceLanguageAndTheNamesUnsorted)
{
    const struct {
        const char* name;
        language_t language;
        const char* title;
        const char* remove;
        const char* cancel;
        const char* absent;  // a label of the other language
    } cases[] = {
        {"english", EN, "Choose vivarium to open", "Delete", "Cancel", "Avbryt"},
        {"swedish", SV, "V\xC3\xA4lj terrarie att \xC3\xB6ppna", "Ta bort", "Avbryt", "Cancel"},
    };
    wxArrayString names;
    names.Add("Zebra");
    names.Add("Agama");
    for (const auto& c : cases) {
        // Both a translated title and an empty one must give the same localised title. The names
        // must keep their given order, Zebra before Agama.
        Translate::SetLanguage(c.language);
        // As File > Open makes it, and with no title of its own.
        for (const wxString& title : {Translate::String(T_CHOOSE_SAVED_VIV), wxString()}) {
            OpenViv dialog(nullptr, wxID_ANY, title, names);
            EXPECT_EQ(wxString::FromUTF8(c.title), dialog.GetTitle()) << c.name;
            EXPECT_NE(nullptr, Button(dialog, "OK")) << c.name;
            EXPECT_NE(nullptr, Button(dialog, c.remove)) << c.name;
            EXPECT_NE(nullptr, Button(dialog, c.cancel)) << c.name;
            EXPECT_EQ(nullptr, Button(dialog, c.absent)) << c.name;
            ASSERT_EQ(2u, List(dialog)->GetCount()) << c.name;
            EXPECT_EQ("Zebra", List(dialog)->GetString(0)) << c.name;
            EXPECT_EQ("Agama", List(dialog)->GetString(1)) << c.name;
            EXPECT_EQ(wxSize(300, 300), dialog.GetSize()) << c.name;
        }
    }
}

// The Escape key pressed for real while the dialog is up ends it as Cancel:
// no name, and a chosen row is not taken.
TEST_F(OpenVivGuiTest, EscapeClosesTheDialogAsCancel)
{
    Save("Agama");
    Save("Boa");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    bool focused = false;
    // Ends a dialog that Escape did not close, so that the test fails
    // instead of waiting for ever.
    wxTimer stop;
    // If Escape never closes the dialog, the timer ends it after ten seconds with -1. That result
    // fails the wxID_CANCEL check instead of hanging the run.
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(-1);
    });
    int rc = Run(dialog, [&] {
        Select(dialog, 1);
        // The Escape test cannot work unless the keyboard focus is inside this dialog. It waits
        // for that, and the test fails with its own message if the focus never arrives.
        focused = RunUntil(
            [&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == &dialog; }, 5);
        stop.StartOnce(10000);
        wxUIActionSimulator user;
        // The keys go to the window under the pointer when no window
        // manager gives the focus.
        user.MouseMove(dialog.ClientToScreen(wxPoint(4, 4)));
        FlushEvents();
        user.Char(WXK_ESCAPE);
    });
    ASSERT_TRUE(focused) << "the dialog never had the keyboard focus";
    EXPECT_EQ(wxID_CANCEL, rc);
    EXPECT_EQ("", dialog.GetName());
    EXPECT_TRUE(dbNameExists("Boa"));
}

TEST_F(OpenVivGuiTest, OkWithoutSelectionReturnsOkAndAnEmptyName)
{
    Save("Gecko");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    int selectionShown = 0;
    // 5100 is the code the dialog returns for OK, as these tests assert. With no row chosen, that
    // code comes with an empty name.
    EXPECT_EQ(5100, Run(dialog, [&] {
                  selectionShown = List(dialog)->GetSelection();
                  Click(dialog, "OK");
              }));
    EXPECT_EQ(wxNOT_FOUND, selectionShown);
    EXPECT_EQ("", dialog.GetName());
}

TEST_F(OpenVivGuiTest, OkAndDoubleClickReturnTheSelectedName)
{
    Save("Gecko");
    Save("Python");
    {
        OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
        EXPECT_EQ(5100, Run(dialog, [&] {
                      Select(dialog, 1);
                      Click(dialog, "OK");
                  }));
        EXPECT_EQ("Python", dialog.GetName());
    }
    {
        OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
        // A double click alone must end the dialog with the OK code and the clicked name, without
        // a click on OK.
        EXPECT_EQ(5100, Run(dialog, [&] { Select(dialog, 0, wxEVT_LISTBOX_DCLICK); }));
        EXPECT_EQ("Gecko", dialog.GetName());
    }
}

TEST_F(OpenVivGuiTest, DeletingTheOnlyConstructionLeavesAnEmptyListAndOkReturnsNoName)
{
    Save("Only");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    size_t countAfterDelete = 99;
    int rc = Run(dialog, [&] {
        Select(dialog, 0);
        // Deleting the only entry empties both the list and the database. The OK that follows
        // gives no name.
        Click(dialog, "Delete");
        countAfterDelete = List(dialog)->GetCount();
        Click(dialog, "OK");
    });
    EXPECT_EQ(0u, countAfterDelete);
    EXPECT_TRUE(dbGetNames().IsEmpty());
    EXPECT_EQ(5100, rc);
    EXPECT_EQ("", dialog.GetName());
}

TEST_F(OpenVivGuiTest, AfterADeletionOkReturnsAnEmptyNameNotTheDeletedOne)
{
    Save("Agama");
    Save("Boa");
    Save("Chameleon");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    int selectionAfterDelete = 0;
    wxArrayString listed;
    int rc = Run(dialog, [&] {
        Select(dialog, 1);
        Click(dialog, "Delete");
        // After a deletion nothing stays selected, so OK cannot return the deleted name. The
        // remaining names keep their order.
        selectionAfterDelete = List(dialog)->GetSelection();
        listed = List(dialog)->GetStrings();
        Click(dialog, "OK");
    });
    EXPECT_EQ(wxNOT_FOUND, selectionAfterDelete);
    ASSERT_EQ(2u, listed.size());
    EXPECT_EQ("Agama", listed[0]);
    EXPECT_EQ("Chameleon", listed[1]);
    EXPECT_FALSE(dbNameExists("Boa"));
    EXPECT_EQ(5100, rc);
    EXPECT_EQ("", dialog.GetName());
}

TEST_F(OpenVivGuiTest, CancelReturnsCancelWithNoNameAndDoesNotUndoADeletion)
{
    Save("Agama");
    Save("Boa");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    // The deletion of Agama happens at once. Cancel afterwards does not bring it back, and Boa,
    // newly selected at row 0, is not deleted.
    int rc = Run(dialog, [&] {
        Select(dialog, 0);
        Click(dialog, "Delete");
        Select(dialog, 0);
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(wxID_CANCEL, rc);
    EXPECT_EQ("", dialog.GetName());
    EXPECT_FALSE(dbNameExists("Agama"));
    EXPECT_TRUE(dbNameExists("Boa"));
}

TEST_F(OpenVivGuiTest, DeletingAsksFirstAndNoKeepsTheConstruction)
{
    Save("Agama");
    Save("Boa");
    const struct {
        const char* name;
        int answer;
        bool kept;
    } cases[] = {{"no", wxID_NO, true}, {"yes", wxID_YES, false}};
    for (const auto& c : cases) {
        // Each pass sets the answer to the confirmation and empties the question log. A fresh
        // dialog is built on the names still stored, so after "no" Agama is still there for "yes"
        // to delete.
        m_confirm = c.answer;
        m_asked.clear();
        OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
        size_t listed = 0;
        Run(dialog, [&] {
            Select(dialog, 0);
            Click(dialog, "Delete");
            listed = List(dialog)->GetCount();
            Click(dialog, "Cancel");
        });
        ASSERT_EQ(m_asked.size(), 1u) << c.name;
        EXPECT_EQ(m_asked[0], "Delete \"Agama\"? This cannot be undone.") << c.name;
        EXPECT_EQ(dbNameExists("Agama"), c.kept) << c.name;
        EXPECT_EQ(listed, c.kept ? 2u : 1u) << c.name;
        EXPECT_TRUE(dbNameExists("Boa")) << c.name;
    }
}

TEST_F(OpenVivGuiTest, DeletingWithNothingChosenRemovesNothing)
{
    Save("Agama");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    size_t count = 0;
    Run(dialog, [&] {
        // With no row chosen, Delete neither asks nor removes anything, and the list keeps its
        // single entry.
        Click(dialog, "Delete");
        count = List(dialog)->GetCount();
        Click(dialog, "Cancel");
    });
    EXPECT_EQ(1u, count);
    EXPECT_TRUE(m_asked.empty()) << "nothing to ask about";
    EXPECT_TRUE(dbNameExists("Agama"));
}

}  // namespace
