/*
 * Builds the bench page and keeps its inputs in step with the model's Rack through the editor. The
 * constructor lays out a column of spin controls, a strength-class choice, a verdict line, a
 * reason line and a button, with the 3D view or a GL refusal beside them. It registers the page as
 * an observer, and the destructor removes it. Every spin event and the button go through
 * TakeInputs, which sends all eight values as one batch. A refused batch restores the inputs via
 * UpdateGUI and shows the reason. The verdict is refreshed on each UI update and after each
 * redraw.
 */
#include "gui/pages/bench/BenchCreator.h"

#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/edit/Editor.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/safety/Safety.h"
#include "core/text/Translate.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/GLRefusal.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

// The warning colour is used for the reason line and for any verdict other than Ok; the green one
// only for an Ok verdict.
const wxColour kWarningColour(176, 0, 0);
const wxColour kOkColour(0, 110, 0);

}  // namespace

// With wxID_ANY, every spin control and the page's one button reach OnSpin and OnButton; the
// strength choice is bound by hand in the constructor instead.
wxBEGIN_EVENT_TABLE(BenchCreator, wxPanel)
    EVT_SPINCTRL(wxID_ANY, BenchCreator::OnSpin)
    EVT_BUTTON(wxID_ANY, BenchCreator::OnButton)
wxEND_EVENT_TABLE()

BenchCreator::BenchCreator(wxWindow* parent, int id, kvistborg::Editor* editor)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              "panel"),
      m_model(&editor->Model()),
      m_editor(editor)
{
    wxPanel* side = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    wxPanel* inner = new wxPanel(side, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL | wxNO_BORDER);

    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    // Creates one label and spin pair on `inner`, both limited to 0..100000, and adds them as one
    // row of the two-column grid. Passing `focused` as false gives a plain wxSpinCtrl; only the
    // board price row does so.
    auto add = [&](wxStaticText*& label, wxSpinCtrl*& spin, string_t key, int start,
                   bool focused = true) {
        label = new wxStaticText(inner, wxID_ANY, Translate::String(key));
        const wxString text = wxString::Format("%d", start);
        if (focused)
            spin = new FocusedSpinCtrl(inner, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, 0, 100000, start);
        else
            spin = new wxSpinCtrl(inner, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, 100000, start);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        grid->Add(spin, 0, wxEXPAND | wxALL, 2);
    };
    // The casts truncate, so a Rack value of 45.7 shows as 45. Since TakeInputs reads every spin
    // back, any later change writes all eight as whole numbers.
    const Rack& rack = *m_model->GetRack();
    add(l1, m_height, T_HEIGHT, static_cast<int>(rack.m_height));
    add(l2, m_depth, T_DEPTH, static_cast<int>(rack.m_depth));
    add(l3, m_width, T_WIDTH, static_cast<int>(rack.m_width));
    add(l4, m_trussw, T_TRUSSW, static_cast<int>(rack.m_trussw));
    add(l5, m_trussh, T_TRUSSH, static_cast<int>(rack.m_trussh));
    add(l6, m_boardthickness, T_MTRLTHICKNESS, static_cast<int>(rack.m_boardthickness));
    add(l7, m_boardprice, T_MTRLPRICE, static_cast<int>(rack.m_boardprice), false);
    add(l8, m_trussprice, T_TRUSS_PRICE, static_cast<int>(rack.m_trussprice));
    // The timber's strength class, in the order of kvistborg::StrengthClass.
    m_class = new wxChoice(inner, wxID_ANY);
    m_class->Append("C24");
    m_class->Append("C16");
    // The item order must match the enum's values: index 0 is C24 and index 1 is C16. OnClass maps
    // the index back the same way.
    m_class->SetSelection(static_cast<int>(m_model->m_strength_class));
    m_class->Bind(wxEVT_CHOICE, &BenchCreator::OnClass, this);
    grid->Add(new wxStaticText(inner, wxID_ANY, Translate::String(T_SAFE_CLASS)), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 2);
    grid->Add(m_class, 0, wxEXPAND | wxALL, 2);

    m_frombuilder = new wxButton(side, wxID_ANY, Translate::String(T_GETVALUES));
    m_verdict = new wxStaticText(side, wxID_ANY, wxString());
    m_reason = new wxStaticText(side, wxID_ANY, wxString());
    m_reason->SetForegroundColour(kWarningColour);
    // The vivarium's weight may change on another page: the verdict follows.
    m_verdict->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent&) { UpdateVerdict(); });
    // A display without GL gets a message where the view would stand.
    wxWindow* view = nullptr;
    // Without GL, m_bench stays null, and RedrawBench checks for that before refreshing.
    if (GLResources::DisplayOffersGL())
        view = m_bench = new BenchDisplay(this, wxID_ANY, m_model);
    else
        view = new GLRefusal(this);

    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, inner);
    box->Add(grid, 1, wxEXPAND);
    inner->SetSizer(box);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(inner, 0, wxEXPAND | wxALL, 4);
    column->Add(m_verdict, 0, wxEXPAND | wxALL, 6);
    column->Add(m_reason, 0, wxEXPAND | wxALL, 6);
    column->Add(10, 10, 1);
    column->Add(m_frombuilder, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    side->SetSizer(column);
    // As wide as on every page, unless the toolkit's controls need more.
    side->SetSize(FixColumnWidth(side));

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(side, 0, wxEXPAND | wxALL, 4);
    row->Add(view, 1, wxEXPAND | wxALL, 4);
    SetSizer(row);

    // Registering as an observer comes last, once every control that ValuesChanged touches exists.
    UpdateVerdict();
    Layout();
    m_editor->AddObserver(this);
}

