// The GL view base, driven through its events: camera by mouse, wheel and
// keys, "Reset display", the background commands, image export and cairo
// snapshots of the real picture, and the "From file" texture.
#include "gui/widgets/WxTypes.h"
#include "gui/view3d/ViewTestSupport.h"

#include "gui/dialogs/ColourSelectionDialog.h"
#include "core/store/DataBase.h"

#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cairo.h>

#include <cmath>

namespace {

void SendMouse(wxWindow* view, wxEventType type, int x, int y, bool ctrl = false, bool left = false,
               int wheel = 0)
{
    wxMouseEvent event(type);
    event.SetEventObject(view);
    event.m_x = x;
    event.m_y = y;
    event.SetControlDown(ctrl);
    event.m_leftDown = left;
    event.m_wheelRotation = wheel;
    event.m_wheelDelta = 120;
    view->ProcessWindowEvent(event);
}

void SendKey(wxWindow* view, int code)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(view);
    event.m_keyCode = code;
    view->ProcessWindowEvent(event);
}

void SendMenu(wxWindow* view, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

int CountDifferent(const wxImage& a, const wxImage& b, int tolerance = 0)
{
    int n = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (!Near(PixelAt(a, x, y), PixelAt(b, x, y), tolerance))
                ++n;
    return n;
}

// A scratch folder of the test's own.
class ScratchDir {
public:
    ScratchDir() : m_path(wxFileName::CreateTempFileName("kvview")) { wxRemoveFile(m_path); wxMkdir(m_path); }
    ~ScratchDir() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

class ImageViewTest : public VivViewTest {};

TEST_F(ImageViewTest, StartsWithTheDefaultCamera)
{
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), 0.55);
    EXPECT_DOUBLE_EQ(view()->GetXAlignment(), 0);
    EXPECT_DOUBLE_EQ(view()->GetYAlignment(), 0);
}

TEST_F(ImageViewTest, DragRotatesAndCtrlDragPans)
{
    SendMouse(view(), wxEVT_LEFT_DOWN, 100, 100, false, true);
    SendMouse(view(), wxEVT_MOTION, 160, 130, false, true);
    // One pixel turns the view by 1/3 degree; x turns about the vertical axis.
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480 + 60);
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70 + 30);
    SendMouse(view(), wxEVT_LEFT_UP, 160, 130);
    SendMouse(view(), wxEVT_MOTION, 300, 300);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 540) << "motion without a button changes nothing";

    SendMouse(view(), wxEVT_LEFT_DOWN, 0, 0, true, true);
    SendMouse(view(), wxEVT_MOTION, 300, 100, true, true);
    // Dragging across the whole window pans by one scene unit.
    EXPECT_DOUBLE_EQ(view()->GetXAlignment(), 0.5);
    EXPECT_DOUBLE_EQ(view()->GetYAlignment(), -0.25);
    SendMouse(view(), wxEVT_LEFT_UP, 300, 100);
}

TEST_F(ImageViewTest, ArrowKeysTurnAndOtherKeysChangeNothing)
{
    const struct {
        int key;
        double xrot, yrot, scaled;
    } cases[] = {
        {WXK_LEFT, 70, 477.5, 0.55}, {WXK_RIGHT, 70, 482.5, 0.55}, {WXK_UP, 67.5, 480, 0.55},
        {WXK_DOWN, 72.5, 480, 0.55}, {'+', 70, 480, 0.54},          {'-', 70, 480, 0.56},
        {'A', 70, 480, 0.55},        {WXK_F5, 70, 480, 0.55},
    };
    for (const auto& c : cases) {
        view()->ClearAllSettings();
        SendKey(view(), c.key);
        EXPECT_DOUBLE_EQ(view()->GetXRot(), c.xrot) << "key " << c.key;
        EXPECT_DOUBLE_EQ(view()->GetYRot(), c.yrot) << "key " << c.key;
        EXPECT_NEAR(view()->GetScaled(), c.scaled, 1e-12) << "key " << c.key;
    }
}

TEST_F(ImageViewTest, ZoomStopsAtOneHundredth)
{
    for (int i = 0; i < 80; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, -120);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), 0.01);
    for (int i = 0; i < 5; ++i)
        SendKey(view(), '+');
    EXPECT_DOUBLE_EQ(view()->GetScaled(), 0.01);
    // A wheel event without rotation zooms out.
    SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, 0);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), 0.02);
    // There is no upper bound.
    for (int i = 0; i < 200; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, 120);
    EXPECT_NEAR(view()->GetScaled(), 2.02, 1e-9);
    EXPECT_TRUE(Grab().IsOk());
}

TEST_F(ImageViewTest, DoubleClickTogglesFullScreen)
{
    SendMouse(view(), wxEVT_LEFT_DCLICK, 10, 10);
    EXPECT_TRUE(m_frame->IsFullScreen());
    SendMouse(view(), wxEVT_LEFT_DCLICK, 10, 10);
    EXPECT_FALSE(m_frame->IsFullScreen());
}

