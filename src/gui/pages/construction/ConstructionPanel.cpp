#include "gui/pages/construction/ConstructionPanel.h"
#include "core/reports/VivUtils.h"

#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "gui/view3d/ImageView.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Control ids, in this order.
const int ID_TYPE = wxNewId();
const int ID_TRUSS = wxNewId();
const int ID_TRUSSONLY = wxNewId();
const int ID_TRUSSW = wxNewId();
const int ID_TRUSSH = wxNewId();
const int ID_TRUSSPRICE = wxNewId();
const int ID_MTRLRB = wxNewId();
[[maybe_unused]] const int ID_UNUSED = wxNewId();
const int ID_THICK = wxNewId();
const int ID_PRICE = wxNewId();
const int ID_LISTP = wxNewId();
const int ID_MTEXT = wxNewId();

const double kExploded = 0.075;

// One lower: value - 1 for a positive value, 0 for 0.
int Lowered(int value)
{
    return static_cast<int>(value - 0.5);
}

// A label/control row of a two-column grid.
wxStaticText* AddRow(wxWindow* parent, wxFlexGridSizer* grid, string_t label, wxWindow* control)
{
    auto* text = new wxStaticText(parent, wxID_ANY, Translate::String(label));
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // The control fills its cell's width, so right alignment is implied.
    grid->Add(control, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 2);
    return text;
}

wxFlexGridSizer* NewGrid(int hgap)
{
    auto* grid = new wxFlexGridSizer(2, 0, hgap);
    grid->AddGrowableCol(1);
    return grid;
}

FocusedSpinCtrl* NewSpin(wxWindow* parent, int id, int min, int max, int initial)
{
    return new FocusedSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, min, max, initial);
}

}  // namespace

wxSize GetMaxPanelWidth(wxWindow*)
{
    return wxSize(256, -1);
}

wxSize FixColumnWidth(wxWindow* column)
{
    const wxSize width(std::max(GetMaxPanelWidth(column).x, column->GetBestSize().x), -1);
    column->SetMinSize(width);
    column->SetMaxSize(width);
    return width;
}

wxBEGIN_EVENT_TABLE(ConstructionPanel, wxPanel)
    EVT_CHOICE(ID_TYPE, ConstructionPanel::TypeChanged)
    EVT_CHECKBOX(wxID_ANY, ConstructionPanel::OnCheck)
    EVT_RADIOBOX(ID_MTRLRB, ConstructionPanel::ChangeMaterial)
    EVT_SPINCTRL(wxID_ANY, ConstructionPanel::OnSpin)
wxEND_EVENT_TABLE()

