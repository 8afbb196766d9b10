#include "gui/pages/construction/SafetyPanel.h"

#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/pages/construction/ConstructionPanel.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

using kvistborg::Field;
using safety::SafetyInput;

namespace {

// Typed numbers: the decimal point or a comma, blanks around allowed.
bool ParseNumber(wxString text, double* value)
{
    text.Trim(true).Trim(false);
    text.Replace(",", ".");
    return !text.empty() && text.ToCDouble(value);
}

wxString Shown(double value)
{
    return kvistborg::FormatTrimmed(value, 6);
}

const wxColour kWarningColour(176, 0, 0);

}  // namespace

SafetyPanel::SafetyPanel(wxWindow* parent, kvistborg::Editor* editor)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_model(&editor->Model()),
      m_editor(editor)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Translate::String(T_SAFE_PANEL));
    wxWindow* in = box->GetStaticBox();
    const int gap = wxSizerFlags::GetDefaultBorder();
    auto* grid = new wxFlexGridSizer(2, gap, gap);
    grid->AddGrowableCol(1);

    auto addBox = [&](SafetyInput input, string_t label, Field field) {
        Box b{input, field, nullptr, nullptr};
        b.label = new wxStaticText(in, wxID_ANY, Translate::String(label));
        b.text = new wxTextCtrl(in, wxID_ANY, Shown(kvistborg::ValueOf(*m_model, field)), wxDefaultPosition,
                                wxSize(70, -1), wxTE_PROCESS_ENTER | wxTE_RIGHT);
        b.text->Bind(wxEVT_TEXT_ENTER, &SafetyPanel::OnEnter, this);
        b.text->Bind(wxEVT_KILL_FOCUS, &SafetyPanel::OnLeave, this);
        grid->Add(b.label, wxSizerFlags().CentreVertical());
        grid->Add(b.text, wxSizerFlags().Expand());
        m_boxes.push_back(b);
    };
    auto addCheck = [&](string_t label) {
        auto* check = new wxCheckBox(in, wxID_ANY, Translate::String(label));
        check->Bind(wxEVT_CHECKBOX, &SafetyPanel::OnCheck, this);
        return check;
    };

    addBox(SafetyInput::FrontGlass, T_SAFE_FRONTGLASS, Field::FrontGlass);
    addBox(SafetyInput::SafetyFactor, T_SAFE_FACTOR, Field::SafetyFactor);
    addBox(SafetyInput::FillBelowTop, T_SAFE_FILL, Field::FillBelowTop);
    addBox(SafetyInput::WaterDepth, T_SAFE_WATERDEPTH, Field::WaterDepth);
    addBox(SafetyInput::OwnDensity, T_SAFE_DENSITY, Field::OwnDensity);
    addBox(SafetyInput::OwnModulus, T_SAFE_MODULUS, Field::OwnModulus);
    addBox(SafetyInput::SubstrateKg, T_SAFE_SUBSTRATEKG, Field::SubstrateKg);
    addBox(SafetyInput::SubstrateDepth, T_SAFE_SUBSTRATEDEPTH, Field::SubstrateDepth);
    addBox(SafetyInput::SubstrateDensity, T_SAFE_SUBSTRATEDENSITY, Field::SubstrateDensity);
    m_holdswater = addCheck(T_SAFE_HOLDSWATER);
    m_seawater = addCheck(T_SAFE_SEAWATER);
    m_onmat = addCheck(T_SAFE_MAT);
    // Not ticked: the top edge is open.
    m_topbraced = addCheck(T_SAFE_TOPBRACED);

    m_reason = new wxStaticText(in, wxID_ANY, wxString());
    m_reason->SetForegroundColour(kWarningColour);

    const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM);
    box->Add(m_holdswater, row);
    box->Add(m_seawater, row);
    box->Add(m_topbraced, row);
    box->Add(m_onmat, row);
    box->Add(grid, row);
    box->Add(m_reason, row);
    SetSizer(box);
    // At least as wide as the input column, wider when its rows need more;
    // the reason below wraps within it.
    const int width = std::max(GetMaxPanelWidth(this).x, grid->GetMinSize().x + 24);
    SetMinSize(wxSize(width, -1));
    ModelChanged();
}

