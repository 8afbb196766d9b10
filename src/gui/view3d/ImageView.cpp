#include "gui/view3d/ImageView.h"
#include "gui/widgets/WxTypes.h"

#include "gui/Embedded.h"
#include "gui/dialogs/ColourSelectionDialog.h"
#include "core/calc/Calculations.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "gui/view3d/OpenGLUtils.h"
#include "gui/view3d/wxGLString.h"
#include "gui/widgets/SafeFile.h"

#include <GL/glu.h>
#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/windowid.h>

#include <cmath>
#include <cstdlib>
#include <vector>

KVISTBORG_EMBEDDED(osb_png_data)
KVISTBORG_EMBEDDED(pine_png_data)
KVISTBORG_EMBEDDED(oak_png_data)
KVISTBORG_EMBEDDED(marble_png_data)
KVISTBORG_EMBEDDED(chipboard_png_data)
KVISTBORG_EMBEDDED(mahogny_png_data)

const int ImageView::ID_CLEAR_ALL = wxIdManager::ReserveId();
const int ImageView::ID_WHITE = wxIdManager::ReserveId();
const int ImageView::ID_BLACK = wxIdManager::ReserveId();
const int ImageView::ID_OWN = wxIdManager::ReserveId();
const int ImageView::ID_COPY = wxIdManager::ReserveId();

wxBEGIN_EVENT_TABLE(ImageView, wxGLCanvas)
    EVT_PAINT(ImageView::Render)
    EVT_ERASE_BACKGROUND(ImageView::OnEraseBackground)
    EVT_LEFT_DOWN(ImageView::OnLeftDown)
    EVT_RIGHT_DOWN(ImageView::OnRightMouseDown)
    EVT_LEFT_UP(ImageView::OnLeftUp)
    EVT_MOTION(ImageView::OnMotion)
    EVT_ENTER_WINDOW(ImageView::OnMouseEnter)
    EVT_LEAVE_WINDOW(ImageView::OnMouseLeave)
    EVT_LEFT_DCLICK(ImageView::OnMouseDoubleClick)
    EVT_MOUSEWHEEL(ImageView::OnMouseWheel)
    EVT_SIZE(ImageView::OnSize)
    EVT_KEY_DOWN(ImageView::OnKeyDown)
    EVT_SET_FOCUS(ImageView::OnExpose)
wxEND_EVENT_TABLE()

namespace {

// The texture of the user's own material ("From file").
const GLuint OWN_TEXTURE = MYOWN;

int args[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE, 16, 0};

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

// Uploads `img` into the bound texture: a power-of-two image whole, any
// other its bottom-left part of the largest power-of-two size that fits.
void UploadOwnTexture(const wxImage& img, int* textureWidth, int* textureHeight)
{
    const int width = img.GetWidth();
    const int height = img.GetHeight();
    const bool alpha = img.HasAlpha();
    const int bpp = alpha ? 4 : 3;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const float lw = std::log2(static_cast<float>(width));
    const float lh = std::log2(static_cast<float>(height));
    int tw = width;
    int th = height;
    if (lw != std::floor(lw) || lh != std::floor(lh)) {
        tw = 1 << static_cast<int>(std::floor(lw));
        th = 1 << static_cast<int>(std::floor(lh));
    }
    GLint maxsize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxsize);
    if (maxsize > 0) {
        while (tw > maxsize)
            tw /= 2;
        while (th > maxsize)
            th /= 2;
    }

    std::vector<unsigned char> buf(static_cast<size_t>(tw) * th * bpp);
    const unsigned char* rgb = img.GetData();
    const unsigned char* a = alpha ? img.GetAlpha() : nullptr;
    for (int y = 0; y < th; ++y) {
        const int row = height - 1 - y;
        for (int x = 0; x < tw; ++x) {
            const size_t src = static_cast<size_t>(row) * width + x;
            unsigned char* out = &buf[(static_cast<size_t>(y) * tw + x) * bpp];
            out[0] = rgb[src * 3];
            out[1] = rgb[src * 3 + 1];
            out[2] = rgb[src * 3 + 2];
            if (alpha)
                out[3] = a[src];
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, bpp, tw, th, 0, alpha ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                 buf.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (textureWidth)
        *textureWidth = tw;
    if (textureHeight)
        *textureHeight = th;
}

// Image export and "From file" need every format wx can read and write; the
// application may have registered them already.
void RegisterImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}

}  // namespace