ConstructionPanel::ConstructionPanel(wxWindow* parent, int id, VivData* model)
    // Made as tall as a page at first, so that the scroll bar inside never
    // gets less room than it needs before the page is laid out.
    : wxPanel(parent, id, wxDefaultPosition, wxSize(GetMaxPanelWidth(parent).x, 600),
              wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel"),
      m_model(model)
{
    m_scrolled = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, GetClientSize(),
                                      wxTAB_TRAVERSAL | wxVSCROLL);
    m_scrolled->SetScrollRate(0, 1);
    wxWindow* s = m_scrolled;
    auto* mainsizer = new wxBoxSizer(wxVERTICAL);

    // Materials and prices.
    auto* box1 = new wxStaticBoxSizer(wxVERTICAL, s);
    auto* grid1 = NewGrid(12);
    m_thickness_spin = NewSpin(s, ID_THICK, 0, 25, 11);
    wxStaticText* thickness = AddRow(s, grid1, T_MTRLTHICKNESS, m_thickness_spin);
    m_price_spin = NewSpin(s, ID_PRICE, 0, 10000, 0);
    m_mtrl_price = AddRow(s, grid1, T_MTRLPRICE, m_price_spin);
    m_glassprice_spin = NewSpin(s, ID_PRICE, 0, 10000, 0);
    wxStaticText* glassprice = AddRow(s, grid1, T_GLASSPRICE, m_glassprice_spin);
    m_listprice_spin = NewSpin(s, ID_LISTP, 0, 10000, 0);
    m_glaslist_price_text = AddRow(s, grid1, T_GLASSLISTPRICE, m_listprice_spin);
    box1->Add(grid1, 0, wxEXPAND);

    // Dimensions in millimetres.
    auto* box2 = new wxStaticBoxSizer(wxVERTICAL, s);
    auto* grid2 = NewGrid(12);
    m_width = NewSpin(s, ID_MTEXT, 100, 5000, 796);
    wxStaticText* width = AddRow(s, grid2, T_WIDTH, m_width);
    m_height = NewSpin(s, ID_MTEXT, 100, 5000, 480);
    wxStaticText* height = AddRow(s, grid2, T_HEIGHT, m_height);
    m_depth = NewSpin(s, ID_MTEXT, 100, 5000, 560);
    m_depth_text = AddRow(s, grid2, T_DEPTH, m_depth);
    m_ubaffle = NewSpin(s, ID_MTEXT, 0, 5000, 100);
    m_upperbaffle_text = AddRow(s, grid2, T_UPPERBAFFLE, m_ubaffle);
    m_lbaffle = NewSpin(s, ID_MTEXT, 0, 5000, 100);
    m_lowerbaffle_text = AddRow(s, grid2, T_LOWERBAFFLE, m_lbaffle);
    m_slant = NewSpin(s, ID_MTEXT, 0, 5000, 0);
    m_slant_text = AddRow(s, grid2, T_SLANT, m_slant);
    m_rside = NewSpin(s, ID_MTEXT, 0, 5000, 100);
    m_rside_text = AddRow(s, grid2, T_SIDEBAFFLES, m_rside);
    box2->Add(grid2, 0, wxEXPAND);

    // Type, frame and material.
    auto* box3 = new wxStaticBoxSizer(wxVERTICAL, s);
    box3->Add(new wxStaticText(s, wxID_ANY, Translate::String(T_VIV_TYPE)), 0, wxTOP, 6);
    const wxString types[] = {Translate::String(T_RECTANGULAR), Translate::String(T_SLANTING),
                              Translate::String(T_CORNER), Translate::String(T_AQUARIUM)};
    m_type = new wxChoice(s, ID_TYPE, wxDefaultPosition, wxDefaultSize, WXSIZEOF(types), types);
    m_type->SetSelection(0);
    box3->Add(m_type, 0, wxEXPAND);
    m_exploded = new wxCheckBox(s, ID_TRUSS, Translate::String(T_EXPLOSIVE));
    box3->Add(m_exploded, 0, wxEXPAND);
    m_truss = new wxCheckBox(s, ID_TRUSS, Translate::String(T_WITH_TRUSS));
    box3->Add(m_truss, 0, wxEXPAND);
    m_trussonly = new wxCheckBox(s, ID_TRUSSONLY, Translate::String(T_TRUSS_ONLY));
    box3->Add(m_trussonly, 0, wxEXPAND);

    auto* grid3 = NewGrid(0);
    m_trussw = new wxSpinCtrl(s, ID_TRUSSW, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, 1, 125, 45);
    m_trussw_label = AddRow(s, grid3, T_TRUSSH, m_trussw);
    m_trussh = new wxSpinCtrl(s, ID_TRUSSH, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, 1, 125, 45);
    m_trussh_label = AddRow(s, grid3, T_TRUSSW, m_trussh);
    m_truss_price = new wxSpinCtrl(s, ID_TRUSSPRICE, wxEmptyString, wxDefaultPosition,
                                   wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0);
    m_truss_price_label = AddRow(s, grid3, T_TRUSS_PRICE, m_truss_price);
    box3->Add(grid3, 1, wxEXPAND);

    const wxString materials[] = {
        Translate::String(T_OSB),     Translate::String(T_PINE),      Translate::String(T_OAK),
        Translate::String(T_MARBLE),  Translate::String(T_GLASS),     Translate::String(T_CHIPBOARD),
        Translate::String(T_MAHOGNY), Translate::String(T_MYOWN)};
    m_rb = new wxRadioBox(s, ID_MTRLRB, Translate::String(T_MATERIAL), wxDefaultPosition,
                          wxDefaultSize, WXSIZEOF(materials), materials, 2, wxRA_SPECIFY_COLS);
    box3->Add(m_rb, 0, wxEXPAND | wxTOP, 4);

    ShowTrussControls(false);

    m_labelcolumns = {
        {{thickness, m_thickness_spin},
         {m_mtrl_price, m_price_spin},
         {glassprice, m_glassprice_spin},
         {m_glaslist_price_text, m_listprice_spin}},
        {{width, m_width},
         {height, m_height},
         {m_depth_text, m_depth},
         {m_upperbaffle_text, m_ubaffle},
         {m_lowerbaffle_text, m_lbaffle},
         {m_slant_text, m_slant},
         {m_rside_text, m_rside}},
        {{m_trussw_label, m_trussw},
         {m_trussh_label, m_trussh},
         {m_truss_price_label, m_truss_price}}};

    mainsizer->Add(box1, 0, wxEXPAND | wxALL, 4);
    mainsizer->Add(box2, 0, wxEXPAND | wxALL, 4);
    mainsizer->Add(box3, 0, wxEXPAND | wxALL, 4);
    m_scrolled->SetSizer(mainsizer);
    mainsizer->FitInside(m_scrolled);

    auto* panelsizer = new wxBoxSizer(wxVERTICAL);
    panelsizer->Add(m_scrolled, 1, wxEXPAND);
    SetSizer(panelsizer);

    SetMaxSize(GetMaxPanelWidth(this));
    SetMinSize(GetMaxPanelWidth(this));
    SetSize(GetMaxPanelWidth(this));
    Relayout();

    SaveToModel();
}

