// X errors while a GLX error trap is set: those of GLX requests are caught,
// the others still reach the handler that was in force.
#include "gui/view3d/GlxErrorTrap.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

// Xlib last: its macros clash with names in wx.
#include <GL/glx.h>
#include <X11/Xproto.h>

namespace {

// A GLX request that the server refuses: no pbuffer has this name.
void RefusedGlxRequest(Display* display)
{
    glXDestroyPbuffer(display, 0x7fffff);
    XSync(display, False);
}

// A core request that the server refuses: no window has this name.
void RefusedCoreRequest(Display* display)
{
    XMapWindow(display, 0x7fffff);
    XSync(display, False);
}

int coreerrors = 0;

int CountError(Display*, XErrorEvent* event)
{
    if (event->request_code == X_MapWindow)
        ++coreerrors;
    return 0;
}

class GlxErrorTrapTest : public testing::Test {
protected:
    void SetUp() override
    {
        const wxDisplayInfo info = wxGetDisplayInfo();
        if (info.type != wxDisplayX11 || !info.dpy)
            GTEST_SKIP() << "not an X11 display";
        m_display = static_cast<Display*>(info.dpy);
        XSync(m_display, False);
        // The toolkit's handler would end the test run on an error that
        // gets through; this one counts them instead.
        m_toolkit = XSetErrorHandler(&CountError);
        coreerrors = 0;
    }
    void TearDown() override
    {
        if (m_display)
            XSetErrorHandler(m_toolkit);
    }

    Display* m_display = nullptr;
    XErrorHandler m_toolkit = nullptr;
};

TEST_F(GlxErrorTrapTest, AGlxErrorIsCaughtAndAnOtherOneGoesToTheHandlerInForce)
{
    {
        GlxErrorTrap trap(m_display);
        RefusedCoreRequest(m_display);
        EXPECT_FALSE(trap.Caught());
        EXPECT_EQ(coreerrors, 1);
        RefusedGlxRequest(m_display);
        EXPECT_TRUE(trap.Caught());
    }
    // Lifted: the handler in force before it is back.
    RefusedCoreRequest(m_display);
    EXPECT_EQ(coreerrors, 2);
    EXPECT_EQ(XSetErrorHandler(&CountError), &CountError);
}

TEST_F(GlxErrorTrapTest, ANestedTrapSeesOnlyWhatCameAfterIt)
{
    GlxErrorTrap outer(m_display);
    RefusedGlxRequest(m_display);
    {
        GlxErrorTrap inner(m_display);
        EXPECT_FALSE(inner.Caught());
        RefusedGlxRequest(m_display);
        EXPECT_TRUE(inner.Caught());
    }
    EXPECT_TRUE(outer.Caught());
    // The outer trap still holds after the inner one is lifted.
    GlxErrorTrap last(m_display);
    RefusedGlxRequest(m_display);
    EXPECT_TRUE(last.Caught());
    EXPECT_EQ(coreerrors, 0);
}

}  // namespace
