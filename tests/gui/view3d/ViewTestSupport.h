// Shared set-up of the 3D view tests: a vivarium view of a chosen client
// size in a frame of its own, showing the starting vivarium, and helpers to
// look at the pixels of its frames.
#pragma once

#include "gui/widgets/WxTypes.h"
#include "core/model/ModelTestSupport.h"
#include "core/reports/VivUtils.h"
#include "support/GuiTestSupport.h"
#include "gui/view3d/VivDisplay.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <cstdlib>
#include <functional>

class VivViewTest : public StartingModelTest {
protected:
    void SetUp() override
    {
        StartingModelTest::SetUp();
        viv().m_backgroundcolour = FromWx(*wxWHITE);
        viv().m_colourchange = true;
        viv().m_showresults = false;
        UpdateResultString(&viv());
        m_frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxDefaultSize);
        m_view = new VivDisplay(m_frame, wxID_ANY, &viv());
        m_frame->SetClientSize(600, 400);
        m_frame->Show();
        Resize(600, 400);
    }

    void TearDown() override
    {
        m_frame->Destroy();
        FlushEvents();
        StartingModelTest::TearDown();
    }

    // Gives the view a client area of w x h pixels.
    void Resize(int w, int h)
    {
        RunUntil([&] {
            const wxSize border = m_view->GetSize() - m_view->GetClientSize();
            if (m_frame->GetClientSize() != wxSize(w + border.x, h + border.y))
                m_frame->SetClientSize(w + border.x, h + border.y);
            return m_view->GetClientSize() == wxSize(w, h) && m_view->IsShownOnScreen();
        });
        ASSERT_EQ(m_view->GetClientSize(), wxSize(w, h));
    }

    void SetBackground(const wxColour& colour)
    {
        viv().m_backgroundcolour = FromWx(colour);
        viv().m_colourchange = true;
    }

    // A frame of the current model, top row first.
    wxImage Grab()
    {
        UpdateResultString(&viv());
        wxImage img = m_view->GrabImage();
        EXPECT_TRUE(img.IsOk());
        EXPECT_EQ(m_view->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
        return img;
    }

    VivDisplay* view() { return m_view; }

    wxFrame* m_frame = nullptr;
    VivDisplay* m_view = nullptr;
};

inline wxColour PixelAt(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

inline bool Near(const wxColour& a, const wxColour& b, int tolerance = 3)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

// Pixels of `rect` (the whole image if empty) for which `pred` holds.
inline int CountPixels(const wxImage& img, const std::function<bool(const wxColour&)>& pred,
                       wxRect rect = wxRect())
{
    if (rect.IsEmpty())
        rect = wxRect(0, 0, img.GetWidth(), img.GetHeight());
    int n = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
            if (pred(PixelAt(img, x, y)))
                ++n;
    return n;
}

// Mean colour of `rect`.
inline wxColour MeanColour(const wxImage& img, const wxRect& rect)
{
    double r = 0, g = 0, b = 0;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x) {
            r += img.GetRed(x, y);
            g += img.GetGreen(x, y);
            b += img.GetBlue(x, y);
        }
    const double n = double(rect.GetWidth()) * rect.GetHeight();
    return wxColour(static_cast<unsigned char>(r / n), static_cast<unsigned char>(g / n),
                    static_cast<unsigned char>(b / n));
}
