/*
 * Builds the cutting-plan page: a fixed-width settings column beside a BoardDraw that shows one
 * plan of boards or glass sheets. Control changes are written into the model through the editor by
 * StoreSettings, and the parts from GetPlanParts are packed by MakePlans and MakeGlassPlans into
 * results kept separately per kind. UpdateValues compares the current parts and settings with
 * copies kept from the last calculation, then either redraws the kept plan or computes anew.
 * ShowPlan is the one path to the screen: it clamps the chosen index, sets the slider and hands a
 * PlanPicture with its text lines to the drawing. m_storing keeps the page's own store from
 * re-entering through the observer callback.
 */
#include "gui/pages/boards/BoardPlanner.h"

#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "gui/widgets/SafeFile.h"
#include "gui/pages/boards/BoardDraw.h"
#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "core/plan/CutList.h"
#include "core/plan/PartShape.h"
#include "core/store/DataBase.h"
#include "core/store/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>

namespace {
// Each id comes from wxNewId at start-up and is used only by the event table below to route a
// control to its handler.
const wxWindowID ID_BOARDWIDTH = wxNewId();
const wxWindowID ID_BOARDHEIGHT = wxNewId();
const wxWindowID ID_SAWBLADE = wxNewId();
const wxWindowID ID_BOARDPRICE = wxNewId();
const wxWindowID ID_SLIDER = wxNewId();
const wxWindowID ID_EDGETOEDGE = wxNewId();
const wxWindowID ID_TURNGRAIN = wxNewId();
const wxWindowID ID_GLASSWIDTH = wxNewId();
const wxWindowID ID_GLASSHEIGHT = wxNewId();
const wxWindowID ID_BATTENLENGTH = wxNewId();
const wxWindowID ID_SHOWBOARDS = wxNewId();
const wxWindowID ID_SHOWGLASS = wxNewId();

// Under GTK 3 a spin control cannot be narrower than its text and both
// buttons: a size below that is raised to it.
void FitToToolkit(wxWindow* control)
{
    // The minimum height is kept and the minimum width becomes the larger of the current minimum
    // and the best width; a minimum of 102 with a best width of 130 gives 130.
    const wxSize min = control->GetMinSize();
    control->SetMinSize(wxSize(std::max(min.x, control->GetBestSize().x), min.y));
}

bool SameParts(const std::vector<PlanPart>& a, const std::vector<PlanPart>& b)
{
    // The four-iterator std::equal is false when the lists differ in length; only kind, width,
    // height and mayTurn decide whether two parts count as the same, and no other PlanPart member
    // is compared.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PlanPart& x, const PlanPart& y) {
        return x.kind == y.kind && x.width == y.width && x.height == y.height && x.mayTurn == y.mayTurn;
    });
}

bool SameSettings(const PlanSettings& a, const PlanSettings& b)
{
    // Equal width, height, blade and edge-to-edge mode mean a plan made with one set of settings
    // still holds for the other.
    return a.width == b.width && a.height == b.height && a.blade == b.blade && a.edgeToEdge == b.edgeToEdge;
}

