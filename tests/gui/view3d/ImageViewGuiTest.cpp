// The GL view base, driven through its events: camera by mouse, wheel and
// keys, "Reset display", the background commands, image export and cairo
// snapshots of the real picture, and the "From file" texture.
#include "gui/widgets/WxTypes.h"
#include "gui/view3d/ViewTestSupport.h"

#include "gui/shell/ViewMenu.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/CameraControl.h"
#include "gui/view3d/GLResources.h"
#include "core/store/DataBase.h"
#include "support/ColourPick.h"

#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds a mouse event by hand and hands it to the view's own handlers at once; the wheel delta is
// always 120, so a rotation of -120 or 120 is one notch in either direction.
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

// Sends a key press; true when the view passed it on.
bool SendKey(wxWindow* view, int code, bool shift = false)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.SetEventObject(view);
    event.m_keyCode = code;
    event.SetShiftDown(shift);
    view->ProcessWindowEvent(event);
    // A handler that calls Skip leaves the event marked as skipped, which is how the view passes a
    // key on.
    return event.GetSkipped();
}

void SendMenu(wxWindow* view, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(view);
    view->ProcessWindowEvent(event);
}

// Walks the size of a only, so b must be at least as large; tolerance is passed to Near for each
// pixel.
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
    // CreateTempFileName makes a new file with a unique name; removing it and making a directory
    // at that path gives a fresh folder, which the destructor removes with all its contents.
    ScratchDir() : m_path(wxFileName::CreateTempFileName("kvview")) { wxRemoveFile(m_path); wxMkdir(m_path); }
    ~ScratchDir() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

class ImageViewTest : public VivViewTest {
protected:
    void SetUp() override
    {
        VivViewTest::SetUp();
        AttachMenu();
        // The camera the first frame fits is kept as the reference that later cases compare
        // against after ClearAllSettings.
        ASSERT_TRUE(Grab().IsOk());  // the first frame fits the scene
        m_fitted = view()->GetCamera();
    }

    scene::Camera m_fitted;
};

TEST_F(ImageViewTest, StartsTurnedAsAlwaysWithTheWholeVivariumInSight)
{
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480);
    // The non-white area of the 600 by 400 picture must keep a margin of more than 5 pixels on
    // each side and be wider than 360 pixels.
    const wxRect drawn = DrawnArea(Grab(), *wxWHITE);
    EXPECT_GT(drawn.GetLeft(), 5);
    EXPECT_GT(drawn.GetTop(), 5);
    EXPECT_LT(drawn.GetRight(), 600 - 5);
    EXPECT_LT(drawn.GetBottom(), 400 - 5);
    EXPECT_GT(drawn.GetWidth(), 600 * 3 / 5) << "and fills the view";
}

TEST_F(ImageViewTest, DragRotatesAndCtrlDragPans)
{
    SendMouse(view(), wxEVT_LEFT_DOWN, 100, 100, false, true);
    SendMouse(view(), wxEVT_MOTION, 160, 130, false, true);
    // One pixel turns the view by 1/3 degree; x turns about the vertical axis.
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480 + 60);
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70 + 30);
    SendMouse(view(), wxEVT_LEFT_UP, 160, 130);
    // The button was released at the previous step, so this motion of 140 pixels leaves the turn
    // at 540.
    SendMouse(view(), wxEVT_MOTION, 300, 300);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 540) << "motion without a button changes nothing";

    SendMouse(view(), wxEVT_LEFT_DOWN, 0, 0, true, true);
    SendMouse(view(), wxEVT_MOTION, 300, 100, true, true);
    // Dragging across the whole window pans by one scene unit.
    EXPECT_DOUBLE_EQ(view()->GetXAlignment(), m_fitted.xalignment + 0.5);
    EXPECT_DOUBLE_EQ(view()->GetYAlignment(), m_fitted.yalignment - 0.25);
    SendMouse(view(), wxEVT_LEFT_UP, 300, 100);
}

