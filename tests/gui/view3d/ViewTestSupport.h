// Shared set-up of the 3D view tests: a vivarium view of a chosen client
// size in a frame of its own, showing the starting vivarium, and helpers to
// look at the pixels of its frames.
#pragma once

#include "core/edit/Editor.h"
#include "gui/shell/ViewMenu.h"

#include <memory>

#include "gui/widgets/WxTypes.h"
#include "core/model/ModelTestSupport.h"
#include "core/reports/VivUtils.h"
#include "support/GuiTestSupport.h"
#include "gui/view3d/VivDisplay.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

class VivViewTest : public StartingModelTest {
protected:
    void SetUp() override
    {
        StartingModelTest::SetUp();
        viv().m_backgroundcolour = FromWx(*wxWHITE);
        viv().m_showresults = false;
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
    }

    // A frame of the current model, top row first.
    wxImage Grab()
    {
        wxImage img = m_view->GrabImage();
        EXPECT_TRUE(img.IsOk());
        EXPECT_EQ(m_view->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
        return img;
    }

    VivDisplay* view() { return m_view; }

    // Gives the view its popup menu, whose commands go to an editor of the
    // test's model; the model follows the editor's every change.
    void AttachMenu()
    {
        m_editor = std::make_unique<kvistborg::Editor>(viv());
        m_mirror = std::make_unique<Mirror>(*m_editor, viv());
        m_editor->AddObserver(m_mirror.get());
        ViewMenu::Attach(m_view, m_editor.get());
    }

    // Where the scene point (x, y, z) shows in the view, in pixels from the
    // top left, at the camera of the last frame.
    wxPoint PixelOf(double x, double y, double z)
    {
        const wxSize size = m_view->GetClientSize();
        const scene::Vec3 p = m_view->GetCamera().Project({x, y, z}, double(size.x) / size.y);
        return wxPoint(static_cast<int>((p.x + 1) / 2 * size.x), static_cast<int>((1 - p.y) / 2 * size.y));
    }

    // A patch of w x h pixels around where the scene point shows.
    wxRect PatchAt(double x, double y, double z, int w, int h)
    {
        const wxPoint c = PixelOf(x, y, z);
        return wxRect(c.x - w / 2, c.y - h / 2, w, h);
    }

    // In the starting vivarium: a patch of the lower and of the upper
    // baffle's front, and of the glass in front of the back wall.
    wxRect LowerBaffle()
    {
        const double L = 796;
        return PatchAt(0, (-240 + 50) / L, -280 / L, 120, 8);
    }
    wxRect UpperBaffle()
    {
        const double L = 796;
        return PatchAt(0, (240 - 50) / L, -280 / L, 120, 8);
    }
    wxRect LeftPane()
    {
        const double L = 796;
        return PatchAt(-200 / L, 0, -280 / L, 40, 20);
    }

    wxFrame* m_frame = nullptr;
    VivDisplay* m_view = nullptr;
    class Mirror : public ModelObserver {
    public:
        Mirror(const kvistborg::Editor& editor, VivData& model) : m_from(editor), m_to(model) {}
        void ValuesChanged() override { m_to = m_from.Model(); }

    private:
        const kvistborg::Editor& m_from;
        VivData& m_to;
    };
    std::unique_ptr<kvistborg::Editor> m_editor;
    std::unique_ptr<Mirror> m_mirror;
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

// The smallest rectangle around the pixels that differ from `background`.
inline wxRect DrawnArea(const wxImage& img, const wxColour& background)
{
    int x0 = img.GetWidth(), y0 = img.GetHeight(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x)
            if (!Near(PixelAt(img, x, y), background, 3)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? wxRect() : wxRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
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