int clp(int x)
{
    int p = 1;
    while (p < x)
        p <<= 1;
    return p;
}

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
    glBindTexture(GL_TEXTURE_2D, OWN_TEXTURE);
    UploadOwnTexture(img, textureWidth, textureHeight);
    return true;
}

// No sunken border: under GTK 3 it shrinks the GL surface by two pixels on
// every side while the client size stays the same, so the viewport and the
// snapshots would not match the window.
ImageView::ImageView(wxWindow* parent, int id, VivData* model)
    : wxGLCanvas(parent, id, args, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "GLCanvas"),
      m_init(false),
      m_leftisdown(false),
      m_model(model),
      m_focused(nullptr)
{
    RegisterImageHandlers();
    for (int cmd : {ID_CLEAR_ALL, ID_WHITE, ID_BLACK, ID_OWN, ID_COPY})
        Bind(wxEVT_MENU, &ImageView::OnPopupClick, this, cmd);
    ClearAllSettings();
}

ImageView::~ImageView()
{
    // The text textures live in this view's context: delete them there, or
    // leave them to the context when it cannot be made current any more
    // (another context may be current, whose textures must stay).
    if (!m_textcache.empty() && !(m_context && IsShownOnScreen() && m_context->SetCurrent(*this))) {
        for (auto& entry : m_textcache)
            entry.second->forgetTexture();
    }
    m_textcache.clear();
}

void ImageView::ClearAllSettings()
{
    m_xrot = 70;
    m_yrot = 480;
    m_xdiff = m_ydiff = m_xadiff = m_yadiff = 0;
    m_leftisdown = false;
    m_scaled = 0.55;
    m_xalignment = m_yalignment = 0;
    const wxSize size = GetClientSize();
    m_sizex = size.x;
    m_sizey = size.y;
    Refresh(false);
}

void ImageView::ColourChange(wxColour colour)
{
    m_model->m_backgroundcolour = FromWx(colour);
    dbSetBackground(FromWx(colour));
    m_model->m_colourchange = true;
}

bool ImageView::MakeCurrent()
{
    if (!IsShownOnScreen())
        return false;
    if (!m_context)
        m_context = std::make_unique<wxGLContext>(this);
    return m_context->IsOK() && m_context->SetCurrent(*this);
}

void ImageView::LoadTexture(const unsigned char* png, GLuint name, int length)
{
    std::vector<unsigned char> copy(png, png + length);
    closure_t closure{copy.data(), 0, length};
    cairo_surface_t* surf = cairo_image_surface_create_from_png_stream(read_png_data, &closure);
    Require(cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS,
            "cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS");
    const int width = cairo_image_surface_get_width(surf);
    const int height = cairo_image_surface_get_height(surf);
    Require(clp(width) == width && clp(height) == height, "clp(width) == width && clp(height) == height");
    Require(cairo_image_surface_get_stride(surf) == width * 4, "stride == width * 4");
    Require(glGetError() == 0, "glGetError()==0");

    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Four bytes a texel, blue first: cairo's memory order. The fourth byte
    // of a picture without alpha is opaque, and boards are drawn unblended.
    cairo_surface_flush(surf);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 cairo_image_surface_get_data(surf));

    Require(cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS,
            "cairo_surface_status(surf) == CAIRO_STATUS_SUCCESS");
    Require(glGetError() == 0, "glGetError()==0");
    cairo_surface_destroy(surf);
}

