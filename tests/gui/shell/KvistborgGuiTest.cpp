// The application object: the first-start language choice, the stored
// window geometry, and the restart after a language change.
#include "gui/widgets/WxTypes.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "core/model/VivData.h"
#include "gui/shell/DocumentCommands.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "gui/view3d/VivDisplay.h"
#include "gui/dialogs/LanguageDialog.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "support/FileSizeLimit.h"
#include "support/EditModel.h"
#include "support/GuiTestSupport.h"
#include "support/Spawn.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/display.h>
#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>
#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <map>
#include <memory>
#include <signal.h>
#include <string>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

Kvistborg& App()
{
    return *static_cast<Kvistborg*>(wxTheApp);
}

// Closes every top-level window the test left behind.
void CloseAllWindows()
{
    for (wxWindow* w : wxTopLevelWindows)
        w->Destroy();
    FlushEvents();
}

int ShownMainWindows()
{
    int shown = 0;
    for (wxWindow* w : wxTopLevelWindows)
        if (dynamic_cast<Habiwright*>(w) && w->IsShown() && !w->IsBeingDeleted())
            ++shown;
    return shown;
}

wxString MenuTitles(Habiwright* frame)
{
    wxString titles;
    wxMenuBar* bar = frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles << bar->GetMenuLabelText(i) << "|";
    return titles;
}

wxString PageTitles(Habiwright* frame)
{
    wxString titles;
    for (size_t i = 0; i < frame->GetNotebook()->GetPageCount(); ++i)
        titles << frame->GetNotebook()->GetPageText(i) << "|";
    return titles;
}

void SendMenu(Habiwright* frame, int id, int checked = 0)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    event.SetInt(checked);
    frame->ProcessWindowEvent(event);
}

wxString FileText(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

// The question whether to save changes before they would be lost is
// answered "Don't save"; every other message is acknowledged.
int DontSaveAndAcknowledge(wxDialog* d)
{
    auto* box = dynamic_cast<wxMessageDialog*>(d);
    return box && (box->GetMessageDialogStyle() & wxCANCEL) ? int(wxID_NO) : int(wxID_OK);
}

class KvistborgTest : public testing::Test {
protected:
    void SetUp() override { m_home = std::make_unique<TempHome>(); }
    void TearDown() override
    {
        CloseAllWindows();
        m_home.reset();
    }

    // A settings file in English (or `language`) with the given geometry.
    void Settings(language_t language = EN)
    {
        dbInit();
        dbSetLanguage(language);
    }

    std::unique_ptr<TempHome> m_home;
};

// The language dialog is answered through its own controls: the entry is
// chosen and OK is clicked once the modal loop runs.
std::function<int(wxDialog*)> ChooseInLanguageDialog(int entry)
{
    return [entry, answered = false](wxDialog* dialog) mutable {
        auto* languages = dynamic_cast<LanguageDialog*>(dialog);
        if (!languages || answered)
            return int(wxID_NONE);
        answered = true;
        languages->GetRadioBox()->SetSelection(entry);
        languages->CallAfter([languages] {
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(languages->FindWindow(wxID_OK));
            languages->ProcessWindowEvent(click);
        });
        return int(wxID_NONE);
    };
}

TEST_F(KvistborgTest, LanguageDialogTextsAndChoices)
{
    LanguageDialog dialog(nullptr, -1);
    EXPECT_EQ(dialog.GetTitle(), "Select Language");
    wxRadioBox* box = dialog.GetRadioBox();
    EXPECT_EQ(box->GetLabel(), "Available languages");
    ASSERT_EQ(box->GetCount(), 2u);
    EXPECT_EQ(box->GetString(0), "Svenska");
    EXPECT_EQ(box->GetString(1), "English");
    EXPECT_EQ(box->GetSelection(), 0);
    EXPECT_EQ(dialog.GetLanguage(), SV);
    box->SetSelection(1);
    EXPECT_EQ(dialog.GetLanguage(), EN);
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(5100));
    auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(5101));
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
}