// wxSpinCtrl::SetValue and wxChoice::SetSelection send no events. Putting values back here
// therefore does not re-enter TakeInputs or OnClass.
void BenchCreator::UpdateGUI()
{
    const Rack* rack = m_model->GetRack();
    m_depth->SetValue(static_cast<int>(rack->m_depth));
    m_height->SetValue(static_cast<int>(rack->m_height));
    m_width->SetValue(static_cast<int>(rack->m_width));
    m_trussw->SetValue(static_cast<int>(rack->m_trussw));
    m_trussh->SetValue(static_cast<int>(rack->m_trussh));
    m_boardthickness->SetValue(static_cast<int>(rack->m_boardthickness));
    m_boardprice->SetValue(static_cast<int>(rack->m_boardprice));
    m_trussprice->SetValue(static_cast<int>(rack->m_trussprice));
    m_class->SetSelection(static_cast<int>(m_model->m_strength_class));
    RedrawBench();
}

BenchCreator::~BenchCreator()
{
    // Undoes the registration made at the end of the constructor.
    m_editor->RemoveObserver(this);
}

void BenchCreator::ValuesChanged()
{
    UpdateGUI();
}

void BenchCreator::RedrawBench()
{
    UpdateVerdict();
    if (m_bench)
        m_bench->Refresh(true);
}

// All eight inputs go out together even when one changed, so the whole bench is judged at once.
// `typed` only prefixes the refusal message. For example, a spin set to 0 gives "\"0\": " followed
// by the core's reason. On refusal, UpdateGUI resets every input from the model.
void BenchCreator::TakeInputs(const wxString& typed)
{
    using kvistborg::Field;
    // The core refuses a change that makes a bench that can be built one
    // that cannot; one that cannot already may be mended a step at a time.
    const kvistborg::ChangeOutcome outcome = m_editor->Apply(kvistborg::Change::Batch({
        {Field::BenchDepth, double(m_depth->GetValue())},
        {Field::BenchHeight, double(m_height->GetValue())},
        {Field::BenchWidth, double(m_width->GetValue())},
        {Field::BenchTrussW, double(m_trussw->GetValue())},
        {Field::BenchTrussH, double(m_trussh->GetValue())},
        {Field::BenchBoardThickness, double(m_boardthickness->GetValue())},
        {Field::BenchBoardPrice, double(m_boardprice->GetValue())},
        {Field::BenchTrussPrice, double(m_trussprice->GetValue())},
    }));
    if (outcome.verdict == kvistborg::Verdict::Refused) {
        UpdateGUI();
        ShowReason(typed + ": " + outcome.reason);
        return;
    }
    ShowReason(wxString());
}

void BenchCreator::OnSpin(wxSpinEvent& event)
{
    wxString typed;
    // When the sender is not a spin control, `typed` stays empty and the message starts with ": ".
    if (auto* spin = wxDynamicCast(event.GetEventObject(), wxSpinCtrl))
        typed = wxString::Format("\"%d\"", spin->GetValue());
    TakeInputs(typed);
}

void BenchCreator::ShowReason(const wxString& reason)
{
    // The comparison uses the stored unwrapped text, because the label itself holds the line
    // breaks Wrap added. Skipping an unchanged reason avoids a layout pass after each accepted
    // change.
    if (m_reasonText == reason)
        return;
    m_reasonText = reason;
    m_reason->SetLabel(reason);
    // Wraps to the parent's width less 16 pixels, but never narrower than 150. A parent 120 wide
    // wraps at 150; one 300 wide wraps at 284.
    m_reason->Wrap(std::max(m_reason->GetParent()->GetClientSize().x - 16, 150));
    m_reason->GetParent()->Layout();
}

wxString BenchCreator::GetReason() const
{
    return m_reasonText;
}

wxString BenchCreator::GetVerdict() const
{
    return m_verdictText;
}

void BenchCreator::UpdateVerdict()
{
    const wxString text = Translate::String(T_SAFE_BENCH) + ": " + GetBenchVerdictAsString(m_model);
    if (m_verdictText == text)
        return;
    m_verdictText = text;
    // The colour comes from CheckBench's overall verdict, not from the text, so only an Ok verdict
    // is drawn green.
    const safety::BenchVerdict verdict = safety::CheckBench(m_model).Overall();
    m_verdict->SetForegroundColour(verdict == safety::BenchVerdict::Ok ? kOkColour : kWarningColour);
    m_verdict->SetLabel(text);
    m_verdict->Wrap(std::max(m_verdict->GetParent()->GetClientSize().x - 16, 150));
    m_verdict->GetParent()->Layout();
}

void BenchCreator::OnButton(wxCommandEvent&)
{
    // For a CORNER vivarium, both depth and width are taken from the model's width. The spins are
    // set first because TakeInputs reads them, and the button's label becomes the refusal
    // message's prefix.
    m_depth->SetValue(static_cast<int>(m_model->m_type == CORNER ? m_model->m_width
                                                                 : m_model->m_depth));
    m_width->SetValue(static_cast<int>(m_model->m_width));
    TakeInputs(Translate::String(T_GETVALUES));
}

void BenchCreator::OnClass(wxCommandEvent&)
{
    // Any selection other than 1, wxNOT_FOUND included, becomes C24.
    const kvistborg::StrengthClass chosen =
        m_class->GetSelection() == 1 ? kvistborg::StrengthClass::C16 : kvistborg::StrengthClass::C24;
    const kvistborg::ChangeOutcome outcome =
        m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::StrengthClass, static_cast<double>(chosen)));
    // A refusal puts the choice back through UpdateGUI, and its reason is shown without a prefix.
    if (outcome.verdict == kvistborg::Verdict::Refused) {
        UpdateGUI();
        ShowReason(outcome.reason);
        return;
    }
    ShowReason(wxString());
}
