/*
 * Builds the settings column that edits a vivarium's type, material, sizes, prices and frame
 * inside a vertically scrolled window. Each number row is made by AddRow from the core's
 * InputField table and kept in m_boxes by Input, so ShownValues and ShowValues move all numbers
 * between the boxes and the model at once. Every user action goes to the editor as a Change, after
 * which ModelChanged reads the settled model back into the controls and hides the rows, boxes and
 * groups that the type and material leave out. Relayout and FitWidth then fit the column, wrapping
 * labels where spin controls need room, and a red line tells why the rules corrected or refused a
 * number.
 */
#include "gui/pages/construction/ConstructionPanel.h"
#include "core/reports/VivUtils.h"

#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/edit/Editor.h"
#include "core/rules/InputRules.h"
#include "core/model/VivData.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"
#include "gui/view3d/ImageView.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobox.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>

namespace {

// Control ids, in this order.
const int ID_TYPE = wxNewId();
// Ids come from wxNewId at start-up. Check boxes and spin controls are routed by wxID_ANY in the
// event table, so their ids need not be distinct; the frame and exploded-view boxes share
// ID_TRUSS.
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

// The value stored in the Explode field when the exploded box is checked; ModelChanged shows the
// box as checked for any value above zero.
const double kExploded = 0.075;

using kvistborg::Input;

// The id of each number's box.
int IdOf(Input input)
{
    // Several inputs share an id (both prices, and every unlisted input falls to ID_MTEXT), so a
    // box is found through m_boxes, not by its id.
    switch (input) {
    case Input::Thickness: return ID_THICK;
    case Input::BoardPrice:
    case Input::GlassPrice: return ID_PRICE;
    case Input::ListPrice: return ID_LISTP;
    case Input::TrussW: return ID_TRUSSW;
    case Input::TrussH: return ID_TRUSSH;
    case Input::TrussPrice: return ID_TRUSSPRICE;
    default: return ID_MTEXT;
    }
}

// The unit shown beside a box.
wxString UnitText(kvistborg::Unit unit)
{
    // The currency sign is read at each call, so ShowCurrency calling this again follows a change
    // of currency; an unlisted unit gives an empty label.
    switch (unit) {
    case kvistborg::Unit::Millimetre: return Translate::String(T_UNIT_MM);
    case kvistborg::Unit::PricePerSquareMetre:
        return kvistborg::CurrencySign(kvistborg::CurrentCurrency()) + " " + Translate::String(T_UNIT_PER_M2);
    case kvistborg::Unit::PricePerMetre:
        return kvistborg::CurrencySign(kvistborg::CurrentCurrency()) + " " + Translate::String(T_UNIT_PER_M);
    }
    return wxEmptyString;
}

// A label/box/unit grid whose box column grows, spaced as the toolkit
// spaces controls.
wxFlexGridSizer* NewGrid()
{
    // Three columns, label, box and unit, with the box column growing and the toolkit's default
    // border as the gap.
    const int gap = wxSizerFlags::GetDefaultBorder();
    auto* grid = new wxFlexGridSizer(3, gap, gap);
    grid->AddGrowableCol(1);
    return grid;
}

}  // namespace

wxSize GetMaxPanelWidth(wxWindow*)
{
    // Every page's column is 256 pixels wide; the -1 leaves the height free, and the window
    // argument is not consulted.
    return wxSize(256, -1);
}

wxSize FixColumnWidth(wxWindow* column)
{
    // Minimum and maximum are both set to the larger of 256 and the column's best width, so a
    // column whose controls need 300 is fixed at 300.
    const wxSize width(std::max(GetMaxPanelWidth(column).x, column->GetBestSize().x), -1);
    column->SetMinSize(width);
    column->SetMaxSize(width);
    return width;
}

// Every check box goes to OnCheck and every spin control to OnSpin, whatever its id.
wxBEGIN_EVENT_TABLE(ConstructionPanel, wxPanel)
    EVT_CHOICE(ID_TYPE, ConstructionPanel::TypeChanged)
    EVT_CHECKBOX(wxID_ANY, ConstructionPanel::OnCheck)
    EVT_RADIOBOX(ID_MTRLRB, ConstructionPanel::ChangeMaterial)
    EVT_SPINCTRL(wxID_ANY, ConstructionPanel::OnSpin)
wxEND_EVENT_TABLE()

