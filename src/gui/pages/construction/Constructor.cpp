#include "gui/pages/construction/Constructor.h"
#include "core/edit/Editor.h"
#include "core/store/DataBase.h"
#include "core/rules/InputFields.h"
#include "core/rules/StartingConstruction.h"

#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/SafetyPanel.h"
#include "core/model/VivData.h"
#include "gui/view3d/GLRefusal.h"
#include "gui/view3d/VivDisplay.h"

#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_CLASS(Constructor, wxPanel);

wxSize DefaultWindowSize(const wxRect& area, int tall)
{
    const int w = area.GetWidth() * 9 / 10;
    const int h = std::min(std::max(area.GetHeight() * 9 / 10, tall), area.GetHeight());
    return wxSize(w, h);
}

Constructor::Constructor(wxWindow* parent, int id, Habiwright* frame)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(800, 600), wxTAB_TRAVERSAL | wxNO_BORDER,
              "panel")
{
    auto* inner = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxNO_BORDER);
    // The starting construction with the stored display settings: the
    // starting vivarium on a bench under its footprint (whether or not the
    // bench's page is ever shown).
    VivData start;
    dbLoadDisplaySettings(&start);
    SetStartingConstruction(&start);
    m_editor = std::make_unique<kvistborg::Editor>(start);
    m_model = &m_editor->Model();
    m_vb = frame;

    // One scrolled column of inputs, the safety group at its bottom, and
    // the 3D view with the figures beside the model taking the rest.
    m_constructionpanel = new ConstructionPanel(inner, wxID_ANY, m_editor.get());
    m_safetypanel = new SafetyPanel(m_constructionpanel->GetColumn(), m_editor.get());
    m_constructionpanel->AddGroup(m_safetypanel);
    // A display without GL gets a message where the view would stand.
    if (GLResources::DisplayOffersGL())
        m_viewplace = m_imageview = new VivDisplay(inner, wxID_ANY, m_model);
    else
        m_viewplace = new GLRefusal(inner);
    m_constructionpanel->SetImageView(m_imageview);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_constructionpanel, wxSizerFlags().Expand().Border());
    row->Add(m_viewplace, wxSizerFlags(1).Expand().Border(wxTOP | wxRIGHT | wxBOTTOM));
    inner->SetSizer(row);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->Add(inner, 1, wxEXPAND);
    outer->Fit(this);
    SetSizer(outer);
    Layout();

    TypeChange();
    m_constructionpanel->ModelChanged();
    // The page hears first, the panels it holds from it.
    m_editor->AddObserver(this);
}

Constructor::~Constructor()
{
    // The children hold the model; they go first.
    m_editor->RemoveObserver(this);
    DestroyChildren();
}

wxSize Constructor::GetPreferedSize()
{
    return m_viewplace->GetSize();
}

void Constructor::ValuesChanged()
{
    TypeChange();
    // The safety rows first: the column is laid out once, with them.
    if (m_safetypanel)
        m_safetypanel->ModelChanged();
    m_constructionpanel->ModelChanged();
    if (m_imageview)
        m_imageview->Refresh(true);
    Layout();
}

void Constructor::TypeChange()
{
    switch (m_model->m_type) {
    case NORMAL:
        m_constructionpanel->PrepareForNormal();
        break;
    case SLANT:
        m_constructionpanel->PrepareForSlanting();
        break;
    case CORNER:
        m_constructionpanel->PrepareForCorner();
        break;
    case AQUARIUM:
        m_constructionpanel->PrepareForAquarium();
        break;
    }
}