void ImageView::InitGL()
{
    LoadTexture(mahogny_png_data, DARK_WOOD, static_cast<int>(mahogny_png_data_size));
    LoadTexture(pine_png_data, LIGHT_WOOD, static_cast<int>(pine_png_data_size));
    LoadTexture(oak_png_data, OAK_WOOD, static_cast<int>(oak_png_data_size));
    LoadTexture(marble_png_data, MARBLE, static_cast<int>(marble_png_data_size));
    LoadTexture(chipboard_png_data, CHIPBOARD, static_cast<int>(chipboard_png_data_size));
    LoadTexture(osb_png_data, OSB, static_cast<int>(osb_png_data_size));

    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_POLYGON_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A new context starts with the current background, whichever view
    // applied the last colour change.
    m_model->m_colourchange = true;
    m_init = true;
}

bool ImageView::LoadOwnTexture(const wxString& path)
{
    wxImage img;
    if (!ReadOwnImage(path, &img))
        return false;
    m_ownimage = img;
    m_ownpending = true;
    Refresh(false);
    return true;
}

void ImageView::SetProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const float aspect = m_sizey > 0 ? static_cast<float>(m_sizex) / static_cast<float>(m_sizey) : 1.0f;
    gluPerspective(60 * m_scaled, aspect, 1, 5);
    glMatrixMode(GL_MODELVIEW);
}

void ImageView::SetupLight()
{
    const GLfloat ambient[] = {0, 0, 0, 1};
    const GLfloat diffuse[] = {1, 1, 1, 1};
    const GLfloat specular[] = {1, 1, 1, 1};
    const GLfloat position[] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 100);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
}