ConstructionPanel::ConstructionPanel(wxWindow* parent, int id, kvistborg::Editor* editor)
    // Made as tall as a page at first, so that the scroll bar inside never
    // gets less room than it needs before the page is laid out.
    : wxPanel(parent, id, wxDefaultPosition, wxSize(GetMaxPanelWidth(parent).x, 600),
              wxSUNKEN_BORDER | wxTAB_TRAVERSAL, "panel"),
      m_model(&editor->Model()),
      m_editor(editor)
{
    // The scrolled window starts at the panel's client size and scrolls only vertically, one pixel
    // per step.
    m_scrolled = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, GetClientSize(),
                                      wxTAB_TRAVERSAL | wxVSCROLL);
    m_scrolled->SetScrollRate(0, 1);
    wxWindow* s = m_scrolled;
    auto* mainsizer = new wxBoxSizer(wxVERTICAL);

    // Each control changes only what lies below it, so that the control
    // under the pointer stays where it is from one click to the next: the
    // type and the material first, then the sizes, the boards and their
    // prices, and the frame last. The groups are made in that order, which
    // is also the order Tab goes through them.
    auto group = [&](string_t title) {
        // Each group is recorded in m_groups in the order made, which later becomes the order they
        // are added to the main sizer.
        auto* box = new wxStaticBoxSizer(wxVERTICAL, s, Translate::String(title));
        m_groups.push_back(box);
        return box;
    };
    const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM);
    auto* box0 = group(T_GROUP_TYPE);
    box0->Add(new wxStaticText(s, wxID_ANY, Translate::String(T_VIV_TYPE)), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    const wxString types[] = {Translate::String(T_RECTANGULAR), Translate::String(T_SLANTING),
                              Translate::String(T_CORNER), Translate::String(T_AQUARIUM)};
    // The entries follow the order of the types table in TypeChanged (normal, slanting, corner,
    // aquarium), which maps a selection back to a type.
    m_type = new wxChoice(s, ID_TYPE, wxDefaultPosition, wxDefaultSize, WXSIZEOF(types), types);
    m_type->SetSelection(0);
    // Wheel turns over the choice go to OnWheel, which passes them to ScrollInsteadOfChanging.
    m_type->Bind(wxEVT_MOUSEWHEEL, &ConstructionPanel::OnWheel, this);
    box0->Add(m_type, row);
    const wxString materials[] = {
        Translate::String(T_OSB),     Translate::String(T_PINE),      Translate::String(T_OAK),
        Translate::String(T_MARBLE),  Translate::String(T_GLASS),     Translate::String(T_CHIPBOARD),
        Translate::String(T_MAHOGNY), Translate::String(T_MYOWN)};
    // The selected index is handed to the model as the surface value, so the entries follow the
    // surface values from OSB through DARK_WOOD to MYOWN; two columns.
    m_rb = new wxRadioBox(s, ID_MTRLRB, Translate::String(T_MATERIAL), wxDefaultPosition,
                          wxDefaultSize, WXSIZEOF(materials), materials, 2, wxRA_SPECIFY_COLS);
    box0->Add(m_rb, row);
    m_exploded = new wxCheckBox(s, ID_TRUSS, Translate::String(T_EXPLOSIVE));
    box0->Add(m_exploded, row);

    // Sizes.
    auto* box2 = group(T_GROUP_SIZES);
    auto* grid2 = NewGrid();
    // Rows appear in the grid in the order they are added.
    const Row width = AddRow(grid2, Input::Width);
    const Row height = AddRow(grid2, Input::Height);
    const Row depth = AddRow(grid2, Input::Depth);
    const Row upper = AddRow(grid2, Input::UpperBaffle);
    const Row lower = AddRow(grid2, Input::LowerBaffle);
    const Row slant = AddRow(grid2, Input::Slant);
    const Row side = AddRow(grid2, Input::SideBaffles);
    box2->Add(grid2, row);

    // Boards and prices.
    auto* box1 = group(T_GROUP_PRICES);
    auto* grid1 = NewGrid();
    const Row thickness = AddRow(grid1, Input::Thickness);
    const Row boardprice = AddRow(grid1, Input::BoardPrice);
    const Row glassprice = AddRow(grid1, Input::GlassPrice);
    const Row listprice = AddRow(grid1, Input::ListPrice);
    box1->Add(grid1, row);

    // The frame.
    auto* box3 = group(T_GROUP_FRAME);
    m_truss = new wxCheckBox(s, ID_TRUSS, Translate::String(T_WITH_TRUSS));
    box3->Add(m_truss, row);
    m_trussonly = new wxCheckBox(s, ID_TRUSSONLY, Translate::String(T_TRUSS_ONLY));
    box3->Add(m_trussonly, row);
    auto* grid3 = NewGrid();
    const Row trussw = AddRow(grid3, Input::TrussW);
    const Row trussh = AddRow(grid3, Input::TrussH);
    const Row trussprice = AddRow(grid3, Input::TrussPrice);
    box3->Add(grid3, row);

    // Named members keep the boxes and labels that ShowRows, ShowTrussControls and ModelChanged
    // show, hide or read.
    m_thickness_spin = thickness.box;
    m_price_spin = boardprice.box;
    m_mtrl_price = boardprice.label;
    m_glassprice_spin = glassprice.box;
    m_listprice_spin = listprice.box;
    m_glaslist_price_text = listprice.label;
    m_width = width.box;
    m_height = height.box;
    m_depth = depth.box;
    m_depth_text = depth.label;
    m_ubaffle = upper.box;
    m_upperbaffle_text = upper.label;
    m_lbaffle = lower.box;
    m_lowerbaffle_text = lower.label;
    m_slant = slant.box;
    m_slant_text = slant.label;
    m_rside = side.box;
    m_rside_text = side.label;
    m_trussw = trussw.box;
    m_trussw_label = trussw.label;
    m_trussh = trussh.box;
    m_trussh_label = trussh.label;
    m_truss_price = trussprice.box;
    m_truss_price_label = trussprice.label;
    // Only rows that ShowRows or ShowTrussControls hide are listed; SyncUnits shows each unit
    // exactly when its box is shown.
    m_units = {{depth.unit, m_depth},         {upper.unit, m_ubaffle}, {lower.unit, m_lbaffle},
               {slant.unit, m_slant},         {side.unit, m_rside},    {trussw.unit, m_trussw},
               {trussh.unit, m_trussh},       {trussprice.unit, m_truss_price}};

    // The frame rows start hidden; ModelChanged, called at the end, sets their real state.
    ShowTrussControls(false);

    // One entry per grid, since each grid has its own label column, which WrapLabelsToFit narrows
    // on its own.
    m_labelcolumns = {
        {{thickness.label, m_thickness_spin},
         {m_mtrl_price, m_price_spin},
         {glassprice.label, m_glassprice_spin},
         {m_glaslist_price_text, m_listprice_spin}},
        {{width.label, m_width},
         {height.label, m_height},
         {m_depth_text, m_depth},
         {m_upperbaffle_text, m_ubaffle},
         {m_lowerbaffle_text, m_lbaffle},
         {m_slant_text, m_slant},
         {m_rside_text, m_rside}},
        {{m_trussw_label, m_trussw},
         {m_trussh_label, m_trussh},
         {m_truss_price_label, m_truss_price}}};

    for (wxStaticBoxSizer* box : m_groups)
        mainsizer->Add(box, wxSizerFlags().Expand().Border());
    m_scrolled->SetSizer(mainsizer);
    // FitInside gives the scrolled window a virtual size equal to the sizer's minimum, which
    // decides when it scrolls.
    mainsizer->FitInside(m_scrolled);

    // The line that says why a number was corrected or refused.
    m_notice = new wxStaticText(this, wxID_ANY, wxEmptyString);
    // Dark red, and hidden until SetNotice gets a non-empty text.
    m_notice->SetForegroundColour(wxColour(160, 0, 0));
    m_notice->Hide();
    // A number notice event carries its text as the event string.
    Bind(EVT_NUMBER_NOTICE, &ConstructionPanel::OnNumberNotice, this);

    auto* panelsizer = new wxBoxSizer(wxVERTICAL);
    panelsizer->Add(m_scrolled, 1, wxEXPAND);
    panelsizer->Add(m_notice, 0, wxEXPAND | wxALL, 4);
    SetSizer(panelsizer);

    // The width is fitted before ModelChanged fills the controls.
    FitWidth();

    ModelChanged();
}

