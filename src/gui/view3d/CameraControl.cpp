/*
 * Turns pointer and key events into changes of one scene::Camera held by value. A turn drag is
 * anchored in LeftDown, and Motion sets the angles from those anchors; a Ctrl drag moves the scene
 * by the pointer's steps; the wheel and keys zoom through Zoom. m_fitted says whether the last Fit
 * still stands: moving and zooming clear it, turning keeps it.
 */
#include "gui/view3d/CameraControl.h"

#include <cmath>

void CameraControl::Reset()
{
    // Only the turn, scale and offsets are copied from a default-built Camera; any other field of
    // m_camera keeps its value.
    const scene::Camera start;
    m_camera.xrot = start.xrot;
    m_camera.yrot = start.yrot;
    m_camera.scaled = start.scaled;
    m_camera.xalignment = start.xalignment;
    m_camera.yalignment = start.yalignment;
    m_dragging = false;
    m_fitted = false;
}

void CameraControl::Fit(const scene::Bounds& bounds, int w, int h)
{
    if (bounds.empty || w < 1 || h < 1)
        return;
    m_camera.Fit(bounds, static_cast<double>(w) / h, FIT_MARGIN);
    m_fitted = true;
}

bool CameraControl::LeftDown(const wxMouseEvent& event)
{
    m_dragging = true;
    if (event.ControlDown()) {
        m_xadiff = event.GetX();
        m_yadiff = event.GetY();
    } else {
        // The anchors make a turn continue from where it stands: with yrot 30 and a press at x
        // 100, m_xdiff is 70, so x 110 in Motion gives yrot 40.
        m_xdiff = event.GetX() - m_camera.yrot;
        m_ydiff = m_camera.xrot - event.GetY();
    }
    return false;
}

bool CameraControl::Motion(const wxMouseEvent& event, int w, int h)
{
    if (!m_dragging)
        return false;
    const double x = event.GetX();
    const double y = event.GetY();
    if (event.ControlDown()) {
        // Dragging across the whole view moves the scene by one unit.
        if (w > 0)
            m_camera.xalignment += (x - m_xadiff) / w;
        // Screen y grows downwards, so a drag down lowers yalignment.
        if (h > 0)
            m_camera.yalignment -= (y - m_yadiff) / h;
        m_xadiff = x;
        m_yadiff = y;
        m_fitted = false;
    } else {
        m_camera.yrot = x - m_xdiff;
        m_camera.xrot = y + m_ydiff;
    }
    return true;
}

void CameraControl::Zoom(double factor, double px, double py, int w, int h)
{
    if (w < 1 || h < 1) {
        m_camera.scaled =
            std::fmin(std::fmax(m_camera.scaled * factor, scene::Camera::MIN_SCALED), scene::Camera::MAX_SCALED);
    } else {
        // The pointer is mapped to -1..1 across the view with y upwards: px 0 gives -1, px w gives
        // 1, and py 0 gives 1.
        m_camera.ZoomAt(factor, 2 * px / w - 1, 1 - 2 * py / h, static_cast<double>(w) / h);
    }
    m_fitted = false;
}

bool CameraControl::Wheel(const wxMouseEvent& event, int w, int h)
{
    m_dragging = false;
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    // Division truncates: a rotation of +240 with a delta of 120 is 2 notches, a factor of 0.85 to
    // the power -2, about 1.38; a partial turn such as 40 still counts as one notch its way.
    int notches = event.GetWheelRotation() / delta;
    if (notches == 0)
        notches = event.GetWheelRotation() < 0 ? -1 : 1;
    // Turning the wheel towards the user brings the scene closer.
    Zoom(std::pow(ZOOM_STEP, -notches), event.GetX(), event.GetY(), w, h);
    return true;
}

bool CameraControl::Key(const wxKeyEvent& event, int w, int h)
{
    const double turn = event.ShiftDown() ? FINE_TURN_STEP : TURN_STEP;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        m_camera.yrot -= turn;
        return true;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        m_camera.yrot += turn;
        return true;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        m_camera.xrot -= turn;
        return true;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        m_camera.xrot += turn;
        return true;
    case '+':
    case '=':
    case WXK_NUMPAD_ADD:
        Zoom(ZOOM_STEP, w / 2.0, h / 2.0, w, h);
        return true;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        Zoom(1 / ZOOM_STEP, w / 2.0, h / 2.0, w, h);
        return true;
    default:
        return false;
    }
}