void ImageView::DrawFrame()
{
    if (!m_init)
        InitGL();
    if (m_ownpending) {
        glBindTexture(GL_TEXTURE_2D, OWN_TEXTURE);
        UploadOwnTexture(m_ownimage, nullptr, nullptr);
        m_ownpending = false;
    }
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    m_sizex = size.x;
    m_sizey = size.y;
    glViewport(0, 0, size.x, size.y);
    SetProjection();

    const double L = getLargestLength(m_model);
    const bool corner = m_model->m_type == CORNER && IsViv() && L > 0;
    const double cw = corner ? m_model->m_width / L : 0;
    const double cd = corner ? m_model->m_depth / L : 0;

    glLoadIdentity();
    glTranslated(m_xalignment, m_yalignment, -2);
    if (corner)
        glTranslated(cw / 3, 0, -cd / 2);
    if (m_model->m_colourchange) {
        const kvistborg::Colour c = m_model->m_backgroundcolour;
        glClearColor(c.Red() / 255.0f, c.Green() / 255.0f, c.Blue() / 255.0f, 1);
        m_model->m_colourchange = false;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (corner)
        glTranslated(-cw / 4, 0, cd / 4);
    glRotated(m_xrot / 3, 1, 0, 0);
    glRotated(m_yrot / 3, 0, 1, 0);
    if (corner)
        glTranslated(cw / 4, 0, -cd / 4);

    SetupLight();
    RefreshValues();
    DoRender();
    if (m_model->m_showresults) {
        glDisable(GL_LIGHTING);
        DrawTopResults();
        DrawBottomResults();
        glEnable(GL_LIGHTING);
    }
}

void ImageView::Render(wxPaintEvent&)
{
    wxPaintDC dc(this);
    ShowFrame();
}

bool ImageView::ShowFrame()
{
    if (!MakeCurrent())
        return false;
    DrawFrame();
    glFlush();
    SwapBuffers();
    m_glerror = glGetError();
    return true;
}

wxImage ImageView::GrabImage()
{
    if (!MakeCurrent())
        return wxImage();
    // What the front buffer holds after a swap is undefined (black under
    // Mesa): draw the frame again and read it before it is swapped.
    DrawFrame();
    glFinish();
    const int w = static_cast<int>(m_sizex);
    const int h = static_cast<int>(m_sizey);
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

void ImageView::BindTexture(GLuint name)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void ImageView::DrawResults(const std::vector<wxString>& lines, bool fromtop)
{
    const int W = static_cast<int>(m_sizex);
    const int H = static_cast<int>(m_sizey);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, W, H);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, W, H, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    if (m_model->GetDarkness() > 130)
        glColor3f(0, 0, 0);
    else
        glColor3f(1, 1, 1);

    // An unused cache would grow with every edited number: start afresh
    // once it holds far more lines than any report has.
    if (m_textcache.size() > 256)
        m_textcache.clear();
    // A line not seen before is measured on a scratch bitmap, made only
    // when such a line comes up.
    wxBitmap measure;
    std::unique_ptr<wxMemoryDC> dc;
    const int n = static_cast<int>(lines.size());
    for (int i = 1; i <= n; ++i) {
        const wxString& line = fromtop ? lines[i - 1] : lines[n - i];
        std::unique_ptr<wxGLString>& text = m_textcache[line];
        if (!text) {
            if (!dc) {
                measure.Create(1, 1);
                dc = std::make_unique<wxMemoryDC>(measure);
            }
            text = std::make_unique<wxGLString>(line);
            text->setFont(wxFont(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_LIGHT, false));
            text->consolidate(dc.get());
        }
        text->bind();
        text->render(8, fromtop ? 14 * i + 8 : H - 14 * i + 8);
    }
    glEnable(GL_DEPTH_TEST);
}

// ---- input ----

void ImageView::OnEraseBackground(wxEraseEvent&) {}

void ImageView::OnLeftDown(wxMouseEvent& event)
{
    m_leftisdown = true;
    if (event.ControlDown()) {
        m_xadiff = event.GetX();
        m_yadiff = event.GetY();
    } else {
        m_xdiff = event.GetX() - m_yrot;
        m_ydiff = m_xrot - event.GetY();
    }
    event.Skip();
}

void ImageView::OnLeftUp(wxMouseEvent& event)
{
    m_leftisdown = false;
    Refresh(false);
    event.Skip();
}

void ImageView::OnMotion(wxMouseEvent& event)
{
    if (!m_leftisdown)
        return;
    const double x = event.GetX();
    const double y = event.GetY();
    if (event.ControlDown()) {
        if (m_sizex > 0)
            m_xalignment += (x - m_xadiff) / m_sizex;
        if (m_sizey > 0)
            m_yalignment -= (y - m_yadiff) / m_sizey;
        m_xadiff = x;
        m_yadiff = y;
    } else {
        m_yrot = x - m_xdiff;
        m_xrot = y + m_ydiff;
    }
    Refresh(false);
}

void ImageView::OnMouseEnter(wxMouseEvent&)
{
    m_focused = wxWindow::FindFocus();
    SetFocus();
}

void ImageView::OnMouseLeave(wxMouseEvent&)
{
    if (m_focused)
        m_focused->SetFocus();
}

void ImageView::OnMouseDoubleClick(wxMouseEvent&)
{
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    if (top)
        top->ShowFullScreen(!top->IsFullScreen(), wxFULLSCREEN_ALL);
}

void ImageView::ZoomBound()
{
    if (m_scaled <= 0.01)
        m_scaled = 0.01;
}

void ImageView::OnMouseWheel(wxMouseEvent& event)
{
    m_leftisdown = false;
    if (event.GetWheelRotation() < 0)
        m_scaled -= 0.01;
    else
        m_scaled += 0.01;
    ZoomBound();
    Refresh(false);
}

void ImageView::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
        m_yrot -= 2.5;
        break;
    case WXK_RIGHT:
        m_yrot += 2.5;
        break;
    case WXK_UP:
        m_xrot -= 2.5;
        break;
    case WXK_DOWN:
        m_xrot += 2.5;
        break;
    case '+':
    case WXK_NUMPAD_ADD:
        m_scaled -= 0.01;
        break;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        m_scaled += 0.01;
        break;
    default:
        return;  // consumed without effect
    }
    ZoomBound();
    Refresh(false);
}

void ImageView::OnExpose(wxFocusEvent& event)
{
    Refresh(false);
    event.Skip();
}

void ImageView::OnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    m_sizex = size.x;
    m_sizey = size.y;
    Refresh(false);
    event.Skip();
}