void ConstructionPanel::FitWidth()
{
    // First fixed to the common 256 pixels and laid out, so that the wrapped labels and the sizer
    // minimum are measured at that width.
    SetMaxSize(GetMaxPanelWidth(this));
    SetMinSize(GetMaxPanelWidth(this));
    SetSize(wxSize(GetMaxPanelWidth(this).x, GetSize().y));
    Relayout();
    // The column is as wide as on every page, unless the boxes with their
    // units need more (the toolkit's spin controls are wide): then the
    // labels wrap as far as they can and the column takes what is left.
    const int need = m_scrolled->GetSizer()->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 8;
    // need is the contents' minimum width plus the vertical scroll bar and 8 pixels; with a
    // minimum of 290 and a 15-pixel bar it is 313, and the panel is then fixed at 313 instead of
    // 256.
    if (need > GetSize().x) {
        const wxSize width(need, -1);
        SetMinSize(width);
        SetMaxSize(width);
        SetSize(wxSize(need, GetSize().y));
        Relayout();
    }
}

wxWindow* ConstructionPanel::GetColumn() const
{
    return m_scrolled;
}

void ConstructionPanel::AddGroup(wxWindow* group)
{
    // A group added from outside may be wider than the column, so the width is fitted again.
    m_scrolled->GetSizer()->Add(group, wxSizerFlags().Expand().Border());
    FitWidth();
}

