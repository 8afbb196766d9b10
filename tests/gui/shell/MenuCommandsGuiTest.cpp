/*
 * Drives the main window's menu commands, through menu events or by calling ExportImage directly,
 * and checks the files, store contents and widgets that result. A DialogAnswerer callback answers
 * each modal dialog, and helpers such as NameBoxes and OpenDialogChoice script dialogs with
 * several steps and record what they showed. Each test starts from MenuCommandsTest, which sets up
 * a temporary home, an initialised store in English and an empty temporary folder, then destroys
 * the top-level windows and removes the folder afterwards. The parameterised suites list their
 * cases as structs, and each case's name field becomes the test's name.
 */
#include "core/edit/Editor.h"
// The menu commands of the main window: open and save constructions,
// export a picture of each page, print a page, the background colour,
// clearing the stored data, the manual and the About box.
#include "gui/widgets/WxTypes.h"
#include "gui/pages/bench/BenchCreator.h"
#include "gui/dialogs/About.h"
#include "gui/pages/construction/ConstructionPanel.h"
#include "gui/pages/construction/Constructor.h"
#include "gui/widgets/FocusedSpinCtrl.h"
#include "gui/pages/boards/BoardDraw.h"
#include "gui/pages/boards/BoardPlanner.h"
#include "core/model/Rack.h"
#include "core/model/VivData.h"
#include "core/plan/CuttingPlan.h"
#include "gui/printing/ExportPlot.h"
#include "gui/shell/CommonUtils.h"
#include "gui/shell/Habiwright.h"
#include "gui/shell/Kvistborg.h"
#include "core/text/Translate.h"
#include "core/store/DataBase.h"
#include "gui/dialogs/OpenViv.h"
#include "support/ColourPick.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/GuiTestSupport.h"
#include "support/ModalSteps.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"
#include "gui/view3d/BenchDisplay.h"
#include "gui/view3d/VivDisplay.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/generic/prntdlgg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// gtest finds this overload by argument-dependent lookup, because wxString is in the global
// namespace. Failing expectations then print wxString values as quoted UTF-8 text instead of raw
// bytes.
void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

namespace {

Kvistborg& App()
{
    // The static_cast relies on the running application object being a Kvistborg. No type check is
    // made.
    return *static_cast<Kvistborg*>(wxTheApp);
}

void SendMenu(Habiwright* frame, int id)
{
    // The event goes straight through ProcessWindowEvent, so the handler runs before SendMenu
    // returns. Any modal dialog it opens is shown and answered during this call, so the tests can
    // check the results on the very next line.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

// Every static text inside `window`, in window order, joined by "|".
wxString StaticTexts(wxWindow* window)
{
    // Walks the tree depth first: a child's own label comes before the labels of its descendants.
    // Each label is followed by "|", so an empty window gives "" and a single label "x" gives
    // "x|".
    wxString text;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            text << label->GetLabel() << "|";
        text << StaticTexts(child);
    }
    return text;
}

template <class T>
T* FindChild(wxWindow* window, const std::function<bool(T*)>& match = [](T*) { return true; })
{
    // Depth-first search in child order: a child is tested before its own children are searched,
    // and the first match wins. It returns nullptr when nothing in the tree matches.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* found = dynamic_cast<T*>(child); found && match(found))
            return found;
        if (T* found = FindChild<T>(child, match))
            return found;
    }
    return nullptr;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    // Only the RGB channels are read, so any alpha in the image is ignored.
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class MenuCommandsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The temporary home is made before dbInit and released last in TearDown, after the
        // windows that use the store are gone.
        m_home = std::make_unique<TempHome>();
        dbInit();
        dbSetLanguage(EN);
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of the
        // string. The folder it returns is unique to this test.
        std::string templ = (fs::temp_directory_path() / "kvistborg-menus-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
    }
    void TearDown() override
    {
        // Destroy only schedules the deletion, so FlushEvents has to run before the home is
        // released. Otherwise a window could outlive the store it reads.
        for (wxWindow* w : wxTopLevelWindows)
            w->Destroy();
        FlushEvents();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the teardown.
        fs::remove_all(m_dir, ec);
        m_home.reset();
    }

    // The main window as the application object builds it, shown.
    Habiwright* Frame()
    {
        // The window is built fresh by the application for each test. Waiting until it is shown on
        // screen and then flushing events lets the pages size and draw themselves before any check
        // measures them.
        App().CreateMainWindow();
        Habiwright* frame = App().GetMainWindow();
        EXPECT_TRUE(RunUntil([&] { return frame->IsShownOnScreen(); }));
        FlushEvents();
        return frame;
    }

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        // Only regular files count, so a folder a test creates (such as shots.v2) never shows up
        // in the list. An empty result means nothing was written below the test folder.
        for (const auto& e : fs::recursive_directory_iterator(m_dir))
            if (e.is_regular_file())
                files.push_back(e.path());
        return files;
    }

    std::unique_ptr<TempHome> m_home;
    fs::path m_dir;
};

// ---- Export image --------------------------------------------------------

struct ExportCase {
    const char* name;
    int startPage;
    int page;  // 0 vivarium, 1 boards, 2 bench
    // The name typed in the file box, relative to the test folder.
    const char* chosen;
    // The filter index of the file dialog. The cases show 0 giving PNG, 1 JPEG and 2 BMP when the
    // typed name has no extension.
    int filter;
    // The path, relative to the test folder, that ExportImage is expected to write and return.
    const char* written;
    const char* magic;
};

int ExportId(int page)
{
    // Any page number other than 0 or 1 selects the bench export.
    return page == 0 ? ID_EXPORT_IMAGE : page == 1 ? ID_EXPORT_BOARD : ID_EXPORT_BENCH;
}

class ExportImage : public MenuCommandsTest, public testing::WithParamInterface<ExportCase> {};

