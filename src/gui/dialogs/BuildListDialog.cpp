/*
 * A window in which the user collects saved constructions, each with a number of copies, into a
 * build list, keeps such lists by name, plans the sheets for all of them on a worker thread and
 * shows or exports the result. The list being edited is m_list, and the rows of m_entries mirror
 * its entries in order. StartPlanning turns the list into BatchItems and starts m_job. The job
 * reports back through JobProgress and JobFinished, which hand their work to the window's thread
 * with CallAfter. JobFinished stores the plan, which ShowPlan prints and ExportTo writes together
 * with the items it was planned from.
 */
#include "gui/dialogs/BuildListDialog.h"

#include "core/edit/ConstructionDocument.h"
#include "core/edit/Editor.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/BuildListStore.h"
#include "core/store/DataBase.h"
#include "core/store/ProgramSettings.h"
#include "core/text/Translate.h"
#include "gui/printing/BatchDocument.h"
#include "gui/printing/ContentsDialog.h"
#include "gui/printing/ExportPlot.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using namespace kvistborg;
using namespace kvistborg::batch;

namespace {

// A short name for a lookup in the Translate table.
wxString T(string_t key)
{
    return Translate::String(key);
}

// Labels the button from the text table and calls action on each click; the lambda holds its own
// copy of action.
wxButton* NewButton(wxWindow* parent, string_t label, const std::function<void()>& action)
{
    auto* button = new wxButton(parent, wxID_ANY, T(label));
    button->Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); });
    return button;
}

}  // namespace