ConstructionPanel::Row ConstructionPanel::AddRow(wxFlexGridSizer* grid, Input input)
{
    const kvistborg::InputField& field = kvistborg::FieldOf(input);
    wxWindow* s = m_scrolled;
    Row row;
    row.label = new wxStaticText(s, wxID_ANY, Translate::String(field.label));
    // The box's range and first value come from the field's min, max and start, cast to int; the
    // label and unit come from the same field.
    row.box = new FocusedSpinCtrl(s, IdOf(input), wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, static_cast<int>(field.min),
                                  static_cast<int>(field.max), static_cast<int>(field.start));
    row.unit = new wxStaticText(s, wxID_ANY, UnitText(field.unit));
    // Kept so that ShowCurrency can relabel every unit.
    m_unitlabels.emplace_back(row.unit, field.unit);
    // The box is stored at its Input's index, which BoxOf reads.
    m_boxes[static_cast<std::size_t>(input)] = row.box;
    grid->Add(row.label, wxSizerFlags().CentreVertical());
    grid->Add(row.box, wxSizerFlags().Expand());
    grid->Add(row.unit, wxSizerFlags().CentreVertical());
    return row;
}

int ConstructionPanel::GetFullHeight() const
{
    // The rows hidden now (the frame's, a type's baffles) counted in.
    int height = m_scrolled->GetSizer()->GetMinSize().y;
    // Each hidden box adds its best height plus one default border; two hidden boxes 30 pixels
    // high with a 5-pixel border add 70.
    for (FocusedSpinCtrl* box : m_boxes)
        if (box && !box->IsShown())
            height += box->GetBestSize().y + wxSizerFlags::GetDefaultBorder();
    return height;
}

FocusedSpinCtrl* ConstructionPanel::BoxOf(Input input) const
{
    return m_boxes[static_cast<std::size_t>(input)];
}

wxString ConstructionPanel::GetNotice() const
{
    return m_noticetext;
}

void ConstructionPanel::SetNotice(const wxString& text)
{
    // The same text returns at once, so a repeated notice does not lay the panel out again.
    if (text == m_noticetext)
        return;
    m_noticetext = text;
    m_notice->SetLabel(text);
    // Wrapped to the client width less 8 pixels, the 4-pixel border on each side; an empty text
    // hides the line.
    m_notice->Wrap(GetClientSize().x - 8);
    m_notice->Show(!text.empty());
    Layout();
}

void ConstructionPanel::OnNumberNotice(wxCommandEvent& event)
{
    SetNotice(event.GetString());
}

void ConstructionPanel::OnWheel(wxMouseEvent& event)
{
    ScrollInsteadOfChanging(static_cast<wxWindow*>(event.GetEventObject()), event);
}

void ConstructionPanel::HideEmptyGroups()
{
    // A group whose controls are all hidden leaves no empty box behind.
    std::function<bool(wxSizer*)> anyShown = [&](wxSizer* sizer) {
        // Recurses into nested sizers such as the grids, so a group counts as shown when any
        // window at any depth is shown.
        for (wxSizerItem* item : sizer->GetChildren()) {
            if (item->IsWindow() && item->GetWindow()->IsShown())
                return true;
            if (item->IsSizer() && anyShown(item->GetSizer()))
                return true;
        }
        return false;
    };
    // A box sizer counts as shown exactly when its box is.
    for (wxStaticBoxSizer* box : m_groups)
        box->GetStaticBox()->Show(anyShown(box));
}