TEST_P(ExportImage, WritesTheFormatTheExtensionNamesAndReturnsToThePage)
{
    const ExportCase& c = GetParam();
    Habiwright* frame = Frame();
    // The export starts from a page other than the exported one in most cases, to check that the
    // notebook returns to the page shown before.
    frame->GetNotebook()->SetSelection(c.startPage);
    FlushEvents();
    // This folder name has a dot in it, for the DotInTheDirectoryOnly case, where the dot must not
    // be read as an extension.
    fs::create_directories(m_dir / "shots.v2");

    const wxString written = frame->ExportImage(ExportId(c.page), (m_dir / c.chosen).string(), c.filter);

    const fs::path expected = m_dir / c.written;
    EXPECT_EQ(written, expected.string());
    // Exactly one file must exist: the expected one. No temporary or second file may be left
    // beside it.
    EXPECT_EQ(Files(), std::vector<fs::path>{expected});
    const std::string bytes = ReadFile(expected);
    // Compares the first bytes of the file with the case's magic, so the format is checked from
    // the content and not from the name.
    EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), c.startPage);

    // The page's picture: the 3D views without a five pixel border at the
    // top, the bottom and the right; the plan at its canvas's size.
    wxImage image;
    ASSERT_TRUE(image.LoadFile(expected.string()));
    wxSize size;
    // Worked example: a vivarium view with a 640x480 client area should give a 635x470 picture,
    // because 5 pixels come off the width and 10 off the height.
    if (c.page == 0)
        size = frame->GetConstructor()->GetImageView()->GetClientSize() - wxSize(5, 10);
    else if (c.page == 1)
        size = frame->GetBoardPlanner()->GetBoardDraw()->GetClientSize();
    else
        size = frame->GetBenchCreator()->GetImageView()->GetClientSize() - wxSize(5, 10);
    EXPECT_EQ(image.GetSize(), size);
    // This guards against a view that never got its size, where a 0x0 canvas would make the size
    // comparison pass trivially.
    EXPECT_GT(size.x, 100);
}

const char* const kPng = "\x89PNG\r\n\x1a\n";
const char* const kJpeg = "\xff\xd8\xff";
const char* const kBmp = "BM";

// The cases read as follows. A typed extension of png, jpg, jpeg or bmp, in any case, is kept
// exactly as typed and chooses the format even against the filter. A name with no extension gets
// the filter's extension.
INSTANTIATE_TEST_SUITE_P(
    Rule, ExportImage,
    testing::Values(
        ExportCase{"VivariumPngWithoutExtension", 1, 0, "viv", 0, "viv.png", kPng},
        ExportCase{"VivariumJpegUpperCaseJPGKept", 2, 0, "viv.JPG", 1, "viv.JPG", kJpeg},
        ExportCase{"BoardsPngMixedCaseKept", 0, 1, "plan.Png", 0, "plan.Png", kPng},
        // The typed extension chooses the format, whatever the filter.
        ExportCase{"VivariumTypedPngOverJpegFilter", 1, 0, "viv.png", 1, "viv.png", kPng},
        ExportCase{"BoardsPngKept", 0, 1, "plan.png", 0, "plan.png", kPng},
        ExportCase{"BoardsTypedJpgOverPngFilter", 2, 1, "boards.jpg", 0, "boards.jpg", kJpeg},
        ExportCase{"BoardsTypedUpperCaseBmpOverPngFilter", 1, 1, "plan.BMP", 0, "plan.BMP", kBmp},
        ExportCase{"VivariumJpegLongExtension", 0, 0, "viv.jpeg", 2, "viv.jpeg", kJpeg},
        ExportCase{"BenchJpegLongExtensionMixedCase", 0, 2, "bench.JPEG", 0, "bench.JPEG", kJpeg},
        ExportCase{"BoardsBmpWithoutExtension", 1, 1, "plan", 2, "plan.bmp", kBmp},
        ExportCase{"BenchBmpKept", 0, 2, "bench.bmp", 2, "bench.bmp", kBmp},
        ExportCase{"BenchJpgKept", 1, 2, "bench.jpg", 1, "bench.jpg", kJpeg},
        ExportCase{"DotInTheDirectoryOnly", 0, 2, "shots.v2/bench", 0, "shots.v2/bench.png", kPng}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char* name;
    // The dialog id the replace question is answered with.
    int answer;
    bool replaced;
};

class ExportOverExistingFile : public MenuCommandsTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ExportOverExistingFile, AsksFirstAndReplacesOnlyOnYes)
{
    const ReplaceCase& c = GetParam();
    Habiwright* frame = Frame();
    const fs::path target = m_dir / "plan.png";
    // An existing file with known content, so the test can tell whether it was kept or
    // overwritten.
    std::ofstream(target) << "mine";

    DialogAnswerer answer([&](wxDialog*) { return c.answer; });
    const wxString written = frame->ExportImage(ID_EXPORT_BOARD, target.string(), 0);

    // Exactly one dialog is expected: the replace question. A successful export shows no further
    // box.
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "Export image");
    EXPECT_EQ(answer.GetSeen()[0].message,
              "The file " + target.string() + " already exists.\nDo you want to replace it?");
    // Declining gives an empty return value. Accepting returns the target path.
    EXPECT_EQ(written, c.replaced ? wxString(target.string()) : wxString());
    const std::string bytes = ReadFile(target.string());
    if (c.replaced)
        EXPECT_EQ(bytes.substr(0, 8), std::string(kPng));
    else
        EXPECT_EQ(bytes, "mine");
    // Either way no second file or leftover may appear beside the target.
    EXPECT_EQ(Files(), std::vector<fs::path>{target});
}

struct UnknownTypeCase {
    const char* name;
    language_t language;
    int page;
    const char* chosen;
    const char* message;  // the box's text
};

class ExportUnknownType : public MenuCommandsTest, public testing::WithParamInterface<UnknownTypeCase> {};

TEST_P(ExportUnknownType, IsRefusedWithAMessageAndWritesNothing)
{
    const UnknownTypeCase& c = GetParam();
    // The language is set before Frame() so that the window is built in it.
    dbSetLanguage(c.language);
    Habiwright* frame = Frame();
    const int page = frame->GetNotebook()->GetSelection();

    // wxID_OK closes the refusal box. Exactly one box is expected, so no file dialog or replace
    // question may appear.
    DialogAnswerer answer([](wxDialog*) { return int(wxID_OK); });
    const wxString written = frame->ExportImage(ExportId(c.page), (m_dir / c.chosen).string(), 0);

    EXPECT_EQ(written, "");
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, Translate::String(T_EXPORT));
    EXPECT_EQ(answer.GetSeen()[0].message, wxString::FromUTF8(c.message));
    EXPECT_TRUE(Files().empty());
    // A refused export leaves the notebook on the page that was shown, which here is the one the
    // new window opened on.
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), page);
}