TEST_F(ImageViewTest, ArrowsTurnInWholeDegreesAndOtherKeysGoOn)
{
    // Every case starts from the fitted camera because ClearAllSettings runs first; plain arrows
    // step by 15, shifted ones by 3, plus and minus scale by ZOOM_STEP, and any other key is
    // passed on.
    const double fit = m_fitted.scaled;
    const struct {
        const char* name;
        int key;
        bool shift;
        double xrot, yrot, scaled;
        bool passed;
    } cases[] = {
        {"left", WXK_LEFT, false, 70, 480 - 15, fit, false},
        {"right", WXK_RIGHT, false, 70, 480 + 15, fit, false},
        {"up", WXK_UP, false, 70 - 15, 480, fit, false},
        {"down", WXK_DOWN, false, 70 + 15, 480, fit, false},
        {"shift left", WXK_LEFT, true, 70, 480 - 3, fit, false},
        {"shift down", WXK_DOWN, true, 70 + 3, 480, fit, false},
        {"plus", '+', false, 70, 480, fit * CameraControl::ZOOM_STEP, false},
        {"minus", '-', false, 70, 480, fit / CameraControl::ZOOM_STEP, false},
        {"letter", 'A', false, 70, 480, fit, true},
        {"tab", WXK_TAB, false, 70, 480, fit, true},
        {"function key", WXK_F10, false, 70, 480, fit, true},
    };
    for (const auto& c : cases) {
        view()->ClearAllSettings();
        EXPECT_EQ(SendKey(view(), c.key, c.shift), c.passed) << c.name;
        EXPECT_DOUBLE_EQ(view()->GetXRot(), c.xrot) << c.name;
        EXPECT_DOUBLE_EQ(view()->GetYRot(), c.yrot) << c.name;
        EXPECT_NEAR(view()->GetScaled(), c.scaled, 1e-12) << c.name;
    }
}

TEST_F(ImageViewTest, TenWheelNotchesGoFromTheWholeToACloseUpAndBack)
{
    // A rotation of -120 multiplies scaled by ZOOM_STEP, so ten notches give ZOOM_STEP to the
    // tenth, which must be below 0.25.
    for (int i = 0; i < 10; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, -120);
    const double ratio = view()->GetScaled() / m_fitted.scaled;
    EXPECT_NEAR(ratio, std::pow(CameraControl::ZOOM_STEP, 10), 1e-9);
    EXPECT_LT(ratio, 0.25) << "a close-up: four times as large at least";
    for (int i = 0; i < 10; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, 120);
    EXPECT_NEAR(view()->GetScaled(), m_fitted.scaled, 1e-12);
    // A wheel event without rotation zooms out by one step.
    SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, 0);
    EXPECT_NEAR(view()->GetScaled(), m_fitted.scaled / CameraControl::ZOOM_STEP, 1e-12);
}

TEST_F(ImageViewTest, ZoomStaysWithinItsLimits)
{
    // Eighty notches in reach MIN_SCALED and stop there; a '+' at that limit leaves it unchanged,
    // and 200 notches out stop at MAX_SCALED.
    for (int i = 0; i < 80; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, -120);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), scene::Camera::MIN_SCALED);
    SendKey(view(), '+');
    EXPECT_DOUBLE_EQ(view()->GetScaled(), scene::Camera::MIN_SCALED);
    for (int i = 0; i < 200; ++i)
        SendMouse(view(), wxEVT_MOUSEWHEEL, 300, 200, false, false, 120);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), scene::Camera::MAX_SCALED);
    // At the far limit the view must still produce a frame.
    EXPECT_TRUE(Grab().IsOk());
}

TEST_F(ImageViewTest, WheelZoomsTowardsThePointer)
{
    // The middle of the view stays where it is when zooming there; off
    // centre, the scene moves so that the point under the pointer stays.
    const struct {
        const char* name;
        int x, y;
        bool moves;
    } cases[] = {{"middle", 300, 200, false}, {"upper left", 100, 80, true}};
    for (const auto& c : cases) {
        view()->ClearAllSettings();
        SendMouse(view(), wxEVT_MOUSEWHEEL, c.x, c.y, false, false, -120);
        const bool moved = std::fabs(view()->GetXAlignment() - m_fitted.xalignment) > 1e-9 ||
                           std::fabs(view()->GetYAlignment() - m_fitted.yalignment) > 1e-9;
        EXPECT_EQ(moved, c.moves) << c.name;
    }
}

TEST_F(ImageViewTest, FitKeyAndMenuFrameTheSceneAgainKeepingTheTurn)
{
    const struct {
        const char* name;
        std::function<void()> fit;
    } cases[] = {{"F", [&] { SendKey(view(), 'F'); }},
                 {"Home", [&] { SendKey(view(), WXK_HOME); }},
                 {"menu", [&] { SendMenu(view(), ViewMenu::ID_FIT); }}};
    for (const auto& c : cases) {
        view()->ClearAllSettings();
        // The right arrow turns to 495 and six notches zoom in off centre; fitting must frame the
        // scene again while keeping 495.
        SendKey(view(), WXK_RIGHT);
        for (int i = 0; i < 6; ++i)
            SendMouse(view(), wxEVT_MOUSEWHEEL, 100, 100, false, false, -120);
        c.fit();
        EXPECT_DOUBLE_EQ(view()->GetYRot(), 480 + 15) << c.name;
        const wxRect drawn = DrawnArea(Grab(), *wxWHITE);
        EXPECT_GT(drawn.GetLeft(), 5) << c.name;
        EXPECT_GT(drawn.GetTop(), 5) << c.name;
        EXPECT_LT(drawn.GetRight(), 600 - 5) << c.name;
        EXPECT_LT(drawn.GetBottom(), 400 - 5) << c.name;
    }
}