void ConstructionPanel::Relayout()
{
    // Empty groups are hidden first so they take no room in the layout below.
    HideEmptyGroups();
    // FitInside updates the scrolling area before the scrolled window and the panel are laid out.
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
    // Wrapping only shows in the sizes after a layout, so each wrapping pass is followed by one;
    // at most two passes run, and they stop once no column needs wrapping.
    for (int pass = 0; pass < 2 && wrap(); ++pass)
        layout();
}

bool ConstructionPanel::WrapLabelsToFit(const LabelColumn& rows)
{
    // GTK 3 spin controls are wide. Where the label column leaves a control
    // less than its natural width, the labels wrap so that it gets it.
    int deficit = 0;
    int widest = 0;
    // Hidden controls are skipped; deficit becomes the largest shortfall of a shown control's
    // width against its best width, and widest the widest label's width.
    for (const auto& [label, control] : rows) {
        if (!control->IsShown())
            continue;
        deficit = std::max(deficit, control->GetBestSize().x - control->GetSize().x);
        widest = std::max(widest, label->GetSize().x);
    }
    if (deficit <= 0)
        return false;
    // A control 100 wide with a best width of 120 gives a deficit of 20; with the widest label at
    // 90, every label wider than 70 wraps at 70. Returns true whenever there was a deficit.
    for (const auto& [label, control] : rows)
        if (label->GetBestSize().x > widest - deficit)
            label->Wrap(widest - deficit);
    return true;
}

void ConstructionPanel::ShowTrussControls(bool show)
{
    // The frame's three rows and the frame-only box are shown or hidden together; the units then
    // follow their boxes.
    for (wxWindow* w : {static_cast<wxWindow*>(m_trussw), static_cast<wxWindow*>(m_trussw_label),
                        static_cast<wxWindow*>(m_trussh), static_cast<wxWindow*>(m_trussh_label),
                        static_cast<wxWindow*>(m_truss_price),
                        static_cast<wxWindow*>(m_truss_price_label),
                        static_cast<wxWindow*>(m_trussonly)})
        w->Show(show);
    SyncUnits();
}

void ConstructionPanel::SyncUnits()
{
    for (const auto& [unit, box] : m_units)
        unit->Show(box->IsShown());
}

kvistborg::InputValues ConstructionPanel::ShownValues() const
{
    kvistborg::InputValues values;
    // One value per field of the core's table, each read from that field's box.
    for (const kvistborg::InputField& field : kvistborg::InputFields())
        values[field.input] = BoxOf(field.input)->GetValue();
    return values;
}

void ConstructionPanel::ShowValues(const kvistborg::InputValues& values)
{
    for (const kvistborg::InputField& field : kvistborg::InputFields())
        BoxOf(field.input)->SetValue(static_cast<int>(values[field.input]));
}

void ConstructionPanel::ShowCurrency()
{
    // Every unit is relabelled after a currency change; Layout follows because unit widths may
    // change.
    for (const auto& [label, unit] : m_unitlabels)
        label->SetLabel(UnitText(unit));
    Layout();
}

void ConstructionPanel::ModelChanged()
{
    // The core's choice rules have settled the model: an aquarium is glass,
    // glass and a slanting front carry no frame. The controls only show it.
    const VivData& m = *m_model;
    const bool glass = m.m_surface == GLASS;
    const bool frame = !glass && m.m_type != SLANT;
    m_type->SetSelection(m.m_type);
    m_rb->SetSelection(m.m_surface);
    // The material box is hidden and disabled for an aquarium.
    m_rb->Show(m.m_type != AQUARIUM);
    m_rb->Enable(m.m_type != AQUARIUM);
    m_truss->SetValue(m.m_truss);
    // The frame box shows only when there is a frame, and the frame-only box is enabled on the
    // same condition, while its visibility follows the model's truss flag through
    // ShowTrussControls.
    m_truss->Show(frame);
    m_truss->Enable(frame);
    m_trussonly->SetValue(m.m_trussonly);
    m_trussonly->Enable(frame);
    m_exploded->SetValue(m.m_explode > 0);
    // The exploded box is hidden and disabled for glass.
    m_exploded->Show(!glass);
    m_exploded->Enable(!glass);
    ShowTrussControls(m.m_truss);
    // The numbers are read from the model after the rules, so corrected values are what the boxes
    // show.
    ShowValues(kvistborg::ReadInputs(m));

    Relayout();
}

void ConstructionPanel::SendSizeEvent(int)
{
    // A size change makes the scrolled contents lay themselves out anew.
    const wxSize size = GetSize();
    // Shrinking by one pixel and restoring gives two real size changes, each with its size event;
    // the argument is ignored.
    SetSize(size.x, size.y - 1);
    const wxSize shrunk = GetSize();
    SetSize(shrunk.x, shrunk.y + 1);
}

