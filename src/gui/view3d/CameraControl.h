// Mouse and keyboard control of a 3D view's camera: drag to turn, Ctrl-drag
// to move, wheel and +/- to zoom towards the pointer, arrows to turn in 5
// degree steps (1 degree with Shift), F or Home to fit the scene in view.
#pragma once

#include "core/scene/Camera.h"

#include <wx/event.h>

class CameraControl {
public:
    // One wheel notch or +/- key zooms by this factor (in) or its inverse.
    static constexpr double ZOOM_STEP = 0.85;
    // Arrow key turns, in thirds of a degree.
    static constexpr double TURN_STEP = 15;
    static constexpr double FINE_TURN_STEP = 3;
    // The room left around a fitted scene, a fraction of the half view.
    static constexpr double FIT_MARGIN = 0.08;

    scene::Camera& GetCamera() { return m_camera; }
    const scene::Camera& GetCamera() const { return m_camera; }

    // Turns back to the starting view.
    void Reset();
    // Fits `bounds` into a view of width w and height h at the current turn.
    void Fit(const scene::Bounds& bounds, int w, int h);
    // True while the camera shows the fitted view, not zoomed or moved by
    // the user since.
    bool IsFitted() const { return m_fitted; }

    // Each returns true when the camera changed. `w` and `h` are the size of
    // the view.
    bool LeftDown(const wxMouseEvent& event);
    void LeftUp() { m_dragging = false; }
    bool Motion(const wxMouseEvent& event, int w, int h);
    bool Wheel(const wxMouseEvent& event, int w, int h);
    // False for keys that are not the camera's.
    bool Key(const wxKeyEvent& event, int w, int h);

private:
    void Zoom(double factor, double px, double py, int w, int h);

    scene::Camera m_camera;
    bool m_fitted = false;
    bool m_dragging = false;
    double m_xdiff = 0, m_ydiff = 0;    // turn drag anchors
    double m_xadiff = 0, m_yadiff = 0;  // move drag: last pointer position
};
