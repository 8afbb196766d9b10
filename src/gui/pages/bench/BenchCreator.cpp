#include "gui/pages/bench/BenchCreator.h"

#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "gui/view3d/BenchDisplay.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(BenchCreator, wxPanel)
    EVT_SPINCTRL(wxID_ANY, BenchCreator::OnSpin)
    EVT_BUTTON(wxID_ANY, BenchCreator::OnButton)
wxEND_EVENT_TABLE()

BenchCreator::BenchCreator(wxWindow* parent, int id, VivData* model)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              "panel"),
      m_model(model)
{
    wxPanel* side = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    wxPanel* inner = new wxPanel(side, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL | wxNO_BORDER);

    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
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
    add(l1, m_height, T_HEIGHT, 600);
    add(l2, m_depth, T_DEPTH, 500);
    add(l3, m_width, T_WIDTH, 500);
    add(l4, m_trussw, T_TRUSSW, 45);
    add(l5, m_trussh, T_TRUSSH, 45);
    add(l6, m_boardthickness, T_MTRLTHICKNESS, 0);
    add(l7, m_boardprice, T_MTRLPRICE, 0, false);
    add(l8, m_trussprice, T_TRUSS_PRICE, 0);

    m_frombuilder = new wxButton(side, wxID_ANY, Translate::String(T_GETVALUES));
    m_bench = new BenchDisplay(this, wxID_ANY, m_model);

    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, inner);
    box->Add(grid, 1, wxEXPAND);
    inner->SetSizer(box);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(inner, 0, wxEXPAND | wxALL, 4);
    column->Add(10, 10, 1);
    column->Add(m_frombuilder, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 8);
    side->SetSizer(column);
    // As wide as on every page, unless the toolkit's controls need more.
    side->SetSize(FixColumnWidth(side));

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(side, 0, wxEXPAND | wxALL, 4);
    row->Add(m_bench, 1, wxEXPAND | wxALL, 4);
    SetSizer(row);

    m_depth->SetValue(static_cast<int>(m_model->m_depth));
    m_width->SetValue(static_cast<int>(m_model->m_width));
    ReReadValues();
    Layout();
    m_model->AddObserver(this);
}

void BenchCreator::ReReadValues()
{
    Rack* rack = m_model->GetRack();
    rack->m_depth = m_depth->GetValue();
    rack->m_height = m_height->GetValue();
    rack->m_width = m_width->GetValue();
    rack->m_trussw = m_trussw->GetValue();
    rack->m_trussh = m_trussh->GetValue();
    rack->m_boardthickness = m_boardthickness->GetValue();
    rack->m_boardprice = m_boardprice->GetValue();
    rack->m_trussprice = m_trussprice->GetValue();
}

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
    RedrawBench();
}

BenchCreator::~BenchCreator()
{
    m_model->RemoveObserver(this);
}

void BenchCreator::ValuesChanged()
{
    RedrawBench();
}

void BenchCreator::ModelChanged()
{
    UpdateGUI();
}

void BenchCreator::RedrawBench()
{
    m_bench->Refresh(true);
}

void BenchCreator::OnSpin(wxSpinEvent&)
{
    ReReadValues();
    RedrawBench();
}

void BenchCreator::OnButton(wxCommandEvent&)
{
    m_depth->SetValue(static_cast<int>(m_model->m_type == CORNER ? m_model->m_width
                                                                 : m_model->m_depth));
    m_width->SetValue(static_cast<int>(m_model->m_width));
    ReReadValues();
    RedrawBench();
}