// The extension checked is the text from the last dot on: "plan.png.txt" is refused as ".txt", and
// "viv." as ".".
INSTANTIATE_TEST_SUITE_P(
    Extension, ExportUnknownType,
    testing::Values(
        UnknownTypeCase{"Gif", EN, 0, "viv.gif", "Pictures are saved as PNG (.png), JPEG (.jpg, .jpeg) or BMP "
                                                 "(.bmp): \".gif\" is none of these.\nNo picture was saved."},
        UnknownTypeCase{"PngBeforeTheLastDot", EN, 1, "plan.png.txt", "Pictures are saved as PNG (.png), JPEG "
                                                 "(.jpg, .jpeg) or BMP (.bmp): \".txt\" is none of these.\nNo "
                                                 "picture was saved."},
        UnknownTypeCase{"TiffInSwedish", SV, 2, "bench.tiff", "Bilder sparas som PNG (.png), JPEG (.jpg, .jpeg) "
                                                 "eller BMP (.bmp): \".tiff\" är ingen av dem.\nIngen bild sparades."},
        UnknownTypeCase{"NameEndingInADot", EN, 0, "viv.", "Pictures are saved as PNG (.png), JPEG (.jpg, .jpeg) or "
                                                 "BMP (.bmp): \".\" is none of these.\nNo picture was saved."}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Answer, ExportOverExistingFile,
                         testing::Values(ReplaceCase{"No", wxID_NO, false},
                                         ReplaceCase{"Yes", wxID_YES, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExportFailureCase {
    const char* name;
    language_t language;
    int page;
    const char* chosen;      // below the test's folder
    bool existing;           // an older picture is already there
    // The size limit handed to FileSizeLimit for the export. Zero means no limit object is made.
    rlim_t sizeLimit;        // 0: none
    const char* title;
    // A printf-style format: the target path is put in at %s before the comparison.
    const char* message;     // %s: the path
};

class ExportFailure : public MenuCommandsTest, public testing::WithParamInterface<ExportFailureCase> {};

TEST_P(ExportFailure, IsReportedInTheInterfaceLanguageAndLeavesNoPartialFile)
{
    const ExportFailureCase& c = GetParam();
    dbSetLanguage(c.language);
    Habiwright* frame = Frame();
    const fs::path target = m_dir / c.chosen;
    if (c.existing)
        std::ofstream(target) << "older picture";
    // The listing before the export. Afterwards it must be identical, so a failed write may
    // neither remove the older picture nor leave a partial or temporary file.
    const std::vector<fs::path> before = Files();

    // Yes to replacing the older picture, OK to the report.
    DialogAnswerer answer([](wxDialog* d) {
        auto* box = dynamic_cast<wxMessageDialog*>(d);
        // Only the replace question has Yes and No buttons. The error report gets OK.
        return box && (box->GetMessageDialogStyle() & wxYES_NO) ? int(wxID_YES) : int(wxID_OK);
    });
    wxString written;
    {
        // The limit lives only in this block, so it ends before the checks below read files from
        // the folder.
        std::optional<FileSizeLimit> full;
        if (c.sizeLimit)
            full.emplace(c.sizeLimit);
        written = frame->ExportImage(ExportId(c.page), target.string(), 0);
    }

    EXPECT_EQ(written, "");
    // When a picture already exists, the replace question comes first and the report second. The
    // report is always the last dialog seen.
    ASSERT_EQ(answer.GetSeen().size(), c.existing ? 2u : 1u);
    EXPECT_EQ(answer.GetSeen().back().title, wxString::FromUTF8(c.title));
    EXPECT_EQ(answer.GetSeen().back().message, wxString::Format(wxString::FromUTF8(c.message), target.string()));
    EXPECT_EQ(Files(), before);
    if (c.existing) {
        EXPECT_EQ(ReadFile(target.string()), "older picture");
    }
}

// The MissingFolder cases rely on "gone" never having been created below the test folder.
INSTANTIATE_TEST_SUITE_P(
    Fault, ExportFailure,
    testing::Values(
        ExportFailureCase{"FullDiskKeepsTheOlderPicture", EN, 1, "plan.png", true, 2000, "Error",
                          "The picture could not be saved as %s:\nThe file is larger than is allowed here."},
        ExportFailureCase{"FullDiskNewFileInSwedish", SV, 0, "viv.png", false, 2000, "Fel",
                          "Bilden kunde inte sparas som %s:\nFilen är större än vad som tillåts här."},
        ExportFailureCase{"MissingFolder", EN, 2, "gone/bench.png", false, 0, "Error",
                          "The picture could not be saved as %s:\nThe folder does not exist."},
        ExportFailureCase{"MissingFolderInSwedish", SV, 1, "gone/plan.png", false, 0, "Fel",
                          "Bilden kunde inte sparas som %s:\nMappen finns inte."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Save ----------------------------------------------------------------

// Answers the name boxes in turn: each name is typed and OK pressed; an
// empty entry presses Cancel. Records each box's caption and message.
class NameBoxes {
public:
    // m_asked is declared before m_answer, so it already exists by the time the answerer is
    // constructed and able to call this lambda. The lambda captures `this`, so a NameBoxes must
    // not be copied or moved while dialogs can still appear.
    explicit NameBoxes(std::vector<const char*> names)
        : m_names(std::move(names)),
          m_answer([this](wxDialog* d) {
              auto* box = dynamic_cast<wxTextEntryDialog*>(d);
              // Any other dialog, and any name box beyond the scripted list, is cancelled, which
              // also keeps the index below inside m_names.
              if (!box || m_asked.size() >= m_names.size())
                  return int(wxID_CANCEL);
              // The record is the caption followed by the labels, for example "Save as|Enter a
              // name|".
              m_asked.push_back(box->GetTitle() + "|" + StaticTexts(box));
              // Every box, including a repeated one, must open with an empty entry.
              EXPECT_EQ(box->GetValue(), "");
              // After the push_back, the box just recorded has index size()-1: the first box takes
              // m_names[0], the second m_names[1], and so on.
              const wxString name = m_names[m_asked.size() - 1];
              if (name.empty())
                  return int(wxID_CANCEL);
              box->SetValue(name);
              return int(wxID_OK);
          })
    {
    }
    const std::vector<wxString>& Asked() const { return m_asked; }

private:
    std::vector<const char*> m_names;
    std::vector<wxString> m_asked;
    DialogAnswerer m_answer;
};

const char* const kAskName = "Save as|Enter a name|";
// (The box shows each line of its message as a text of its own.)
const char* const kAskAgain = "Save as|That name already exists in the database.|Please choose another.|";

TEST_F(MenuCommandsTest, SaveStoresTheModelUnderANewName)
{
    Habiwright* frame = Frame();
    // A width that differs from the starting model, so the saved record shows that the current
    // model was stored.
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Width, 1234));
    NameBoxes boxes({"corner one"});
    SendMenu(frame, ID_SAVE);
    EXPECT_EQ(boxes.Asked(), std::vector<wxString>{kAskName});
    ASSERT_EQ(dbGetNames(), wxArrayString(1, "corner one"));
    VivData loaded;
    dbLoad("corner one", &loaded);
    EXPECT_EQ(loaded.m_width, 1234);
}

TEST_F(MenuCommandsTest, SaveAsksAgainWhileTheNameExists)
{
    Habiwright* frame = Frame();
    // The existing construction is saved from the starting model before the width is changed.
    dbSave("mine", frame->GetModel());
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Width, 1234));
    // The first two answers clash with "mine" and are asked again. "Mine" differs only in case and
    // is accepted.
    NameBoxes boxes({"mine", "mine", "Mine"});
    SendMenu(frame, ID_SAVE);
    EXPECT_EQ(boxes.Asked(), (std::vector<wxString>{kAskName, kAskAgain, kAskAgain}));
    const wxArrayString names = dbGetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "mine");
    EXPECT_EQ(names[1], "Mine");  // the comparison is exact
    VivData mine;
    dbLoad("mine", &mine);
    // The existing "mine" still holds the starting model's width, not the 1234 applied afterwards,
    // so the clashing save did not overwrite it.
    EXPECT_EQ(mine.m_width, 796) << "the existing construction is kept";
}

TEST_F(MenuCommandsTest, SaveAsksAgainForABlankName)
{
    Habiwright* frame = Frame();
    // Names made of spaces or a tab count as blank and lead to the "blank" prompt, not to a save.
    NameBoxes boxes({"   ", "\t", "kept"});
    SendMenu(frame, ID_SAVE);
    const wxString blank = "Save as|A name cannot be blank.|Please enter a name.|";
    EXPECT_EQ(boxes.Asked(), (std::vector<wxString>{kAskName, blank, blank}));
    EXPECT_EQ(dbGetNames(), wxArrayString(1, "kept"));
}

struct CancelCase {
    const char* name;
    std::vector<const char*> answers;
    // How many name boxes should have appeared before the cancel.
    size_t asked;
};

class SaveCancelled : public MenuCommandsTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(SaveCancelled, SavesNothing)
{
    Habiwright* frame = Frame();
    dbSave("mine", frame->GetModel());
    // The settings file is snapshotted after "mine" is saved. Comparing it afterwards shows that a
    // cancelled save writes nothing to the store.
    const std::string before = ReadFile(m_home->SettingsFile());
    NameBoxes boxes(GetParam().answers);
    SendMenu(frame, ID_SAVE);
    EXPECT_EQ(boxes.Asked().size(), GetParam().asked);
    EXPECT_EQ(ReadFile(m_home->SettingsFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SaveCancelled,
                         testing::Values(CancelCase{"AtOnce", {""}, 1},
                                         CancelCase{"WhenAskedAgain", {"mine", ""}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Open ----------------------------------------------------------------

TEST_F(MenuCommandsTest, OpenWithNothingSavedOnlySaysSo)
{
    Habiwright* frame = Frame();
    // With nothing saved, the Open command shows only a message box, never the open dialog.
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    SendMenu(frame, ID_OPEN);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "Message");
    EXPECT_EQ(answer.GetSeen()[0].message, "There are no vivariums to open");
}

// Picks `name` in the open dialog and presses its OK button ("" presses
// Cancel). Records the names the dialog listed.
class OpenDialogChoice {
public:
    explicit OpenDialogChoice(wxString name)
        : m_answer([this, name](wxDialog* d) {
              auto* dialog = dynamic_cast<OpenViv*>(d);
              if (!dialog)
                  return int(wxID_CANCEL);
              d->CallAfter([this, dialog, name] {
                  auto* list = FindChild<wxListBox>(dialog);
                  // The listing is recorded before anything is selected, so it shows what the
                  // dialog offered.
                  m_listed = list->GetStrings();
                  if (!name.empty()) {
                      list->SetStringSelection(name);
                      // SetStringSelection does not send a selection event, so one is built and
                      // processed by hand to run the dialog's own list handler.
                      wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                      select.SetEventObject(list);
                      select.SetInt(list->GetSelection());
                      list->ProcessWindowEvent(select);
                  }
                  // An empty name presses Cancel and selects nothing.
                  SendClick(dialog->FindWindow(name.empty() ? wxID_CANCEL : wxID_OK));
              });
              return int(wxID_NONE);
          })
    {
    }
    wxArrayString m_listed;

private:
    DialogAnswerer m_answer;
};

TEST_F(MenuCommandsTest, OpenLoadsTheModelTheInputPanelAndTheBench)
{
    {
        // A construction saved earlier, unlike the default one.
        VivData saved;
        saved.m_width = 1100;
        saved.m_height = 650;
        saved.m_type = SLANT;
        saved.GetRack()->m_height = 480;
        saved.GetRack()->m_trussprice = 77;
        dbSave("first", &saved);
        // The second record is saved from the same data with a different width, so the listing
        // holds two names in save order.
        saved.m_width = 500;
        dbSave("second", &saved);
    }
    Habiwright* frame = Frame();
    OpenDialogChoice choice("first");
    SendMenu(frame, ID_OPEN);

    ASSERT_EQ(choice.m_listed.size(), 2u);
    EXPECT_EQ(choice.m_listed[0], "first");
    EXPECT_EQ(choice.m_listed[1], "second");
    const VivData* model = frame->GetModel();
    EXPECT_EQ(model->m_width, 1100);
    EXPECT_EQ(model->m_type, SLANT);
    ConstructionPanel* panel = frame->GetConstructor()->GetConstructionPanel();
    EXPECT_EQ(panel->m_width->GetValue(), 1100);
    EXPECT_EQ(panel->m_height->GetValue(), 650);
    // The loaded bench.
    EXPECT_EQ(model->GetRack()->m_height, 480);
    EXPECT_EQ(model->GetRack()->m_trussprice, 77);
}

TEST_F(MenuCommandsTest, OpenWithTheBoardsPageShownPlansTheOpenedConstruction)
{
    {
        VivData saved;
        SetStartingValues(saved);
        saved.m_width = 1500;
        saved.m_depth = 300;
        dbSave("wide", &saved);
    }
    Habiwright* frame = Frame();
    frame->GetNotebook()->SetSelection(1);
    FlushEvents();
    // The parts planned for the starting construction. They must be non-empty for the comparison
    // after opening to mean anything.
    const std::vector<PlanPart> before = frame->GetBoardPlanner()->GetParts().boards;
    ASSERT_FALSE(before.empty());

    OpenDialogChoice choice("wide");
    SendMenu(frame, ID_OPEN);

    EXPECT_EQ(frame->GetModel()->m_width, 1500);
    // The page packs the parts in an order of its own: compare the sizes.
    const auto sizes = [](const std::vector<PlanPart>& parts) {
        std::vector<std::pair<int, int>> s;
        for (const PlanPart& p : parts)
            s.emplace_back(std::min(p.width, p.height), std::max(p.width, p.height));
        std::sort(s.begin(), s.end());
        return s;
    };
    const auto shown = sizes(frame->GetBoardPlanner()->GetParts().boards);
    EXPECT_EQ(shown, sizes(GetPlanParts(frame->GetModel()).boards));
    // Guards against the page still showing the old parts that happen to equal the new ones.
    EXPECT_NE(shown, sizes(before));
}

TEST_F(MenuCommandsTest, OpenShowsTheInputsOfTheLoadedType)
{
    {
        VivData saved;
        saved.m_type = CORNER;
        dbSave("corner", &saved);
        saved.m_type = NORMAL;
        dbSave("plain", &saved);
    }
    Habiwright* frame = Frame();
    ConstructionPanel* panel = frame->GetConstructor()->GetConstructionPanel();
    {
        OpenDialogChoice choice("corner");
        SendMenu(frame, ID_OPEN);
    }
    EXPECT_TRUE(panel->m_rside->IsShown());
    // The expectations here show the corner type showing the right-side input and hiding depth,
    // and the normal type doing the reverse.
    EXPECT_FALSE(panel->m_depth->IsShown());
    {
        OpenDialogChoice choice("plain");
        SendMenu(frame, ID_OPEN);
    }
    EXPECT_FALSE(panel->m_rside->IsShown());
    EXPECT_TRUE(panel->m_depth->IsShown());
    EXPECT_FALSE(panel->m_slant->IsShown());
}

TEST_F(MenuCommandsTest, OpenHoldsNumbersNoBoxAllowsAndSaysSoOnce)
{
    {
        VivData saved;
        SetStartingValues(saved);
        // Values far beyond what any input allows, stored directly in the record.
        saved.m_width = 1e308;
        saved.GetRack()->m_width = 2.1e9;
        dbSave("wild", &saved);
    }
    Habiwright* frame = Frame();
    std::vector<wxString> messages;
    DialogAnswerer answer([&](wxDialog* d) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(d)) {
            // Message boxes are counted, not checked, so a second warning would fail the size
            // check below.
            messages.push_back(box->GetMessage());
            return int(wxID_OK);
        }
        auto* dialog = dynamic_cast<OpenViv*>(d);
        if (!dialog)
            return int(wxID_CANCEL);
        d->CallAfter([dialog] {
            auto* list = FindChild<wxListBox>(dialog);
            list->SetStringSelection("wild");
            wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
            select.SetEventObject(list);
            select.SetInt(list->GetSelection());
            list->ProcessWindowEvent(select);
            // Here the OK button is found by its label rather than by its id.
            SendClick(FindChild<wxButton>(dialog, [](wxButton* b) { return b->GetLabel() == "OK"; }));
        });
        return int(wxID_NONE);
    });
    SendMenu(frame, ID_OPEN);

    // One message, naming the construction, even though two numbers are out of range.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Contains("\"wild\"")) << messages[0];
    // The expected results are the clamped values: 1e308 becomes a width of 5000, and the rack
    // width 2.1e9 becomes 100000. The input box shows the same clamped value.
    EXPECT_EQ(frame->GetModel()->m_width, 5000);
    EXPECT_EQ(frame->GetConstructor()->GetConstructionPanel()->m_width->GetValue(), 5000);
    EXPECT_EQ(frame->GetModel()->GetRack()->m_width, 100000);
}

TEST_F(MenuCommandsTest, OpenCancelledChangesNothing)
{
    {
        VivData saved;
        saved.m_width = 1100;
        dbSave("first", &saved);
    }
    Habiwright* frame = Frame();
    OpenDialogChoice choice("");
    SendMenu(frame, ID_OPEN);
    EXPECT_EQ(choice.m_listed, wxArrayString(1, "first"));
    // The model and the width box both keep the width the freshly built window started with.
    EXPECT_EQ(frame->GetModel()->m_width, 796);
    EXPECT_EQ(frame->GetConstructor()->GetConstructionPanel()->m_width->GetValue(), 796);
}

// ---- Clear database ------------------------------------------------------

struct ClearCase {
    const char* name;
    int command;
    int answer;
    // Whether a new main window is expected to replace the old one.
    bool restart;
    // The language the store should hold afterwards.
    language_t language;
    bool constructionsKept;
    bool displayKept;
};

class ClearDatabase : public MenuCommandsTest, public testing::WithParamInterface<ClearCase> {};

TEST_P(ClearDatabase, ClearsItsKindAndRestartsWhereTheWindowDependsOnIt)
{
    const ClearCase& c = GetParam();
    // Swedish, a black background and hidden results are stored before the window is built, so
    // each one can be seen either surviving the clear or being reset.
    dbSetLanguage(SV);
    dbSetBackground(FromWx(*wxBLACK));
    dbSetShowResults(false);
    Habiwright* old = Frame();
    dbSave("mine", old->GetModel());
    // A size that can be recognised after a restart, when the new window should take over the old
    // one's size.
    old->SetSize(900, 640);

    DialogAnswerer answer([&](wxDialog*) { return c.answer; });
    SendMenu(old, c.command);
    FlushEvents();

    // The question in the language that was loaded, then the restart notice.
    ASSERT_GE(answer.GetSeen().size(), 1u);
    // The question's title is Swedish, the language that was loaded, even in the cases that reset
    // the language.
    EXPECT_EQ(answer.GetSeen()[0].title, wxString::FromUTF8("Helt säker?"));
    EXPECT_EQ(answer.GetSeen().size(), c.restart ? 2u : 1u);
    if (c.restart) {
        // The restart replaces the main window asynchronously, so the test waits until a different
        // window is registered.
        ASSERT_TRUE(RunUntil([&] { return App().GetMainWindow() != old; }));
        EXPECT_EQ(App().GetMainWindow()->GetSize(), wxSize(900, 640));
    } else {
        EXPECT_EQ(App().GetMainWindow(), old);
    }
    Habiwright* frame = App().GetMainWindow();

    EXPECT_EQ(dbGetLanguage(), c.language);
    // The language menu check must follow the stored language, including the new window's menu
    // after a restart.
    EXPECT_EQ(frame->GetMenuBar()->IsChecked(ID_LANG_EN), c.language == EN);
    EXPECT_EQ(dbGetNames().size(), c.constructionsKept ? 1u : 0u);
    // The expected values show the reset defaults: a white background and results shown.
    const wxColour background = c.displayKept ? *wxBLACK : *wxWHITE;
    EXPECT_EQ(dbGetBackground(), background);
    EXPECT_EQ(frame->GetModel()->m_backgroundcolour, background);
    EXPECT_EQ(dbGetShowResults(), !c.displayKept);
    EXPECT_EQ(frame->GetModel()->m_showresults, !c.displayKept);
    EXPECT_EQ(frame->GetMenuBar()->IsChecked(ID_SHOWRESULTS), !c.displayKept);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClearDatabase,
    testing::Values(ClearCase{"All", ID_CLEAR_ALL, wxID_YES, true, EN, false, false},
                    ClearCase{"Settings", ID_CLEAR_SETTINGS, wxID_YES, true, SV, true, false},
                    ClearCase{"Vivariums", ID_CLEAR_VIVS, wxID_YES, false, SV, false, true},
                    ClearCase{"AllNotConfirmed", ID_CLEAR_ALL, wxID_NO, false, SV, true, true},
                    ClearCase{"SettingsNotConfirmed", ID_CLEAR_SETTINGS, wxID_NO, false, SV, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommandsTest, AfterClearingTheVivariumsOpenHasNothing)
{
    Habiwright* frame = Frame();
    dbSave("mine", frame->GetModel());
    {
        // The answerer is scoped to the clear command, so only the second one sees the Open
        // command's dialogs.
        DialogAnswerer answer([](wxDialog*) { return wxID_YES; });
        SendMenu(frame, ID_CLEAR_VIVS);
    }
    DialogAnswerer answer([](wxDialog*) { return wxID_OK; });
    SendMenu(frame, ID_OPEN);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].message, "There are no vivariums to open");
}

// ---- Print ---------------------------------------------------------------

// Answers the print dialog: print to `file` on A4 in `orientation`.
int PrintToFile(wxDialog* d, const fs::path& file, wxPrintOrientation orientation)
{
    // Any other dialog, such as a message box, is cancelled.
    auto* dialog = dynamic_cast<wxGenericPrintDialog*>(d);
    if (!dialog)
        return int(wxID_CANCEL);
    // The print data is changed in place on the dialog before it is answered with OK, so the print
    // goes to `file` on A4 with no printer.
    wxPrintData& data = dialog->GetPrintDialogData().GetPrintData();
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(file.string());
    data.SetPaperId(wxPAPER_A4);
    data.SetOrientation(orientation);
    return int(wxID_OK);
}

struct PrintCase {
    const char* name;
    int startPage;
    int command;
    wxPrintOrientation orientation;
};

class PrintPage : public MenuCommandsTest, public testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        MenuCommandsTest::SetUp();
        // The page setup data is shared by the whole application, so it is saved here and restored
        // in TearDown. Otherwise the file mode, paper and orientation would carry over to later
        // tests.
        m_saved = get_page_data().GetPrintData();
    }
    void TearDown() override
    {
        get_page_data().SetPrintData(m_saved);
        MenuCommandsTest::TearDown();
    }
    wxPrintData m_saved;
};

TEST_P(PrintPage, ToAFileGivesAnA4PostScriptPageAndReturnsToThePage)
{
    const PrintCase& c = GetParam();
    Habiwright* frame = Frame();
    frame->GetNotebook()->SetSelection(c.startPage);
    FlushEvents();
    const fs::path file = m_dir / "page.ps";

    int selectionWhileDrawing = -1;
    DialogAnswerer answer([&](wxDialog* d) { return PrintToFile(d, file, c.orientation); });
    // Which page is current when the page is drawn.
    frame->GetNotebook()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& e) {
        // Only the first page change is recorded: the switch to the printed page, not the switch
        // back.
        if (selectionWhileDrawing == -1)
            selectionWhileDrawing = e.GetSelection();
        e.Skip();
    });
    SendMenu(frame, c.command);

    const std::string ps = ReadFile(file);
    ASSERT_FALSE(ps.empty());
    // rfind with position 0 tests whether the file starts with the PostScript header.
    EXPECT_EQ(0u, ps.rfind("%!PS-Adobe-3.0", 0));
    // DscValue reads the value of a DSC comment from the PostScript text.
    EXPECT_EQ(DscValue(ps, "LanguageLevel"), "2");
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), c.startPage);
    const int page = c.command == ID_PRINT_IMAGE ? 0 : c.command == ID_PRINT_BOARD ? 1 : 2;
    // When the printed page was already shown there is no page change, so the check is skipped.
    if (page != c.startPage) {
        EXPECT_EQ(selectionWhileDrawing, page);
    }
    // The 3D views print their picture as an image, the plan as drawing.
    EXPECT_EQ(ps.find("/ImageType") != std::string::npos, page != 1);

    // The plan fills the A4 sheet. A 3D view's picture is scaled down to
    // fit the sheet, from its top left corner (turned in landscape).
    int x0, y0, x1, y1;
    ASSERT_EQ(std::sscanf(DscValue(ps, "BoundingBox").c_str(), "%d %d %d %d", &x0, &y0, &x1, &y1), 4);
    // The plan's bounding box covers the whole A4 sheet in points, 595 by 841, whatever the
    // orientation.
    if (page == 1) {
        EXPECT_EQ(DscValue(ps, "BoundingBox"), "0 0 595 841");
        return;
    }
    const bool landscape = c.orientation == wxLANDSCAPE;
    const wxSize view = (page == 0 ? static_cast<ImageView*>(frame->GetConstructor()->GetImageView())
                                   : frame->GetBenchCreator()->GetImageView())
                            ->GetClientSize();
    const double across = landscape ? 841 : 595, down = landscape ? 595 : 841;
    // Worked example for portrait with an 800x600 view: across 595 and down 841 give scale =
    // min(1, 0.744, 1.40) = 0.744, so the picture is 595x446. A view that already fits keeps scale
    // 1 and is never enlarged.
    const double scale = std::min({1.0, across / view.x, down / view.y});
    const double width = view.x * scale, height = view.y * scale;
    // In landscape the picture is turned on the sheet: its width runs down the box and its height
    // across it. With 800x600 the scale is min(1, 1.05, 0.992) = 0.992, giving a box about 595
    // wide and 793 tall.
    EXPECT_NEAR(x1 - x0, landscape ? height : width, 1.5);
    EXPECT_NEAR(y1 - y0, landscape ? width : height, 1.5);
    // The picture starts at the top of the sheet, and at the left in portrait or the right in
    // landscape. The tolerance of 1.5 points allows for rounding.
    EXPECT_EQ(landscape ? x1 : x0, landscape ? 595 : 0);
    EXPECT_EQ(y1, 841);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintPage,
    testing::Values(PrintCase{"VivariumPortrait", 1, ID_PRINT_IMAGE, wxPORTRAIT},
                    PrintCase{"VivariumLandscape", 2, ID_PRINT_IMAGE, wxLANDSCAPE},
                    PrintCase{"BoardsPortrait", 0, ID_PRINT_BOARD, wxPORTRAIT},
                    PrintCase{"BoardsLandscape", 2, ID_PRINT_BOARD, wxLANDSCAPE},
                    PrintCase{"BenchPortrait", 1, ID_PRINT_BENCH, wxPORTRAIT},
                    PrintCase{"BenchLandscape", 0, ID_PRINT_BENCH, wxLANDSCAPE}),
    [](const auto& info) { return std::string(info.param.name); });

