#include "gui/pages/boards/BoardPlanner.h"

#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "gui/widgets/SafeFile.h"
#include "gui/pages/boards/BoardDraw.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {
const wxWindowID ID_BOARDWIDTH = wxNewId();
const wxWindowID ID_BOARDHEIGHT = wxNewId();
const wxWindowID ID_SAWBLADE = wxNewId();
const wxWindowID ID_BOARDPRICE = wxNewId();
const wxWindowID ID_SLIDER = wxNewId();

// Under GTK 3 a spin control cannot be narrower than its text and both
// buttons: a size below that is raised to it.
void FitToToolkit(wxWindow* control)
{
    const wxSize min = control->GetMinSize();
    control->SetMinSize(wxSize(std::max(min.x, control->GetBestSize().x), min.y));
}
}  // namespace

wxBEGIN_EVENT_TABLE(BoardPlanner, wxPanel)
    EVT_SPINCTRL(ID_BOARDWIDTH, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_BOARDHEIGHT, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_BOARDPRICE, BoardPlanner::OnSpin)
    EVT_SPINCTRL(ID_SAWBLADE, BoardPlanner::OnBladeSize)
    EVT_COMMAND_SCROLL(ID_SLIDER, BoardPlanner::OnScroll)
wxEND_EVENT_TABLE()

BoardPlanner::BoardPlanner(wxWindow* parent, int id, VivData* model)
    : wxPanel(parent, id), m_model(model)
{
    wxPanel* inner = new wxPanel(this, wxID_ANY);
    m_panel = new wxPanel(inner, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    const long spinstyle = wxSP_ARROW_KEYS;
    // Two fifths of the settings column each.
    const wxSize sizewidth(GetMaxPanelWidth(this).x / 5 * 2, -1);
    label_3 = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BOARDMEASUERMENTS));
    m_width = new FocusedSpinCtrl(m_panel, ID_BOARDWIDTH, "1200", wxDefaultPosition, sizewidth,
                             spinstyle, 0, 10000, 1200);
    label_2 = new wxStaticText(m_panel, wxID_ANY, "x");
    m_height = new FocusedSpinCtrl(m_panel, ID_BOARDHEIGHT, "2400", wxDefaultPosition, sizewidth,
                              spinstyle, 0, 10000, 2400);
    wxStaticText* bladelabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BLADETHICKNESS));
    m_sawblade = new FocusedSpinCtrl(m_panel, ID_SAWBLADE, "3", wxDefaultPosition, wxDefaultSize,
                                spinstyle, 0, 100, 3);
    wxStaticText* pricelabel = new wxStaticText(m_panel, wxID_ANY, Translate::String(T_BOARDFULLPRICE));
    m_boardprice = new FocusedSpinCtrl(m_panel, ID_BOARDPRICE, "0", wxDefaultPosition, wxDefaultSize,
                                  spinstyle, 0, 10000, 0);
    FitToToolkit(m_width);
    FitToToolkit(m_height);
    m_slider = new wxSlider(m_panel, ID_SLIDER, 1, 1, PLAN_COUNT, wxDefaultPosition,
                            wxDefaultSize, wxSL_HORIZONTAL | wxSL_LABELS);
    m_boarddesigner = new BoardDraw(inner, wxID_ANY, this);

    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, m_panel);
    box->Add(label_3, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);
    wxBoxSizer* sizerow = new wxBoxSizer(wxHORIZONTAL);
    sizerow->AddStretchSpacer();
    sizerow->Add(m_width, 0, wxALIGN_CENTER_VERTICAL);
    sizerow->AddStretchSpacer();
    sizerow->Add(label_2, 0, wxALIGN_CENTER_VERTICAL);
    sizerow->AddStretchSpacer();
    sizerow->Add(m_height, 0, wxALIGN_CENTER_VERTICAL);
    sizerow->AddStretchSpacer();
    box->Add(sizerow, 0, wxEXPAND | wxALL, 2);
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 2, 2, 2);
    grid->AddGrowableCol(1);
    grid->Add(bladelabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_sawblade, 0, wxEXPAND);
    grid->Add(pricelabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_boardprice, 0, wxEXPAND);
    box->Add(grid, 0, wxEXPAND | wxALL, 2);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(box, 0, wxEXPAND);
    column->Add(20, 50, 1);
    column->Add(m_slider, 0, wxEXPAND | wxALL, 8);
    m_panel->SetSizer(column);
    // The column is as wide as on every page, unless the toolkit's controls
    // need more.
    FixColumnWidth(m_panel);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_panel, 0, wxEXPAND | wxALL, 4);
    row->Add(m_boarddesigner, 1, wxEXPAND | wxALL, 4);
    inner->SetSizer(row);

    wxBoxSizer* page = new wxBoxSizer(wxVERTICAL);
    page->Add(inner, 1, wxEXPAND);
    SetSizer(page);
    Layout();
    m_model->AddObserver(this);
}