void ImageView::OnRightMouseDown(wxMouseEvent& event)
{
    wxMenu menu;
    menu.Append(ID_COPY, Translate::String(T_COPY), "");
    menu.Append(ID_CLEAR_ALL, Translate::String(T_RESETDISPLAY), "");
    wxMenu* colours = new wxMenu;
    colours->Append(ID_WHITE, Translate::String(T_WHITE), "");
    colours->Append(ID_BLACK, Translate::String(T_BLACK), "");
    colours->Append(ID_OWN, Translate::String(T_OWN), "");
    menu.AppendSubMenu(colours, Translate::String(T_COLOUR), "");
    PopupMenu(&menu, event.GetPosition());
}

void ImageView::OnPopupClick(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == ID_CLEAR_ALL) {
        ClearAllSettings();
    } else if (id == ID_BLACK) {
        ColourChange(*wxBLACK);
    } else if (id == ID_WHITE) {
        ColourChange(*wxWHITE);
    } else if (id == ID_OWN) {
        wxColour colour = ToWx(dbGetBackground());
        if (ColourSelectionDialog::Choose(wxGetTopLevelParent(this), colour))
            ColourChange(colour);
    } else if (id == ID_COPY) {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(CopyMeasurements()));
            wxTheClipboard->Close();
        }
    }
    Refresh(false);
}

// ---- drawing primitives ----

namespace {

// One quad with texture coordinates.
void Quad(const double v[4][3], const double tc[4][2])
{
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2dv(tc[i]);
        glVertex3dv(v[i]);
    }
    glEnd();
}

// The faint outline drawn over a textured face. EndOutline leaves
// texturing on, blending off, depth writes on and the board colour.
void BeginOutline()
{
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glColor4d(0.1, 0.1, 0.1, 0.05);
    glDepthMask(GL_FALSE);
    glLineWidth(3.5);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

void EndOutline()
{
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glColor4d(0.9, 1.0, 0.9, 0.1);
}

}  // namespace

void ImageView::DrawPlaneWithTexture(double* a1, double* a2, double* a3, double* a4, double h,
                                     double w)
{
    glBegin(GL_QUADS);
    glTexCoord2d(0, h);
    glVertex3dv(a1);
    glTexCoord2d(0, 0);
    glVertex3dv(a2);
    glTexCoord2d(w, 0);
    glVertex3dv(a3);
    glTexCoord2d(w, h);
    glVertex3dv(a4);
    glEnd();
    BeginOutline();
    DrawPlaneLines(a1, a2, a3, a4);
    EndOutline();
}

void ImageView::DrawPlaneWithTexture(double* a1, double* a2, double* a3, double* a4, double* a5,
                                     double h, double w)
{
    glBegin(GL_POLYGON);
    glTexCoord2d(0, 1);
    glVertex3dv(a1);
    glTexCoord2d(0, 0);
    glVertex3dv(a2);
    glTexCoord2d(0.2, 0);
    glVertex3dv(a3);
    glTexCoord2d(w, h);
    glVertex3dv(a4);
    glTexCoord2d(1, 0.8);
    glVertex3dv(a5);
    glEnd();
    BeginOutline();
    DrawPlaneLines(a1, a2, a3, a4, a5);
    EndOutline();
}

void ImageView::DrawPlaneLines(double* a1, double* a2, double* a3, double* a4)
{
    glBegin(GL_LINE_LOOP);
    glVertex3dv(a1);
    glVertex3dv(a2);
    glVertex3dv(a3);
    glVertex3dv(a4);
    glEnd();
}

void ImageView::DrawPlaneLines(double* a1, double* a2, double* a3, double* a4, double* a5)
{
    glBegin(GL_LINE_LOOP);
    glVertex3dv(a1);
    glVertex3dv(a2);
    glVertex3dv(a3);
    glVertex3dv(a4);
    glVertex3dv(a5);
    glEnd();
}

void ImageView::DrawLine(double* a1, double* a2)
{
    glBegin(GL_LINE_LOOP);
    glVertex3dv(a1);
    glVertex3dv(a2);
    glEnd();
}

