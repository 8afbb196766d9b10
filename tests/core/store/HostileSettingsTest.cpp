// Settings files made by hand or by accident, and writes that fail: nothing
// the user saved is lost silently, and no file stops the program.
#include "core/store/DataBase.h"
#include "core/store/SettingsDocument.h"
#include "core/store/SettingsStore.h"

#include "core/model/VivData.h"
#include "core/reports/VivUtils.h"
#include "support/StartingValues.h"
#include "core/text/Translate.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// XML declaration put in front of every document this file writes by hand, so each one parses as
// UTF-8.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Collects the bare file names (not paths) of every entry directly in dir; the set sorts them, so
// a whole folder can be compared with one expected set after start-up.
std::set<std::string> Listing(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

// A document `depth` elements deep below the root: the shape of the file
// that crashed every start.
std::string Nested(int depth)
{
    // The root and an empty constructions element make the document otherwise well formed; depth
    // counts only the "<a>" levels, so Nested(2) gives
    // "...<constructions/><a><a></a></a></kvistborg>" and the deepest element is three levels down
    // from the document.
    std::string text = kDecl + "<kvistborg version=\"4.0\"><constructions/>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text + "</kvistborg>\n";
}

// Fixture for the hostile-file tests: each test gets its own TempHome, and SetUp empties the
// notices a previous test may have left.
class HostileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Taking a notice also clears it, so a broken-file notice or write failure left by an
        // earlier test cannot be mistaken for one of this test.
        dbTakeBrokenFileNotice();
        dbTakeWriteFailure();
        // Report lines and failure messages are compared as English text unless a test switches
        // the language itself.
        Translate::SetLanguage(EN);
    }
    // Puts text into the home's settings file as it stands: the folder is made first, since the
    // stream does not create folders, and binary mode writes the bytes without newline
    // translation.
    void WriteSettings(const std::string& text)
    {
        fs::create_directories(home.SettingsDir());
        std::ofstream(home.SettingsFile(), std::ios::binary) << text;
    }
    // The test's own home; SettingsDir and SettingsFile are paths inside it.
    TempHome home;
};

// --- Hostile files: read, then started from and saved to ------------------

struct HostileFile {
    // Used as the suffix of the generated test name.
    const char* name;
    // File name inside the KVISTBORG_HOSTILE_SETTINGS folder.
    const char* file;
    bool keptAside;  // unreadable: kept beside and replaced at start
    bool saves;      // a construction can be saved into it afterwards
};

// Only NoConstructions has saves false, so it is the one file after which saving a construction
// must fail and say why; files that do not parse have keptAside true, those that parse but hold
// odd content are used as they are.
const HostileFile kHostileFiles[] = {
    {"TruncatedHalf", "01_truncated_half.xml", true, true},
    {"TruncatedOneByte", "02_truncated_1byte_short.xml", true, true},
    {"BinaryGarbage", "03_binary_garbage.xml", true, true},
    {"Empty", "04_empty.xml", false, true},
    {"NulInside", "05_nul_inside.xml", true, true},
    {"WrongRoot", "06_wrong_root.xml", false, true},
    {"NoConstructions", "07_no_constructions.xml", false, false},
    {"WrongTypes", "08_wrong_types.xml", false, true},
    {"ExtremeNumbers", "09_extreme_numbers.xml", false, true},
    {"MissingAttributes", "10_missing_attrs.xml", false, true},
    {"OddNames", "11_odd_names.xml", false, true},
    {"DisplayExtremes", "12_display_extremes.xml", false, true},
    {"BillionLaughs", "15_billion_laughs.xml", true, true},
    {"ExternalEntity", "16_xxe.xml", false, true},
    {"Utf16", "17_utf16.xml", false, true},
    {"Latin1", "18_latin1_decl.xml", false, true},
    {"InvalidUtf8", "19_invalid_utf8.xml", true, true},
    {"DuplicateAttributes", "20_many_attrs_dup.xml", true, true},
    {"BenchWide", "24_bench_wide.xml", false, true},
    {"Offscreen", "25_offscreen.xml", false, true},
    // Names the parser takes in UTF-16 or a single-byte encoding but not in
    // the UTF-8 the file is written in.
    {"Utf16DamagedName", "26_utf16_damaged_name.xml", true, true},
    {"Latin1NameCharacter", "27_latin1_name.xml", true, true},
    // Build lists with bad counts, missing constructions, repeated names.
    {"BuildLists", "28_build_lists.xml", false, true},
};

