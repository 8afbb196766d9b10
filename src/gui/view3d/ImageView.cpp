#include "gui/view3d/ImageView.h"

#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "gui/view3d/GLRefusal.h"
#include "gui/widgets/SafeFile.h"

#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>
#include <vector>

wxDEFINE_EVENT(EVT_FIRST_FRAME, wxCommandEvent);

namespace {

// Tells whoever listens that the first frame is shown (1) or will not be (0).
void TellFirstFrame(wxWindow* view, bool shown)
{
    auto* event = new wxCommandEvent(EVT_FIRST_FRAME, view->GetId());
    event->SetEventObject(view);
    event->SetInt(shown ? 1 : 0);
    view->GetEventHandler()->QueueEvent(event);
}

// How long the note on leaving full screen stays, in milliseconds.
const int NOTE_TIME = 4000;

void ShowLoadFailure(const wxString& path)
{
    wxMessageBox(wxString::Format("%s\n%s", wxGetTranslation("Failed to load resource image"), path),
                 wxGetTranslation("Message"), wxOK | wxCENTRE);
}

// Reads a "From file" image; a missing or undecodable file shows a message.
bool ReadOwnImage(const wxString& path, wxImage* img)
{
    if (!wxFileName::FileExists(path)) {
        ShowLoadFailure(path);
        return false;
    }
    wxLogNull quiet;  // the message below replaces wx's own error dialog
    wxImage loaded;
    if (!loaded.LoadFile(path, wxBITMAP_TYPE_ANY) || !loaded.IsOk() || loaded.GetWidth() < 1 ||
        loaded.GetHeight() < 1) {
        ShowLoadFailure(path);
        return false;
    }
    *img = loaded;
    return true;
}

// Image export and "From file" need every format wx can read and write; the
// application may have registered them already.
void RegisterImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}

bool SameBounds(const scene::Bounds& a, const scene::Bounds& b)
{
    if (a.empty || b.empty)
        return a.empty == b.empty;
    const double eps = 1e-6;
    return std::fabs(a.min.x - b.min.x) < eps && std::fabs(a.min.y - b.min.y) < eps &&
           std::fabs(a.min.z - b.min.z) < eps && std::fabs(a.max.x - b.max.x) < eps &&
           std::fabs(a.max.y - b.max.y) < eps && std::fabs(a.max.z - b.max.z) < eps;
}

}  // namespace

bool loadImage(wxString path, int* imageWidth, int* imageHeight, int* textureWidth,
               int* textureHeight)
{
    RegisterImageHandlers();
    wxImage img;
    if (!ReadOwnImage(path, &img))
        return false;
    if (imageWidth)
        *imageWidth = img.GetWidth();
    if (imageHeight)
        *imageHeight = img.GetHeight();
    UploadOwnTexture(img, textureWidth, textureHeight);
    return true;
}

