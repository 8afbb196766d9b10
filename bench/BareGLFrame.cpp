// The yardstick of the start-up benchmark: a bare wx frame holding one GL
// canvas with the same pixel format as the 3D views, started the same way
// as the application (wxIMPLEMENT_APP, the frame shown from OnInit, at the
// application's default size: nine tenths of the display's client area each
// way, so that
// both present a frame of about the same number of pixels). It clears the
// canvas on its first paint and, given --first-frame-exit as the
// application is, ends the process once that first frame is shown (after the
// paint, from the event loop, as the application does).
#include <GL/gl.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/settings.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int args[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE, 16, 0};

class Canvas : public wxGLCanvas {
public:
    Canvas(wxWindow* parent, bool exitafterfirstframe)
        : wxGLCanvas(parent, wxID_ANY, args), m_exitafterfirstframe(exitafterfirstframe)
    {
        Bind(wxEVT_PAINT, &Canvas::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if (!m_context)
            m_context = std::make_unique<wxGLContext>(this);
        m_context->SetCurrent(*this);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        SwapBuffers();
        if (m_exitafterfirstframe)
            CallAfter([] {
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
    }

    std::unique_ptr<wxGLContext> m_context;
    bool m_exitafterfirstframe;
};

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        const wxRect area = wxDisplay(0u).GetClientArea();
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "GL", wxDefaultPosition,
                                     wxSize(area.GetWidth() * 9 / 10, area.GetHeight() * 9 / 10));
        bool exitafterfirstframe = false;
        for (int i = 1; i < argc; ++i)
            exitafterfirstframe |= argv[i] == wxString("--first-frame-exit");
        new Canvas(frame, exitafterfirstframe);
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
