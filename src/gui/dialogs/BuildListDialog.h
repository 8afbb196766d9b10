// The build list window (File > Build list...): choose saved constructions
// and their counts, keep the list under a name, plan the batch on a worker
// thread (progress, Cancel keeps the best plans found so far) and see the
// boards of each plan, the saving against planning one by one and the list
// of boards; export the batch's PDF, SVG or CSV.
#pragma once

#include "core/batch/BatchJob.h"
#include "core/model/BuildList.h"

#include <wx/frame.h>

#include <memory>
#include <optional>

class wxButton;
class wxComboBox;
class wxGauge;
class wxListBox;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

class BuildListDialog : public wxFrame, private kvistborg::batch::BatchJobObserver {
public:
    explicit BuildListDialog(wxWindow* parent);
    ~BuildListDialog() override;

    // The list being edited.
    const kvistborg::BuildList& GetList() const { return m_list; }
    // Adds `count` copies of a saved construction (as Add does).
    void AddConstruction(const wxString& name, int count);
    // Plans the list on the worker thread (as Plan does).
    void StartPlanning();
    void CancelPlanning();
    bool IsPlanning() const { return m_planning; }
    // The last finished plan.
    const std::optional<kvistborg::batch::BatchPlan>& GetPlan() const { return m_plan; }
    // Writes the last plan's documents, holding what the session's document
    // choice holds; an empty string or the message.
    wxString ExportTo(const wxString& path);
    // The text of the results box.
    wxString GetResultText() const;
    // Time for each joint plan's search.
    void SetSearchTime(std::chrono::milliseconds time) { m_searchTime = time; }

private:
    void JobProgress(int done, int total, int boards) override;
    void JobFinished(const kvistborg::batch::BatchPlan& plan) override;

    void OnAdd();
    void OnRemove();
    void OnSaveList();
    void OnLoadList();
    void OnDeleteList();
    void OnExport();
    void ShowEntries();
    void ShowPlan();
    void FillListNames();

    kvistborg::BuildList m_list;
    std::vector<kvistborg::batch::BatchItem> m_items;  // of the plan shown or being made
    std::optional<kvistborg::batch::BatchPlan> m_plan;
    bool m_planning = false;
    std::chrono::milliseconds m_searchTime{3000};

    wxListBox* m_saved;
    wxSpinCtrl* m_count;
    wxListBox* m_entries;
    wxComboBox* m_name;
    wxButton* m_plan_button;
    wxButton* m_cancel;
    wxButton* m_export;
    wxGauge* m_gauge;
    wxStaticText* m_status;
    wxTextCtrl* m_results;
    // Last: cancelled and waited for before the windows go.
    std::unique_ptr<kvistborg::batch::BatchJob> m_job;
};