TEST_F(ImageViewTest, PointerOverTheViewBorrowsTheFocusAndGivesItBack)
{
    wxWindow* other = new wxWindow(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
    other->SetCanFocus(true);
    other->SetFocus();
    if (!RunUntil([&] { return wxWindow::FindFocus() == other; }, 2))
        GTEST_SKIP() << "no keyboard focus on this display";
    SendMouse(view(), wxEVT_ENTER_WINDOW, 5, 5);
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == view(); }, 2));
    SendMouse(view(), wxEVT_LEAVE_WINDOW, -1, -1);
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == other; }, 2));
}

TEST_F(ImageViewTest, ResetDisplayRestoresTheCameraAndKeepsTheBackground)
{
    SetBackground(*wxBLACK);
    const wxImage before = Grab();

    SendMouse(view(), wxEVT_LEFT_DOWN, 100, 100, false, true);
    SendMouse(view(), wxEVT_MOTION, 190, 40, false, true);
    SendMouse(view(), wxEVT_LEFT_UP, 190, 40);
    SendMouse(view(), wxEVT_LEFT_DOWN, 0, 0, true, true);
    SendMouse(view(), wxEVT_MOTION, 60, 40, true, true);
    SendMouse(view(), wxEVT_LEFT_UP, 60, 40);
    for (int i = 0; i < 10; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, -120);
    const wxImage moved = Grab();
    EXPECT_GT(CountDifferent(before, moved, 10), 5000);

    SendMenu(view(), ImageView::ID_CLEAR_ALL);
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), 0.55);
    EXPECT_DOUBLE_EQ(view()->GetXAlignment(), 0);
    EXPECT_DOUBLE_EQ(view()->GetYAlignment(), 0);
    EXPECT_EQ(viv().m_backgroundcolour, *wxBLACK);
    EXPECT_EQ(CountDifferent(before, Grab()), 0);
}

TEST_F(ImageViewTest, BackgroundCommandsRecolourTheViewAndStoreTheColour)
{
    const struct {
        int id;
        wxColour colour;
    } cases[] = {{ImageView::ID_BLACK, *wxBLACK}, {ImageView::ID_WHITE, *wxWHITE}};
    for (const auto& c : cases) {
        SendMenu(view(), c.id);
        EXPECT_EQ(viv().m_backgroundcolour, c.colour);
        EXPECT_EQ(dbGetBackground(), c.colour);
        const wxImage img = Grab();
        EXPECT_TRUE(Near(PixelAt(img, 0, 0), c.colour));
        EXPECT_TRUE(Near(PixelAt(img, 599, 399), c.colour));
    }
}

TEST_F(ImageViewTest, ChooseOtherTakesTheDialogsColourOnlyOnOk)
{
    const wxColour chosen(10, 200, 30);
    const struct {
        const char* name;
        int result;
        wxColour want;
    } cases[] = {{"cancel", ColourSelectionDialog::RESULT_CANCEL, *wxWHITE},
                 {"ok", ColourSelectionDialog::RESULT_OK, chosen}};
    for (const auto& c : cases) {
        DialogAnswerer answer([&](wxDialog* dialog) {
            ColourSelectionDialog* colours = wxDynamicCast(dialog, ColourSelectionDialog);
            EXPECT_NE(colours, nullptr);
            if (colours) {
                EXPECT_EQ(colours->GetColour(), *wxWHITE) << "preset with the stored colour";
                colours->SetColour(chosen);
            }
            return c.result;
        });
        ASSERT_TRUE(dbSetBackground(FromWx(*wxWHITE)));
        SendMenu(view(), ImageView::ID_OWN);
        ASSERT_EQ(answer.GetSeen().size(), 1u) << c.name;
        EXPECT_EQ(answer.GetSeen()[0].title, "Choose colour") << c.name;
        EXPECT_EQ(viv().m_backgroundcolour, c.want) << c.name;
        EXPECT_TRUE(Near(PixelAt(Grab(), 0, 0), c.want)) << c.name;
    }
}

TEST_F(ImageViewTest, ExportOfA600By400ViewIs595By390AndShowsTheScene)
{
    ScratchDir dir;
    const wxImage screen = Grab();
    const struct {
        const char* name;
        wxBitmapType type;
    } cases[] = {{"view.png", wxBITMAP_TYPE_PNG}, {"view.bmp", wxBITMAP_TYPE_BMP}, {"view.jpg", wxBITMAP_TYPE_JPEG}};
    for (const auto& c : cases) {
        view()->SaveCanvasAsImage(dir.File(c.name), c.type);
        wxImage img;
        ASSERT_TRUE(img.LoadFile(dir.File(c.name), c.type)) << c.name;
        EXPECT_EQ(img.GetSize(), wxSize(595, 390)) << c.name;
        if (c.type == wxBITMAP_TYPE_JPEG)
            continue;
        // The exported picture is the screen's, five rows down.
        EXPECT_EQ(CountDifferent(img, screen.GetSubImage(wxRect(0, 5, 595, 390))), 0) << c.name;
        EXPECT_GT(CountPixels(img, [](const wxColour& p) { return !Near(p, *wxWHITE); }), 20000)
            << c.name << ": the scene, not an empty picture";
    }
}