void SafetyPanel::ModelChanged()
{
    // What does not apply to this vivarium is not shown: the water's rows
    // only when it holds water, the own material's only for that material.
    const bool aquarium = m_model->m_type == AQUARIUM;
    const bool water = safety::HoldsWater(*m_model);
    for (const Box& b : m_boxes) {
        b.text->ChangeValue(Shown(kvistborg::ValueOf(*m_model, b.field)));
        bool enable = true;
        if (b.input == SafetyInput::FillBelowTop)
            enable = aquarium;
        else if (b.input == SafetyInput::WaterDepth)
            enable = !aquarium && m_model->m_holds_water;
        else if (b.input == SafetyInput::OwnDensity || b.input == SafetyInput::OwnModulus)
            enable = m_model->m_surface == MYOWN;
        b.text->Enable(enable);
        b.label->Enable(enable);
        b.text->Show(enable);
        b.label->Show(enable);
    }
    // An aquarium always holds water.
    m_holdswater->SetValue(safety::HoldsWater(*m_model));
    m_holdswater->Enable(!aquarium);
    m_seawater->SetValue(m_model->m_sea_water);
    m_seawater->Show(water);
    m_onmat->SetValue(m_model->m_bottom_on_mat);
    // Only the walls of a water-holding vivarium are checked.
    m_topbraced->SetValue(m_model->m_top_braced);
    m_topbraced->Enable(water);
    m_topbraced->Show(water);
    UpdateVerdict();
    Layout();
}

const SafetyPanel::Box* SafetyPanel::Find(SafetyInput input) const
{
    for (const Box& b : m_boxes)
        if (b.input == input)
            return &b;
    return nullptr;
}

const SafetyPanel::Box* SafetyPanel::FindByWindow(const wxObject* window) const
{
    for (const Box& b : m_boxes)
        if (b.text == window)
            return &b;
    return nullptr;
}

wxTextCtrl* SafetyPanel::GetBox(SafetyInput input) const
{
    const Box* b = Find(input);
    return b ? b->text : nullptr;
}

bool SafetyPanel::TakeText(SafetyInput input)
{
    const Box* b = Find(input);
    if (!b)
        return false;
    const wxString typed = b->text->GetValue();
    double value = 0;
    wxString reason;
    if (!ParseNumber(typed, &value))
        reason = Translate::String(T_SAFE_R_NUMBER);
    else if (kvistborg::ValueOf(*m_model, b->field) != value)
        reason = Take(kvistborg::Change::Set(b->field, value));
    if (!reason.empty()) {
        // The box shows the value the model keeps; the reason says why.
        b->text->ChangeValue(Shown(kvistborg::ValueOf(*m_model, b->field)));
        ShowReason(wxString::Format("\"%s\": %s", typed, reason));
        return false;
    }
    ShowReason(wxString());
    return true;
}

void SafetyPanel::OnEnter(wxCommandEvent& event)
{
    if (const Box* b = FindByWindow(event.GetEventObject()))
        TakeText(b->input);
}

void SafetyPanel::OnLeave(wxFocusEvent& event)
{
    if (const Box* b = FindByWindow(event.GetEventObject()))
        TakeText(b->input);
    event.Skip();
}

void SafetyPanel::OnCheck(wxCommandEvent& event)
{
    const wxObject* source = event.GetEventObject();
    Field field = Field::BottomOnMat;
    if (source == m_holdswater)
        field = Field::HoldsWater;
    else if (source == m_seawater)
        field = Field::SeaWater;
    else if (source == m_topbraced)
        field = Field::TopBraced;
    const auto* check = static_cast<const wxCheckBox*>(source);
    // An aquarium always holds water: its box is greyed and shows so.
    if (field == Field::HoldsWater && m_model->m_type == AQUARIUM)
        return;
    ShowReason(Take(kvistborg::Change::Set(field, check->GetValue() ? 1 : 0)));
}

wxString SafetyPanel::Take(const kvistborg::Change& change)
{
    const kvistborg::ChangeOutcome outcome = m_editor->Apply(change);
    // The page re-reads its inputs on a change; a refused one, or a panel
    // without a page, is shown here.
    ModelChanged();
    return outcome.verdict == kvistborg::Verdict::Refused ? outcome.reason : wxString();
}

void SafetyPanel::ShowReason(const wxString& reason)
{
    if (m_reasonText == reason)
        return;
    m_reasonText = reason;
    m_reason->SetLabel(reason);
    m_reason->SetToolTip(reason);
    m_reason->Wrap(GetMinSize().x - 24);
    Layout();
}

wxString SafetyPanel::GetReason() const
{
    return m_reasonText;
}

wxString SafetyPanel::GetVerdict() const
{
    return m_verdictText;
}

void SafetyPanel::UpdateVerdict()
{
    // The verdict itself stands once, with the other figures beside the 3D
    // view; here it is kept for whoever asks (GetVerdict).
    const std::vector<wxString> block = GetSafetyAsString(m_model);
    // Total weight and the bench are the last two lines; the glass lines
    // count only when a pane is thin or unsafe.
    wxString text;
    const wxString warning = Translate::String(T_SAFE_WARNING);
    for (size_t i = 2; i < block.size(); ++i) {
        const bool lastTwo = i + 2 >= block.size();
        if (!lastTwo && !block[i].Contains(warning))
            continue;
        text += (text.empty() ? "" : "\n") + block[i];
    }
    m_verdictText = text;
}