struct CancelledCase {
    const char* name;
    int command;
    const char* title;
};

class DialogCancelled : public MenuCommandsTest, public testing::WithParamInterface<CancelledCase> {};

TEST_P(DialogCancelled, WritesNothingAndStaysOnThePage)
{
    // (Where GTK's file chooser keeps its recently used files.)
    fs::create_directories(m_home->Path() + "/.local/share");
    Habiwright* frame = Frame();
    frame->GetNotebook()->SetSelection(2);
    // Also no "_tmpfile.ps" in the working directory.
    const fs::path old = fs::current_path();
    // The working folder is moved into the test folder, so a temporary file the print dialog
    // leaves behind would appear in Files(). It is restored before any ASSERT can return early.
    fs::current_path(m_dir);
    DialogAnswerer answer([](wxDialog*) { return wxID_CANCEL; });
    // Page 2 is shown while a boards command is cancelled, so the test can see that a cancelled
    // command does not leave another page shown.
    SendMenu(frame, GetParam().command);
    fs::current_path(old);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, GetParam().title);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 2);
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogCancelled,
                         testing::Values(CancelledCase{"Export", ID_EXPORT_BOARD, "Choose name"},
                                         CancelledCase{"Print", ID_PRINT_BOARD, "Print"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Help and About ------------------------------------------------------

// A stand-in xdg-open that writes its arguments beside itself.
const char* const kFakeOpener =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$dir/args.tmp\"\n"
    "mv \"$dir/args.tmp\" \"$dir/args.txt\"\n";

struct HelpCase {
    const char* name;
    language_t language;
    const char* ending;
};

class Help : public MenuCommandsTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(Help, OpensTheManualInTheInterfaceLanguage)
{
    dbSetLanguage(GetParam().language);
    Habiwright* frame = Frame();
    const fs::path opener = m_dir / "xdg-open";
    std::ofstream(opener) << kFakeOpener;
    // The script must be executable for the command to start it.
    fs::permissions(opener, fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH");
    // The test folder goes first in PATH, so its xdg-open is found before any real one. PATH is
    // restored as soon as the command returns.
    setenv("PATH", (m_dir.string() + ":" + oldPath).c_str(), 1);
    SendMenu(frame, ID_HELP);
    setenv("PATH", oldPath.c_str(), 1);

    const fs::path args = m_dir / "args.txt";
    // The script writes to args.tmp and then renames it, so args.txt appears only once complete,
    // and waiting for it to exist never reads half a file.
    ASSERT_TRUE(RunUntil([&] { return fs::exists(args); }));
    const std::string address = ReadFile(args);
    EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
    // printf writes each argument on its own line, so the single address ends with a newline.
    const std::string ending = std::string("?page=manual&lang=") + GetParam().ending + "\n";
    ASSERT_GE(address.size(), ending.size());
    EXPECT_EQ(address.substr(address.size() - ending.size()), ending);
}

TEST_F(MenuCommandsTest, HelpWithoutAnyOpenerShowsWhereTheManualIs)
{
    Habiwright* frame = Frame();
    // No xdg-open and no browser the toolkit could start.
    const std::string oldPath = std::getenv("PATH");
    const char* oldBrowser = std::getenv("BROWSER");
    const std::string savedBrowser = oldBrowser ? oldBrowser : "";
    // The test folder is still empty at this point, so PATH holds no program at all. An empty
    // BROWSER offers no browser either.
    setenv("PATH", m_dir.string().c_str(), 1);
    setenv("BROWSER", "", 1);
    std::vector<wxString> messages;
    {
        DialogAnswerer answer([&](wxDialog* d) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(d))
                messages.push_back(box->GetMessage());
            return int(wxID_OK);
        });
        SendMenu(frame, ID_HELP);
    }
    setenv("PATH", oldPath.c_str(), 1);
    // BROWSER is put back exactly: restored when it was set, or removed when it was not.
    if (oldBrowser)
        setenv("BROWSER", savedBrowser.c_str(), 1);
    else
        unsetenv("BROWSER");
    ASSERT_EQ(messages.size(), 1u);
    // Only the part before "?" is compared, so the message must name the manual file itself
    // whatever query the address carries.
    const wxString manual = GetManualAddress(EN).BeforeFirst('?');
    EXPECT_TRUE(messages[0].Contains(manual)) << messages[0];
}

INSTANTIATE_TEST_SUITE_P(Languages, Help,
                         testing::Values(HelpCase{"Swedish", SV, "sv"}, HelpCase{"English", EN, "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuCommandsTest, AboutShowsTheAboutBox)
{
    Habiwright* frame = Frame();
    wxWindow* parent = nullptr;
    DialogAnswerer answer([&](wxDialog* d) {
        // The parent is recorded only for the About box, so the check below shows the box is owned
        // by the main window.
        if (dynamic_cast<wxMozillaLikeAboutBoxDialog*>(d))
            parent = d->GetParent();
        return wxID_OK;
    });
    SendMenu(frame, ID_ABOUT);
    ASSERT_EQ(answer.GetSeen().size(), 1u);
    EXPECT_EQ(answer.GetSeen()[0].title, "About kvistborg");
    EXPECT_EQ(parent, frame);
}

// ---- Background colour ---------------------------------------------------

// The colour of the view's picture away from the scene and the text.
wxColour Background(ImageView* view)
{
    const wxImage image = view->GrabImage();
    // A failed grab gives an invalid colour, which cannot equal any expected colour.
    if (!image.IsOk())
        return wxColour();
    // The pixel is sampled three pixels in from the bottom-right corner, where neither the scene
    // nor the text is drawn.
    return PixelAt(image, image.GetWidth() - 3, image.GetHeight() - 3);
}

struct ColourCase {
    const char* name;
    int command;
    // Only ID_OWN opens the colour dialog. The White and Black commands ignore this field.
    int dialogResult;  // for "Choose other"
    wxColour expected;
};

class BackgroundColour : public MenuCommandsTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(BackgroundColour, ChangesTheModelTheStoreAndBothViews)
{
    const ColourCase& c = GetParam();
    const wxColour start(40, 80, 120);
    // A starting colour unlike every expected result, so the cancelled choice can be told apart:
    // it must leave this colour everywhere.
    dbSetBackground(FromWx(start));
    dbSetShowResults(false);
    Habiwright* frame = Frame();
    wxColour preset;
    wxString title;
    DialogAnswerer answer([&](wxDialog* d) {
        auto* dialog = dynamic_cast<wxColourDialog*>(d);
        if (!dialog)
            return int(wxID_CANCEL);
        title = dialog->GetTitle();
        preset = dialog->GetColourData().GetColour();
        // The pick is made even when the answer is Cancel, so the cancel case shows that a colour
        // picked in a cancelled dialog is not used.
        PickColour(dialog, wxColour(200, 30, 90));
        return c.dialogResult;
    });
    SendMenu(frame, c.command);

    if (c.command == ID_OWN) {
        EXPECT_EQ(title, "Choose colour");
        // The dialog opens on the current background, not on a fixed colour.
        EXPECT_EQ(preset, start);
    }
    EXPECT_EQ(frame->GetModel()->m_backgroundcolour, c.expected);
    EXPECT_EQ(dbGetBackground(), c.expected);
    EXPECT_EQ(Background(frame->GetConstructor()->GetImageView()), c.expected);
    // The bench view draws only while shown, so its page is selected before it is sampled.
    frame->GetNotebook()->SetSelection(2);
    FlushEvents();
    EXPECT_EQ(Background(frame->GetBenchCreator()->GetImageView()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BackgroundColour,
    testing::Values(ColourCase{"White", ID_WHITE, 0, wxColour(255, 255, 255)},
                    ColourCase{"Black", ID_BLACK, 0, wxColour(0, 0, 0)},
                    ColourCase{"ChooseOtherOk", ID_OWN, wxID_OK, wxColour(200, 30, 90)},
                    ColourCase{"ChooseOtherCancel", ID_OWN, wxID_CANCEL, wxColour(40, 80, 120)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The Boards page in the menu commands --------------------------------

// The Boards page shown, on a construction whose plans differ, at its second
// plan.
BoardPlanner* BoardsAtSecondPlan(Habiwright* frame)
{
    // With this width, the expectation below requires the construction to give more than one plan.
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Width, 1100));
    frame->GetNotebook()->SetSelection(1);
    FlushEvents();
    BoardPlanner* page = frame->GetBoardPlanner();
    EXPECT_GT(page->GetResult(false).plans.size(), 1u);
    // The second plan is chosen, so a command that quietly went back to the first plan would show.
    page->ChoosePlan(1);
    return page;
}

wxImage DrawnPlan(BoardPlanner* page, const wxSize& size)
{
    // The plan is drawn off screen at the canvas's size, the size the export uses, so the two
    // pictures can be compared pixel for pixel.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    page->PrintBoardsToCairo(cr, size, nullptr);
    cairo_destroy(cr);
    wxImage image = ConvertCairoToImg(surface);
    cairo_surface_destroy(surface);
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    // Only RGB bytes are compared: width times height times 3. Images of different sizes are
    // unequal without reading their data.
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

TEST_F(MenuCommandsTest, ExportedPlanIsTheChosenOne)
{
    Habiwright* frame = Frame();
    BoardPlanner* page = BoardsAtSecondPlan(frame);
    const wxSize size = page->GetBoardDraw()->GetClientSize();
    const wxImage chosen = DrawnPlan(page, size);
    // The export runs from the vivarium page, so it must still use the plan chosen on the boards
    // page.
    frame->GetNotebook()->SetSelection(0);
    FlushEvents();

    const wxString written = frame->ExportImage(ID_EXPORT_BOARD, (m_dir / "plan.png").string(), 0);
    // The export must leave the choice and the drawn plan where they were.
    EXPECT_EQ(page->GetChosenPlan(), 1);
    EXPECT_EQ(page->GetBoardDraw()->GetPlan(), &page->GetResult(false).plans[1]);
    wxImage image;
    ASSERT_TRUE(image.LoadFile(written));
    EXPECT_TRUE(SamePixels(image, chosen));
    page->ChoosePlan(0);
    // Choosing plan 0 must draw a different picture; otherwise the comparison above would prove
    // nothing about which plan was exported.
    EXPECT_FALSE(SamePixels(image, DrawnPlan(page, size)));
}

TEST_F(MenuCommandsTest, PrintedPlanIsTheChosenOne)
{
    Habiwright* frame = Frame();
    BoardPlanner* page = BoardsAtSecondPlan(frame);
    const fs::path file = m_dir / "plan.ps";
    DialogAnswerer answer([&](wxDialog* d) { return PrintToFile(d, file, wxPORTRAIT); });
    const CuttingPlan* drawn = nullptr;
    // The handler records which plan the canvas holds when printing switches to the boards page
    // and back.
    frame->GetNotebook()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [&](wxBookCtrlEvent& e) {
        drawn = page->GetBoardDraw()->GetPlan();
        e.Skip();
    });
    frame->GetNotebook()->SetSelection(0);
    FlushEvents();
    SendMenu(frame, ID_PRINT_BOARD);
    EXPECT_FALSE(ReadFile(file).empty());
    EXPECT_EQ(drawn, &page->GetResult(false).plans[1]);
    EXPECT_EQ(page->GetChosenPlan(), 1);
}

TEST_F(MenuCommandsTest, PlanThatDoesNotFitIsNotPrintedAndSaysWhyOnce)
{
    Habiwright* frame = Frame();
    // This width leads to a bottom part of 3000 x 560, which the message below must name as the
    // reason nothing is printed.
    frame->GetEditor()->Apply(kvistborg::Change::Set(kvistborg::Field::Width, 3000));
    const fs::path file = m_dir / "plan.ps";
    std::vector<wxString> messages;
    bool printDialog = false;
    DialogAnswerer answer([&](wxDialog* d) {
        if (dynamic_cast<wxGenericPrintDialog*>(d))
            printDialog = true;
        else if (auto* box = dynamic_cast<wxMessageDialog*>(d))
            messages.push_back(box->GetMessage());
        return int(wxID_OK);
    });
    SendMenu(frame, ID_PRINT_BOARD);
    FlushEvents();
    // The check for a part that does not fit comes before the print dialog, so the dialog never
    // opens.
    EXPECT_FALSE(printDialog);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Contains("Bottom 3000 x 560"));
    EXPECT_TRUE(messages[0].EndsWith("Nothing was printed."));
}

TEST_F(MenuCommandsTest, OpenRefreshesTheBoardsPage)
{
    {
        VivData saved;
        saved.m_width = 900;
        saved.m_height = 500;
        saved.m_depth = 450;
        saved.m_thickness = 12;
        dbSave("other", &saved);
    }
    Habiwright* frame = Frame();
    frame->GetNotebook()->SetSelection(1);
    FlushEvents();
    BoardPlanner* page = frame->GetBoardPlanner();
    const int widthBefore = page->GetParts().boards.at(0).width;
    // The starting construction's first board must differ from 900; otherwise the check after
    // opening would pass without any refresh.
    ASSERT_NE(widthBefore, 900);
    OpenDialogChoice choice("other");
    SendMenu(frame, ID_OPEN);
    FlushEvents();
    // The opened construction's parts, planned.
    EXPECT_EQ(page->GetParts().boards.at(0).width, 900);
    ASSERT_NE(page->GetBoardDraw()->GetPlan(), nullptr);
    // After opening, the canvas shows the first plan of the new result, not a plan kept from the
    // old construction.
    EXPECT_EQ(page->GetBoardDraw()->GetPlan(), &page->GetResult(false).plans.at(0));
    EXPECT_EQ(page->GetBoardDraw()->GetPlan()->boards.at(0).parts.size() > 0, true);
}

}  // namespace