TEST_F(ImageViewTest, DoubleClickTogglesFullScreenAndEscapeLeavesIt)
{
    SendMouse(view(), wxEVT_LEFT_DCLICK, 10, 10);
    EXPECT_TRUE(m_frame->IsFullScreen());
    EXPECT_TRUE(view()->IsShowingFullScreenNote()) << "says how to get back";
    // A second double click leaves full screen and takes the note away.
    SendMouse(view(), wxEVT_LEFT_DCLICK, 10, 10);
    EXPECT_FALSE(m_frame->IsFullScreen());
    EXPECT_FALSE(view()->IsShowingFullScreenNote());

    SendMouse(view(), wxEVT_LEFT_DCLICK, 10, 10);
    EXPECT_TRUE(m_frame->IsFullScreen());
    // The note appears only the first time full screen is entered.
    EXPECT_FALSE(view()->IsShowingFullScreenNote()) << "once";
    // In full screen the view uses Escape itself, so the key is not skipped.
    EXPECT_FALSE(SendKey(view(), WXK_ESCAPE));
    EXPECT_FALSE(m_frame->IsFullScreen());
    EXPECT_TRUE(SendKey(view(), WXK_ESCAPE)) << "out of full screen, Escape goes on";
}

TEST_F(ImageViewTest, TheViewTakesTheKeyboardWhenClickedNotWhenPointedAt)
{
    wxWindow* other = new wxWindow(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
    other->SetCanFocus(true);
    other->SetFocus();
    // The focus is placed on another window first; where the display gives no keyboard focus the
    // test is skipped.
    if (!RunUntil([&] { return wxWindow::FindFocus() == other; }, 2))
        GTEST_SKIP() << "no keyboard focus on this display";
    SendMouse(view(), wxEVT_ENTER_WINDOW, 5, 5);
    SendMouse(view(), wxEVT_MOTION, 50, 50);
    FlushEvents();
    EXPECT_EQ(wxWindow::FindFocus(), other) << "pointing keeps the focus where it was";
    SendMouse(view(), wxEVT_LEFT_DOWN, 50, 50, false, true);
    SendMouse(view(), wxEVT_LEFT_UP, 50, 50);
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == view(); }, 2));
    SendMouse(view(), wxEVT_LEAVE_WINDOW, -1, -1);
    FlushEvents();
    EXPECT_EQ(wxWindow::FindFocus(), view()) << "and keeps it when the pointer leaves";
}

TEST_F(ImageViewTest, ResetDisplayRestoresTheCameraAndKeepsTheBackground)
{
    // The black background is set before the reference picture is taken, so Reset display must
    // bring back a black picture.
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
    // Turning, panning and ten notches of zoom must change more than 5000 pixels by more than the
    // tolerance of 10.
    EXPECT_GT(CountDifferent(before, moved, 10), 5000);

    SendMenu(view(), ViewMenu::ID_CLEAR_ALL);
    EXPECT_DOUBLE_EQ(view()->GetXRot(), 70);
    EXPECT_DOUBLE_EQ(view()->GetYRot(), 480);
    EXPECT_DOUBLE_EQ(view()->GetScaled(), m_fitted.scaled);
    EXPECT_DOUBLE_EQ(view()->GetXAlignment(), m_fitted.xalignment);
    EXPECT_DOUBLE_EQ(view()->GetYAlignment(), m_fitted.yalignment);
    EXPECT_EQ(viv().m_backgroundcolour, *wxBLACK);
    // After the reset the picture must match the reference exactly, pixel for pixel.
    EXPECT_EQ(CountDifferent(before, Grab()), 0);
}