BuildListDialog::BuildListDialog(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, T(T_BATCH_WINDOW), wxDefaultPosition, wxSize(900, 700))
{
    auto* panel = new wxPanel(this);
    auto* top = new wxBoxSizer(wxVERTICAL);

    // The saved constructions, and the list.
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(panel, wxID_ANY, T(T_BATCH_SAVED)));
    // Filled once, from the saved names, when the window opens.
    m_saved = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxSize(-1, 160), dbGetNames());
    left->Add(m_saved, 1, wxEXPAND | wxTOP, 4);
    auto* add = new wxBoxSizer(wxHORIZONTAL);
    add->Add(new wxStaticText(panel, wxID_ANY, T(T_BATCH_COPIES)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    // Allows 1 to kMaxBuildCount copies and starts at 1.
    m_count = new wxSpinCtrl(panel, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                             kMaxBuildCount, 1);
    add->Add(m_count, 0, wxRIGHT, 4);
    add->Add(NewButton(panel, T_BATCH_ADD, [this] { OnAdd(); }));
    left->Add(add, 0, wxTOP, 4);
    lists->Add(left, 1, wxEXPAND | wxRIGHT, 8);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* naming = new wxBoxSizer(wxHORIZONTAL);
    naming->Add(new wxStaticText(panel, wxID_ANY, T(T_BATCH_LIST_NAME)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    // Offers the saved list names and also accepts a newly typed name.
    m_name = new wxComboBox(panel, wxID_ANY);
    naming->Add(m_name, 1);
    right->Add(naming, 0, wxEXPAND);
    m_entries = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxSize(-1, 120));
    right->Add(m_entries, 1, wxEXPAND | wxTOP, 4);
    auto* keep = new wxBoxSizer(wxHORIZONTAL);
    keep->Add(NewButton(panel, T_BATCH_REMOVE, [this] { OnRemove(); }), 0, wxRIGHT, 4);
    keep->Add(NewButton(panel, T_BATCH_SAVE_LIST, [this] { OnSaveList(); }), 0, wxRIGHT, 4);
    keep->Add(NewButton(panel, T_BATCH_LOAD_LIST, [this] { OnLoadList(); }), 0, wxRIGHT, 4);
    keep->Add(NewButton(panel, T_BATCH_DELETE_LIST, [this] { OnDeleteList(); }));
    right->Add(keep, 0, wxTOP, 4);
    lists->Add(right, 1, wxEXPAND);
    top->Add(lists, 0, wxEXPAND | wxALL, 8);

    // Planning.
    auto* planning = new wxBoxSizer(wxHORIZONTAL);
    m_plan_button = NewButton(panel, T_BATCH_PLAN_BUTTON, [this] { StartPlanning(); });
    m_cancel = NewButton(panel, T_BATCH_CANCEL, [this] { CancelPlanning(); });
    m_export = NewButton(panel, T_BATCH_EXPORT, [this] { OnExport(); });
    m_gauge = new wxGauge(panel, wxID_ANY, 100);
    planning->Add(m_plan_button, 0, wxRIGHT, 4);
    planning->Add(m_cancel, 0, wxRIGHT, 8);
    planning->Add(m_gauge, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    planning->Add(m_export);
    top->Add(planning, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    m_status = new wxStaticText(panel, wxID_ANY, T(T_BATCH_NOTHING));
    top->Add(m_status, 0, wxEXPAND | wxALL, 8);
    m_results = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
    top->Add(m_results, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(top);

    // There is nothing to cancel and no plan to export yet.
    m_cancel->Disable();
    m_export->Disable();
    // Created after the controls, because the job's callbacks reach them.
    m_job = std::make_unique<BatchJob>(static_cast<BatchJobObserver*>(this));
    FillListNames();
}

BuildListDialog::~BuildListDialog()
{
    // The worker ends before the window's parts go.
    m_job.reset();
}

void BuildListDialog::FillListNames()
{
    // Set replaces the items and would clear typed text, so the current text is put back
    // afterwards.
    const wxString current = m_name->GetValue();
    m_name->Set(dbGetBuildListNames());
    m_name->SetValue(current);
}

void BuildListDialog::AddConstruction(const wxString& name, int count)
{
    // An empty name or a count below 1 adds nothing.
    if (name.empty() || count < 1)
        return;
    // A construction that is already listed gets the copies added, capped at kMaxBuildCount: with
    // 3 listed and 2 added it shows 5 if the cap allows. This keeps each name in the list only
    // once.
    for (BuildEntry& e : m_list.entries)
        if (e.construction == name) {
            e.count = std::min(e.count + count, kMaxBuildCount);
            ShowEntries();
            return;
        }
    m_list.entries.push_back({name, std::min(count, kMaxBuildCount)});
    ShowEntries();
}

void BuildListDialog::OnAdd()
{
    if (m_saved->GetSelection() != wxNOT_FOUND)
        AddConstruction(m_saved->GetStringSelection(), m_count->GetValue());
}

void BuildListDialog::OnRemove()
{
    const int selected = m_entries->GetSelection();
    // Row numbers match m_list.entries because ShowEntries appends the rows in entry order.
    if (selected == wxNOT_FOUND || size_t(selected) >= m_list.entries.size())
        return;
    m_list.entries.erase(m_list.entries.begin() + selected);
    ShowEntries();
}

void BuildListDialog::ShowEntries()
{
    // Rebuilt from scratch, which also drops the selection.
    m_entries->Clear();
    for (const BuildEntry& e : m_list.entries)
        m_entries->Append(wxString::Format(wxString::FromUTF8("%s \u00D7 %d"), e.construction, e.count));
}

void BuildListDialog::OnSaveList()
{
    // The name typed or chosen in the box becomes the list's name when it is saved.
    m_list.name = m_name->GetValue();
    if (!kvistborg::ProgramSettings().SaveBuildList(m_list)) {
        // Shows the database's text for the failed write, or T_BATCH_NOTHING's text when it gives
        // none.
        const wxString failure = dbTakeWriteFailure();
        m_status->SetLabel(failure.empty() ? T(T_BATCH_NOTHING) : failure);
        return;
    }
    FillListNames();
}

void BuildListDialog::OnLoadList()
{
    BuildList loaded;
    int refused = 0;
    // A failed load leaves the current list and the status unchanged. refused counts the entries
    // the load left out and is shown on the status line; when there are none, the line is cleared.
    if (!dbLoadBuildList(m_name->GetValue(), &loaded, &refused))
        return;
    m_list = loaded;
    m_name->SetValue(loaded.name);
    ShowEntries();
    m_status->SetLabel(refused > 0 ? wxString::Format(T(T_BATCH_LEFT_OUT), refused) : wxString());
}

void BuildListDialog::OnDeleteList()
{
    // Only a successful removal clears the name and refreshes the list of names.
    if (kvistborg::ProgramSettings().RemoveBuildList(m_name->GetValue())) {
        m_name->SetValue(wxString());
        FillListNames();
    }
}

void BuildListDialog::StartPlanning()
{
    // One plan at a time: starting again while planning does nothing.
    if (m_planning)
        return;
    std::vector<BatchItem> items;
    for (const BuildEntry& e : m_list.entries) {
        // Constructions no longer in the database are skipped without notice, so the plan can
        // cover fewer entries than the list shows.
        if (!dbNameExists(e.construction))
            continue;
        BatchItem item;
        item.name = e.construction;
        item.count = e.count;
        // As Open takes it: every value brought to pass the rules.
        item.model = kvistborg::LoadSavedConstruction(e.construction, nullptr);
        items.push_back(item);
    }
    // Nothing is left to plan, so the state and the buttons stay as they were.
    if (items.empty()) {
        m_status->SetLabel(T(T_BATCH_NOTHING));
        return;
    }
    // Kept so that ExportTo writes the items this plan was made from, even if m_list changes
    // later.
    m_items = items;
    m_planning = true;
    m_plan_button->Disable();
    m_export->Disable();
    m_cancel->Enable();
    m_gauge->SetValue(0);
    // Shows the first step until the job's first progress report arrives.
    m_status->SetLabel(wxString::Format(T(T_BATCH_PLANNING), 1, 1));
    m_job->Start(items, m_searchTime);
}

void BuildListDialog::CancelPlanning()
{
    // Asks the job to stop; the buttons change only when JobFinished runs, and ShowPlan then shows
    // the stopped message if the plan is marked cancelled.
    if (m_planning)
        m_job->Cancel();
}

void BuildListDialog::JobProgress(int done, int total, int boards)
{
    // The worker thread: only the numbers cross to the window's thread.
    CallAfter([this, done, total, boards] {
        // Reports still queued after JobFinished has run are dropped.
        if (!m_planning)
            return;
        // Percent done in whole numbers: 3 of 8 gives 37, and a total of 0 gives 0.
        m_gauge->SetValue(total > 0 ? 100 * done / total : 0);
        // Counts the item being worked on, capped at the total: with 3 of 8 done it shows 4 of 8,
        // and with 8 of 8 it stays at 8.
        wxString text = wxString::Format(T(T_BATCH_PLANNING), std::min(done + 1, total), total);
        if (boards > 0)
            text += wxString::Format(" %d", boards);
        m_status->SetLabel(text);
    });
}

void BuildListDialog::JobFinished(const BatchPlan& plan)
{
    // The plan is captured by value, so this copy stays valid after the worker's call returns.
    CallAfter([this, plan] {
        // Waits on the window's thread for the worker to end before its result is used and before
        // planning can start again.
        m_job->Wait();
        m_plan = plan;
        m_planning = false;
        m_plan_button->Enable();
        m_cancel->Disable();
        m_export->Enable();
        m_gauge->SetValue(100);
        ShowPlan();
    });
}

void BuildListDialog::ShowPlan()
{
    // Nothing is shown before a plan exists.
    if (!m_plan)
        return;
    const BatchPlan& plan = *m_plan;
    wxString text;
    // Writes one summary line per sheet group first, then the saving line, then every board of
    // every group with its parts.
    for (const SheetGroup& g : plan.groups)
        text += wxString::Format("%s: %s %d (%s %d)\n", g.Title(), T(T_BATCH_SHEETS), g.Sheets(),
                                 T(T_BATCH_ONE_BY_ONE), g.oneByOne);
    text += SavingLine(plan) + "\n";
    for (const SheetGroup& g : plan.groups) {
        for (size_t b = 0; b < g.plan.boards.size(); ++b) {
            // Boards are numbered from 1, so the first of three reads as board 1 of 3.
            text += "\n" + wxString::Format(T(T_BATCH_BOARD_N), g.Title(), int(b + 1), int(g.plan.boards.size())) + "\n";
            for (const PlacedPart& p : g.plan.boards[b].parts)
                text += wxString::Format("  %s  %d x %d\n", g.labels[p.part], g.parts[p.part].width,
                                         g.parts[p.part].height);
        }
    }
    m_results->SetValue(text);
    // The status shows the stopped message for a cancelled plan and the saving line otherwise.
    m_status->SetLabel(plan.cancelled ? T(T_BATCH_STOPPED) : SavingLine(plan));
}

wxString BuildListDialog::GetResultText() const
{
    return m_results->GetValue();
}

wxString BuildListDialog::ExportTo(const wxString& path)
{
    if (!m_plan)
        return T(T_BATCH_NOTHING);
    // Uses the saved or loaded list name, or else the text in the box.
    const wxString name = m_list.name.empty() ? m_name->GetValue() : m_list.name;
    const DocumentChoice& choice = SessionDocumentChoice();
    // OnExport treats an empty result as success and any other text as the error to show.
    return WriteBatchDocument(name, m_items, *m_plan, GetPaperPoints(GetDefaultPaper(), false), path, choice.contents,
                              choice.Csv());
}

void BuildListDialog::OnExport()
{
    // What to include, as for a construction's documents, of the lists a
    // batch has.
    kvistborg::DocumentContents offered = kvistborg::DocumentContents::None();
    // Offers only the parts that a batch document has.
    for (kvistborg::DocumentPart part : kBatchDocumentParts)
        offered.Set(part, true);
    if (!ChooseDocumentContents(this, true, offered))
        return;
    // Suggests the list's name with .pdf and asks before overwriting; the filter also offers SVG
    // and CSV.
    wxFileDialog dialog(this, T(T_BATCH_EXPORT), wxString(), m_name->GetValue() + ".pdf",
                        "PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|CSV (*.csv)|*.csv", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString error = ExportTo(dialog.GetPath());
    // An empty result counts as success, and the status then reports the chosen path.
    m_status->SetLabel(error.empty() ? wxString::Format(T(T_BATCH_EXPORTED), dialog.GetPath()) : error);
}