// Runs the fixture once for each entry of kHostileFiles.
class HostileFileTest : public HostileTest, public testing::WithParamInterface<HostileFile> {};

TEST_P(HostileFileTest, StartsAndSavesOrSaysWhyNot)
{
    const HostileFile& c = GetParam();
    const std::string text = ReadFile(std::string(KVISTBORG_HOSTILE_SETTINGS) + "/" + c.file);
    // A name whose second character is '4' may read as empty, as 04_empty.xml must
    // (24_bench_wide.xml matches too); for any other name empty text means the fixture file is not
    // there.
    ASSERT_TRUE(c.file[1] == '4' || !text.empty()) << "the file must be there";
    WriteSettings(text);

    // Both calls only read; the check after them proves that reading neither repairs nor rewrites
    // the file.
    dbGetLanguage();
    dbGetNames();
    EXPECT_EQ(ReadFile(home.SettingsFile()), text) << "reading changes nothing";

    // Start-up is where an unreadable file is moved aside and replaced; the notice then holds the
    // path of the copy kept, and is empty when nothing was kept.
    dbInit();
    const wxString kept = dbTakeBrokenFileNotice();
    EXPECT_EQ(!kept.empty(), c.keptAside);
    if (c.keptAside) {
        // The kept copy must equal the original exactly, so nothing the user had is lost.
        EXPECT_EQ(ReadFile(kept.utf8_string()), text) << "kept byte for byte";
    }

    VivData model;
    // dbSave returns 1 on success and -1 on failure, as the failure tests below expect.
    const int saved = dbSave("after", &model);
    const wxString failure = dbTakeWriteFailure();
    EXPECT_EQ(saved == 1, c.saves);
    // A failure message must exist exactly when the save fails; it is streamed so a failing run
    // shows it.
    EXPECT_EQ(failure.empty(), c.saves) << failure;
    if (c.saves) {
        EXPECT_TRUE(dbNameExists("after"));
    }
}

// The last argument names each instance after its entry, e.g.
// Files/HostileFileTest.StartsAndSavesOrSaysWhyNot/Empty.
INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Numbers no box allows ----------------------------------------------------

struct LoadedCase {
    const char* name;
    const char* file;
    // Name of the construction inside the file to load.
    const char* construction;
};

class HeldOnLoadTest : public HostileTest, public testing::WithParamInterface<LoadedCase> {};

TEST_P(HeldOnLoadTest, ReportsShowOnlyNumbersTheBoxesAllow)
{
    const LoadedCase& c = GetParam();
    WriteSettings(ReadFile(std::string(KVISTBORG_HOSTILE_SETTINGS) + "/" + c.file));
    dbInit();
    // Set again after dbInit, so the report texts are English whatever start-up chose.
    Translate::SetLanguage(EN);
    // Drains any held-values notice from start-up, so the checks below see only the one raised by
    // dbLoad.
    dbTakeHeldValuesNotice();
    VivData model;
    ASSERT_TRUE(dbNameExists(c.construction));
    dbLoad(c.construction, &model);
    EXPECT_TRUE(dbTakeHeldValuesNotice()) << "the user is told";
    // The first take returns true and clears the notice; the second proves it is given only once.
    EXPECT_FALSE(dbTakeHeldValuesNotice()) << "once";

    std::vector<wxString> lines = GetAllValuesAsString(&model);
    // Every report the user can see is gathered into one list of lines before the check.
    for (auto more : {GetAllTrussValuesAsString(&model), GetTrussForBenchAsString(&model), GetSafetyAsString(&model)})
        lines.insert(lines.end(), more.begin(), more.end());
    for (const wxString& line : lines) {
        const wxString lower = line.Lower();
        // Lowered so "NaN", "Inf" and "inf" are all caught; 2147483648 is 2^31, the magnitude of
        // the smallest 32-bit int.
        EXPECT_FALSE(lower.Contains("nan") || lower.Contains("inf") || lower.Contains("2147483648")) << line;
    }
    EXPECT_LE(model.m_width, 5000);
    EXPECT_LE(model.GetRack()->m_width, 100000);
}