TEST_F(ImageViewTest, BackgroundCommandsRecolourTheViewAndStoreTheColour)
{
    const struct {
        int id;
        wxColour colour;
    } cases[] = {{ViewMenu::ID_BLACK, *wxBLACK}, {ViewMenu::ID_WHITE, *wxWHITE}};
    for (const auto& c : cases) {
        SendMenu(view(), c.id);
        EXPECT_EQ(viv().m_backgroundcolour, c.colour);
        // The menu command also stores the colour in the database, and both the top-left and
        // bottom-right pixels must show it.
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
    } cases[] = {{"cancel", wxID_CANCEL, *wxWHITE}, {"ok", wxID_OK, chosen}};
    for (const auto& c : cases) {
        DialogAnswerer answer([&](wxDialog* dialog) {
            auto* colours = dynamic_cast<wxColourDialog*>(dialog);
            EXPECT_NE(colours, nullptr);
            if (colours) {
                EXPECT_EQ(colours->GetColourData().GetColour(), *wxWHITE) << "preset with the stored colour";
                PickColour(colours, chosen);
            }
            return c.result;
        });
        // White is stored before each case so the dialog opens preset with it; on cancel the view
        // keeps white.
        ASSERT_TRUE(dbSetBackground(FromWx(*wxWHITE)));
        SendMenu(view(), ViewMenu::ID_OWN);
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
        // A 600 by 400 view exports at 595 by 390 in each of the three formats.
        view()->SaveCanvasAsImage(dir.File(c.name), c.type);
        wxImage img;
        ASSERT_TRUE(img.LoadFile(dir.File(c.name), c.type)) << c.name;
        EXPECT_EQ(img.GetSize(), wxSize(595, 390)) << c.name;
        // JPEG is lossy, so its pixels are not compared with the screen.
        if (c.type == wxBITMAP_TYPE_JPEG)
            continue;
        // The exported picture is the screen's, five rows down.
        EXPECT_EQ(CountDifferent(img, screen.GetSubImage(wxRect(0, 5, 595, 390))), 0) << c.name;
        EXPECT_GT(CountPixels(img, [](const wxColour& p) { return !Near(p, *wxWHITE); }), 20000)
            << c.name << ": the scene, not an empty picture";
    }
}

// A second view in a frame of its own, of the given client size, on screen.
class SecondView {
public:
    // Each pass resizes the frame to the wanted client size plus the view's border until the
    // view's own client size matches and it is on screen; the result of RunUntil is not checked.
    SecondView(const std::function<ImageView*(wxWindow*)>& make, wxSize size)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "second", wxDefaultPosition, wxDefaultSize);
        m_view = make(m_frame);
        m_frame->Show();
        RunUntil([&] {
            const wxSize border = m_view->GetSize() - m_view->GetClientSize();
            if (m_frame->GetClientSize() != size + border)
                m_frame->SetClientSize(size + border);
            return m_view->GetClientSize() == size && m_view->IsShownOnScreen();
        });
    }
    ~SecondView() { Close(); }
    void Close()
    {
        // Close can run twice, from the test and from the destructor, because m_frame is set to
        // null after the first Destroy.
        if (m_frame)
            m_frame->Destroy();
        m_frame = nullptr;
        FlushEvents();
    }
    ImageView* operator->() const { return m_view; }

private:
    wxFrame* m_frame;
    ImageView* m_view;
};