void ConstructionPanel::ShowRows(bool depth, bool baffles, bool slant, bool sidebaffles)
{
    // Each row's label is shown or hidden with its box; units follow through SyncUnits before the
    // relayout.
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
    SyncUnits();
    Relayout();
}

void ConstructionPanel::PrepareForNormal()
{
    // Normal: depth and both baffles.
    ShowRows(true, true, false, false);
}

void ConstructionPanel::PrepareForSlanting()
{
    // Slanting: as normal, plus the slant row.
    ShowRows(true, true, true, false);
}

void ConstructionPanel::PrepareForCorner()
{
    // Corner: no depth, with baffles and side baffles.
    ShowRows(false, true, false, true);
}

void ConstructionPanel::PrepareForAquarium()
{
    // Aquarium: depth only.
    ShowRows(true, false, false, false);
}

void ConstructionPanel::TypeChanged(wxCommandEvent&)
{
    static const type_t types[] = {NORMAL, SLANT, CORNER, AQUARIUM};
    const int selection = m_type->GetSelection();
    // A selection outside the four types, such as no selection, applies nothing.
    if (selection >= 0 && selection < 4)
        m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::Type, types[selection]));
    // A refused change leaves the model, and so the controls, as they were.
    ModelChanged();
    // The size event makes the scrolled contents lay themselves out again after rows were shown or
    // hidden.
    SendSizeEvent();
}

void ConstructionPanel::OnCheck(wxCommandEvent&)
{
    using kvistborg::Field;
    const bool truss = m_truss->IsChecked();
    // All three settings go in one batch; frame-only is sent as 0 whenever the frame is unchecked,
    // and explode is kExploded or 0.
    m_editor->Apply(kvistborg::Change::Batch({{Field::Truss, truss ? 1.0 : 0.0},
                                              {Field::TrussOnly, truss && m_trussonly->IsChecked() ? 1.0 : 0.0},
                                              {Field::Explode, m_exploded->IsChecked() ? kExploded : 0}}));
    ModelChanged();
    SendSizeEvent();
}

void ConstructionPanel::ChangeMaterial(wxCommandEvent&)
{
    const int selection = m_rb->GetSelection();
    // The materials from OSB through DARK_WOOD are applied directly; MYOWN needs a file first.
    if (selection >= OSB && selection <= DARK_WOOD) {
        m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::Surface, selection));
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
        m_editor->Apply(kvistborg::Change::Set(kvistborg::Field::Surface, MYOWN));
    FinishMaterialChange();
    return taken;
}

void ConstructionPanel::FinishMaterialChange()
{
    // ModelChanged resets the radio box to the model's material, so a refused or cancelled choice
    // shows the old one.
    ModelChanged();
    SendSizeEvent();
}

void ConstructionPanel::OnSpin(wxSpinEvent&)
{
    using namespace kvistborg;
    // The model's values before the change, compared below with what the boxes now show.
    const InputValues before = ReadInputs(*m_model);
    const InputValues entered = ShownValues();
    if (entered == before)
        return;  // nothing new: what the line says still holds
    std::vector<FieldValue> changed;
    // Only the numbers that differ are sent. The Field is made from the Input's numeric value, so
    // each input must be numbered as its field.
    for (const InputField& field : InputFields())
        if (entered[field.input] != before[field.input])
            changed.push_back({static_cast<Field>(static_cast<int>(field.input)), entered[field.input]});
    // Old marks are cleared before the change, so only this change's marks remain.
    for (FocusedSpinCtrl* box : m_boxes)
        box->Mark(wxEmptyString);
    const ChangeOutcome outcome = m_editor->Apply(Change::Batch(changed));
    // The model is read back and shown, so the boxes show what was taken, not what was typed.
    const InputValues taken = ReadInputs(*m_model);
    ShowValues(taken);
    // An empty reason clears the notice line. When the change is not accepted, each box whose
    // taken value differs from the typed one is marked with the reason: a height typed as 50 and
    // set to 60 by the rules marks the height box.
    SetNotice(outcome.reason);
    // Marked: the numbers the rules changed, or the refused ones.
    if (outcome.verdict != Verdict::Accepted)
        for (const InputField& field : InputFields())
            if (taken[field.input] != entered[field.input])
                BoxOf(field.input)->Mark(outcome.reason);
}