void ConstructionPanel::Relayout()
{
    auto layout = [this] {
        m_scrolled->GetSizer()->FitInside(m_scrolled);
        m_scrolled->Layout();
        Layout();
    };
    auto wrap = [this] {
        bool wrapped = false;
        for (const LabelColumn& rows : m_labelcolumns)
            wrapped |= WrapLabelsToFit(rows);
        return wrapped;
    };
    layout();
    for (int pass = 0; pass < 2 && wrap(); ++pass)
        layout();
}

bool ConstructionPanel::WrapLabelsToFit(const LabelColumn& rows)
{
    // GTK 3 spin controls are wide. Where the label column leaves a control
    // less than its natural width, the labels wrap so that it gets it.
    int deficit = 0;
    int widest = 0;
    for (const auto& [label, control] : rows) {
        if (!control->IsShown())
            continue;
        deficit = std::max(deficit, control->GetBestSize().x - control->GetSize().x);
        widest = std::max(widest, label->GetSize().x);
    }
    if (deficit <= 0)
        return false;
    for (const auto& [label, control] : rows)
        if (label->GetBestSize().x > widest - deficit)
            label->Wrap(widest - deficit);
    return true;
}

void ConstructionPanel::ShowTrussControls(bool show)
{
    for (wxWindow* w : {static_cast<wxWindow*>(m_trussw), static_cast<wxWindow*>(m_trussw_label),
                        static_cast<wxWindow*>(m_trussh), static_cast<wxWindow*>(m_trussh_label),
                        static_cast<wxWindow*>(m_truss_price),
                        static_cast<wxWindow*>(m_truss_price_label),
                        static_cast<wxWindow*>(m_trussonly)})
        w->Show(show);
}

void ConstructionPanel::SaveToModel()
{
    VivData& m = *m_model;
    m.m_thickness = m_thickness_spin->GetValue();
    m.m_material_price = m_price_spin->GetValue();
    m.m_glass_price = m_glassprice_spin->GetValue();
    m.m_glass_list_price = m_listprice_spin->GetValue();
    m.m_width = m_width->GetValue();
    m.m_height = m_height->GetValue();
    m.m_depth = m_depth->GetValue();
    m.m_lower_baffle = m_lbaffle->GetValue();
    m.m_upper_baffle = m_ubaffle->GetValue();
    m.m_slant = m_slant->GetValue();
    m.m_old_slant = m_slant->GetValue();
    m.m_side_baffle = m_rside->GetValue();
}

