// The OpenGL canvas both 3D views are built on: it draws the scene its
// subclass builds, through the one GL context the views share and the
// camera its control moves, puts the result lines on cards over it and
// takes snapshots of the picture. The view takes the keyboard when it is
// clicked; its popup menu's commands are the window's that owns it.
#pragma once

#include "core/scene/Mesh.h"
#include "gui/view3d/CameraControl.h"
#include "gui/view3d/GLResources.h"
#include "gui/view3d/ResultCard.h"
#include "gui/view3d/SceneDrawer.h"

#include <GL/gl.h>
#include <wx/glcanvas.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <vector>

class VivData;

// Sent (queued) by a view once its first frame is on the screen, or once it
// has found the display refusing GL (then the event's int is 0, else 1).
// A command event: it travels up to the application object.
wxDECLARE_EVENT(EVT_FIRST_FRAME, wxCommandEvent);

class ImageView : public wxGLCanvas {
public:
    ImageView(wxWindow* parent, int id, const VivData* model);
    ~ImageView() override;

    // Turns back to the starting view and fits the scene in it.
    void ClearAllSettings();
    // Fits the whole scene in the view at the current turn.
    void Fit();
    // Writes the current picture (without a five pixel border at top, bottom
    // and right) to `filename`; `type` is a wxBITMAP_TYPE_*. Returns an
    // empty string, or why nothing was written (see SaveImageFile).
    wxString SaveCanvasAsImage(wxString filename, int type);
    // Paints the current picture onto `cr`, one unit per pixel.
    void RenderToCairo(cairo_t* cr, wxSize size);
    // The current picture, drawn anew into the back buffer and read from
    // there; without the result cards when `cards` is false (their part of
    // the view kept). An invalid image when the view cannot draw (not on
    // screen).
    wxImage GrabImage(bool cards = true);
    // The same frame with the figures' cards left out (their part of the
    // view kept): the model alone, where it stands beside them.
    wxImage GrabModelOnly();
    // Draws a frame and shows it now, as the paint handler does; false when
    // the view cannot draw (not on screen).
    bool ShowFrame();
    // Runs `action` once, from the event loop, after the first frame the
    // view has painted: work that need not hold up the first picture.
    // Actions run in the order they were given.
    void AfterFirstFrame(std::function<void()> action);
    // The display refused the GL context: the view has put a message in
    // its place (see GLRefusal) and draws nothing.
    bool IsRefused() const { return m_refusal != nullptr; }
    // The GL context and resources this view draws with (shared by all).
    const GLResources& GetGL() const { return *m_gl; }

    // "From file": loads the image at `path` as this view's own material
    // texture. A missing or undecodable file shows a message and returns
    // false; the previous texture stays.
    bool LoadOwnTexture(const wxString& path);

    // The text "Copy measurements to clipboard" puts on the clipboard.
    virtual wxString CopyMeasurements() = 0;

    // How much light glass stops, 0 to 1.
    void SetGlassOpacity(double opacity);

    // Camera, readable for tests and the popup menu.
    const scene::Camera& GetCamera() const { return m_control.GetCamera(); }
    double GetXRot() const { return GetCamera().xrot; }
    double GetYRot() const { return GetCamera().yrot; }
    double GetScaled() const { return GetCamera().scaled; }
    double GetXAlignment() const { return GetCamera().xalignment; }
    double GetYAlignment() const { return GetCamera().yalignment; }
    // The scene as the next frame draws it.
    scene::Mesh GetScene() { return BuildScene(); }
    const VivData* GetModel() const { return m_model; }
    // The GL error state after the last frame shown or grabbed.
    GLenum GetLastGLError() const { return m_glerror; }
    // The card of the upper and of the lower result lines in the last frame
    // (empty when none was drawn).
    wxRect GetTopCard() const { return m_topcard; }
    const ResultCard& GetResultCard() const { return m_card; }
    wxRect GetBottomCard() const { return m_bottomcard; }
    // The note about leaving full screen is showing.
    bool IsShowingFullScreenNote() const { return m_fullscreennote; }

    // The figures (the result lines) stand beside the model, never over
    // it: open in a column at the view's left, or folded to a one-line tab
    // at its top; clicking a card or the tab opens or folds them. Auto
    // folds them when the view is narrow.
    void SetFiguresFold(scene::Fold fold);
    scene::Fold GetFiguresFold() const { return m_fold; }
    // Opens folded figures, folds open ones.
    void ToggleFigures();
    // The parts of the view at the last frame: the figures' and the
    // model's, where the model is drawn and framed.
    const scene::ViewSplit& GetSplit() const { return m_split; }

protected:
    // The scene of the current model.
    virtual scene::Mesh BuildScene() = 0;
    // Starts decoding the texture of `material` ahead of the first frame.
    void PrefetchTexture(int material) { m_gl->Prefetch(material); }
    // The result lines over the scene, at the top and at the bottom.
    virtual std::vector<wxString> TopResults() { return {}; }
    virtual std::vector<wxString> BottomResults() { return {}; }

    const VivData* m_model;

private:
    // Draws the whole frame into the back buffer (no swap).
    void DrawFrame();
    // The background is dark: outlines, glass edges and cards are drawn
    // light.
    bool IsDark() const;
    // Fits again when the scene's extent changed, or the shape of the
    // model's part while the fitted view is showing.
    void FollowScene(const scene::Mesh& mesh, const scene::ViewRect& part);
    // Shares a view of w x h between the figures and the model, preparing
    // the figures' cards; `cards` gets the top, the bottom and the tab.
    scene::ViewSplit Share(int w, int h, ResultCard::Prepared cards[3]);
    // The model's part of the view as it is now (before a frame is drawn
    // at this size, as the last frame shared it).
    scene::ViewRect ModelPart() const;
    // `event` with its position made relative to the model's part.
    wxMouseEvent InModelPart(const wxMouseEvent& event) const;
    // Puts the message of a refused context where the view stands.
    void ShowRefusal();
    void ToggleFullScreen();
    void LeaveFullScreen();

    void Render(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnMouseDoubleClick(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnNoteTimer(wxTimerEvent& event);

    std::shared_ptr<GLResources> m_gl;
    CameraControl m_control;
    ResultCard m_card;
    SceneLook m_look;
    scene::Bounds m_fitbounds;
    wxSize m_fitsize;
    GLenum m_glerror = GL_NO_ERROR;
    std::vector<std::function<void()>> m_afterfirstframe;
    wxWindow* m_refusal = nullptr;
    // A frame has been painted: the toolkit has given the view its size.
    bool m_painted = false;
    wxRect m_topcard, m_bottomcard;
    scene::Fold m_fold = scene::Fold::Auto;
    scene::ViewSplit m_split;
    // The room the figures took in each of their places at the last frame.
    scene::FiguresRoom m_room;
    // The next frame leaves the cards out (GrabModelOnly).
    bool m_withoutcards = false;
    // The note on leaving full screen is showing.
    bool m_fullscreennote = false;
    wxTimer m_notetimer;
};

// "From file": loads the image at `path` into the bound texture of the
// current GL context and reports the image's and the texture's size. A
// missing or undecodable file shows a message and returns false, leaving
// the texture as it was.
bool loadImage(wxString path, int* imageWidth, int* imageHeight, int* textureWidth,
               int* textureHeight);
