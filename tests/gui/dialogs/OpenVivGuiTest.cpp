// The open-construction dialog: choosing, cancelling and deleting on the
// spot, with its fixed Swedish texts.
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

#include <functional>
#include <vector>

namespace {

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
    void SetUp() override
    {
        dbInit();
        Translate::SetLanguage(EN);
    }

    void Save(const wxString& name)
    {
        VivData model;
        ASSERT_EQ(1, dbSave(name, &model));
    }

    wxButton* Button(OpenViv& dialog, const char* label)
    {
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

TEST_F(OpenVivGuiTest, ShowsItsFixedSwedishTextsAndTheNamesUnsorted)
{
    wxArrayString names;
    names.Add("Zebra");
    names.Add("Agama");
    OpenViv dialog(nullptr, wxID_ANY, "Choose vivarium to open", names);
    EXPECT_EQ(wxString::FromUTF8("V\xC3\xA4lj terrarie"), dialog.GetTitle());
    EXPECT_NE(nullptr, Button(dialog, "OK"));
    EXPECT_NE(nullptr, Button(dialog, "Ta Bort"));
    EXPECT_NE(nullptr, Button(dialog, "Avbryt"));
    ASSERT_EQ(2u, List(dialog)->GetCount());
    EXPECT_EQ("Zebra", List(dialog)->GetString(0));
    EXPECT_EQ("Agama", List(dialog)->GetString(1));
    EXPECT_EQ(wxSize(300, 300), dialog.GetSize());
}

TEST_F(OpenVivGuiTest, OkWithoutSelectionReturnsOkAndAnEmptyName)
{
    Save("Gecko");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    int selectionShown = 0;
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
        Click(dialog, "Ta Bort");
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
        Click(dialog, "Ta Bort");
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

TEST_F(OpenVivGuiTest, CancelReturnsZeroWithNoNameAndDoesNotUndoADeletion)
{
    Save("Agama");
    Save("Boa");
    OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
    int rc = Run(dialog, [&] {
        Select(dialog, 0);
        Click(dialog, "Ta Bort");
        Select(dialog, 0);
        Click(dialog, "Avbryt");
    });
    EXPECT_EQ(0, rc);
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
        m_confirm = c.answer;
        m_asked.clear();
        OpenViv dialog(nullptr, wxID_ANY, "", dbGetNames());
        size_t listed = 0;
        Run(dialog, [&] {
            Select(dialog, 0);
            Click(dialog, "Ta Bort");
            listed = List(dialog)->GetCount();
            Click(dialog, "Avbryt");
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
        Click(dialog, "Ta Bort");
        count = List(dialog)->GetCount();
        Click(dialog, "Avbryt");
    });
    EXPECT_EQ(1u, count);
    EXPECT_TRUE(m_asked.empty()) << "nothing to ask about";
    EXPECT_TRUE(dbNameExists("Agama"));
}

}  // namespace