TEST_F(ImageViewTest, BothKindsOfViewDrawInTheOneContextMadeOnce)
{
    // The vivarium's view and the bench's share one GL context, made by
    // the first frame; another view's frames make no other context and
    // upload no built-in texture the first has uploaded.
    const GLResources& gl = view()->GetGL();
    // One context must have been made by the first frame, and at least one texture uploaded for
    // it.
    ASSERT_TRUE(gl.IsReady());
    EXPECT_EQ(gl.GetContextsMade(), 1);
    const int uploaded = gl.GetTexturesUploaded();
    EXPECT_GE(uploaded, 1) << "the boards' material";
    VivData* model = &viv();
    const wxImage first = Grab();
    {
        SecondView same([model](wxWindow* parent) { return new VivDisplay(parent, wxID_ANY, model); },
                        wxSize(600, 400));
        // A second VivDisplay must use the same GLResources object, draw the same picture and
        // upload no further texture.
        EXPECT_EQ(&same->GetGL(), &gl);
        const wxImage image = same->GrabImage();
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(same->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(CountDifferent(image, first), 0) << "the same model draws the same picture";
        EXPECT_EQ(gl.GetTexturesUploaded(), uploaded);
    }
    SecondView bench([model](wxWindow* parent) { return new BenchDisplay(parent, wxID_ANY, model); },
                     wxSize(300, 200));
    EXPECT_EQ(&bench->GetGL(), &gl);
    ASSERT_TRUE(bench->GrabImage().IsOk());
    EXPECT_EQ(bench->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(gl.GetContextsMade(), 1);
    // The bench's beams have a texture of their own: one more, once.
    const int withbench = gl.GetTexturesUploaded();
    // The bench adds exactly one texture on its first frame and none on the next one.
    EXPECT_EQ(withbench, uploaded + 1);
    ASSERT_TRUE(bench->GrabImage().IsOk());
    EXPECT_EQ(gl.GetTexturesUploaded(), withbench);
}

TEST_F(ImageViewTest, AClosedViewTakesOnlyItsOwnCardsFromTheSharedContext)
{
    // Each view keeps its result cards as textures in the shared context;
    // a view that goes gives back its own, and the other's cards still
    // draw as before.
    viv().m_showresults = true;
    viv().m_truss = true;
    const wxImage before = Grab();
    VivData* model = &viv();
    SecondView other([model](wxWindow* parent) { return new VivDisplay(parent, wxID_ANY, model); },
                     wxSize(420, 300));
    ASSERT_TRUE(other->GrabImage().IsOk());
    // More than one result card must have been composed in the other view before it closes.
    EXPECT_GT(other->GetResultCard().GetComposed(), 1);
    other.Close();
    const wxImage after = Grab();
    EXPECT_EQ(view()->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
    // After the other view is gone, this view must draw with no GL error and give the same picture
    // as before.
    EXPECT_EQ(CountDifferent(after, before), 0);
}

TEST_F(ImageViewTest, TheContextGoesWithTheLastViewAndANewOneIsMadeForTheNext)
{
    // The shared_ptr lives only inside the block, so the weak_ptr is the test's only hold once the
    // block ends and the frame is destroyed.
    std::weak_ptr<GLResources> old;
    {
        // The test's own view is the only one: the shared object is its.
        std::shared_ptr<GLResources> shared = GLResources::Shared();
        EXPECT_EQ(shared.get(), &view()->GetGL());
        old = shared;
    }
    m_frame->Destroy();
    FlushEvents();
    EXPECT_TRUE(old.expired());
    // A fresh view for the tear-down, in a fresh context.
    m_frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxDefaultSize);
    m_view = new VivDisplay(m_frame, wxID_ANY, &viv());
    m_frame->Show();
    Resize(600, 400);
    ASSERT_TRUE(Grab().IsOk());
    // The new view's frame must have made a new context, counted as one.
    EXPECT_EQ(view()->GetGL().GetContextsMade(), 1);
    EXPECT_EQ(view()->GetLastGLError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ImageViewTest, CairoSnapshotShowsTheSceneAtOneUnitPerPixel)
{
    const wxImage screen = Grab();
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 600, 400);
    cairo_t* cr = cairo_create(surf);
    // Painting the surface red first means any pixel the snapshot leaves undrawn counts as
    // different.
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
            // Each pixel is read as blue, green and red in memory order, which is how a 32-bit
            // RGB24 pixel is laid out on a little-endian machine.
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
            // Rows run top down, so the bottom-left quarter is x below w/2 and y at or past h/2;
            // for 3 by 5 that is column 0, rows 2 to 4.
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
    const wxColour baffle = MeanColour(img, LowerBaffle());
    // Lit from above the viewer, a front face is a little darker than its
    // material.
    EXPECT_TRUE(Near(baffle, wxColour(220, 30, 30), 50)) << baffle.GetAsString(wxC2S_HTML_SYNTAX);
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
        // A missing file and a file that does not decode must each fail and show one message
        // naming the file.
        EXPECT_FALSE(view()->LoadOwnTexture(c.path)) << c.name;
        ASSERT_EQ(answer.GetSeen().size(), 1u) << c.name;
        EXPECT_TRUE(answer.GetSeen()[0].message.Contains("Failed to load resource image")) << c.name;
        EXPECT_TRUE(answer.GetSeen()[0].message.Contains(c.path)) << c.name;

        int iw = -1, ih = -1, tw = -1, th = -1;
        DialogAnswerer again([](wxDialog*) { return wxID_OK; });
        // Called directly, loadImage also reports once and leaves the size outputs at -1.
        EXPECT_FALSE(loadImage(c.path, &iw, &ih, &tw, &th)) << c.name;
        EXPECT_EQ(again.GetSeen().size(), 1u) << c.name;
        EXPECT_EQ(tw, -1) << c.name << ": nothing reported";
    }
    // Still running, still the previous picture.
    EXPECT_EQ(CountDifferent(before, Grab()), 0);
}

}  // namespace