void ImageView::DrawBoard(double* a1, double* a2, double* a3, double* a4, double h, double w,
                          double t, int axis)
{
    double* a[4] = {a1, a2, a3, a4};
    double M[4][3];
    double P[4][3];
    for (int i = 0; i < 4; ++i) {
        copy(M[i], a[i]);
        copy(P[i], a[i]);
        M[i][axis] -= t / 2;
        P[i][axis] += t / 2;
    }
    DrawPlaneWithTexture(M[0], M[1], M[2], M[3], w, h);
    DrawPlaneWithTexture(P[0], P[1], P[2], P[3], w, h);
    DrawPlaneWithTexture(P[3], P[0], M[0], M[3], w, h / 5);
    DrawPlaneWithTexture(P[1], M[1], M[2], P[2], w / 5, h);
    DrawPlaneWithTexture(P[0], M[0], M[1], P[1], w / 5, h);
    DrawPlaneWithTexture(M[2], P[2], P[3], M[3], w / 5, h);
}

void ImageView::DrawBottomAndTop(double* a1, double* a2, double* a3, double* a4, double h,
                                 double w, double t)
{
    DrawBoard(a1, a2, a3, a4, h, w, t, 1);
}

void ImageView::DrawSides(double* a1, double* a2, double* a3, double* a4, double h, double w,
                          double t)
{
    DrawBoard(a1, a2, a3, a4, h, w, t, 0);
}

void ImageView::DrawFrontAndBack(double* a1, double* a2, double* a3, double* a4, double h,
                                 double w, double t)
{
    DrawBoard(a1, a2, a3, a4, h, w, t, 2);
}

void ImageView::DrawCornerBottomAndTop(double* a1, double* a2, double* a3, double* a4, double* a5,
                                       double h, double w, double t)
{
    double* a[5] = {a1, a2, a3, a4, a5};
    double M[5][3];
    double P[5][3];
    for (int i = 0; i < 5; ++i) {
        copy(M[i], a[i]);
        copy(P[i], a[i]);
        M[i][1] -= t / 2;
        P[i][1] += t / 2;
    }
    DrawPlaneWithTexture(M[0], M[1], M[2], M[3], M[4], w, h);
    DrawPlaneWithTexture(P[0], P[1], P[2], P[3], P[4], w, h);
    for (int i = 0; i < 5; ++i) {
        const int j = (i + 1) % 5;
        DrawPlaneWithTexture(M[i], M[j], P[j], P[i], w, h / 5);
    }
}

long ImageView::TrussFaces(long pos) const
{
    if (m_model->m_trussonly || m_model->m_explode > 0.01)
        return 63;
    return pos;
}

double ImageView::SlantPadding() const
{
    const double L = getLargestLength(m_model);
    if (L <= 0 || m_model->m_height <= 0)
        return 0;
    return getSmallLowerHorizontal(m_model->m_slant, m_model->m_height, m_model->m_trussh) / L;
}