void ConstructionPanel::ModelChanged()
{
    VivData& m = *m_model;
    m_rb->Show();
    m_truss->Enable();
    m_truss->Show();
    m_trussonly->Enable();

    m_truss->SetValue(m.m_truss);
    m_trussonly->SetValue(m.m_trussonly);
    m_trussw->SetValue(static_cast<int>(m.m_trussw));
    m_trussh->SetValue(static_cast<int>(m.m_trussh));
    m_truss_price->SetValue(static_cast<int>(m.m_trussprice));

    m_type->SetSelection(m.m_type);
    m_rb->SetSelection(m.m_surface);
    m_exploded->Enable();
    m_exploded->Show();

    if (m.m_type == AQUARIUM) {
        m_rb->SetSelection(GLASS);
        m_rb->Hide();
    }
    if (m.m_surface == GLASS) {
        // Glass boards carry no frame and are not shown apart.
        m_truss->SetValue(false);
        m_truss->Hide();
        m.m_truss = false;
        m_trussonly->SetValue(false);
        m.m_trussonly = false;
        m_truss->Disable();
        m_trussonly->Disable();
        m_exploded->SetValue(false);
        m_exploded->Hide();
        m.m_explode = 0;
    }
    if (m.m_type == SLANT) {
        m_truss->SetValue(false);
        m.m_truss = false;
        m_truss->Hide();
        m_trussonly->Disable();
    }
    ShowTrussControls(m.m_truss);

    m_thickness_spin->SetValue(static_cast<int>(m.m_thickness));
    m_price_spin->SetValue(static_cast<int>(m.m_material_price));
    m_glassprice_spin->SetValue(static_cast<int>(m.m_glass_price));
    m_listprice_spin->SetValue(static_cast<int>(m.m_glass_list_price));
    m_width->SetValue(static_cast<int>(m.m_width));
    m_height->SetValue(static_cast<int>(m.m_height));
    m_depth->SetValue(static_cast<int>(m.m_depth));
    m_lbaffle->SetValue(static_cast<int>(m.m_lower_baffle));
    m_ubaffle->SetValue(static_cast<int>(m.m_upper_baffle));
    m_slant->SetValue(static_cast<int>(m.m_slant));
    m_rside->SetValue(static_cast<int>(m.m_side_baffle));

    Relayout();
}

void ConstructionPanel::SendSizeEvent(int)
{
    // A size change makes the scrolled contents lay themselves out anew.
    const wxSize size = GetSize();
    SetSize(size.x, size.y - 1);
    const wxSize shrunk = GetSize();
    SetSize(shrunk.x, shrunk.y + 1);
}

void ConstructionPanel::ShowRows(bool depth, bool baffles, bool slant, bool sidebaffles)
{
    m_depth->Show(depth);
    m_depth_text->Show(depth);
    m_ubaffle->Show(baffles);
    m_upperbaffle_text->Show(baffles);
    m_lbaffle->Show(baffles);
    m_lowerbaffle_text->Show(baffles);
    m_slant->Show(slant);
    m_slant_text->Show(slant);
    m_rside->Show(sidebaffles);
    m_rside_text->Show(sidebaffles);
    Relayout();
}

void ConstructionPanel::PrepareForNormal()
{
    ShowRows(true, true, false, false);
}

void ConstructionPanel::PrepareForSlanting()
{
    ShowRows(true, true, true, false);
}

void ConstructionPanel::PrepareForCorner()
{
    ShowRows(false, true, false, true);
}

void ConstructionPanel::PrepareForAquarium()
{
    ShowRows(true, false, false, false);
}

void ConstructionPanel::TypeChanged(wxCommandEvent&)
{
    VivData& m = *m_model;
    m.m_slant = 0;
    m_rb->Enable();
    switch (m_type->GetSelection()) {
    case 0:
        m.m_type = NORMAL;
        break;
    case 1:
        m.m_slant = m.m_old_slant;
        m.m_type = SLANT;
        break;
    case 2:
        m.m_type = CORNER;
        break;
    case 3:
        m.m_type = AQUARIUM;
        m_rb->SetSelection(GLASS);
        m_rb->Disable();
        m.m_surface = GLASS;
        break;
    default:
        break;
    }
    m.ValuesChanged();
    m.TypeChange();
    ModelChanged();
    SendSizeEvent();
}

void ConstructionPanel::OnCheck(wxCommandEvent&)
{
    TrussChanged();
    m_model->m_explode = m_exploded->IsChecked() ? kExploded : 0;
    m_model->ValuesChanged();
    SendSizeEvent();
}

void ConstructionPanel::TrussChanged()
{
    VivData& m = *m_model;
    m.m_truss = m_truss->IsChecked();
    m.m_trussonly = m_trussonly->IsShown() ? m_trussonly->IsChecked() : false;
    if (!m.m_truss) {
        m_trussonly->SetValue(false);
        m.m_trussonly = false;
    }
    ShowTrussControls(m.m_truss);
    Relayout();
}