// No sunken border: under GTK 3 it shrinks the GL surface by two pixels on
// every side while the client size stays the same, so the viewport and the
// snapshots would not match the window.
ImageView::ImageView(wxWindow* parent, int id, const VivData* model)
    : wxGLCanvas(parent, id, GLResources::CanvasAttributes(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                 "GLCanvas"),
      m_model(model),
      m_gl(GLResources::Shared()),
      m_notetimer(this)
{
    RegisterImageHandlers();
    Bind(wxEVT_PAINT, &ImageView::Render, this);
    Bind(wxEVT_ERASE_BACKGROUND, &ImageView::OnEraseBackground, this);
    Bind(wxEVT_LEFT_DOWN, &ImageView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ImageView::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ImageView::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, &ImageView::OnMouseDoubleClick, this);
    Bind(wxEVT_MOUSEWHEEL, &ImageView::OnMouseWheel, this);
    Bind(wxEVT_SIZE, &ImageView::OnSize, this);
    Bind(wxEVT_KEY_DOWN, &ImageView::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &ImageView::OnFocus, this);
    Bind(wxEVT_TIMER, &ImageView::OnNoteTimer, this, m_notetimer.GetId());
    m_control.Reset();
}

ImageView::~ImageView()
{
    // The cards' textures live in the shared context, which may outlive
    // this view.
    m_gl->Discard(m_card.Release());
}

void ImageView::ClearAllSettings()
{
    m_control.Reset();
    Fit();
}

void ImageView::Fit()
{
    const scene::ViewRect part = ModelPart();
    const scene::Mesh mesh = BuildScene();
    m_fitbounds = mesh.GetBounds();
    m_fitsize = wxSize(part.width, part.height);
    m_control.Fit(m_fitbounds, part.width, part.height);
    Refresh(false);
}

void ImageView::FollowScene(const scene::Mesh& mesh, const scene::ViewRect& part)
{
    const scene::Bounds bounds = mesh.GetBounds();
    const wxSize size(part.width, part.height);
    if (!SameBounds(bounds, m_fitbounds) || (m_control.IsFitted() && size != m_fitsize) ||
        (!m_control.IsFitted() && m_fitsize == wxSize())) {
        m_fitbounds = bounds;
        m_fitsize = size;
        m_control.Fit(bounds, part.width, part.height);
    }
}

scene::ViewRect ImageView::ModelPart() const
{
    const wxSize size = GetClientSize();
    const int w = std::max(size.x, 1);
    const int h = std::max(size.y, 1);
    if (!m_model->m_showresults)
        return {0, 0, w, h};
    return scene::SplitView(w, h, m_room, m_fold).model;
}

wxMouseEvent ImageView::InModelPart(const wxMouseEvent& event) const
{
    const scene::ViewRect part = ModelPart();
    wxMouseEvent local(event);
    local.m_x -= part.left;
    local.m_y -= part.top;
    return local;
}

void ImageView::SetFiguresFold(scene::Fold fold)
{
    m_fold = fold;
    Refresh(false);
}

void ImageView::ToggleFigures()
{
    SetFiguresFold(m_split.open ? scene::Fold::Folded : scene::Fold::Open);
}

scene::ViewSplit ImageView::Share(int w, int h, ResultCard::Prepared cards[3])
{
    cards[0] = cards[1] = cards[2] = ResultCard::Prepared();
    m_room = scene::FiguresRoom();
    if (m_model->m_showresults) {
        m_card.Trim();
        const int room = ResultCard::RoomIn(w);
        cards[0] = m_card.Prepare(TopResults(), room, m_look.dark);
        cards[1] = m_card.Prepare(BottomResults(), room, m_look.dark);
        const int widest = std::max(cards[0].width, cards[1].width);
        if (widest > 0) {
            // A column holds the cards one above the other, a row side by
            // side (when they fit across the view).
            const int margin = ResultCard::Margin();
            const int both = cards[1].width > 0 && cards[0].width > 0;
            cards[2] = m_card.Prepare({Translate::String(T_FIGURES_FOLDED)}, room, m_look.dark);
            m_room.column = widest + 2 * margin;
            if (cards[0].width + cards[1].width + (2 + both) * margin <= w)
                m_room.row = std::max(cards[0].height, cards[1].height) + 2 * margin;
            m_room.tab = cards[2].height + 2 * margin;
        }
    }
    return scene::SplitView(w, h, m_room, m_fold);
}

void ImageView::SetGlassOpacity(double opacity)
{
    m_look.glassopacity = opacity;
    Refresh(false);
}

bool ImageView::LoadOwnTexture(const wxString& path)
{
    wxImage img;
    if (!ReadOwnImage(path, &img))
        return false;
    m_gl->SetOwnImage(img);
    Refresh(false);
    return true;
}

void ImageView::DrawFrame()
{
    const wxSize size = GetClientSize();
    const int w = std::max(size.x, 1);
    const int h = std::max(size.y, 1);
    const scene::Mesh mesh = BuildScene();
    m_look.dark = IsDark();
    // The figures are measured first: the model gets the part they leave.
    ResultCard::Prepared cards[3];
    m_split = Share(w, h, cards);
    FollowScene(mesh, m_split.model);
    DrawView(*m_gl, mesh, m_control.GetCamera(), w, h, m_split.model, m_model->m_backgroundcolour, m_look);

    // Open: the cards at the top and the bottom of their column, or side
    // by side in their row; folded: the tab alone, standing for the top
    // card.
    const int margin = ResultCard::Margin();
    const ResultCard::Prepared& top = m_split.open ? cards[0] : cards[2];
    const ResultCard::Prepared& bottom = m_split.open ? cards[1] : ResultCard::Prepared();
    m_topcard = m_bottomcard = wxRect();
    if (!m_split.figures.Empty() && top.width > 0)
        m_topcard = wxRect(margin, margin, top.width, top.height);
    if (!m_split.figures.Empty() && bottom.width > 0) {
        if (m_split.row)
            m_bottomcard = wxRect(top.width > 0 ? 2 * margin + top.width : margin, margin, bottom.width, bottom.height);
        else
            m_bottomcard = wxRect(margin, std::max(0, h - margin - bottom.height), bottom.width, bottom.height);
    }
    // A picture without cards: measured and given their part, not drawn.
    if (!m_withoutcards) {
        if (!m_topcard.IsEmpty())
            m_card.Put(top, m_topcard.x, m_topcard.y, w, h);
        if (!m_bottomcard.IsEmpty())
            m_card.Put(bottom, m_bottomcard.x, m_bottomcard.y, w, h);
    }
    if (m_fullscreennote)
        m_card.Draw({Translate::String(T_FULLSCREEN_NOTE)}, CardPlace::TopCentre, w, h, true);
}

bool ImageView::IsDark() const
{
    return m_model->GetDarkness() <= 130;
}

void ImageView::Render(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (!ShowFrame())
        return;
    if (!m_painted)
        TellFirstFrame(this, true);
    m_painted = true;
    for (std::function<void()>& action : m_afterfirstframe)
        CallAfter(std::move(action));
    m_afterfirstframe.clear();
}

void ImageView::AfterFirstFrame(std::function<void()> action)
{
    m_afterfirstframe.push_back(std::move(action));
}

void ImageView::ShowRefusal()
{
    if (m_refusal)
        return;
    m_refusal = new GLRefusal(GetParent());
    if (wxSizer* sizer = GetContainingSizer())
        sizer->Replace(this, m_refusal);
    else
        m_refusal->SetSize(GetRect());
    Hide();
    GetParent()->Layout();
    TellFirstFrame(this, false);
}

bool ImageView::ShowFrame()
{
    if (!m_gl->MakeCurrent(this)) {
        if (m_gl->IsRefused())
            CallAfter(&ImageView::ShowRefusal);
        return false;
    }
    DrawFrame();
    glFlush();
    SwapBuffers();
    m_glerror = glGetError();
    return true;
}

wxImage ImageView::GrabImage(bool cards)
{
    // A view just put on screen gets its size from the toolkit on a later
    // pass of the event loop, before its first paint; until then its GL
    // surface may be smaller than the window says. Wait for that paint
    // (nothing the user does is handled meanwhile).
    if (!m_painted && IsShownOnScreen()) {
        wxEventLoopGuarantor guarantor;
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        const wxStopWatch watch;
        while (!m_painted && watch.Time() < 2000) {
            loop->YieldFor(wxEVT_CATEGORY_UI);
            if (!m_painted)
                wxMilliSleep(1);
        }
    }
    if (!m_gl->MakeCurrent(this))
        return wxImage();
    // What the front buffer holds after a swap is undefined (black under
    // Mesa): draw the frame again and read it before it is swapped.
    m_withoutcards = !cards;
    DrawFrame();
    m_withoutcards = false;
    glFinish();
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    if (w < 1 || h < 1)
        return wxImage();
    unsigned char* data = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 3));
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, data);
    m_glerror = glGetError();
    wxImage img(w, h, data);  // takes the buffer
    return img.Mirror(false);
}