void ImageView::DrawTrussX(double* start, double* end, double w, double h, long pos)
{
    pos = TrussFaces(pos);
    const double hw = w / 2;
    const double hh = h / 2;
    const double* S = start;
    const double* E = end;
    auto at = [&](const double* p, double dy, double dz, double* out) {
        offset(out, p, 0, dy, dz);
    };
    double v[4][3];
    if (pos & 16) {
        at(S, -hh, -hw, v[0]);
        at(S, hh, -hw, v[1]);
        at(S, hh, hw, v[2]);
        at(S, -hh, hw, v[3]);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0.2, 0.2}, {0.2, 0}};
        Quad(v, tc);
    }
    if (pos & 32) {
        at(E, -hh, -hw, v[0]);
        at(E, hh, -hw, v[1]);
        at(E, hh, hw, v[2]);
        at(E, -hh, hw, v[3]);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0.2, 0.2}, {0.2, 0}};
        Quad(v, tc);
    }
    if (pos & 1) {
        at(S, -hh, -hw, v[0]);
        at(S, hh, -hw, v[1]);
        at(E, hh, -hw, v[2]);
        at(E, -hh, -hw, v[3]);
        const double tc[4][2] = {{0.7, 0}, {0.7, 1}, {0.95, 1}, {0.95, 0}};
        Quad(v, tc);
    }
    if (pos & 2) {
        at(S, -hh, hw, v[0]);
        at(S, hh, hw, v[1]);
        at(E, hh, hw, v[2]);
        at(E, -hh, hw, v[3]);
        const double tc[4][2] = {{0, 0}, {0, 1}, {0.25, 1}, {0.25, 0}};
        Quad(v, tc);
    }
    if (pos & 4) {
        at(S, hh, -hw, v[0]);
        at(S, hh, hw, v[1]);
        at(E, hh, hw, v[2]);
        at(E, hh, -hw, v[3]);
        const double tc[4][2] = {{0.2, 0}, {0.2, 1}, {0.45, 1}, {0.45, 0}};
        Quad(v, tc);
    }
    if (pos & 8) {
        at(S, -hh, -hw, v[0]);
        at(S, -hh, hw, v[1]);
        at(E, -hh, hw, v[2]);
        at(E, -hh, -hw, v[3]);
        const double tc[4][2] = {{0.3, 0}, {0.3, 1}, {0.55, 1}, {0.55, 0}};
        Quad(v, tc);
    }
}

void ImageView::DrawTrussY(double* start, double* end, double w, double h, long pos)
{
    pos = TrussFaces(pos);
    const double hw = w / 2;
    const double hh = h / 2;
    const double* S = start;
    const double* E = end;
    auto at = [&](const double* p, double dx, double dz, double* out) {
        offset(out, p, dx, 0, dz);
    };
    double v[4][3];
    for (int side = 0; side < 2; ++side) {
        if (!(pos & (side == 0 ? 1 : 2)))
            continue;
        const double dx = side == 0 ? -hw : hw;
        at(S, dx, -hh, v[0]);
        at(S, dx, hh, v[1]);
        at(E, dx, hh, v[2]);
        at(E, dx, -hh, v[3]);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0, 0.2}, {0, 0}};
        Quad(v, tc);
    }
    if (pos & 4) {
        at(S, -hw, -hh, v[0]);
        at(S, hw, -hh, v[1]);
        at(E, hw, -hh, v[2]);
        at(E, -hw, -hh, v[3]);
        const double tc[4][2] = {{0.65, 0}, {0.65, 1}, {0.9, 1}, {0.9, 0}};
        Quad(v, tc);
    }
    if (pos & 8) {
        at(S, -hw, hh, v[0]);
        at(S, hw, hh, v[1]);
        at(E, hw, hh, v[2]);
        at(E, -hw, hh, v[3]);
        const double tc[4][2] = {{0.8, 0}, {0.8, 1}, {1, 1}, {1, 0}};
        Quad(v, tc);
    }
}

void ImageView::DrawTrussZ(double* start, double* end, double w, double h, long pos,
                           bool skip_padding)
{
    pos = TrussFaces(pos);
    const double hw = w / 2;
    const double hh = h / 2;
    const double p = skip_padding ? 0 : SlantPadding();
    const double* S = start;
    const double* E = end;
    double v[4][3];
    if (pos & 16) {
        offset(v[0], S, -hw, -hh, -p);
        offset(v[1], S, -hw, hh, 0);
        offset(v[2], S, hw, hh, 0);
        offset(v[3], S, hw, -hh, -p);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0.2, 0.2}, {0.2, 0}};
        Quad(v, tc);
    }
    if (pos & 32) {
        offset(v[0], E, -hw, -hh, 0);
        offset(v[1], E, -hw, hh, 0);
        offset(v[2], E, hw, hh, 0);
        offset(v[3], E, hw, -hh, 0);
        const double tc[4][2] = {{0, 0}, {0, 0.2}, {0.2, 0.2}, {0.2, 0}};
        Quad(v, tc);
    }
    if (pos & 1) {
        offset(v[0], S, -hw, -hh, -p);
        offset(v[1], S, -hw, hh, 0);
        offset(v[2], E, -hw, hh, 0);
        offset(v[3], E, -hw, -hh, 0);
        const double tc[4][2] = {{0.35, 0}, {0.35, 1}, {0.05, 1}, {0.05, 0}};
        Quad(v, tc);
    }
    if (pos & 2) {
        offset(v[0], S, hw, -hh, -p);
        offset(v[1], S, hw, hh, 0);
        offset(v[2], E, hw, hh, 0);
        offset(v[3], E, hw, -hh, 0);
        const double tc[4][2] = {{0.6, 0}, {0.6, 1}, {0.35, 1}, {0.35, 0}};
        Quad(v, tc);
    }
    if (pos & 4) {
        offset(v[0], S, -hw, hh, 0);
        offset(v[1], S, hw, hh, 0);
        offset(v[2], E, hw, hh, 0);
        offset(v[3], E, -hw, hh, 0);
        const double tc[4][2] = {{0.2, 0}, {0.2, 1}, {0, 1}, {0, 0}};
        Quad(v, tc);
    }
    if (pos & 8) {
        offset(v[0], S, -hw, -hh, -p);
        offset(v[1], S, hw, -hh, -p);
        offset(v[2], E, hw, -hh, 0);
        offset(v[3], E, -hw, -hh, 0);
        const double tc[4][2] = {{0.8, 0}, {0.8, 1}, {0.5, 1}, {0.5, 0}};
        Quad(v, tc);
    }
}

void ImageView::DrawTruss(double* s1, double* s2, double* s3, double* s4, double* e1, double* e2,
                          double* e3, double* e4, double w, double h, long pos)
{
    pos = TrussFaces(pos);
    if (pos & 16)
        DrawPlaneWithTexture(s1, s2, s3, s4, w, 2 * h);
    if (pos & 32)
        DrawPlaneWithTexture(e1, e2, e3, e4, w, 2 * h);
    if (pos & 1)
        DrawPlaneWithTexture(s1, s4, e4, e1, w, 2 * h);
    if (pos & 2)
        DrawPlaneWithTexture(s3, s2, e2, e3, w, 2 * h);
    if (pos & 4)
        DrawPlaneWithTexture(s4, s3, e3, e4, w, 2 * h);
    if (pos & 8)
        DrawPlaneWithTexture(s1, s2, e2, e1, w, 2 * h);
}

void ImageView::DrawFrontGlass(double* a1, double* a2, double* a3, double* a4)
{
    const double L = getLargestLength(m_model);
    glPushMatrix();
    if (L > 0)
        glTranslated(0, 0, m_model->m_thickness / L / 2);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glColor4d(1, 1, 1, 0.15);
    auto quad = [&]() {
        glBegin(GL_QUADS);
        glVertex3dv(a1);
        glVertex3dv(a2);
        glVertex3dv(a3);
        glVertex3dv(a4);
        glEnd();
    };
    quad();

    const GLfloat black[] = {0, 0, 0, 1};
    const GLfloat green[] = {0, 1, 0, 1};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glDepthFunc(GL_EQUAL);
    glColor4d(0.2, 0.6, 0.4, 0.15);
    glLightfv(GL_LIGHT1, GL_AMBIENT, black);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, black);
    glLightfv(GL_LIGHT1, GL_SPECULAR, green);
    const GLfloat pos1[] = {0, 2, -5, 0};
    glLightfv(GL_LIGHT1, GL_POSITION, pos1);
    glNormal3d(0, 0, -1);
    quad();

    glColor4d(0.2, 0.9, 0.3, 0.1);
    glLightfv(GL_LIGHT1, GL_AMBIENT, black);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, black);
    glLightfv(GL_LIGHT1, GL_SPECULAR, green);
    const GLfloat pos2[] = {2, 0, -8, 0};
    glLightfv(GL_LIGHT1, GL_POSITION, pos2);
    glNormal3d(0, 0, -1);
    quad();

    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHT1);
    glNormal3d(0, 0, 1);
    glPopMatrix();
}