void ConstructionPanel::ChangeMaterial(wxCommandEvent&)
{
    const int selection = m_rb->GetSelection();
    if (selection >= OSB && selection <= DARK_WOOD) {
        m_model->m_surface = static_cast<surface_t>(selection);
        FinishMaterialChange();
    } else if (selection == MYOWN) {
        wxFileDialog dialog(this, Translate::String(T_CHOOSE_FILE), wxEmptyString, wxEmptyString,
                            Translate::String(T_ALLFILES), wxFD_OPEN);
        // A cancelled choice puts the selection back on the model's material;
        // TakeOwnMaterial finishes the change itself, taken or not.
        if (dialog.ShowModal() == wxID_OK)
            TakeOwnMaterial(dialog.GetPath());
        else
            FinishMaterialChange();
    }
}

bool ConstructionPanel::TakeOwnMaterial(const wxString& path)
{
    // A file that cannot be read as a picture keeps the old material, just
    // like a cancelled choice; the view tells the user.
    const bool taken = m_imageview && m_imageview->LoadOwnTexture(path);
    if (taken)
        m_model->m_surface = MYOWN;
    FinishMaterialChange();
    return taken;
}

void ConstructionPanel::FinishMaterialChange()
{
    ModelChanged();
    m_model->ValuesChanged();
    SendSizeEvent();
}

bool ConstructionPanel::CorrectSpins()
{
    const VivData& m = *m_model;
    const double T = m.m_thickness;
    const double TH = m.m_trussh;
    const bool frame = m.m_truss;
    const int U0 = m_ubaffle->GetValue();
    const int L0 = m_lbaffle->GetValue();
    auto S = [](const wxSpinCtrl* spin) { return spin->GetValue(); };
    auto set = [](wxSpinCtrl* spin, double value) { spin->SetValue(static_cast<int>(value)); };
    auto lowerBaffles = [&] {
        m_ubaffle->SetValue(Lowered(S(m_ubaffle)));
        m_lbaffle->SetValue(Lowered(S(m_lbaffle)));
    };

    if (S(m_slant) > m.m_depth) {  // 1
        set(m_slant, m.m_depth - 1);
    } else if (S(m_ubaffle) + S(m_lbaffle) > getSlantLength(m_model)) {  // 2
        lowerBaffles();
    } else if (S(m_ubaffle) + S(m_lbaffle) > m.m_height && m.m_type != SLANT) {  // 3
        lowerBaffles();
    } else if (T > S(m_ubaffle)) {  // 4
        set(m_ubaffle, T);
    } else if (T > S(m_lbaffle)) {  // 5
        set(m_lbaffle, T);
    } else if (m.m_type == CORNER && S(m_rside) > m.m_width) {  // 6
        set(m_rside, m.m_width);
    } else if (frame && (T + TH > U0 || T + TH > L0)) {  // 7
        if (T + TH > U0)
            set(m_ubaffle, T + TH);
        if (T + TH > L0)
            set(m_lbaffle, T + TH);
    } else if (S(m_height) < S(m_ubaffle) + S(m_lbaffle)) {  // 8
        set(m_height, U0 + L0);
    } else if (frame && 2 * TH > S(m_depth)) {  // 9
        set(m_depth, 2 * TH);
    } else if (frame && 2 * TH > S(m_width)) {  // 10
        set(m_width, 2 * TH);
    } else if (frame && 2 * TH > S(m_height)) {  // 11
        set(m_height, 2 * TH);
    } else if (2 * T > S(m_height)) {  // 12
        set(m_height, 2 * T);
    } else if (2 * T > S(m_width)) {  // 13
        set(m_width, 2 * T);
    } else if (2 * T > S(m_depth)) {  // 14
        set(m_depth, 2 * T);
    } else if (2 * T > S(m_depth) - S(m_slant)) {  // 15
        set(m_slant, S(m_depth) - 2 * T);
    } else if (frame && 2 * T + 2 * TH > S(m_depth) - S(m_slant)) {  // 16
        set(m_slant, S(m_depth) - (2 * T + 2 * TH));
    } else {
        return false;
    }
    return true;
}

void ConstructionPanel::OnSpin(wxSpinEvent&)
{
    VivData& m = *m_model;
    m.m_trussw = m_trussw->GetValue();
    m.m_trussh = m_trussh->GetValue();
    m.m_trussprice = m_truss_price->GetValue();
    const double least = m.m_thickness + m.m_trussh;
    if (least > m.m_upper_baffle)
        m.m_upper_baffle = least;
    if (least > m.m_lower_baffle)
        m.m_lower_baffle = least;

    if (CorrectSpins())
        return;  // the model waits for values that pass every rule
    SaveToModel();
    m.ValuesChanged();
}
