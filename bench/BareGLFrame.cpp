// The yardstick of the start-up benchmark: a bare wx frame holding one GL
// canvas with the same pixel format as the 3D views, started the same way
// as the application (wxIMPLEMENT_APP, the frame shown from OnInit, at the
// application's default size: a third of the screen less each way, so that
// both present a frame of about the same number of pixels). It clears the
// canvas on its first paint and, with the same variable the application
// reads, ends the process once that first frame is shown.
#include <GL/gl.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>
#include <wx/settings.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

int args[] = {WX_GL_RGBA, WX_GL_DOUBLEBUFFER, WX_GL_DEPTH_SIZE, 16, 0};

class Canvas : public wxGLCanvas {
public:
    explicit Canvas(wxWindow* parent) : wxGLCanvas(parent, wxID_ANY, args)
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
        if (std::getenv("KVISTBORG_EXIT_AFTER_FIRST_FRAME")) {
            glFinish();
            _exit(0);
        }
    }

    std::unique_ptr<wxGLContext> m_context;
};

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        const int w = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
        const int h = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
        const double divisor = h <= 1023 ? 1.1 : 1.5;
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "GL", wxDefaultPosition,
                                     wxSize(static_cast<int>(w / divisor), static_cast<int>(h / divisor)));
        new Canvas(frame);
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
