// The one door through which the shown construction changes. Every edit
// (a typed number, a choice, a bench or plan setting, Open, New, undo and
// redo) is a Change handed to Apply, which
//   1. writes the change into a copy of the construction,
//   2. runs the rules: the choice rules, the numeric input rules, the safety
//      inputs' and the bench's; a change they cannot bring to pass is
//      refused and the construction stays as it was,
//   3. records the step in the history (named for the Edit menu),
//   4. tells every observer once.
// Windows read the construction through Model() only.
#pragma once

#include "core/edit/Change.h"
#include "core/model/ModelObserver.h"
#include "core/model/VivData.h"
#include "core/rules/InputRules.h"

#include <wx/string.h>

#include <vector>

namespace kvistborg {

// What Apply did with a change.
struct ChangeOutcome {
    // Accepted as asked, corrected by the rules, or refused.
    Verdict verdict = Verdict::Accepted;
    // The numeric input rule that corrected or refused; None for another.
    Rule rule = Rule::None;
    // Why a change was corrected or refused, in the interface language;
    // empty when accepted.
    wxString reason;
    // The fields whose value differs from the one asked for (and, for Open,
    // from the file's).
    std::vector<Field> corrected;
    // The construction changed (observers were told).
    bool changed = false;
};

class Editor {
public:
    // Starts with `start` as an unnamed construction without history; the
    // start is not checked against the rules.
    explicit Editor(const VivData& start = VivData());

    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    const VivData& Model() const { return m_model; }

    ChangeOutcome Apply(const Change& change);

    // Observers are told of every change, once each, in the order they
    // were added; not owned.
    void AddObserver(ModelObserver* observer);
    void RemoveObserver(ModelObserver* observer);
    // Tells every observer once though the construction is unchanged: a
    // setting outside it (the currency) changed how it is shown.
    void Retell() { Notify(); }

    // The history.
    bool CanUndo() const { return m_position > 0; }
    bool CanRedo() const { return m_position < m_steps.size(); }
    // The name of the step Undo / Redo would take back / do again, in the
    // interface language ("Width 796 → 900 mm"); empty when there is none.
    wxString UndoName() const;
    wxString RedoName() const;

    // The construction as a document: its name (empty: not saved yet) and
    // whether it changed since it was last saved or opened.
    const wxString& Name() const { return m_name; }
    bool IsDirty() const { return m_position != m_saved; }
    // The construction was saved under `name`: that is its name now, and
    // the history's position is the saved one.
    void MarkSaved(const wxString& name);

private:
    struct Step {
        VivData before;
        VivData after;
        wxString name;
    };

    ChangeOutcome ApplySet(const Change& change);
    ChangeOutcome ApplyOpen(const Change& change);
    ChangeOutcome Move(bool back);
    void Take(const VivData& next);
    void Notify();

    VivData m_model;
    std::vector<Step> m_steps;
    // Steps before this one are done; those from it on are undone.
    std::size_t m_position = 0;
    // The position at the last save or open; the history's size + 1 when a
    // step taken back after saving was overwritten (then no position is
    // the saved one).
    std::size_t m_saved = 0;
    wxString m_name;
    std::vector<ModelObserver*> m_observers;
};

// The step name of setting `field` from `from` to `to` ("Width 796 → 900 mm").
wxString StepName(Field field, double from, double to);

// The construction `loaded` brought to pass every rule, as Open takes it:
// numbers within their boxes' ranges, the choice rules and the numeric
// rules applied, a bench whose numbers had to be held and that then cannot
// be built replaced by the starting one under the vivarium. Parts that
// cannot be built are held where one number decides it (BuildableParts.h),
// else the starting numbers are taken; `fault`, when given, is told what
// was wrong.
VivData RuleLoaded(const VivData& loaded, wxString* fault = nullptr);

}  // namespace kvistborg