TEST_F(KvistborgTest, FirstStartCancelledWritesNothing)
{
    DialogAnswerer answer([](wxDialog*) { return LanguageDialog::CANCELLED; });
    EXPECT_FALSE(Kvistborg::AskLanguageOnFirstStart());
    EXPECT_FALSE(std::filesystem::exists(m_home->SettingsDir()));
}

TEST_F(KvistborgTest, ClosingTheLanguageDialogCancels)
{
    DialogAnswerer answer([answered = false](wxDialog* dialog) mutable {
        if (!answered)
            dialog->CallAfter([dialog] { dialog->Close(); });
        answered = true;
        return int(wxID_NONE);
    });
    EXPECT_FALSE(Kvistborg::AskLanguageOnFirstStart());
    EXPECT_FALSE(std::filesystem::exists(m_home->SettingsDir()));
}

TEST_F(KvistborgTest, FirstStartInEnglish)
{
    {
        DialogAnswerer answer(ChooseInLanguageDialog(1));
        ASSERT_TRUE(Kvistborg::AskLanguageOnFirstStart());
    }
    EXPECT_TRUE(dbIsInitiated());
    EXPECT_NE(FileText(m_home->SettingsFile()).Find("<language value=\"en\"/>"), wxNOT_FOUND);

    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Unsaved construction \u2014 Kvistborg"));
    EXPECT_EQ(MenuTitles(frame), "File|Edit|Help|");
    EXPECT_EQ(PageTitles(frame), "Vivarium|Boards|Bench|");
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ID_LANG_EN));
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_EXIT)->GetItemLabelText(), "Quit");
}

TEST_F(KvistborgTest, FirstStartInSwedish)
{
    {
        DialogAnswerer answer(ChooseInLanguageDialog(0));
        ASSERT_TRUE(Kvistborg::AskLanguageOnFirstStart());
    }
    EXPECT_NE(FileText(m_home->SettingsFile()).Find("<language value=\"sv\"/>"), wxNOT_FOUND);

    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    EXPECT_EQ(MenuTitles(frame), wxString::FromUTF8("Arkiv|Redigera|Hjälp|"));
    EXPECT_EQ(PageTitles(frame), wxString::FromUTF8("Terrarie|Skivor|Bänk|"));
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ID_LANG_SV));
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(ID_LANG_EN));
}

// The X11 calls the subprocess test needs, looked up at run time (the test
// binary is not linked with Xlib itself).
struct Xlib {
    Xlib()
    {
        lib = dlopen("libX11.so.6", RTLD_NOW);
        if (!lib)
            return;
        open = reinterpret_cast<decltype(open)>(dlsym(lib, "XOpenDisplay"));
        close = reinterpret_cast<decltype(close)>(dlsym(lib, "XCloseDisplay"));
        query = reinterpret_cast<decltype(query)>(dlsym(lib, "XQueryTree"));
        fetch = reinterpret_cast<decltype(fetch)>(dlsym(lib, "XFetchName"));
        free = reinterpret_cast<decltype(free)>(dlsym(lib, "XFree"));
        atom = reinterpret_cast<decltype(atom)>(dlsym(lib, "XInternAtom"));
        send = reinterpret_cast<decltype(send)>(dlsym(lib, "XSendEvent"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(lib, "XFlush"));
    }
    ~Xlib()
    {
        if (lib)
            dlclose(lib);
    }

    // Asks the top-level window titled `title` to close, as a window
    // manager's close box does. False when there is no such window (yet).
    bool CloseWindowTitled(const char* title)
    {
        Display* display = open(nullptr);
        if (!display)
            return false;
        bool sent = false;
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        if (query(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !sent; ++i) {
                char* name = nullptr;
                if (fetch(display, children[i], &name) && name) {
                    if (std::string(name) == title) {
                        XEvent event{};
                        event.xclient.type = ClientMessage;
                        event.xclient.window = children[i];
                        event.xclient.message_type = atom(display, "WM_PROTOCOLS", False);
                        event.xclient.format = 32;
                        event.xclient.data.l[0] = atom(display, "WM_DELETE_WINDOW", False);
                        event.xclient.data.l[1] = CurrentTime;
                        send(display, children[i], False, NoEventMask, &event);
                        flush(display);
                        sent = true;
                    }
                    free(name);
                }
            }
            if (children)
                free(children);
        }
        close(display);
        return sent;
    }

    void* lib = nullptr;
    Display* (*open)(const char*) = nullptr;
    int (*close)(Display*) = nullptr;
    Status (*query)(Display*, Window, Window*, Window*, Window**, unsigned int*) = nullptr;
    Status (*fetch)(Display*, Window, char**) = nullptr;
    int (*free)(void*) = nullptr;
    Atom (*atom)(Display*, const char*, Bool) = nullptr;
    Status (*send)(Display*, Window, Bool, long, XEvent*) = nullptr;
    int (*flush)(Display*) = nullptr;
};

TEST_F(KvistborgTest, ProgramEndsWithStatus1WhenTheFirstLanguageChoiceIsClosed)
{
    Xlib x;
    ASSERT_TRUE(x.lib);
    char binary[] = KVISTBORG_BINARY;
    char* argv[] = {binary, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, binary, nullptr, nullptr, argv, environ), 0);

