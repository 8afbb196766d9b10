// Shared set-up of the Boards and Bench page tests: the page on the starting
// vivarium in a frame of its own, and its inputs found by their labels and
// changed as the user would.
#pragma once

#include "gui/widgets/WxTypes.h"
#include "core/model/ModelTestSupport.h"
#include "core/rules/StartingConstruction.h"
#include "support/EditModel.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

template <class Page>
class PageTest : public StartingModelTest {
protected:
    void SetUp() override
    {
        StartingModelTest::SetUp();
        VivData& start = StartingModelTest::viv();
        start.m_backgroundcolour = FromWx(*wxWHITE);
        start.m_showresults = false;
        // The bench under the vivarium, as the window starts it.
        SetStartingBench(&start);
        Prepare(start);
        m_editor = std::make_unique<kvistborg::Editor>(start);
        m_frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1000, 700));
        m_page = new Page(m_frame, wxID_ANY, m_editor.get());
        m_frame->Show();
        m_frame->Layout();
        FlushEvents();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
        m_editor.reset();
        StartingModelTest::TearDown();
    }

    // Changes the starting model before the page is made on it, past the
    // rules when a test needs a model the program would not make.
    virtual void Prepare(VivData&) {}

    // The page's model: read only; changed through Edit, as the program
    // changes it.
    const VivData& viv() const { return m_editor->Model(); }
    kvistborg::ChangeOutcome Edit(const std::function<void(VivData&)>& edit) { return EditModel(*m_editor, edit); }
    kvistborg::Editor& editor() { return *m_editor; }

    // The window next to the text `label` in its sizer (step +1: after, -1:
    // before), spacers skipped.
    wxWindow* Beside(const wxString& label, int step)
    {
        wxWindow* l = wxWindow::FindWindowByLabel(label, m_page);
        if (!l || !l->GetContainingSizer())
            return nullptr;
        const wxSizerItemList& list = l->GetContainingSizer()->GetChildren();
        const std::vector<wxSizerItem*> items(list.begin(), list.end());
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i]->GetWindow() != l)
                continue;
            for (int j = i + step; j >= 0 && j < static_cast<int>(items.size()); j += step)
                if (items[j]->GetWindow())
                    return items[j]->GetWindow();
        }
        return nullptr;
    }
    wxSpinCtrl* Spin(const wxString& label, int step = 1)
    {
        return wxDynamicCast(Beside(label, step), wxSpinCtrl);
    }

    // Sets the input and lets it report the change.
    void Change(wxSpinCtrl* spin, int value)
    {
        ASSERT_NE(spin, nullptr);
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetEventObject(spin);
        event.SetPosition(value);
        spin->ProcessWindowEvent(event);
    }
    void Change(const wxString& label, int value) { Change(Spin(label), value); }

    std::unique_ptr<kvistborg::Editor> m_editor;
    wxFrame* m_frame = nullptr;
    Page* m_page = nullptr;
};