BoardPlanner::~BoardPlanner()
{
    m_model->RemoveObserver(this);
}

void BoardPlanner::ValuesChanged()
{
    if (IsShownOnScreen())
        UpdateValues();
}

void BoardPlanner::UpdateValues()
{
    m_boards = GetBoardParts(m_model);
    NewCalculation();
}

bool BoardPlanner::SanityCheck()
{
    return ::SanityCheck(m_boards, m_width->GetValue(), m_height->GetValue());
}

void BoardPlanner::NewCalculation()
{
    if (!SanityCheck()) {
        m_slider->SetValue(1);
        m_slider->Disable();
        m_boarddesigner->SetBoards(nullptr);
        wxMessageBox(Translate::String(T_MSGDIDNTFIT), Translate::String(T_INFORMATION),
                     wxOK | wxICON_WARNING | wxCENTRE, nullptr);
        return;
    }
    m_slider->Enable();
    CalculatePlans(m_boards, m_width->GetValue(), m_height->GetValue(), m_sawblade->GetValue(),
                   m_boardrects);
    m_boarddesigner->SetBoards(&m_boardrects[0]);
}

void BoardPlanner::OnSpin(wxSpinEvent&)
{
    m_boarddesigner->SetBoardSize(wxSize(m_width->GetValue(), m_height->GetValue()));
    NewCalculation();
}

void BoardPlanner::OnBladeSize(wxSpinEvent&)
{
    NewCalculation();
}

void BoardPlanner::OnScroll(wxScrollEvent&)
{
    m_boarddesigner->SetBoards(&m_boardrects[m_slider->GetValue() - 1]);
}

int BoardPlanner::GetPrice()
{
    return m_boardprice->GetValue();
}

ListSettings BoardPlanner::GetListSettings() const
{
    ListSettings settings;
    settings.boardWidth = m_width->GetValue();
    settings.boardHeight = m_height->GetValue();
    settings.blade = m_sawblade->GetValue();
    settings.boardPrice = m_boardprice->GetValue();
    return settings;
}

void BoardPlanner::PrintBoardsToCairo(cairo_t* cr, wxSize size, ImageView* view)
{
    m_boarddesigner->PrintBoardsToCairo(cr, size, view);
}

wxString BoardPlanner::SaveCanvasAsImage(wxString name, int type)
{
    const wxSize size = m_boarddesigner->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return SaveImageFile(wxImage(), name, static_cast<wxBitmapType>(type));
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.GetWidth(), size.GetHeight());
    cairo_t* cr = cairo_create(surface);
    PrintBoardsToCairo(cr, size, nullptr);
    cairo_destroy(cr);
    wxImage image = ConvertCairoToImg(surface);
    cairo_surface_destroy(surface);
    return SaveImageFile(image, name, static_cast<wxBitmapType>(type));
}