    int status = 0;
    bool ended = false;
    bool closed = false;
    wxStopWatch watch;
    while (watch.Time() < 30000) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        if (!closed)
            closed = x.CloseWindowTitled("Select Language");
        wxMilliSleep(20);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(closed);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(std::filesystem::exists(m_home->SettingsDir()));
}

// A home of its own for one start of the real program: a fresh folder with
// the settings file `settings` (so that no language is asked for).
class FreshHome {
public:
    explicit FreshHome(const std::string& settings)
    {
        std::string templ = (std::filesystem::temp_directory_path() / "kvistborg-start-XXXXXX").string();
        m_path = mkdtemp(templ.data());
        std::filesystem::create_directories(m_path + "/.kvistborg");
        std::filesystem::copy_file(settings, m_path + "/.kvistborg/kvistborg.xml");
    }
    ~FreshHome()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Starts the real program, as a user would, in a fresh home, told to end
// once its first frame is on the screen.
ChildRun StartToFirstFrame(const std::string& settings, const std::map<std::string, std::string>& env = {})
{
    FreshHome home(settings);
    std::map<std::string, std::string> set = env;
    set["HOME"] = home.Path();
    return RunChild({KVISTBORG_BINARY, "--first-frame-exit"}, set, home.Path());
}

// A start has no threads of ours that touch X, GL or the environment, and
// so no race with the toolkit's own threads: start after start reaches the
// first frame. A few failures end the loop early.
TEST_F(KvistborgTest, ProgramStartsToItsFirstFrameTimeAfterTime)
{
    Settings();
    const int starts = 100;
    int failed = 0;
    for (int start = 0; start < starts && failed < 3; ++start) {
        const ChildRun run = StartToFirstFrame(m_home->SettingsFile());
        const bool reached = run.status == 0 && run.out == "first frame\n";
        EXPECT_TRUE(reached) << "start " << start << ": status " << run.status << ", stdout \"" << run.out
                             << "\", stderr:\n" << run.err;
        if (!reached)
            ++failed;
    }
}

// On a display without GLX the program shows its window, says there is no
// 3D view, and raises no assertion box (which would hold the start up).
TEST_F(KvistborgTest, ProgramStartsOnADisplayWithoutGL)
{
    Settings();
    OwnXServer server({"-extension", "GLX"});
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const ChildRun run = StartToFirstFrame(m_home->SettingsFile(), {{"DISPLAY", server.Display()}});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_EQ(run.out, "no 3D view\n");
    EXPECT_EQ(run.err.find("GLX version"), std::string::npos) << run.err;
}

struct GeometryCase {
    const char* name;
    // Stored size; -1 stands for "nothing stored", 0 for the screen's own.
    int width, height;
    bool applied;
};

void PrintTo(const GeometryCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredGeometry : public KvistborgTest, public testing::WithParamInterface<GeometryCase> {};

TEST_P(StoredGeometry, IsUsedOnlyWhenSmallerThanTheScreen)
{
    const GeometryCase& c = GetParam();
    const int screenw = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenh = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    Settings();
    const wxSize stored(c.width == 0 ? screenw : c.width, c.height == 0 ? screenh : c.height);
    if (c.width != -1)
        dbSetSizeAndPos(FromWx(stored), FromWx(wxPoint(30, 40)));

    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    ASSERT_TRUE(frame->IsShown());
    if (c.applied) {
        EXPECT_EQ(frame->GetSize(), stored);
        EXPECT_EQ(frame->GetPosition(), wxPoint(30, 40));
    } else {
        // Nine tenths of the display's client area each way, but tall
        // enough for the whole input column where the area allows.
        const wxRect area = wxDisplay(0u).GetClientArea();
        EXPECT_EQ(frame->GetSize().x, area.GetWidth() * 9 / 10);
        EXPECT_GE(frame->GetSize().y, area.GetHeight() * 9 / 10);
        EXPECT_LE(frame->GetSize().y, area.GetHeight());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, StoredGeometry,
    testing::Values(GeometryCase{"NothingStored", -1, -1, false},
                    GeometryCase{"ScreenWide", 0, 600, false},
                    GeometryCase{"ScreenHigh", 900, 0, false},
                    GeometryCase{"WholeScreen", 0, 0, false},
                    GeometryCase{"Smaller", 900, 600, true}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    wxPoint stored;
    wxSize size;
    wxPoint placed;
};

class PlaceOnDisplays : public testing::TestWithParam<PlaceCase> {};

// Two displays side by side: 1920 x 1080 at the origin (a 40 pixel panel
// at its top) and 1280 x 1024 to its right.
TEST_P(PlaceOnDisplays, KeepsTheWindowOnTheNearestDisplay)
{
    const PlaceCase& c = GetParam();
    const std::vector<wxRect> areas{wxRect(0, 40, 1920, 1040), wxRect(1920, 0, 1280, 1024)};
    EXPECT_EQ(PlaceOnDisplay(c.stored, c.size, areas), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlaceOnDisplays,
    testing::Values(
        PlaceCase{"InsideStays", {100, 200}, {800, 600}, {100, 200}},
        PlaceCase{"OnTheSecondDisplayStays", {2000, 100}, {800, 600}, {2000, 100}},
        PlaceCase{"FarLeftAndBelow", {-5000, 40000}, {800, 600}, {0, 1080 - 600}},
        PlaceCase{"FarRightGoesToTheSecond", {9000, 300}, {800, 600}, {1920 + 1280 - 800, 300}},
        PlaceCase{"UnderThePanel", {50, 0}, {800, 600}, {50, 40}},
        PlaceCase{"HangingOverTheRightEdge", {3000, 500}, {800, 600}, {3200 - 800, 1024 - 600}},
        PlaceCase{"LargerThanTheAreaKeepsItsCorner", {-300, -300}, {2500, 1500}, {0, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaceOnDisplayTest, WithoutAnyDisplayThePositionIsKept)
{
    EXPECT_EQ(PlaceOnDisplay(wxPoint(-5000, 40000), wxSize(10, 10), {}), wxPoint(-5000, 40000));
}

TEST_F(KvistborgTest, AStoredPositionFarOffTheScreenIsBroughtOntoIt)
{
    Settings();
    dbSetSizeAndPos(FromWx(wxSize(900, 600)), FromWx(wxPoint(-5000, 40000)));

    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    ASSERT_TRUE(frame->IsShown());
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_EQ(frame->GetSize(), wxSize(900, 600));
    EXPECT_TRUE(screen.Contains(frame->GetRect())) << frame->GetRect().x << "," << frame->GetRect().y;
}

TEST_F(KvistborgTest, QuitStoresTheGeometry)
{
    Settings();
    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    frame->SetSize(1000, 700);
    frame->Move(50, 60);
    SendMenu(frame, wxID_EXIT);
    EXPECT_EQ(dbGetSize(), wxSize(1000, 700));
    EXPECT_EQ(dbGetPosition(), wxPoint(50, 60));
    EXPECT_TRUE(RunUntil([] { return ShownMainWindows() == 0; }));
}

TEST_F(KvistborgTest, LanguageChangeRebuildsTheWindowInPlace)
{
    Settings(EN);
    App().CreateMainWindow();
    Habiwright* old = App().GetMainWindow();
    old->SetSize(1000, 700);
    old->Move(40, 50);
    // Something the user changed on the old construction.
    ConstructionPanel* panel = old->GetConstructor()->GetConstructionPanel();
    panel->m_width->SetValue(900);
    wxSpinEvent spin(wxEVT_SPINCTRL, panel->m_width->GetId());
    spin.SetEventObject(panel->m_width);
    panel->m_width->ProcessWindowEvent(spin);
    ASSERT_EQ(old->GetModel()->m_width, 900);

    // The change is not to be saved; the notice is acknowledged.
    DialogAnswerer answer(DontSaveAndAcknowledge);
    SendMenu(old, ID_LANG_SV, 1);

    // Whether to save the change, then the notice, in the language that was
    // still loaded.
    ASSERT_EQ(answer.GetSeen().size(), 2u);
    EXPECT_EQ(answer.GetSeen()[0].message, "Save changes to Unsaved construction?");
    EXPECT_EQ(answer.GetSeen()[1].message,
              "The application will restart\nso the changes can take effect");
    EXPECT_EQ(answer.GetSeen()[1].title, "Information");
    EXPECT_EQ(dbGetLanguage(), SV);

    ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != old; }));
    Habiwright* frame = App().GetMainWindow();
    EXPECT_EQ(MenuTitles(frame), wxString::FromUTF8("Arkiv|Redigera|Hjälp|"));
    EXPECT_EQ(frame->GetSize(), wxSize(1000, 700));
    EXPECT_EQ(frame->GetPosition(), wxPoint(40, 50));
    EXPECT_EQ(frame->GetModel()->m_width, 796);  // a fresh construction
    EXPECT_TRUE(RunUntil([] { return ShownMainWindows() == 1; }));
    EXPECT_TRUE(RunUntil([&] { return wxTopLevelWindows.Find(old) == nullptr; }));
    // The old window went without storing its geometry.
    EXPECT_EQ(dbGetSize(), wxSize(-1, -1));
}

// A saved construction stays open through a language change: the new window
// opens it again as saved, so "Don't save" drops only the unsaved change and
// "Save" keeps it.
TEST_F(KvistborgTest, LanguageChangeReopensTheSavedConstruction)
{
    struct Case {
        const char* name;
        int answer;  // to "Save changes to Mine?"
        int width;   // then open
    };
    for (const Case c : {Case{"don't save", wxID_NO, 900}, Case{"save", wxID_YES, 950}}) {
        SCOPED_TRACE(c.name);
        Settings(EN);
        App().CreateMainWindow();
        Habiwright* old = App().GetMainWindow();
        EditModel(*old->GetEditor(), [](VivData& v) { v.m_width = 900; });
        ASSERT_EQ(old->GetDocumentCommands()->Document().SaveAs("Mine", true).status, kvistborg::SaveStatus::Saved);
        EditModel(*old->GetEditor(), [](VivData& v) { v.m_width = 950; });

        DialogAnswerer answer([&](wxDialog* d) {
            auto* box = dynamic_cast<wxMessageDialog*>(d);
            return box && (box->GetMessageDialogStyle() & wxCANCEL) ? c.answer : int(wxID_OK);
        });
        SendMenu(old, ID_LANG_SV, 1);
        ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != old; }));
        Habiwright* frame = App().GetMainWindow();
        EXPECT_EQ(frame->GetModel()->m_width, c.width);
        EXPECT_EQ(frame->GetConstructionName(), "Mine");
        EXPECT_EQ(frame->GetTitle(), wxString::FromUTF8("Mine \u2014 Kvistborg"));
        EXPECT_FALSE(frame->GetDocumentCommands()->Document().IsDirty());
        CloseAllWindows();
    }
}

// A full disk: the choice cannot be stored, so a restart would come back in
// the old language. The user is told why, no restart is announced or done,
// and the menu shows the language still in use.
TEST_F(KvistborgTest, LanguageThatCannotBeStoredIsReportedAndNoRestartIsDone)
{
    Settings(EN);
    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    // As the click on the radio item leaves it.
    frame->GetMenuBar()->Check(ID_LANG_SV, true);
    {
        FileSizeLimit full(10);
        SendMenu(frame, ID_LANG_SV, 1);
    }
    FlushEvents();

    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "Error");
    EXPECT_EQ(answer.GetSeen()[0].message,
              "The language was not changed.\n\nThe settings file could not be saved:\n" + m_home->SettingsFile() +
                  "\n\nThe disk is full.");
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_EQ(App().GetMainWindow(), frame);
    EXPECT_EQ(ShownMainWindows(), 1);
    EXPECT_EQ(MenuTitles(frame), "File|Edit|Help|");
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(ID_LANG_EN));
    EXPECT_FALSE(frame->GetMenuBar()->IsChecked(ID_LANG_SV));
}