wxImage ImageView::GrabModelOnly()
{
    return GrabImage(false);
}

wxString ImageView::SaveCanvasAsImage(wxString filename, int type)
{
    const wxImage img = GrabImage();
    wxImage cut;
    if (img.IsOk() && img.GetWidth() > 5 && img.GetHeight() > 10)
        cut = img.GetSubImage(wxRect(0, 5, img.GetWidth() - 5, img.GetHeight() - 10));
    return SaveImageFile(cut, filename, static_cast<wxBitmapType>(type));
}

void ImageView::RenderToCairo(cairo_t* cr, wxSize)
{
    const wxImage img = GrabImage();
    if (!img.IsOk())
        return;
    const int w = img.GetWidth();
    const int h = img.GetHeight();
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, w);
    std::vector<unsigned char> buf(static_cast<size_t>(stride) * h);
    const unsigned char* rgb = img.GetData();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* in = rgb + (static_cast<size_t>(y) * w + x) * 3;
            unsigned char* out = &buf[static_cast<size_t>(y) * stride + x * 4];
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 0xff;
        }
    }
    cairo_save(cr);
    cairo_surface_t* surf =
        cairo_image_surface_create_for_data(buf.data(), CAIRO_FORMAT_RGB24, w, h, stride);
    cairo_set_source_surface(cr, surf, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(surf);
    cairo_restore(cr);
}