// A row of width, "x" and height, spread across the column.
wxSizer* SizeRow(wxWindow* width, wxWindow* by, wxWindow* height)
{
    // A stretch spacer before, between and after the three windows shares the free width equally,
    // so the row stays centred with even gaps; the caller's sizer takes ownership when it adds the
    // row.
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    row->Add(width, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    row->Add(by, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    row->Add(height, 0, wxALIGN_CENTER_VERTICAL);
    row->AddStretchSpacer();
    return row;
}
}  // namespace

// Five size and price boxes share OnSpin; the batten length goes to a handler that only stores it,
// and both radio buttons go to OnKind.
wxBEGIN_EVENT_TABLE(BoardPlanner, wxPanel)
    EVT_SPINCTRL(ID_BOARDWIDTH, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_BOARDHEIGHT, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_BOARDPRICE, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_GLASSWIDTH, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_GLASSHEIGHT, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_SAWBLADE, BoardPlanner::OnBladeSize)
    EVT_SPINCTRL(ID_BATTENLENGTH, BoardPlanner::OnBattenLength)
    EVT_CHECKBOX(ID_EDGETOEDGE, BoardPlanner::OnMode)
    EVT_CHECKBOX(ID_TURNGRAIN, BoardPlanner::OnTurnGrain)
    EVT_RADIOBUTTON(ID_SHOWBOARDS, BoardPlanner::OnKind)
    EVT_RADIOBUTTON(ID_SHOWGLASS, BoardPlanner::OnKind)
    EVT_COMMAND_SCROLL(ID_SLIDER, BoardPlanner::OnScroll)
wxEND_EVENT_TABLE()

BoardPlanner::BoardPlanner(wxWindow* parent, int id, kvistborg::Editor* editor)
    : wxPanel(parent, id),
      m_boardresult(),
      m_glassresult(),
      m_boardsmadewith(DefaultBoardSettings()),
      m_glassmadewith(DefaultGlassSettings()),
      m_computed(false),
      m_showglass(false),
      m_chosen(0),
      m_model(&editor->Model()),
      m_editor(editor)
{
    // inner holds the settings column and the drawing side by side; the page itself holds only
    // inner.
    wxPanel* inner = new wxPanel(this, wxID_ANY);
    m_panel = new wxPanel(inner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    const long spinstyle = wxSP_ARROW_KEYS;
    // Two fifths of the settings column each.
    const wxSize sizewidth(GetMaxPanelWidth(this).x / 5 * 2, -1);
    // The defaults only give the controls a first value; LoadSettings replaces them with the
    // model's values on the next UpdateValues.
    const PlanSettings board = DefaultBoardSettings();
    const PlanSettings glass = DefaultGlassSettings();
    label_3 = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BOARDMEASUERMENTS));
    // With the 256-pixel column from GetMaxPanelWidth, sizewidth is 256 / 5 * 2 = 51 * 2 = 102
    // pixels, the integer division coming first; the box allows 0 to 10000.
    m_width = new FocusedSpinCtrl(m_panel, ID_BOARDWIDTH, wxString::Format("%d", board.width), wxDefaultPosition,
                                  sizewidth, spinstyle, 0, 10000, board.width);
    label_2 = new wxStaticText(m_panel, wxID_ANY, "x");
    m_height = new FocusedSpinCtrl(m_panel, ID_BOARDHEIGHT, wxString::Format("%d", board.height),
                                   wxDefaultPosition, sizewidth, spinstyle, 0, 10000, board.height);
    wxStaticText* bladelabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BLADETHICKNESS));
    m_sawblade = new FocusedSpinCtrl(m_panel, ID_SAWBLADE, wxString::Format("%d", board.blade), wxDefaultPosition,
                                     wxDefaultSize, spinstyle, 0, 100, board.blade);
    wxStaticText* pricelabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BOARDFULLPRICE));
    // The price starts at 0 and takes no part in the plans; it is only stored and read back
    // through GetPrice.
    m_boardprice = new FocusedSpinCtrl(m_panel, ID_BOARDPRICE, "0", wxDefaultPosition, wxDefaultSize,
                                       spinstyle, 0, 10000, 0);
    m_edgetoedge = new wxCheckBox(m_panel, ID_EDGETOEDGE, Translate::String(T_PLAN_EDGETOEDGE));
    m_edgetoedge->SetValue(board.edgeToEdge);
    // Only a grained wood has a grain to turn parts across.
    m_turngrain = new wxCheckBox(m_panel, ID_TURNGRAIN, Translate::String(T_PLAN_TURNGRAIN));
    // Starts from the model's flag and is disabled when HasGrain is false for the model;
    // LoadSettings repeats both steps on every update.
    m_turngrain->SetValue(m_model->m_turngrain);
    m_turngrain->Enable(HasGrain(m_model));
    wxStaticText* glasslabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_PLAN_GLASSSHEET));
    m_glasswidth = new FocusedSpinCtrl(m_panel, ID_GLASSWIDTH, wxString::Format("%d", glass.width),
                                       wxDefaultPosition, sizewidth, spinstyle, 0, 10000, glass.width);
    wxStaticText* glassby = new wxStaticText(m_panel, wxID_ANY, wxString::FromUTF8("\xC3\x97"));
    m_glassheight = new FocusedSpinCtrl(m_panel, ID_GLASSHEIGHT, wxString::Format("%d", glass.height),
                                        wxDefaultPosition, sizewidth, spinstyle, 0, 10000, glass.height);
    wxStaticText* battenlabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_DOC_BATTEN_LENGTH));
    // The batten length may not go below 100; its first value is the model's.
    m_battenlength = new FocusedSpinCtrl(m_panel, ID_BATTENLENGTH, wxString::Format("%d", m_model->m_battenlength),
                                         wxDefaultPosition, wxDefaultSize, spinstyle, 100, 10000,
                                         m_model->m_battenlength);
    // Only the four size boxes that share a row are widened to the toolkit's need; the blade and
    // price boxes sit in a growing grid column.
    for (wxWindow* spin : {static_cast<wxWindow*>(m_width), static_cast<wxWindow*>(m_height),
                           static_cast<wxWindow*>(m_glasswidth), static_cast<wxWindow*>(m_glassheight)})
        FitToToolkit(spin);
    m_showboards = new wxRadioButton(m_panel, ID_SHOWBOARDS, Translate::String(T_BOARDS), wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP);
    m_showglassbutton = new wxRadioButton(m_panel, ID_SHOWGLASS, Translate::String(T_PLAN_GLASS));
    // The board button starts checked, matching m_showglass being false.
    m_showboards->SetValue(true);
    m_summary = new wxStaticText(m_panel, wxID_ANY, wxString());
    m_proven = new wxStaticText(m_panel, wxID_ANY, wxString());
    // This range is provisional: ShowPlan resets it to the number of plans each time it runs.
    m_slider = new wxSlider(m_panel, ID_SLIDER, 1, 1, kMaxPlans, wxDefaultPosition,
                            wxDefaultSize, wxSL_HORIZONTAL | wxSL_LABELS);
    // The drawing is a child of inner, beside the column, and is given this page.
    m_boarddesigner = new BoardDraw(inner, wxID_ANY, this);

    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, m_panel);
    box->Add(label_3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    box->Add(SizeRow(m_width, label_2, m_height), 0, wxEXPAND | wxALL, 2);
    // Two columns with the second growable, so the blade and price boxes take the width the labels
    // leave.
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 2, 2);
    grid->AddGrowableCol(1);
    grid->Add(bladelabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_sawblade, 0, wxEXPAND);
    grid->Add(pricelabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_boardprice, 0, wxEXPAND);
    box->Add(grid, 0, wxEXPAND | wxALL, 2);
    box->Add(m_edgetoedge, 0, wxALL, 4);
    box->Add(m_turngrain, 0, wxALL, 4);

    wxStaticBoxSizer* glassbox = new wxStaticBoxSizer(wxVERTICAL, m_panel);
    glassbox->Add(glasslabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    glassbox->Add(SizeRow(m_glasswidth, glassby, m_glassheight), 0, wxEXPAND | wxALL, 2);

    // The battens of the lumber list (the frame's trusses and the bench).
    wxStaticBoxSizer* battenbox = new wxStaticBoxSizer(wxHORIZONTAL, m_panel);
    battenbox->Add(battenlabel, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    battenbox->Add(m_battenlength, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    wxBoxSizer* kinds = new wxBoxSizer(wxHORIZONTAL);
    kinds->Add(m_showboards, 0, wxALL, 4);
    kinds->Add(m_showglassbutton, 0, wxALL, 4);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, 0, wxEXPAND);
    column->Add(glassbox, 0, wxEXPAND | wxTOP, 6);
    column->Add(battenbox, 0, wxEXPAND | wxTOP, 6);
    column->Add(kinds, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 6);
    // The stretching spacer pushes the summary, the proof line and the slider to the bottom of the
    // column.
    column->Add(20, 20, 1);
    column->Add(m_summary, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->Add(m_proven, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    column->Add(m_slider, 0, wxEXPAND | wxALL, 8);
    // The sizer must be set before FixColumnWidth, which measures the column's best width through
    // it.
    m_panel->SetSizer(column);
    // The column is as wide as on every page, unless the toolkit's controls
    // need more.
    FixColumnWidth(m_panel);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_panel, 0, wxEXPAND | wxALL, 4);
    // The column keeps its fixed width with proportion 0 and the drawing takes all remaining
    // width.
    row->Add(m_boarddesigner, 1, wxEXPAND | wxALL, 4);
    inner->SetSizer(row);

    wxBoxSizer* page = new wxBoxSizer(wxVERTICAL);
    page->Add(inner, 1, wxEXPAND);
    SetSizer(page);
    Layout();
    // The page registers as an observer only once every control exists, since a notification
    // reaches UpdateValues, which reads and writes them.
    m_editor->AddObserver(this);
}

BoardPlanner::~BoardPlanner()
{
    // Unregisters so the editor no longer notifies a page that is being destroyed.
    m_editor->RemoveObserver(this);
}

void BoardPlanner::ValuesChanged()
{
    // m_storing is true only while StoreSettings hands the page's own batch to the editor, so that
    // notification does not reload the controls midway; a page not on screen does nothing here.
    if (IsShownOnScreen() && !m_storing)
        UpdateValues();
}

PlanSettings BoardPlanner::GetBoardSettings() const
{
    // Read straight from the four controls in the order width, height, blade, edge-to-edge.
    return {m_width->GetValue(), m_height->GetValue(), m_sawblade->GetValue(), m_edgetoedge->GetValue()};
}

PlanSettings BoardPlanner::GetGlassSettings() const
{
    // Only the sheet size comes from the controls; the glass blade and edge-to-edge mode stay at
    // their defaults, so SameSettings for glass depends on width and height alone.
    PlanSettings glass = DefaultGlassSettings();
    glass.width = m_glasswidth->GetValue();
    glass.height = m_glassheight->GetValue();
    return glass;
}

void BoardPlanner::LoadSettings()
{
    const VivData& m = *m_model;
    // wxSpinCtrl::SetValue and wxCheckBox::SetValue send no change event, so loading the model
    // does not trigger OnSpin or a new calculation.
    m_width->SetValue(m.m_boardwidth);
    m_height->SetValue(m.m_boardheight);
    m_sawblade->SetValue(m.m_blade);
    m_boardprice->SetValue(m.m_boardprice);
    m_edgetoedge->SetValue(m.m_edgetoedge);
    m_turngrain->SetValue(m.m_turngrain);
    m_turngrain->Enable(HasGrain(m_model));
    m_glasswidth->SetValue(m.m_glasswidth);
    m_glassheight->SetValue(m.m_glassheight);
    m_battenlength->SetValue(m.m_battenlength);
}

void BoardPlanner::StoreSettings()
{
    using kvistborg::Field;
    m_storing = true;
    // All nine values go in one batch, so the editor applies and reports them as one change; the
    // check boxes travel as 1.0 or 0.0 because every field value is a double.
    const kvistborg::ChangeOutcome outcome = m_editor->Apply(kvistborg::Change::Batch({
        {Field::PlanBoardWidth, double(m_width->GetValue())},
        {Field::PlanBoardHeight, double(m_height->GetValue())},
        {Field::PlanBlade, double(m_sawblade->GetValue())},
        {Field::PlanBoardPrice, double(m_boardprice->GetValue())},
        {Field::PlanEdgeToEdge, m_edgetoedge->GetValue() ? 1.0 : 0.0},
        {Field::PlanTurnGrain, m_turngrain->GetValue() ? 1.0 : 0.0},
        {Field::PlanGlassWidth, double(m_glasswidth->GetValue())},
        {Field::PlanGlassHeight, double(m_glassheight->GetValue())},
        {Field::BattenLength, double(m_battenlength->GetValue())},
    }));
    m_storing = false;
    // The program settings are rewritten only when the editor reports that the batch changed
    // something, so storing unchanged values writes nothing.
    if (outcome.changed)
        kvistborg::ProgramSettings().SetCuttingSettings(*m_model);
}

void BoardPlanner::UpdateValues(bool quiet)
{
    // Loading first makes GetBoardSettings and GetGlassSettings return the model's values, which
    // the comparison below checks against those of the last calculation.
    LoadSettings();
    m_parts = GetPlanParts(m_model);
    // m_computed makes the first call always calculate. If the model's board width changed
    // elsewhere, SameSettings fails and a new plan is made; if nothing changed, the kept plan is
    // only redrawn.
    const bool current = m_computed && SameParts(m_parts.boards, m_madefrom.boards) &&
                         SameParts(m_parts.glass, m_madefrom.glass) &&
                         SameSettings(GetBoardSettings(), m_boardsmadewith) &&
                         SameSettings(GetGlassSettings(), m_glassmadewith);
    if (current)
        ShowPlan();
    else
        NewCalculation(quiet);
}

bool BoardPlanner::SanityCheck() const
{
    // True only when neither the board result nor the glass result lists a part that fits no board
    // or sheet.
    return m_boardresult.misfits.empty() && m_glassresult.misfits.empty();
}

wxString BoardPlanner::GetMisfitMessage() const
{
    if (SanityCheck())
        return wxString();
    wxString text = Translate::String(T_MSGDIDNTFIT);
    for (bool glass : {false, true}) {
        // Misfits are indices into the lists the plans were made from, m_madefrom, not m_parts,
        // which may already be newer; board misfits are listed before glass misfits.
        const std::vector<PlanPart>& parts = glass ? m_madefrom.glass : m_madefrom.boards;
        for (int i : GetResult(glass).misfits)
            text << "\n" << GetPartName(parts[i].kind) << " " << kvistborg::FormatSize(parts[i].width, parts[i].height, 0);
    }
    return text;
}

void BoardPlanner::NewCalculation(bool quiet)
{
    // Storing first puts the controls' values into the model before anything is computed from
    // them.
    StoreSettings();
    // The parts and settings are copied before packing, so UpdateValues can later tell whether the
    // results are still current and GetMisfitMessage can name misfits by index.
    m_madefrom = m_parts;
    m_boardsmadewith = GetBoardSettings();
    m_glassmadewith = GetGlassSettings();
    m_boarddesigner->SetBoardSize(wxSize(m_boardsmadewith.width, m_boardsmadewith.height));
    m_boardresult = MakePlans(m_parts.boards, m_boardsmadewith);
    m_glassresult = MakeGlassPlans(m_parts.glass, m_glassmadewith);
    // Set only after both results are in place.
    m_computed = true;
    // A new calculation starts again at the best plan: the slider and the
    // drawing always agree.
    m_chosen = 0;
    ShowPlan();
    // The message comes after the plan is shown, and only when some part fits nothing and the
    // caller did not ask for quiet.
    if (!SanityCheck() && !quiet)
        wxMessageBox(GetMisfitMessage(), Translate::String(T_INFORMATION), wxOK | wxICON_WARNING | wxCENTRE,
                     nullptr);
}

std::vector<wxString> BoardPlanner::GetListLines() const
{
    // An empty list comes back when any part fits no board or sheet, or when there is no plan at
    // all; ShowPlan then clears its labels.
    std::vector<wxString> lines;
    const PlanResult& result = GetResult(m_showglass);
    if (!result.misfits.empty() || result.plans.empty())
        return lines;
    // plans is not empty here, so size() - 1 is valid; an index beyond the last plan shows the
    // last one, e.g. index 5 with 3 plans shows plan 2.
    const size_t shown = std::min<size_t>(m_chosen, result.plans.size() - 1);
    const CuttingPlan& plan = result.plans[shown];
    // First line: the plan's number counted from 1, the number of plans and the number of boards
    // or sheets it uses.
    lines.push_back(wxString::Format(Translate::String(m_showglass ? T_PLAN_SHEETSUMMARY : T_PLAN_BOARDSUMMARY),
                                     m_chosen + 1, static_cast<int>(result.plans.size()),
                                     static_cast<int>(plan.boards.size())));
    // Second line: the utilisation as a rounded percentage, 0.874 giving 87, and the waste to two
    // decimals.
    lines.push_back(wxString::Format(Translate::String(T_PLAN_FIGURES),
                                     static_cast<int>(std::lround(plan.utilisation * 100)),
                                     kvistborg::FormatNumber(plan.waste, 2)));
    // What the label says belongs to the plan shown: a plan with more boards
    // than the first is neither the fewest nor the best found.
    const int fewest = static_cast<int>(result.plans[0].boards.size());
    // The first plan's board count is taken as the fewest; a shown plan with more, say 4 against
    // 3, gets a line naming 3, while one with as few gets the proven or not-proven line from
    // IsProvenMinimal.
    if (static_cast<int>(plan.boards.size()) > fewest)
        lines.push_back(wxString::Format(Translate::String(T_PLAN_MORETHANFEWEST), fewest));
    else
        lines.push_back(Translate::String(IsProvenMinimal(result, shown) ? T_PLAN_PROVEN : T_PLAN_NOTPROVEN));
    // Only the glass view adds the glass order, after a blank line, priced with the model's glass
    // price.
    if (m_showglass) {
        lines.push_back(wxString());
        lines.push_back(Translate::String(T_PLAN_GLASSORDER));
        for (const wxString& line : kvistborg::plan::DescribeGlassOrder(m_madefrom.glass, m_model->m_glass_price))
            lines.push_back(line);
    }
    // The cuts are traced with the settings the plan was made with, not with the controls' current
    // values.
    const PlanSettings settings = m_showglass ? m_glassmadewith : m_boardsmadewith;
    for (size_t k = 0; k < plan.boards.size(); ++k) {
        const PlanBoard& board = plan.boards[k];
        // A blank line separates each board's block; a glass sheet's heading also carries its
        // thickness to one decimal.
        lines.push_back(wxString());
        if (m_showglass)
            lines.push_back(wxString::Format(Translate::String(T_PLAN_SHEET_GLASS), int(k + 1),
                                             kvistborg::FormatTrimmed(board.thickness, 1)));
        else
            lines.push_back(wxString::Format(Translate::String(T_PLAN_BOARD), int(k + 1)));
        // A board whose edgeToEdge flag is false gets an extra notice line before its cuts.
        if (!board.edgeToEdge)
            lines.push_back(Translate::String(T_PLAN_NOCUTORDER));
        // FollowCuts traces the board's cuts for the plan's sheet size and blade, and DescribeCuts
        // turns them into text lines.
        for (const wxString& line : kvistborg::plan::DescribeCuts(
                 kvistborg::plan::FollowCuts(board, settings.width, settings.height, settings.blade)))
            lines.push_back(line);
    }
    // The parts that are not upright rectangles, with their angles.
    const std::vector<PlanPart>& parts = m_showglass ? m_madefrom.glass : m_madefrom.boards;
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        // A part is skipped when DescribeShape gives an empty string, or when the part just before
        // it has the same kind, lean and number of outline points; only neighbours are compared,
        // so two equal sides in a row give one line.
        const wxString shape = kvistborg::plan::DescribeShape(parts[i].outline, parts[i].lean, m_showglass, parts[i].bevel);
        // Equal parts (the two sides) once.
        if (shape.empty() || (i > 0 && parts[i - 1].kind == parts[i].kind && parts[i - 1].lean == parts[i].lean &&
                              parts[i - 1].outline.size() == parts[i].outline.size()))
            continue;
        // Only the first shape line is preceded by a blank line.
        if (first)
            lines.push_back(wxString());
        first = false;
        lines.push_back(GetPartName(parts[i].kind) + ": " + shape);
    }
    return lines;
}

void BoardPlanner::ShowPlan()
{
    const PlanResult& result = GetResult(m_showglass);
    const PlanSettings settings = m_showglass ? m_glassmadewith : m_boardsmadewith;
    const int count = static_cast<int>(result.plans.size());
    // Clamped to the plans there are: 3 plans with a chosen 5 give 2, and no plans give 0.
    m_chosen = std::max(0, std::min(m_chosen, count - 1));
    // A slider needs two positions; one plan leaves it at 1, disabled.
    m_slider->SetRange(1, std::max(2, count));
    m_slider->SetValue(m_chosen + 1);
    m_slider->Enable(count > 1);

    PlanPicture picture;
    // With no plan, the picture's plan pointer is null.
    picture.plan = count > 0 ? &result.plans[m_chosen] : nullptr;
    picture.parts = m_showglass ? &m_madefrom.glass : &m_madefrom.boards;
    picture.blade = settings.blade;
    picture.glass = m_showglass;
    // Grain is drawn only for boards, and only when the model's material has grain.
    picture.grain = !m_showglass && HasGrain(m_model);
    // A note explains an empty board view when every part is glass, or an empty glass view when
    // there is no glass part.
    if (!m_showglass && m_madefrom.boards.empty() && !m_madefrom.glass.empty())
        picture.note = Translate::String(T_PLAN_ALLGLASS);
    else if (m_showglass && m_madefrom.glass.empty())
        picture.note = Translate::String(T_PLAN_NOGLASS);
    // The drawing's board size follows the kind shown, taken from the settings its plan was made
    // with.
    m_boarddesigner->SetBoardSize(wxSize(settings.width, settings.height));
    picture.list = GetListLines();
    m_boarddesigner->SetPicture(picture);

    const std::vector<wxString> lines = picture.list;
    // The first two list lines form the summary and the third the proof line; a shorter list, such
    // as the empty one after a misfit, clears them.
    m_summary->SetLabel(lines.size() > 1 ? lines[0] + "\n" + lines[1] : wxString());
    m_proven->SetLabel(lines.size() > 2 ? lines[2] : wxString());
    // Wrapped to the column width less 12 pixels, the 6-pixel margins on both sides that the sizer
    // gives these labels, then laid out again because their heights change.
    m_summary->Wrap(m_panel->GetClientSize().x - 12);
    m_proven->Wrap(m_panel->GetClientSize().x - 12);
    m_panel->Layout();
}

void BoardPlanner::ShowGlass(bool glass)
{
    // Both radio buttons are set here so that a call from code leaves them in step with the kind
    // shown, and the view starts again at the first plan.
    m_showglass = glass;
    m_showboards->SetValue(!glass);
    m_showglassbutton->SetValue(glass);
    m_chosen = 0;
    ShowPlan();
}

void BoardPlanner::ChoosePlan(int index)
{
    // No clamping here; ShowPlan clamps the index to the plans there are.
    m_chosen = index;
    ShowPlan();
}

void BoardPlanner::OnSpin(wxSpinEvent&)
{
    // Every change of a size or the price starts a new calculation, which also stores all
    // settings.
    NewCalculation();
}

void BoardPlanner::OnBladeSize(wxSpinEvent&)
{
    NewCalculation();
}

void BoardPlanner::OnBattenLength(wxSpinEvent&)
{
    // Only the lumber list uses it: kept, no new plan.
    StoreSettings();
}

void BoardPlanner::OnMode(wxCommandEvent&)
{
    NewCalculation();
}

void BoardPlanner::OnTurnGrain(wxCommandEvent&)
{
    // The parts' freedom to turn comes from the model: keep the setting,
    // then rebuild the parts from it.
    StoreSettings();
    // GetPlanParts reads the stored turn-grain flag, so the rebuilt parts differ in mayTurn,
    // SameParts fails and the plans are computed anew.
    UpdateValues();
}

void BoardPlanner::OnKind(wxCommandEvent&)
{
    // Both radio buttons come here; the glass button's state decides the kind.
    ShowGlass(m_showglassbutton->GetValue());
}

void BoardPlanner::OnScroll(wxScrollEvent&)
{
    // The slider counts from 1, the plans from 0.
    ChoosePlan(m_slider->GetValue() - 1);
}

int BoardPlanner::GetPrice()
{
    // Read from the control, not from the model.
    return m_boardprice->GetValue();
}

void BoardPlanner::PrintBoardsToCairo(cairo_t* cr, wxSize size, ImageView* view)
{
    m_boarddesigner->PrintBoardsToCairo(cr, size, view);
}

wxString BoardPlanner::SaveCanvasAsImage(wxString name, int type)
{
    const wxSize size = m_boarddesigner->GetClientSize();
    // An empty drawing area still goes through SaveImageFile, with an empty image, so the caller
    // gets its answer from there.
    if (size.x <= 0 || size.y <= 0)
        return SaveImageFile(wxImage(), name, static_cast<wxBitmapType>(type));
    // The surface matches the drawing area in pixels; the context is destroyed before the surface
    // is converted, and the surface only after the image holds its pixels.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.GetWidth(), size.GetHeight());
    cairo_t* cr = cairo_create(surface);
    // No view is passed here.
    PrintBoardsToCairo(cr, size, nullptr);
    cairo_destroy(cr);
    wxImage image = ConvertCairoToImg(surface);
    cairo_surface_destroy(surface);
    return SaveImageFile(image, name, static_cast<wxBitmapType>(type));
}