// Typing works at once: the width box has the keyboard focus as the window
// comes up, at a start and after the rebuild of a language change, and
// what is typed there becomes the width.
TEST_F(KvistborgTest, TheWidthHasTheKeyboardFocusAtStart)
{
    Settings(EN);
    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    ConstructionPanel* panel = frame->GetConstructor()->GetConstructionPanel();
    ASSERT_TRUE(RunUntil([&] { return frame->IsShownOnScreen(); }));
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == panel->m_width; }, 5))
        << "focus on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"nothing");

    wxUIActionSimulator user;
    // The keys go to the window under the pointer when no window manager
    // gives the focus; the pointer only rests there.
    user.MouseMove(frame->ClientToScreen(wxPoint(4, 4)));
    FlushEvents();
    user.Text("900");
    user.Char(WXK_RETURN);
    EXPECT_TRUE(RunUntil([&] { return frame->GetModel()->m_width == 900; }, 5)) << frame->GetModel()->m_width;

    DialogAnswerer answer(DontSaveAndAcknowledge);
    SendMenu(frame, ID_LANG_SV, 1);
    ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != frame; }));
    Habiwright* rebuilt = App().GetMainWindow();
    EXPECT_TRUE(RunUntil(
        [&] { return wxWindow::FindFocus() == rebuilt->GetConstructor()->GetConstructionPanel()->m_width; }, 5));
}

// The unit labels beside the price boxes of the construction page: a
// currency's sign, then "/ m" or "/ m²".
std::vector<wxString> PriceUnits(Habiwright* frame)
{
    std::vector<wxString> units;
    std::vector<wxWindow*> todo{frame->GetConstructor()->GetConstructionPanel()};
    while (!todo.empty()) {
        wxWindow* w = todo.back();
        todo.pop_back();
        auto* text = dynamic_cast<wxStaticText*>(w);
        for (kvistborg::Currency c : kvistborg::kCurrencies)
            if (text && text->GetLabel().StartsWith(kvistborg::CurrencySign(c) + " / m"))
                units.push_back(text->GetLabel());
        for (wxWindow* child : w->GetChildren())
            todo.push_back(child);
    }
    std::sort(units.begin(), units.end());
    return units;
}

// The total cost line of the measurement report.
wxString TotalCostLine(Habiwright* frame)
{
    for (const wxString& line : frame->GetConstructor()->GetImageView()->Results().top)
        if (line.StartsWith(Translate::String(T_TOTALCOST)))
            return line;
    return wxString();
}

TEST_F(KvistborgTest, CurrencyIsChosenInTheEditMenuAndSurvivesLanguageSwitches)
{
    Settings(EN);
    dbSetCurrency(kvistborg::Currency::EUR);
    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    wxMenuBar* bar = frame->GetMenuBar();
    for (kvistborg::Currency c : kvistborg::kCurrencies)
        EXPECT_EQ(bar->IsChecked(CurrencyMenuId(c)), c == kvistborg::Currency::EUR) << kvistborg::CurrencyCode(c);
    EXPECT_EQ(bar->GetLabel(CurrencyMenuId(kvistborg::Currency::GBP)), wxString::FromUTF8("GBP (\u00A3)"));
    EXPECT_EQ(bar->GetLabel(CurrencyMenuId(kvistborg::Currency::SEK)), "SEK");
    EditModel(*frame->GetEditor(), [](VivData& v) {
        v.m_material_price = 100;
        v.m_glass_price = 200;
        v.m_glass_list_price = 10;
    });
    // The starting vivarium at these prices: 241.07 (the report tests work
    // it out).
    EXPECT_EQ(TotalCostLine(frame), wxString::FromUTF8("Total cost:           241.07 \u20AC"));

    // Kronor: no restart, the units and the figures change at once.
    DialogAnswerer answer(DontSaveAndAcknowledge);
    SendMenu(frame, CurrencyMenuId(kvistborg::Currency::SEK), 1);
    EXPECT_TRUE(answer.GetSeen().empty());
    EXPECT_EQ(App().GetMainWindow(), frame);
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::SEK);
    EXPECT_EQ(TotalCostLine(frame), "Total cost:           241.07 SEK");
    // Board and glass by the square metre, glass rail and trusses by the metre.
    EXPECT_EQ(PriceUnits(frame), (std::vector<wxString>{"SEK / m", "SEK / m", wxString::FromUTF8("SEK / m\u00B2"),
                                                        wxString::FromUTF8("SEK / m\u00B2")}));

    // Swedish: the window is rebuilt, the price stays in kronor.
    SendMenu(frame, ID_LANG_SV, 1);
    ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != frame; }));
    frame = App().GetMainWindow();
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::SEK);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(CurrencyMenuId(kvistborg::Currency::SEK)));
    EXPECT_TRUE(TotalCostLine(frame).EndsWith(",00 SEK")) << TotalCostLine(frame);
    EXPECT_EQ(PriceUnits(frame), (std::vector<wxString>{"SEK / m", "SEK / m", wxString::FromUTF8("SEK / m\u00B2"),
                                                        wxString::FromUTF8("SEK / m\u00B2")}));

    // Euros while Swedish is shown, then back to English: still euros.
    SendMenu(frame, CurrencyMenuId(kvistborg::Currency::EUR), 1);
    EXPECT_TRUE(TotalCostLine(frame).EndsWith(wxString::FromUTF8(",00 \u20AC"))) << TotalCostLine(frame);
    SendMenu(frame, ID_LANG_EN, 1);
    ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != frame; }));
    frame = App().GetMainWindow();
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::EUR);
    EXPECT_TRUE(frame->GetMenuBar()->IsChecked(CurrencyMenuId(kvistborg::Currency::EUR)));
    EXPECT_TRUE(TotalCostLine(frame).EndsWith(wxString::FromUTF8(".00 \u20AC"))) << TotalCostLine(frame);
}

TEST_F(KvistborgTest, ChoosingTheCurrentLanguageDoesNothing)
{
    Settings(EN);
    App().CreateMainWindow();
    Habiwright* frame = App().GetMainWindow();
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    SendMenu(frame, ID_LANG_EN, 1);
    FlushEvents();
    EXPECT_TRUE(answer.GetSeen().empty());
    EXPECT_EQ(App().GetMainWindow(), frame);
    EXPECT_EQ(dbGetLanguage(), EN);
}

TEST_F(KvistborgTest, UnreadableSettingsFileIsReportedOnce)
{
    std::filesystem::create_directories(m_home->SettingsDir());
    {
        wxFFile file(m_home->SettingsFile(), "w");
        file.Write("<kvistborg><constructions><construction name=\"mine\"");
    }
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    App().CreateMainWindow();
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_NE(answer.GetSeen()[0].message.Find(m_home->SettingsFile() + ".broken"), wxNOT_FOUND);
    EXPECT_NE(answer.GetSeen()[0].message.Find("could not be read"), wxNOT_FOUND);
    EXPECT_TRUE(std::filesystem::exists(m_home->SettingsFile() + ".broken"));

    // Not again on the next command.
    SendMenu(App().GetMainWindow(), ID_SHOWRESULTS, 1);
    EXPECT_EQ(answer.GetSeen().size(), 1u);
}

}  // namespace