// ---- input ----

void ImageView::OnEraseBackground(wxEraseEvent&) {}

void ImageView::OnLeftDown(wxMouseEvent& event)
{
    // A click gives the view the keyboard; merely pointing at it does not.
    if (wxWindow::FindFocus() != this)
        SetFocus();
    // A click on a card or the tab opens or folds the figures.
    if (m_topcard.Contains(event.GetPosition()) || m_bottomcard.Contains(event.GetPosition())) {
        ToggleFigures();
        event.Skip();
        return;
    }
    m_control.LeftDown(InModelPart(event));
    event.Skip();
}

void ImageView::OnLeftUp(wxMouseEvent& event)
{
    m_control.LeftUp();
    Refresh(false);
    event.Skip();
}

void ImageView::OnMotion(wxMouseEvent& event)
{
    const scene::ViewRect part = ModelPart();
    if (m_control.Motion(InModelPart(event), part.width, part.height))
        Refresh(false);
}

void ImageView::OnMouseDoubleClick(wxMouseEvent&)
{
    ToggleFullScreen();
}

void ImageView::ToggleFullScreen()
{
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    if (!top)
        return;
    const bool full = !top->IsFullScreen();
    top->ShowFullScreen(full, wxFULLSCREEN_ALL);
    // The first time, the view says how to get back.
    static bool noted = false;
    if (full && !noted) {
        noted = true;
        m_fullscreennote = true;
        m_notetimer.StartOnce(NOTE_TIME);
    } else if (!full) {
        m_fullscreennote = false;
    }
    Refresh(false);
}

void ImageView::LeaveFullScreen()
{
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    if (top && top->IsFullScreen())
        ToggleFullScreen();
}

void ImageView::OnNoteTimer(wxTimerEvent&)
{
    m_fullscreennote = false;
    Refresh(false);
}

void ImageView::OnMouseWheel(wxMouseEvent& event)
{
    const scene::ViewRect part = ModelPart();
    if (m_control.Wheel(InModelPart(event), part.width, part.height))
        Refresh(false);
}

void ImageView::OnKeyDown(wxKeyEvent& event)
{
    const scene::ViewRect part = ModelPart();
    const wxSize size(part.width, part.height);
    const int code = event.GetKeyCode();
    if (code == WXK_ESCAPE) {
        wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
        if (top && top->IsFullScreen()) {
            LeaveFullScreen();
            return;
        }
    } else if (!event.HasAnyModifiers() && (code == 'F' || code == WXK_HOME)) {
        Fit();
        return;
    } else if (!event.ControlDown() && !event.AltDown() && m_control.Key(event, size.x, size.y)) {
        Refresh(false);
        return;
    }
    // Every other key goes on: menu shortcuts, Tab and the rest.
    event.Skip();
}

void ImageView::OnFocus(wxFocusEvent& event)
{
    Refresh(false);
    event.Skip();
}

void ImageView::OnSize(wxSizeEvent& event)
{
    Refresh(false);
    event.Skip();
}