TEST_F(ImageViewTest, CairoSnapshotShowsTheSceneAtOneUnitPerPixel)
{
    const wxImage screen = Grab();
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 400);
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    view()->RenderToCairo(cr, wxSize(100, 50));  // the size does not matter
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    const unsigned char* data = cairo_image_surface_get_data(surf);
    const int stride = cairo_image_surface_get_stride(surf);
    int differ = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            if (!Near(wxColour(p[2], p[1], p[0]), PixelAt(screen, x, y), 0))
                ++differ;
        }
    cairo_surface_destroy(surf);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(CountPixels(screen, [](const wxColour& p) { return !Near(p, *wxWHITE); }), 20000);
}

// Writes a w x h picture whose bottom-left quarter is `corner` and the rest
// `rest`.
wxString WritePicture(const ScratchDir& dir, const wxString& name, int w, int h, wxColour corner,
                      wxColour rest)
{
    wxImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const wxColour& c = (x < w / 2 && y >= h / 2) ? corner : rest;
            img.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    const wxString path = dir.File(name);
    EXPECT_TRUE(img.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

TEST_F(ImageViewTest, FromFileCutsTheTextureToAPowerOfTwo)
{
    ScratchDir dir;
    ASSERT_TRUE(Grab().IsOk());  // the view's context is now the current one
    const struct {
        int w, h, tw, th;
    } cases[] = {{1000, 700, 512, 512}, {1024, 512, 1024, 512}, {64, 64, 64, 64}, {3, 5, 2, 4}};
    for (const auto& c : cases) {
        const wxString path = WritePicture(dir, "own.png", c.w, c.h, *wxRED, *wxBLUE);
        int iw = 0, ih = 0, tw = 0, th = 0;
        EXPECT_TRUE(loadImage(path, &iw, &ih, &tw, &th));
        EXPECT_EQ(iw, c.w);
        EXPECT_EQ(ih, c.h);
        EXPECT_EQ(tw, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(th, c.th) << c.w << "x" << c.h;
    }
}

TEST_F(ImageViewTest, FromFileTextureShowsOnTheBoards)
{
    ScratchDir dir;
    const wxString path = WritePicture(dir, "red.png", 64, 64, wxColour(220, 30, 30), wxColour(220, 30, 30));
    ASSERT_TRUE(view()->LoadOwnTexture(path));
    viv().m_surface = MYOWN;
    const wxImage img = Grab();
    const wxColour baffle = MeanColour(img, wxRect(230, 318, 120, 12));
    EXPECT_TRUE(Near(baffle, wxColour(220, 30, 30), 30)) << baffle.GetAsString(wxC2S_HTML_SYNTAX);
}

TEST_F(ImageViewTest, UnreadableFromFileShowsAMessageAndKeepsThePreviousTexture)
{
    ScratchDir dir;
    const wxString good = WritePicture(dir, "green.png", 32, 32, wxColour(30, 200, 30), wxColour(30, 200, 30));
    ASSERT_TRUE(view()->LoadOwnTexture(good));
    viv().m_surface = MYOWN;
    const wxImage before = Grab();

    wxFFile broken(dir.File("broken.png"), "wb");
    ASSERT_TRUE(broken.IsOpened());
    broken.Write(wxString("this is not a picture"));
    broken.Close();
    const struct {
        const char* name;
        wxString path;
    } cases[] = {{"missing", dir.File("nowhere.png")}, {"undecodable", dir.File("broken.png")}};
    for (const auto& c : cases) {
        DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
        EXPECT_FALSE(view()->LoadOwnTexture(c.path)) << c.name;
        ASSERT_EQ(answer.GetSeen().size(), 1u) << c.name;
        EXPECT_TRUE(answer.GetSeen()[0].message.Contains("Failed to load resource image")) << c.name;
        EXPECT_TRUE(answer.GetSeen()[0].message.Contains(c.path)) << c.name;

        int iw = -1, ih = -1, tw = -1, th = -1;
        DialogAnswerer again([](wxDialog*) { return wxID_OK; });
        EXPECT_FALSE(loadImage(c.path, &iw, &ih, &tw, &th)) << c.name;
        EXPECT_EQ(again.GetSeen().size(), 1u) << c.name;
        EXPECT_EQ(tw, -1) << c.name << ": nothing reported";
    }
    // Still running, still the previous picture.
    EXPECT_EQ(CountDifferent(before, Grab()), 0);
}

}  // namespace