// Each construction name is one held case inside the named file.
INSTANTIATE_TEST_SUITE_P(Files, HeldOnLoadTest,
                         testing::Values(LoadedCase{"NotANumber", "09_extreme_numbers.xml", "nan"},
                                         LoadedCase{"Infinite", "09_extreme_numbers.xml", "inf"},
                                         LoadedCase{"Huge", "09_extreme_numbers.xml", "big"},
                                         LoadedCase{"Negative", "09_extreme_numbers.xml", "neg"},
                                         LoadedCase{"MissingNumbers", "10_missing_attrs.xml", "bare"},
                                         LoadedCase{"BenchTwoBillionWide", "24_bench_wide.xml", "bench 2.1e9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileTest, NonFiniteNumbersLoadAsTheStartingValues)
{
    WriteSettings(ReadFile(std::string(KVISTBORG_HOSTILE_SETTINGS) + "/09_extreme_numbers.xml"));
    dbInit();
    VivData model;
    dbLoad("inf", &model);  // width="inf" height="-inf" depth="1e309"
    const VivData fresh;
    // The expected numbers are those SetStartingValues gives, not those of a default-constructed
    // VivData.
    VivData start;
    SetStartingValues(start);
    EXPECT_EQ(model.m_width, start.m_width);
    EXPECT_EQ(model.m_height, start.m_height);
    EXPECT_EQ(model.m_depth, start.m_depth);
    EXPECT_EQ(model.m_thickness, 12) << "the sound numbers stay";
}

TEST_F(HostileTest, ASoundConstructionIsLoadedWithoutANotice)
{
    VivData saved;
    SetStartingValues(saved);
    ASSERT_EQ(dbSave("sound", &saved), 1);
    // Drains any notice from the save, so only the load is checked.
    dbTakeHeldValuesNotice();
    VivData model;
    dbLoad("sound", &model);
    EXPECT_FALSE(dbTakeHeldValuesNotice());
    EXPECT_EQ(model.m_width, saved.m_width);
}

// --- Nesting -----------------------------------------------------------------

struct NestingCase {
    const char* name;
    // Number of "<a>" levels below the root.
    int depth;  // below the root
    bool refused;
};

// kMaxSettingsDepth - 1 levels below the root are read and kMaxSettingsDepth are refused, so the
// limit counts the root too: with a limit of N, N - 1 "<a>" levels plus the root make N levels,
// which is the deepest accepted.
const NestingCase kNesting[] = {
    {"AsDeepAsAllowed", kvistborg::kMaxSettingsDepth - 1, false},
    {"OneLevelTooDeep", kvistborg::kMaxSettingsDepth, true},
    {"TenThousandLevels", 10'000, true},
    {"TwoHundredThousandLevels", 200'000, true},
};

class NestingTest : public HostileTest, public testing::WithParamInterface<NestingCase> {};

TEST_P(NestingTest, DeepDocumentsAreKeptAsideAndReplaced)
{
    const NestingCase& c = GetParam();
    const std::string text = Nested(c.depth);
    WriteSettings(text);
    // Reading the language before start-up works even on a refused file and falls back to English.
    EXPECT_EQ(dbGetLanguage(), EN);
    dbInit();
    const wxString kept = dbTakeBrokenFileNotice();
    EXPECT_EQ(!kept.empty(), c.refused);
    if (c.refused) {
        EXPECT_EQ(ReadFile(kept.utf8_string()), text);
    } else {
        // The accepted document was rewritten by the store's writer, which writes the deepest
        // empty element as "<a/>" where Nested wrote "<a></a>".
        EXPECT_NE(ReadFile(home.SettingsFile()).find("<a/>"), std::string::npos) << "kept in the file";
    }
    // Whatever was read, the file written stays small.
    EXPECT_LT(fs::file_size(home.SettingsFile()), 4096u);
}

INSTANTIATE_TEST_SUITE_P(Depths, NestingTest, testing::ValuesIn(kNesting),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWriterTest, IndentationIsBoundedAndTheWriterDoesNotRecurse)
{
    // Built in memory, deeper than any file that is read: the writer walks
    // it without recursion, and each line is indented at most
    // kMaxSettingsDepth spaces, so the output grows linearly.
    constexpr int kDepth = 3000;
    wxXmlDocument doc;
    // The root is given to doc, which owns and frees it and whatever is still under it.
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, "kvistborg");
    doc.SetRoot(node);
    // Builds a chain of kDepth "a" elements; after the loop node is the deepest one.
    for (int i = 0; i < kDepth; ++i) {
        wxXmlNode* child = new wxXmlNode(wxXML_ELEMENT_NODE, "a");
        node->AddChild(child);
        node = child;
    }
    const std::string out = kvistborg::SerializeSettings(doc);
    size_t longestIndent = 0;
    // For each newline, the spaces that open the next line are counted; the longest run must equal
    // kMaxSettingsDepth exactly, so indentation grows with depth and then stops growing.
    for (size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1))
        longestIndent = std::max(longestIndent, out.find_first_not_of(' ', at + 1) - (at + 1));
    EXPECT_EQ(longestIndent, static_cast<size_t>(kvistborg::kMaxSettingsDepth));
    // Each level: "<a>" and "</a>" on lines of their own, the deepest "<a/>".
    EXPECT_LT(out.size(), static_cast<size_t>(kDepth) * (7 + 2 * (kvistborg::kMaxSettingsDepth + 1)) + 200);
    // Unhook the chain level by level: the toolkit frees nodes recursively.
    for (wxXmlNode* n = node; n != doc.GetRoot();) {
        // The walk goes from the deepest node upwards, and each node is removed from its parent
        // before delete, so every delete frees one node with no children and the root is left
        // childless for doc to free.
        wxXmlNode* parent = n->GetParent();
        parent->RemoveChild(n);
        delete n;
        n = parent;
    }
}

// --- Writes that fail are reported -----------------------------------------------

struct FailureCase {
    // Used as the suffix of the generated test name.
    const char* name;
    // Spoils the home so that the next save fails; returns false to skip.
    bool (*spoil)(const TempHome& home);
    // Text id whose translation, in the language set at the time, must appear in the failure
    // message.
    string_t reason;
    const char* element;  // for a missing element
};

// Writes text to path in binary mode; the parent folder must already exist.
void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

const FailureCase kFailures[] = {
    {"FileIsAFolder",
     [](const TempHome& h) {
         // A folder at the settings file's own path, so the file cannot be written there.
         fs::create_directories(h.SettingsFile());
         return true;
     },
     T_STORE_FOLDER_IN_WAY, nullptr},
    {"NoConstructionsElement",
     [](const TempHome& h) {
         fs::create_directories(h.SettingsDir());
         // A well-formed file that has no constructions element, which a save needs.
         Write(h.SettingsFile(), kDecl + "<kvistborg version=\"4.0\"><display/><language value=\"en\"/></kvistborg>");
         return true;
     },
     T_STORE_MISSING_ELEMENT, "constructions"},
    {"HomeIsAFile",
     [](const TempHome& h) {
         // A plain file takes the place of HOME, so no settings folder can be made under it.
         Write(h.Path() + "/file", "x");
         setenv("HOME", (h.Path() + "/file").c_str(), 1);
         return true;
     },
     T_STORE_NO_FOLDER, nullptr},
    {"ReadOnlyFolder",
     [](const TempHome& h) {
         fs::create_directories(h.SettingsDir());
         // Read and enter are left to the owner, but not write, so no file can be made in the
         // folder.
         fs::permissions(h.SettingsDir(), fs::perms::owner_read | fs::perms::owner_exec);
         return geteuid() != 0;  // root writes there anyway
     },
     T_STORE_NO_PERMISSION, nullptr},
};

class FailureTest : public HostileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, FailedSaveIsReportedWithItsReasonInTheInterfaceLanguage)
{
    const FailureCase& c = GetParam();
    if (!c.spoil(home))
        GTEST_SKIP() << "this user can write anywhere";
    VivData model;
    // Each cause is checked in both languages, since the message must be in the one in use when
    // the save failed.
    for (language_t language : {EN, SV}) {
        Translate::SetLanguage(language);
        EXPECT_EQ(dbSave("unsaved", &model), -1);
        const wxString message = dbTakeWriteFailure();
        wxString reason = Translate::String(c.reason);
        if (c.element)
            reason = wxString::Format(reason, c.element);
        EXPECT_NE(message.Find(reason), wxNOT_FOUND) << message;
        // The message must open with the text of T_STORE_NOT_SAVED up to its first colon, the part
        // before the details.
        EXPECT_TRUE(message.StartsWith(Translate::String(T_STORE_NOT_SAVED).BeforeFirst(':'))) << message;
        EXPECT_EQ(dbTakeWriteFailure(), "") << "told once";
    }
    std::error_code ignored;
    // Gives the owner back every permission on the folder in case ReadOnlyFolder took it away; the
    // error code absorbs the failure when the folder is absent.
    fs::permissions(home.SettingsDir(), fs::perms::owner_all, fs::perm_options::add, ignored);
}

INSTANTIATE_TEST_SUITE_P(Causes, FailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostileTest, FullDiskIsReportedAndTheOldFileKept)
{
    VivData model;
    ASSERT_EQ(dbSave("Precious", &model), 1);
    const std::string before = ReadFile(home.SettingsFile());
    int saved;
    {
        // Caps the size of any file written at half the saved file, so a full rewrite cannot fit;
        // the scope lifts the cap before the checks read anything.
        FileSizeLimit full(before.size() / 2);
        saved = dbSave("One more", &model);
    }
    EXPECT_EQ(saved, -1);
    EXPECT_NE(dbTakeWriteFailure().Find(Translate::String(T_STORE_DISK_FULL)), wxNOT_FOUND);
    // The old file survives the failed write unchanged.
    EXPECT_EQ(ReadFile(home.SettingsFile()), before);
    EXPECT_FALSE(dbNameExists("One more")) << "what failed to be written is not shown as saved";
    EXPECT_TRUE(dbNameExists("Precious"));
}

TEST_F(HostileTest, EverySettingWriteReportsItsFailure)
{
    fs::create_directories(home.SettingsFile());  // a folder where the file belongs
    VivData model;
    // Each entry is one operation that writes the settings file; every one must leave a failure
    // that names the folder in the way.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"dbInit", [] { dbInit(); }},
        {"dbClear", [] { dbClear(DB_CLEAR_VIVS); }},
        {"dbSetBackground", [] { dbSetBackground(kvistborg::Colour(0, 0, 0)); }},
        {"dbSetShowResults", [] { dbSetShowResults(false); }},
        {"dbSetSizeAndPos", [] { dbSetSizeAndPos(kvistborg::Size(1, 1), kvistborg::Point(1, 1)); }},
        {"dbSetLanguage", [] { dbSetLanguage(SV); }},
        {"dbSave", [&model] { dbSave("x", &model); }},
    };
    for (const auto& [name, write] : writes) {
        write();
        // Taking the failure also empties it, so each write is judged on a message of its own.
        EXPECT_NE(dbTakeWriteFailure().Find(Translate::String(T_STORE_FOLDER_IN_WAY)), wxNOT_FOUND) << name;
    }
}

// --- Start-up tidies up, the folder is private ------------------------------------

TEST_F(HostileTest, StartRemovesTemporariesOfKilledWrites)
{
    // A minimal valid file, so start-up has no reason to keep anything aside.
    WriteSettings(kDecl + "<kvistborg version=\"4.0\"><display/><constructions/><language/></kvistborg>");
    const std::string dir = home.SettingsDir();
    // Afterwards kvistborg.xml.a1B2c3 and kvistborg.xml.ZZZZZZ are gone; the kept-aside copies
    // .broken and .broken.1, the five-character suffix and the other file's suffix all stay.
    for (const char* name : {"kvistborg.xml.a1B2c3", "kvistborg.xml.ZZZZZZ", "kvistborg.xml.broken",
                             "kvistborg.xml.broken.1", "kvistborg.xml.a1B2c", "notes.txt.a1B2c3"})
        Write(dir + "/" + name, "left");
    dbInit();
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"kvistborg.xml", "kvistborg.xml.broken", "kvistborg.xml.broken.1",
                                                   "kvistborg.xml.a1B2c", "notes.txt.a1B2c3"}));
}

TEST_F(HostileTest, FolderIsCreatedPrivate)
{
    // With umask 022 a plain create would leave group and others read and enter; the test wants
    // exactly the owner's rights, so the folder must be made private whatever the umask, which is
    // set back at once.
    const mode_t old = umask(022);
    dbInit();
    umask(old);
    EXPECT_EQ(fs::status(home.SettingsDir()).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace
