// The OpenGL canvas that both 3D views are built on: its own GL context, the
// material textures, camera, light, mouse and keyboard control, the popup
// menu, the background colour, the order of drawing a frame and snapshots
// of the picture. What is drawn is left to the subclass.
#pragma once

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cairo.h>

#include <map>
#include <memory>
#include <vector>

class VivData;
class wxGLString;

class ImageView : public wxGLCanvas {
public:
    ImageView(wxWindow* parent, int id, VivData* model);
    ~ImageView() override;

    // Resets the camera and requests a repaint.
    void ClearAllSettings();
    // Stores a new background colour in the model and the settings. The
    // caller repaints.
    void ColourChange(wxColour colour);
    // Writes the current picture (without a five pixel border at top, bottom
    // and right) to `filename`; `type` is a wxBITMAP_TYPE_*. Returns an
    // empty string, or why nothing was written (see SaveImageFile).
    wxString SaveCanvasAsImage(wxString filename, int type);
    // Paints the current picture onto `cr`, one unit per pixel.
    void RenderToCairo(cairo_t* cr, wxSize size);
    // The current picture, drawn anew into the back buffer and read from
    // there. An invalid image when the view cannot draw (not on screen).
    wxImage GrabImage();
    // Draws a frame and shows it now, as the paint handler does; false when
    // the view cannot draw (not on screen).
    bool ShowFrame();

    // "From file": loads the image at `path` as this view's own material
    // texture. A missing or undecodable file shows a message and returns
    // false; the previous texture stays.
    bool LoadOwnTexture(const wxString& path);

    // One-time GL set-up of this view's context.
    void InitGL();
    // Decodes built-in PNG data and uploads it as the texture `name`.
    void LoadTexture(const unsigned char* png, GLuint name, int length);

    // The text "Copy measurements to clipboard" puts on the clipboard.
    virtual wxString CopyMeasurements() = 0;
    virtual bool IsViv() { return false; }

    // Camera, readable for tests and subclasses.
    double GetXRot() const { return m_xrot; }
    double GetYRot() const { return m_yrot; }
    double GetScaled() const { return m_scaled; }
    double GetXAlignment() const { return m_xalignment; }
    double GetYAlignment() const { return m_yalignment; }
    VivData* GetModel() const { return m_model; }
    // The GL error state after the last frame shown or grabbed.
    GLenum GetLastGLError() const { return m_glerror; }

    // Drawing primitives; points are double[3] in scene units.
    void DrawPlaneWithTexture(double* a1, double* a2, double* a3, double* a4, double h, double w);
    void DrawPlaneWithTexture(double* a1, double* a2, double* a3, double* a4, double* a5,
                              double h, double w);
    void DrawPlaneLines(double* a1, double* a2, double* a3, double* a4);
    void DrawPlaneLines(double* a1, double* a2, double* a3, double* a4, double* a5);
    void DrawLine(double* a1, double* a2);
    void DrawBottomAndTop(double* a1, double* a2, double* a3, double* a4, double h, double w,
                          double t);
    void DrawSides(double* a1, double* a2, double* a3, double* a4, double h, double w, double t);
    void DrawFrontAndBack(double* a1, double* a2, double* a3, double* a4, double h, double w,
                          double t);
    void DrawCornerBottomAndTop(double* a1, double* a2, double* a3, double* a4, double* a5,
                                double h, double w, double t);
    void DrawTrussX(double* start, double* end, double w, double h, long pos);
    void DrawTrussY(double* start, double* end, double w, double h, long pos);
    void DrawTrussZ(double* start, double* end, double w, double h, long pos, bool skip_padding);
    void DrawTruss(double* s1, double* s2, double* s3, double* s4, double* e1, double* e2,
                   double* e3, double* e4, double w, double h, long pos);
    void DrawFrontGlass(double* a1, double* a2, double* a3, double* a4);

    // Popup menu commands (public so that they can be sent as events).
    static const int ID_CLEAR_ALL;
    static const int ID_WHITE;
    static const int ID_BLACK;
    static const int ID_OWN;
    static const int ID_COPY;

protected:
    // Paint handler: draws one frame and shows it.
    virtual void Render(wxPaintEvent& event);
    virtual void DoRender() = 0;
    virtual void RefreshValues() = 0;
    virtual void DrawTopResults() = 0;
    virtual void DrawBottomResults() = 0;
    virtual void SetupLight();

    // A board of thickness t along `axis` (0 x, 1 y, 2 z) around a1..a4.
    void DrawBoard(double* a1, double* a2, double* a3, double* a4, double h, double w, double t,
                   int axis);
    // The faces a beam draws: all of them in the trusses-only and exploded
    // views, else `pos`.
    long TrussFaces(long pos) const;
    // How far a slanting front recedes over the height of one truss, in
    // scene units of the vivarium.
    double SlantPadding() const;

    // Binds a material texture with repeat wrapping and linear filters and
    // turns texturing on.
    void BindTexture(GLuint name);
    // Draws result lines over the scene in a 2D frame, stacked from the top
    // or (in reverse order) from the bottom.
    void DrawResults(const std::vector<wxString>& lines, bool fromtop);

    bool m_init;
    double m_xrot;
    double m_yrot;
    double m_xdiff;
    double m_ydiff;
    double m_xadiff;
    double m_yadiff;
    bool m_leftisdown;
    double m_scaled;
    double m_sizex;
    double m_sizey;
    VivData* m_model;
    double m_yalignment;
    double m_xalignment;
    wxWindow* m_focused;

private:
    // Makes this view's context current; false when it cannot be (the
    // window is not on screen yet).
    bool MakeCurrent();
    // Draws the whole frame into the back buffer (no swap).
    void DrawFrame();
    void SetProjection();

    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnRightMouseDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnExpose(wxFocusEvent& event);
    void OnPopupClick(wxCommandEvent& event);
    void ZoomBound();

    std::unique_ptr<wxGLContext> m_context;
    // "From file" image waiting to be uploaded at the next frame.
    wxImage m_ownimage;
    bool m_ownpending = false;
    GLenum m_glerror = GL_NO_ERROR;
    // Result line textures by text; the textures are white and take the
    // current colour, so they only depend on the text.
    std::map<wxString, std::unique_ptr<wxGLString>> m_textcache;

    wxDECLARE_EVENT_TABLE();
};

// The smallest power of two that is at least x (x >= 1).
int clp(int x);

// "From file": loads the image at `path` into texture 7 of the current GL
// context. A missing or undecodable file shows a message and returns false,
// leaving the texture as it was.
bool loadImage(wxString path, int* imageWidth, int* imageHeight, int* textureWidth,
               int* textureHeight);
