/*
 * Exercises the settings store: one XML file under the test's temporary home, read and written
 * only through the db* functions and the document helpers. The StoreTest fixture gives each test a
 * fresh TempHome and first takes any pending broken-file notice, so none carries over from an
 * earlier test. Tests write the file by hand or through the store. They then compare the exact
 * bytes on disk with the toolkit writer's layout, or read values back through the getters. Tables
 * of cases cover odd attribute values, language and currency choice, missing elements, names and
 * unreadable files. Later groups cover clearing, decimal-comma locales, kept .broken copies, and
 * writes that fail.
 */
#include "core/store/DataBase.h"

#include "core/store/SettingsDocument.h"

#include "core/model/VivData.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <cstdlib>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Parameterised cases show their name in failure messages.
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os)
{
    // The decltype return type is valid only when the case has a `name` member. So this overload
    // applies just to the case structs, and the comma operator makes it return the stream.
    return os << c.name;
}

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The exact text dbInit writes for a new file: one space of indent per level, empty elements
// self-closed, and the display attributes in this order. Tests compare against it after stripping
// at most one final newline.
const std::string kBaseDocument =
    kDecl +
    "<kvistborg version=\"4.0\">\n"
    " <display sizex=\"-1\" sizey=\"-1\" positionx=\"0\" positiony=\"0\" red=\"255\" green=\"255\" blue=\"255\"/>\n"
    " <constructions/>\n"
    " <language/>\n"
    "</kvistborg>";

// The writer may or may not end the file with a line break.
std::string WithoutFinalNewline(std::string s)
{
    // Only one trailing newline is removed, so a file that ends in two still differs from the
    // expected text.
    if (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s;
}

// The settings file as a run that kept an unreadable file at `kept` left
// it: the base document with the record of where.
std::string WithKeptNotice(const std::string& kept)
{
    std::string text = kBaseDocument;
    // The search from the end finds the closing root tag. The record goes just before it, indented
    // like its siblings.
    text.insert(text.rfind("</kvistborg>"), " <keptfile path=\"" + kept + "\"/>\n");
    return text;
}

void WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode writes the bytes unchanged. The temporary stream is closed at the end of the
    // statement, before the store reads the file.
    std::ofstream(path, std::ios::binary) << text;
}

// The file names in a directory.
std::set<std::string> Listing(const std::string& dir)
{
    // A set gives a sorted listing, so it compares equal however the directory happens to order
    // its entries.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

class StoreTest : public testing::Test {
protected:
    // Takes and discards any broken-file notice left by an earlier test, so that each test's
    // notice checks see only what the test itself caused.
    void SetUp() override { dbTakeBrokenFileNotice(); }

    // Writes the settings file by hand, creating ~/.kvistborg.
    void WriteSettings(const std::string& text)
    {
        // The file cannot be opened for writing until ~/.kvistborg exists.
        fs::create_directories(home.SettingsDir());
        WriteFile(home.SettingsFile(), text);
    }
    // A settings file with the given elements under the root.
    void WriteSettingsBody(const std::string& body)
    {
        WriteSettings(kDecl + "<kvistborg version=\"4.0\">\n" + body + "</kvistborg>\n");
    }
    std::string Settings() const { return ReadFile(home.SettingsFile()); }

    // Each test's own home. The store's file name follows it, as FileNameFollowsHomeOnEveryCall
    // shows.
    TempHome home;
};

// A model with values that each differ from the starting model.
void FillModel(VivData& m)
{
    m.m_width = 600;
    m.m_height = 400;
    m.m_depth = 450;
    m.m_lower_baffle = 100;
    m.m_upper_baffle = 50;
    m.m_slant = 80;
    m.m_side_baffle = 30;
    m.m_type = SLANT;
    m.m_surface = OAK_WOOD;
    m.m_thickness = 12;
    m.m_material_price = 150.5;
    m.m_glass_price = 300;
    m.m_glass_list_price = 25.25;
    m.m_truss = true;
    m.m_trussw = 45;
    m.m_trussh = 34;
    m.m_trussprice = 12.5;
    m.m_trussonly = true;
    // The rack is reached through the pointer GetRack returns, so the writes below change the
    // model's own rack.
    Rack* r = m.GetRack();
    r->m_depth = 500;
    r->m_height = 900;
    r->m_width = 700;
    r->m_trussw = 44;
    r->m_trussh = 46;
    r->m_boardthickness = 18;
    r->m_boardprice = 200;
    r->m_trussprice = 9.75;
}

// The exact text dbSave("Test", FillModel's model) writes. Numbers get six decimals, and flags and
// kinds are integers: SLANT is 1 and OAK_WOOD is 2. Fields FillModel leaves alone, from
// front_glass on, carry the starting model's values. The bench is the only child.
const std::string kFilledConstruction =
    "  <construction name=\"Test\" width=\"600.000000\" height=\"400.000000\" depth=\"450.000000\""
    " lower_baffle=\"100.000000\" upper_baffle=\"50.000000\" slant=\"80.000000\" side_baffle=\"30.000000\""
    " type=\"1\" surface=\"2\" thickness=\"12.000000\" material_price=\"150.500000\""
    " glass_price=\"300.000000\" glass_list_price=\"25.250000\" truss=\"1\" trussw=\"45.000000\""
    " trussh=\"34.000000\" trussprice=\"12.500000\" trussonly=\"1\" front_glass=\"4.000000\""
    " holds_water=\"0\" water_depth=\"100.000000\" fill_below_top=\"20.000000\" sea_water=\"0\""
    " safety_factor=\"3.800000\" bottom_on_mat=\"0\" own_density=\"500.000000\""
    " own_modulus=\"11000.000000\" top_braced=\"0\" strength_class=\"0\" substrate_kg=\"0.000000\""
    " substrate_depth=\"0.000000\" substrate_density=\"1600.000000\">\n"
    "   <bench depth=\"500.000000\" height=\"900.000000\" width=\"700.000000\" trussw=\"44.000000\""
    " trussh=\"46.000000\" boardthickness=\"18.000000\" boardprice=\"200.000000\" trussprice=\"9.750000\"/>\n"
    "  </construction>\n";

void ExpectFilledModel(VivData& m)
{
    EXPECT_EQ(m.m_width, 600);
    EXPECT_EQ(m.m_height, 400);
    EXPECT_EQ(m.m_depth, 450);
    EXPECT_EQ(m.m_lower_baffle, 100);
    EXPECT_EQ(m.m_upper_baffle, 50);
    EXPECT_EQ(m.m_slant, 80);
    EXPECT_EQ(m.m_side_baffle, 30);
    EXPECT_EQ(m.m_type, SLANT);
    EXPECT_EQ(m.m_surface, OAK_WOOD);
    EXPECT_EQ(m.m_thickness, 12);
    EXPECT_EQ(m.m_material_price, 150.5);
    EXPECT_EQ(m.m_glass_price, 300);
    EXPECT_EQ(m.m_glass_list_price, 25.25);
    EXPECT_TRUE(m.m_truss);
    EXPECT_EQ(m.m_trussw, 45);
    EXPECT_EQ(m.m_trussh, 34);
    EXPECT_EQ(m.m_trussprice, 12.5);
    EXPECT_TRUE(m.m_trussonly);
    Rack* r = m.GetRack();
    EXPECT_EQ(r->m_depth, 500);
    EXPECT_EQ(r->m_height, 900);
    EXPECT_EQ(r->m_width, 700);
    EXPECT_EQ(r->m_trussw, 44);
    EXPECT_EQ(r->m_trussh, 46);
    EXPECT_EQ(r->m_boardthickness, 18);
    EXPECT_EQ(r->m_boardprice, 200);
    EXPECT_EQ(r->m_trussprice, 9.75);
}

void ExpectDefaultDisplay()
{
    // A file with no display settings reads as size (-1, -1), position (0, 0), white, and results
    // shown.
    EXPECT_EQ(dbGetSize(), kvistborg::Size(-1, -1));
    EXPECT_EQ(dbGetPosition(), kvistborg::Point(0, 0));
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(255, 255, 255));
    EXPECT_TRUE(dbGetShowResults());
}

// --- Location and the new file ----------------------------------------------

TEST_F(StoreTest, FileNameFollowsHomeOnEveryCall)
{
    // The store's file name is worked out afresh on each call. Making a second TempHome moves it
    // to that home's file.
    EXPECT_EQ(dbGetFileName().utf8_string(), home.SettingsFile());
    TempHome other;
    EXPECT_EQ(dbGetFileName().utf8_string(), other.SettingsFile());
}

TEST_F(StoreTest, NewFileReadsDefaults)
{
    // Without a file the getters return defaults. dbIsInitiated stays false until something
    // writes.
    EXPECT_FALSE(dbIsInitiated());
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_TRUE(dbGetNames().empty());
    EXPECT_FALSE(dbIsInitiated()) << "getters must not create the file";

    // dbInit writes the base document, and the same defaults then read back from the file.
    dbInit();
    EXPECT_TRUE(dbIsInitiated());
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_TRUE(dbGetNames().empty());
}

TEST_F(StoreTest, InitWritesBaseDocumentInWriterLayout)
{
    dbInit();
    EXPECT_EQ(WithoutFinalNewline(Settings()), kBaseDocument);
}

TEST_F(StoreTest, GetXmlDocWithoutFileIsUnsavedBaseDocument)
{
    // The caller owns the returned document, and unique_ptr deletes it.
    std::unique_ptr<wxXmlDocument> doc(GetXmlDoc());
    ASSERT_TRUE(doc && doc->GetRoot());
    EXPECT_EQ(doc->GetRoot()->GetName(), "kvistborg");
    EXPECT_EQ(doc->GetRoot()->GetAttribute("version"), "4.0");
    std::vector<wxString> children;
    for (wxXmlNode* n = doc->GetRoot()->GetChildren(); n; n = n->GetNext())
        children.push_back(n->GetName());
    EXPECT_EQ(children, (std::vector<wxString>{"display", "constructions", "language"}));
    // Building the in-memory base document must not create the settings directory.
    EXPECT_FALSE(fs::exists(home.SettingsDir()));
}

TEST_F(StoreTest, InitRewritesExistingFileInWriterLayout)
{
    // A hand-written file with no indent, blank lines, a tab, and start and end tag pairs. dbInit
    // reads it and writes it back in the writer's layout, keeping the values 800 by 600 and sv.
    WriteSettings(kDecl +
                  "<kvistborg version=\"4.0\"><display sizex=\"800\" sizey=\"600\" positionx=\"0\" "
                  "positiony=\"0\" red=\"255\" green=\"255\" blue=\"255\"/>\n\n\t<constructions></constructions>"
                  "<language value=\"sv\"></language></kvistborg>");
    dbInit();
    EXPECT_EQ(WithoutFinalNewline(Settings()),
              kDecl +
                  "<kvistborg version=\"4.0\">\n"
                  " <display sizex=\"800\" sizey=\"600\" positionx=\"0\" positiony=\"0\" red=\"255\" green=\"255\" blue=\"255\"/>\n"
                  " <constructions/>\n"
                  " <language value=\"sv\"/>\n"
                  "</kvistborg>");
}

TEST_F(StoreTest, LayoutIsTheToolkitWritersLayout)
{
    // Content beyond what the store writes itself: nesting, text, comments,
    // CDATA and characters that must be escaped.
    WriteSettings(kDecl +
                  "<kvistborg version=\"4.0\"><!-- kept --><display red=\"1\" note=\"a&amp;b&lt;c&gt;d&quot;e'f&#9;g&#10;h&#13;i\"/>"
                  "<constructions><construction name=\"\xC3\xA5\xE2\x82\xAC\xF0\x9F\xA6\x8E\"><bench/><extra>text &amp; "
                  "&lt;more&gt;&#13;</extra><![CDATA[raw <data>]]></construction></constructions>"
                  "<language value=\"sv\">mixed<b/>tail</language></kvistborg>");
    // The expected text is the toolkit's own save of this parsed document with an indent of 1.
    // That fixes how comments, CDATA, escapes and non-ASCII names come out without spelling them
    // here.
    std::unique_ptr<wxXmlDocument> doc(GetXmlDoc());
    wxMemoryOutputStream out;
    ASSERT_TRUE(doc->Save(out, 1));
    std::string expected(out.GetLength(), '\0');
    out.CopyTo(expected.data(), expected.size());

    dbInit();
    EXPECT_EQ(WithoutFinalNewline(Settings()), WithoutFinalNewline(expected));
    // Only red is given, so green and blue take 255.
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(1, 255, 255));
    EXPECT_EQ(dbGetLanguage(), SV);
}

TEST_F(StoreTest, CharactersXmlCannotHoldAreLeftOutOfNames)
{
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave("Earlier", &model), 1);
    // The separate "Ge\x01" and "cko..." literals stop the hex escape from swallowing the 'c' as
    // another hex digit. \x01 and \x1B are characters XML cannot hold. \x7F is one it can.
    ASSERT_EQ(dbSave(wxString::FromUTF8("Ge\x01" "cko\x1B\x7F"), &model), 1);
    wxArrayString names = dbGetNames();
    // Had the control characters been written, the file would not parse and both names would be
    // lost.
    ASSERT_EQ(names.size(), 2u) << "the file must stay readable";
    EXPECT_EQ(names[0], "Earlier");
    // \x01 and \x1B are dropped, while \x7F stays in the name.
    EXPECT_EQ(names[1], wxString::FromUTF8("Gecko\x7F"));
    VivData loaded;
    dbLoad(names[1], &loaded);
    ExpectFilledModel(loaded);
}

// --- Display settings and language -------------------------------------------

TEST_F(StoreTest, DisplaySettersRoundTrip)
{
    dbInit();
    // Negative positions are stored and read back as they are.
    EXPECT_TRUE(dbSetSizeAndPos(kvistborg::Size(1024, 768), kvistborg::Point(-8, -30)));
    EXPECT_TRUE(dbSetBackground(kvistborg::Colour(10, 20, 30)));
    EXPECT_TRUE(dbSetShowResults(false));
    EXPECT_EQ(dbGetSize(), kvistborg::Size(1024, 768));
    EXPECT_EQ(dbGetPosition(), kvistborg::Point(-8, -30));
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(10, 20, 30));
    EXPECT_FALSE(dbGetShowResults());
    EXPECT_TRUE(dbSetShowResults(true));
    EXPECT_TRUE(dbGetShowResults());
}

TEST_F(StoreTest, SettersAppendTheirAttributesAtTheEnd)
{
    dbInit();
    // Each setter removes its attributes and appends them anew. The base element starts
    // sizex…blue. The background setter moves red, green and blue to the end, showresults goes
    // after them, and the size setter then moves its four attributes last.
    dbSetBackground(kvistborg::Colour(1, 2, 3));
    dbSetShowResults(false);
    dbSetSizeAndPos(kvistborg::Size(5, 6), kvistborg::Point(7, 8));
    EXPECT_NE(Settings().find(" <display red=\"1\" green=\"2\" blue=\"3\" showresults=\"false\" sizex=\"5\" "
                              "sizey=\"6\" positionx=\"7\" positiony=\"8\"/>\n"),
              std::string::npos)
        << Settings();
}

TEST_F(StoreTest, SetterWithoutFileCreatesItWhenDirectoryExists)
{
    fs::create_directories(home.SettingsDir());
    // The directory exists but the file does not: the setter writes a new file holding the value.
    EXPECT_TRUE(dbSetBackground(kvistborg::Colour(0, 0, 0)));
    EXPECT_TRUE(dbIsInitiated());
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(0, 0, 0));
}

TEST_F(StoreTest, SetterWithoutDirectoryDoesNotCreateIt)
{
    // With no settings directory, a setter reports failure and creates nothing.
    EXPECT_FALSE(dbSetShowResults(false));
    EXPECT_FALSE(fs::exists(home.SettingsDir()));
}

TEST_F(StoreTest, LanguageRoundTrip)
{
    dbInit();
    EXPECT_TRUE(dbSetLanguage(SV));
    EXPECT_EQ(dbGetLanguage(), SV);
    EXPECT_TRUE(dbSetLanguage(EN));
    EXPECT_EQ(dbGetLanguage(), EN);
    const std::string before = Settings();
    // UNKNOWN is refused, and the file stays byte for byte as it was.
    EXPECT_FALSE(dbSetLanguage(UNKNOWN));
    EXPECT_EQ(Settings(), before);
}

TEST_F(StoreTest, CurrencyIsKeptBesideTheDisplaySettingsAndSurvivesALanguageSwitch)
{
    dbInit();
    EXPECT_TRUE(dbSetCurrency(kvistborg::Currency::NOK));
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::NOK);
    // The code is stored as a currency attribute. Both language switches rewrite the file, and the
    // currency must survive them.
    EXPECT_NE(Settings().find("currency=\"NOK\""), std::string::npos) << Settings();
    EXPECT_TRUE(dbSetLanguage(SV));
    EXPECT_TRUE(dbSetLanguage(EN));
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::NOK);
    EXPECT_TRUE(dbSetCurrency(kvistborg::Currency::GBP));
    EXPECT_EQ(dbGetCurrency(), kvistborg::Currency::GBP);
    EXPECT_EQ(dbGetLanguage(), EN);
}

struct CurrencyCase {
    const char* name;
    const char* display;
    const char* locale;  // LC_ALL while reading
    kvistborg::Currency expected;
};

// With no stored code, or an unknown one, the currency follows the locale in LC_ALL: sv_SE gives
// SEK, en_GB gives GBP, da_DK gives DKK, de_DE gives EUR and en_US gives USD. Matching is
// case-sensitive, so "usd" counts as unknown.
const CurrencyCase kStoredCurrencies[] = {
    {"Stored", "<display currency=\"SEK\"/>", "en_GB.UTF-8", kvistborg::Currency::SEK},
    {"OldFileTakesTheSystemsSwedish", "<display red=\"0\" green=\"0\" blue=\"0\"/>", "sv_SE.UTF-8",
     kvistborg::Currency::SEK},
    {"OldFileTakesTheSystemsPound", "<display/>", "en_GB.UTF-8", kvistborg::Currency::GBP},
    {"UnknownCodeTakesTheSystems", "<display currency=\"XYZ\"/>", "da_DK.UTF-8", kvistborg::Currency::DKK},
    {"LowerCaseCodeIsUnknown", "<display currency=\"usd\"/>", "de_DE.UTF-8", kvistborg::Currency::EUR},
    {"NoDisplayElement", "", "en_US.UTF-8", kvistborg::Currency::USD},
};

class StoredCurrencyTest : public StoreTest, public testing::WithParamInterface<CurrencyCase> {};

TEST_P(StoredCurrencyTest, ReadsTheStoredCodeOrTheSystemsCurrency)
{
    // The old value is copied into `kept`, because the string getenv points at may not outlive the
    // setenv below.
    const char* old = std::getenv("LC_ALL");
    const std::string kept = old ? old : "";
    setenv("LC_ALL", GetParam().locale, 1);
    WriteSettingsBody(std::string(GetParam().display) + "<constructions/><language value=\"en\"/>");
    // EXPECT rather than ASSERT, so a failure still reaches the code below that restores LC_ALL
    // for later tests.
    EXPECT_EQ(dbGetCurrency(), GetParam().expected);
    if (old)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

INSTANTIATE_TEST_SUITE_P(Values, StoredCurrencyTest, testing::ValuesIn(kStoredCurrencies),
                         [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    const char* name;
    const char* elements;
    language_t expected;
};

// Elements are read in order, and the first one whose value is recognised decides. "de" is passed
// over, so a later "sv" wins, but "en" ends the search. Any value that begins with lower-case "sv"
// counts as Swedish. Anything else falls back to EN.
const LanguageCase kLanguages[] = {
    {"Swedish", "<language value=\"sv\"/>", SV},
    {"SwedishWithRegion", "<language value=\"sv_SE.UTF-8\"/>", SV},
    {"SwedishPrefixOfWord", "<language value=\"svenska\"/>", SV},
    {"English", "<language value=\"en\"/>", EN},
    {"UpperCaseIsNotSwedish", "<language value=\"SV\"/>", EN},
    {"OtherLanguage", "<language value=\"de\"/>", EN},
    {"EmptyValue", "<language value=\"\"/>", EN},
    {"NoValue", "<language/>", EN},
    {"NoElement", "", EN},
    {"LaterElementMatches", "<language value=\"de\"/><language value=\"sv\"/>", SV},
    {"FirstMatchWins", "<language value=\"en\"/><language value=\"sv\"/>", EN},
};

class LanguageTest : public StoreTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, StoredValueChoosesLanguage)
{
    WriteSettingsBody(std::string("<display/><constructions/>") + GetParam().elements);
    EXPECT_EQ(dbGetLanguage(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, LanguageTest, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Attribute values that are not what the writer writes ------------------

struct DisplayValueCase {
    const char* name;
    const char* display;
    kvistborg::Size size;
    kvistborg::Point position;
    kvistborg::Colour background;
    bool showResults;
};

// Channels keep their low 8 bits: 300 becomes 44, 256 becomes 0 and -1 becomes 255. Integers are
// read from a leading number: "640px" gives 640, " 12" gives 12, "640,5" gives 640 and "3.9" gives
// 3. Text that is no number reads 0. "True" and "1" both read as false, while a missing
// showresults reads true.
const DisplayValueCase kDisplayValues[] = {
    {"ChannelLow8Bits", "red=\"300\" green=\"256\" blue=\"-1\"", {-1, -1}, {0, 0}, {44, 0, 255}, true},
    {"SizeNotANumber", "sizex=\"abc\" sizey=\"\"", {0, 0}, {0, 0}, {255, 255, 255}, true},
    {"NumberFollowedByText", "sizex=\"640px\" positionx=\" 12\"", {640, -1}, {12, 0}, {255, 255, 255}, true},
    {"DecimalInIntegerField", "sizex=\"640,5\" positiony=\"3.9\"", {640, -1}, {0, 3}, {255, 255, 255}, true},
    {"ShowResultsCaseSensitive", "showresults=\"True\"", {-1, -1}, {0, 0}, {255, 255, 255}, false},
    {"ShowResultsOtherText", "showresults=\"1\"", {-1, -1}, {0, 0}, {255, 255, 255}, false},
    {"AllMissing", "", {-1, -1}, {0, 0}, {255, 255, 255}, true},
};

class DisplayValueTest : public StoreTest, public testing::WithParamInterface<DisplayValueCase> {};

TEST_P(DisplayValueTest, ReadsAsTheRulesSay)
{
    const DisplayValueCase& c = GetParam();
    // Only the display element varies. The constructions and language elements are present, so the
    // file is otherwise complete.
    WriteSettingsBody(std::string("<display ") + c.display + "/><constructions/><language/>");
    EXPECT_EQ(dbGetSize(), c.size);
    EXPECT_EQ(dbGetPosition(), c.position);
    EXPECT_EQ(dbGetBackground(), c.background);
    EXPECT_EQ(dbGetShowResults(), c.showResults);
}

INSTANTIATE_TEST_SUITE_P(Values, DisplayValueTest, testing::ValuesIn(kDisplayValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConstructionValueCase {
    const char* name;
    const char* attributes;
    double width;
    bool truss;
    type_t type;
    surface_t surface;
};

// A truss value of 0.5 or more reads true, so 0.5 is true and 0.4 is false. A decimal comma is
// accepted: "600,500000" gives 600.5. 1e309 overflows to not a number, and 1e-400 underflows to 0.
// Kinds are truncated, so 2.9 gives CORNER and 6.5 gives DARK_WOOD. Out-of-range kinds give NORMAL
// and OSB.
const ConstructionValueCase kConstructionValues[] = {
    {"TrussHalfIsTrue", "width=\"600.000000\" truss=\"0.5\"", 600, true, NORMAL, OSB},
    {"TrussBelowHalfIsFalse", "width=\"600.000000\" truss=\"0.4\"", 600, false, NORMAL, OSB},
    {"DecimalComma", "width=\"600,500000\" truss=\"1,000000\"", 600.5, true, NORMAL, OSB},
    {"WidthNotANumber", "width=\"abc\" truss=\"yes\"", 0, false, NORMAL, OSB},
    // Read as not a number, which holding the loaded values (below) turns
    // into the starting value.
    {"WidthNotFinite", "width=\"nan\" truss=\"inf\"", std::nan(""), false, NORMAL, OSB},
    {"WidthBeyondADouble", "width=\"1e309\"", std::nan(""), false, NORMAL, OSB},
    {"WidthBelowTheSmallestDouble", "width=\"1e-400\"", 0, false, NORMAL, OSB},
    {"KindsTruncated", "type=\"2.9\" surface=\"6.5\"", 0, false, CORNER, DARK_WOOD},
    {"KindsOutOfRange", "type=\"4\" surface=\"-1\"", 0, false, NORMAL, OSB},
    {"AllMissing", "", 0, false, NORMAL, OSB},
};

class ConstructionValueTest : public StoreTest,
                              public testing::WithParamInterface<ConstructionValueCase> {};

TEST_P(ConstructionValueTest, ReadsAsTheRulesSay)
{
    // How the attributes read, before a load holds the numbers within the
    // boxes' ranges.
    const ConstructionValueCase& c = GetParam();
    // The construction is written by hand, with attributes only from the case.
    WriteSettingsBody(std::string("<display/><constructions><construction name=\"v\" ") + c.attributes +
                      "/></constructions><language/>");
    VivData model;
    FillModel(model);
    // Reads the construction directly rather than through dbLoad, so the values are seen before
    // any holding within range.
    const std::unique_ptr<wxXmlDocument> doc(GetXmlDoc());
    const wxXmlNode* stored = kvistborg::FindConstruction(*doc, "v");
    ASSERT_NE(stored, nullptr);
    // `model` was filled first, so the checks below show that every attribute is written over,
    // even a missing one.
    kvistborg::ReadConstruction(stored, &model);
    if (std::isnan(c.width))
        EXPECT_TRUE(std::isnan(model.m_width)) << model.m_width;
    else
        EXPECT_EQ(model.m_width, c.width);
    EXPECT_EQ(model.m_truss, c.truss);
    EXPECT_EQ(model.m_type, c.type);
    EXPECT_EQ(model.m_surface, c.surface);
    // FillModel set height 400 and trussw 45. Both come back 0 because the attributes are absent.
    EXPECT_EQ(model.m_height, 0) << "a missing attribute reads 0";
    EXPECT_EQ(model.m_trussw, 0) << "a missing attribute reads 0";
}

INSTANTIATE_TEST_SUITE_P(Values, ConstructionValueTest, testing::ValuesIn(kConstructionValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, LoadingHoldsWhatWasReadWithinTheBoxes)
{
    // Width is not a number, height overflows, depth is beyond the box, and thickness is in range.
    WriteSettingsBody("<display/><constructions><construction name=\"v\" width=\"nan\" height=\"1e309\" "
                      "depth=\"99999\" thickness=\"12\"/></constructions><language/>");
    VivData model;
    EXPECT_EQ(dbLoad("v", &model), 1);
    VivData start;
    SetStartingValues(start);
    // Starting values are used for what could not be read as a number.
    EXPECT_EQ(model.m_width, start.m_width) << "not a number: the starting value";
    EXPECT_EQ(model.m_height, start.m_height);
    EXPECT_EQ(model.m_depth, 5000) << "beyond the box: its largest";
    EXPECT_EQ(model.m_thickness, 12);
    // The load also leaves a notice that values were held.
    EXPECT_TRUE(dbTakeHeldValuesNotice());
}

// --- Missing elements ----------------------------------------------------------

struct MissingElementCase {
    const char* name;
    const char* body;
};

// Each case leaves one element out, and EmptyRoot leaves them all out. What is present carries
// values that differ from the defaults, so the checks at the end can tell them apart.
const MissingElementCase kMissingElements[] = {
    {"NoDisplay", "<constructions><construction name=\"a\"/></constructions><language value=\"sv\"/>"},
    {"NoConstructions", "<display sizex=\"10\" sizey=\"20\"/><language value=\"sv\"/>"},
    {"NoLanguage", "<display sizex=\"10\" sizey=\"20\"/><constructions><construction name=\"a\"/></constructions>"},
    {"EmptyRoot", ""},
};

class MissingElementTest : public StoreTest, public testing::WithParamInterface<MissingElementCase> {};

TEST_P(MissingElementTest, SettersOfTheElementWriteNothing)
{
    const std::string body = GetParam().body;
    WriteSettingsBody(body);
    const std::string before = Settings();
    // The elements present are told from the body text itself, which decides which group of checks
    // runs.
    const bool hasDisplay = body.find("<display") != std::string::npos;
    const bool hasConstructions = body.find("<constructions") != std::string::npos;
    const bool hasLanguage = body.find("<language") != std::string::npos;

    if (!hasDisplay) {
        ExpectDefaultDisplay();
        EXPECT_FALSE(dbSetBackground(kvistborg::Colour(0, 0, 0)));
        EXPECT_FALSE(dbSetShowResults(false));
        EXPECT_FALSE(dbSetSizeAndPos(kvistborg::Size(1, 2), kvistborg::Point(3, 4)));
    }
    if (!hasConstructions) {
        EXPECT_TRUE(dbGetNames().empty());
        EXPECT_FALSE(dbNameExists("a"));
        VivData model;
        FillModel(model);
        // Without a constructions element, dbSave and dbRemove report -1. dbLoad still returns 1,
        // but leaves the filled model as it was.
        EXPECT_EQ(dbSave("b", &model), -1);
        EXPECT_EQ(dbRemove("a"), -1);
        EXPECT_EQ(dbLoad("a", &model), 1);
        ExpectFilledModel(model);
    }
    if (!hasLanguage) {
        EXPECT_EQ(dbGetLanguage(), EN);
        EXPECT_FALSE(dbSetLanguage(SV));
    }
    // None of the refused calls above may have touched the file.
    EXPECT_EQ(Settings(), before);

    // What is there still reads and writes.
    if (hasDisplay) {
        EXPECT_EQ(dbGetSize(), kvistborg::Size(10, 20));
    }
    if (hasConstructions) {
        EXPECT_EQ(dbGetNames(), wxArrayString(1, wxString("a")));
    }
    if (hasLanguage) {
        EXPECT_EQ(dbGetLanguage(), SV);
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, MissingElementTest, testing::ValuesIn(kMissingElements),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Clearing ------------------------------------------------------------------

class ClearTest : public StoreTest {
protected:
    // A file with Swedish, a non-default display and two constructions, so each kind of clearing
    // shows by what survives it.
    void SetUp() override
    {
        StoreTest::SetUp();
        dbInit();
        dbSetLanguage(SV);
        dbSetSizeAndPos(kvistborg::Size(800, 600), kvistborg::Point(10, 20));
        dbSetBackground(kvistborg::Colour(1, 2, 3));
        dbSetShowResults(false);
        VivData model;
        dbSave("one", &model);
        dbSave("two", &model);
    }
};

TEST_F(ClearTest, ClearSettingsKeepsLanguageAndConstructions)
{
    // The display element is emptied to <display/>, while the language and both constructions
    // stay.
    dbClear(DB_CLEAR_SETTINGS);
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), SV);
    EXPECT_EQ(dbGetNames().size(), 2u);
    EXPECT_NE(Settings().find(kDecl + "<kvistborg version=\"4.0\">\n <display/>\n <constructions>\n"),
              std::string::npos)
        << Settings();
    // The emptied element still takes new attributes, and the size it no longer holds reads as the
    // default.
    EXPECT_TRUE(dbSetShowResults(false));
    EXPECT_FALSE(dbGetShowResults());
    EXPECT_EQ(dbGetSize(), kvistborg::Size(-1, -1));
}

TEST_F(ClearTest, ClearConstructionsKeepsSettings)
{
    dbClear(DB_CLEAR_VIVS);
    EXPECT_TRUE(dbGetNames().empty());
    EXPECT_EQ(dbGetLanguage(), SV);
    EXPECT_EQ(dbGetSize(), kvistborg::Size(800, 600));
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(1, 2, 3));
}

TEST_F(ClearTest, ClearAllWritesBaseDocument)
{
    dbClear(DB_CLEAR_ALL);
    EXPECT_EQ(WithoutFinalNewline(Settings()), kBaseDocument);
}

TEST_F(ClearTest, UnknownKindChangesNothing)
{
    const std::string before = Settings();
    // 7 and -1 are not clearing kinds, so the file keeps its exact bytes.
    dbClear(7);
    dbClear(-1);
    EXPECT_EQ(Settings(), before);
}

TEST_F(StoreTest, ClearCreatesMissingDirectory)
{
    // Starting with no directory, clearing creates it and writes a file.
    dbClear(DB_CLEAR_VIVS);
    EXPECT_TRUE(dbIsInitiated());
    EXPECT_TRUE(dbGetNames().empty());
}

// --- Constructions -------------------------------------------------------------

TEST_F(StoreTest, SaveWritesAttributesInOrder)
{
    dbInit();
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave("Test", &model), 1);
    // The new construction must be the only child of constructions, written exactly as
    // kFilledConstruction.
    EXPECT_NE(Settings().find(" <constructions>\n" + kFilledConstruction + " </constructions>\n"),
              std::string::npos)
        << Settings();
}

TEST_F(StoreTest, SaveAndLoadRoundTrip)
{
    VivData saved;
    FillModel(saved);
    ASSERT_EQ(dbSave("Test", &saved), 1) << "dbSave creates the directory";

    VivData loaded;
    // These fields are given non-default values before loading. Constructions do not store them,
    // so the load must leave them.
    loaded.m_old_slant = 77;
    loaded.m_explode = 0.075;
    loaded.m_showresults = false;
    // Exact equality on doubles works here, because every value FillModel sets prints exactly with
    // six decimals and reads back unchanged.
    EXPECT_EQ(dbLoad("Test", &loaded), 1);
    ExpectFilledModel(loaded);
    EXPECT_EQ(loaded.m_old_slant, 77) << "not stored with a construction";
    EXPECT_EQ(loaded.m_explode, 0.075) << "not stored with a construction";
    EXPECT_FALSE(loaded.m_showresults) << "not stored with a construction";
}

TEST_F(StoreTest, SafetyInputsRoundTrip)
{
    VivData saved;
    saved.m_front_glass = 6;
    saved.m_holds_water = true;
    saved.m_water_depth = 250;
    saved.m_fill_below_top = 35;
    saved.m_sea_water = true;
    saved.m_safety_factor = 4.5;
    saved.m_bottom_on_mat = true;
    saved.m_own_density = 810;
    saved.m_own_modulus = 9500;
    saved.m_top_braced = true;
    saved.m_strength_class = kvistborg::StrengthClass::C16;
    saved.m_substrate_kg = 12.5;
    saved.m_substrate_depth = 60;
    saved.m_substrate_density = 1400;
    ASSERT_EQ(dbSave("Wet", &saved), 1);

    VivData loaded;
    ASSERT_EQ(dbLoad("Wet", &loaded), 1);
    EXPECT_EQ(loaded.m_front_glass, 6);
    EXPECT_TRUE(loaded.m_holds_water);
    EXPECT_EQ(loaded.m_water_depth, 250);
    EXPECT_EQ(loaded.m_fill_below_top, 35);
    EXPECT_TRUE(loaded.m_sea_water);
    EXPECT_EQ(loaded.m_safety_factor, 4.5);
    EXPECT_TRUE(loaded.m_bottom_on_mat);
    EXPECT_EQ(loaded.m_own_density, 810);
    EXPECT_EQ(loaded.m_own_modulus, 9500);
    EXPECT_TRUE(loaded.m_top_braced);
    EXPECT_EQ(loaded.m_strength_class, kvistborg::StrengthClass::C16);
    EXPECT_EQ(loaded.m_substrate_kg, 12.5);
    EXPECT_EQ(loaded.m_substrate_depth, 60);
    EXPECT_EQ(loaded.m_substrate_density, 1400);
}

TEST_F(StoreTest, NamesInSaveOrder)
{
    VivData model;
    for (const char* name : {"b", "a", "c"})
        ASSERT_EQ(dbSave(name, &model), 1);
    wxArrayString names = dbGetNames();
    ASSERT_EQ(names.size(), 3u);
    // Names come back in the order they were saved, not sorted.
    EXPECT_EQ(names[0], "b");
    EXPECT_EQ(names[1], "a");
    EXPECT_EQ(names[2], "c");
}

TEST_F(StoreTest, EmptyNameSavesNothing)
{
    VivData model;
    // An empty name is refused before anything is written: the settings directory is not created.
    EXPECT_EQ(dbSave("", &model), -1);
    EXPECT_FALSE(fs::exists(home.SettingsDir()));
}

struct NameCase {
    const char* name;
    const char* utf8;
};

// Names are stored as given. Blanks are not trimmed, XML special characters are escaped and read
// back, and tab and newline survive.
const NameCase kNames[] = {
    {"OnlyBlanks", "   "},
    {"LeadingAndTrailingBlanks", " my viv "},
    {"XmlSpecialCharacters", "a<b>&\"c\"'d'"},
    {"NonAscii", "Skåp för ödla \u20AC\u00B2"},
    {"TabAndNewline", "one\ttwo\nthree"},
};

class NameTest : public StoreTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NameTest, StoredUnchanged)
{
    const wxString name = wxString::FromUTF8(GetParam().utf8);
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave(name, &model), 1);
    // Each name is the only one stored, so the list must hold exactly it, with nothing changed.
    EXPECT_EQ(dbGetNames(), wxArrayString(1, name));
    EXPECT_TRUE(dbNameExists(name));
    VivData loaded;
    dbLoad(name, &loaded);
    ExpectFilledModel(loaded);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTest, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, NameExistsIsExact)
{
    VivData model;
    dbSave("Gecko", &model);
    EXPECT_TRUE(dbNameExists("Gecko"));
    EXPECT_FALSE(dbNameExists("gecko"));
    EXPECT_FALSE(dbNameExists("Gecko "));
    EXPECT_FALSE(dbNameExists(""));
}

TEST_F(StoreTest, SameNameTwiceLoadAndRemoveActOnFirst)
{
    VivData first;
    first.m_width = 500;
    VivData second;
    second.m_width = 900;
    ASSERT_EQ(dbSave("twin", &first), 1);
    // A second save under the same name adds another construction rather than replacing the first.
    ASSERT_EQ(dbSave("twin", &second), 1);
    EXPECT_EQ(dbGetNames().size(), 2u);

    VivData loaded;
    // Load, like remove below, acts on the first construction of the name in the file: the one of
    // width 500.
    dbLoad("twin", &loaded);
    EXPECT_EQ(loaded.m_width, 500);

    // Once the first is removed, the second construction, width 900, is what loads.
    EXPECT_EQ(dbRemove("twin"), 1);
    EXPECT_EQ(dbGetNames().size(), 1u);
    dbLoad("twin", &loaded);
    EXPECT_EQ(loaded.m_width, 900);
}

TEST_F(StoreTest, LoadUnknownNameLeavesModelUnchanged)
{
    VivData model;
    dbSave("known", &model);
    FillModel(model);
    // An unknown name still returns 1, but the model is left as it was.
    EXPECT_EQ(dbLoad("unknown", &model), 1);
    ExpectFilledModel(model);
}

TEST_F(StoreTest, RemoveUnknownNameWritesNothing)
{
    VivData model;
    dbSave("known", &model);
    const std::string before = Settings();
    // An unknown name reports -1, and the file keeps its exact bytes.
    EXPECT_EQ(dbRemove("unknown"), -1);
    EXPECT_EQ(Settings(), before);
}

struct BenchCase {
    const char* name;
    const char* children;
};

// The bench is read only when it is the construction's first child. A <note/> before it hides it.
const BenchCase kWithoutBench[] = {
    {"NoChild", ""},
    {"FirstChildNotBench", "<note/><bench depth=\"1\" height=\"1\" width=\"1\"/>"},
};

class WithoutBenchTest : public StoreTest, public testing::WithParamInterface<BenchCase> {};

TEST_P(WithoutBenchTest, LoadsVivariumAndLeavesRack)
{
    // type 3 and surface 4 read as AQUARIUM and GLASS.
    WriteSettingsBody(std::string("<display/><constructions><construction name=\"v\" width=\"640.000000\" "
                                  "type=\"3\" surface=\"4\">") +
                      GetParam().children + "</construction></constructions><language/>");
    VivData model;
    FillModel(model);
    dbLoad("v", &model);
    EXPECT_EQ(model.m_width, 640);
    EXPECT_EQ(model.m_type, AQUARIUM);
    EXPECT_EQ(model.m_surface, GLASS);
    Rack* r = model.GetRack();
    // No bench was read, so the rack keeps FillModel's values.
    EXPECT_EQ(r->m_depth, 500);
    EXPECT_EQ(r->m_height, 900);
    EXPECT_EQ(r->m_width, 700);
    EXPECT_EQ(r->m_trussprice, 9.75);
}

INSTANTIATE_TEST_SUITE_P(Children, WithoutBenchTest, testing::ValuesIn(kWithoutBench),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, FileFromEarlierReleaseLoads)
{
    // Another writer's layout: tabs, a final line break, attributes moved
    // by the setters, and a bench that lacks one attribute.
    WriteSettings(kDecl +
                  "<kvistborg version=\"4.0\">\n"
                  "\t<display positionx=\"40\" positiony=\"50\" red=\"0\" green=\"0\" blue=\"0\" "
                  "showresults=\"false\" sizex=\"1200\" sizey=\"900\"/>\n"
                  "\t<constructions>\n"
                  "\t\t<construction name=\"Old\" width=\"600.000000\" height=\"400.000000\" depth=\"450.000000\" "
                  "lower_baffle=\"100.000000\" upper_baffle=\"50.000000\" slant=\"80.000000\" "
                  "side_baffle=\"30.000000\" type=\"1\" surface=\"2\" thickness=\"12.000000\" "
                  "material_price=\"150.500000\" glass_price=\"300.000000\" glass_list_price=\"25.250000\" "
                  "truss=\"1\" trussw=\"45.000000\" trussh=\"34.000000\" trussprice=\"12.500000\" trussonly=\"1\">\n"
                  "\t\t\t<bench depth=\"500.000000\" height=\"900.000000\" width=\"700.000000\" "
                  "trussw=\"44.000000\" trussh=\"46.000000\" boardthickness=\"18.000000\" "
                  "boardprice=\"200.000000\"/>\n"
                  "\t\t</construction>\n"
                  "\t</constructions>\n"
                  "\t<language value=\"sv\"/>\n"
                  "</kvistborg>\n");
    // The display attributes are found by name, wherever the setters moved them in the element.
    EXPECT_EQ(dbGetSize(), kvistborg::Size(1200, 900));
    EXPECT_EQ(dbGetPosition(), kvistborg::Point(40, 50));
    EXPECT_EQ(dbGetBackground(), kvistborg::Colour(0, 0, 0));
    EXPECT_FALSE(dbGetShowResults());
    EXPECT_EQ(dbGetLanguage(), SV);
    VivData model;
    model.m_front_glass = 8;
    model.m_safety_factor = 5;
    model.m_holds_water = true;
    model.m_top_braced = true;
    model.m_strength_class = kvistborg::StrengthClass::C16;
    model.m_substrate_density = 900;
    dbLoad("Old", &model);
    // The bench lacks trussprice, which reads 0 rather than keeping 9.75.
    EXPECT_EQ(model.GetRack()->m_trussprice, 0) << "a missing bench attribute reads 0";
    // Written before the safety inputs: they read as a new model's.
    const VivData fresh;
    EXPECT_EQ(model.m_front_glass, fresh.m_front_glass);
    EXPECT_EQ(model.m_safety_factor, fresh.m_safety_factor);
    EXPECT_EQ(model.m_holds_water, fresh.m_holds_water);
    // Written before the top edge, timber class and substrate: open top,
    // C24, no substrate, gravel's density.
    EXPECT_FALSE(model.m_top_braced);
    EXPECT_EQ(model.m_strength_class, kvistborg::StrengthClass::C24);
    EXPECT_EQ(model.m_substrate_density, 1600);
    // Setting it lets ExpectFilledModel check everything else from the file.
    model.GetRack()->m_trussprice = 9.75;  // the one attribute left out above
    ExpectFilledModel(model);
}

// --- Numbers and the locale ----------------------------------------------------

// Sets LC_NUMERIC for the life of the object, if the machine has the locale.
class NumericLocale {
public:
    // Tries each name in turn and keeps the first that setlocale accepts. m_old copies the current
    // name, because the string setlocale returns may be overwritten by the next call.
    explicit NumericLocale(std::initializer_list<const char*> names)
        : m_old(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char* name : names)
            if (std::setlocale(LC_NUMERIC, name)) {
                m_ok = true;
                break;
            }
    }
    // Puts back the locale that was in force when the object was made, whether or not a name was
    // accepted.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_old.c_str()); }
    bool Ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

TEST_F(StoreTest, CommaLocaleFileReadsBackEverywhere)
{
    VivData model;
    FillModel(model);
    {
        // The inner scope ends the comma locale before `moved` is read. GTEST_SKIP returns from
        // the test, and the destructor still restores the old locale.
        NumericLocale comma({"sv_SE.UTF-8", "sv_SE.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"});
        if (!comma.Ok())
            GTEST_SKIP() << "no locale with a decimal comma is installed (see `locale -a`); "
                            "DecimalComma in ConstructionValueTest covers reading such a file";
        ASSERT_EQ(dbSave("Test", &model), 1);
        // In this locale the writer puts a comma in numbers. The reader accepts it both here and
        // after the point locale is back.
        EXPECT_NE(Settings().find("width=\"600,000000\""), std::string::npos) << Settings();
        VivData same;
        dbLoad("Test", &same);
        ExpectFilledModel(same);
    }
    VivData moved;  // read back where the separator is a point
    dbLoad("Test", &moved);
    ExpectFilledModel(moved);
}

TEST_F(StoreTest, PointFileReadsBackInCommaLocale)
{
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave("Test", &model), 1);
    // This time the file is written with decimal points before the comma locale is set.
    NumericLocale comma({"sv_SE.UTF-8", "sv_SE.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"});
    if (!comma.Ok())
        GTEST_SKIP() << "no locale with a decimal comma is installed (see `locale -a`)";
    VivData moved;
    dbLoad("Test", &moved);
    ExpectFilledModel(moved);
}

// --- Files that cannot be parsed -------------------------------------------------

struct BrokenFileCase {
    const char* name;
    std::string text;
};

// Each text fails to parse. Truncated also holds a construction that only the kept copy still has.
const BrokenFileCase kBrokenFiles[] = {
    {"Truncated", kDecl + "<kvistborg version=\"4.0\">\n <display sizex=\"800\"/>\n <constructions>\n"
                          "  <construction name=\"Precious\" width=\"600.0"},
    {"NotXml", "this is not a settings file\n"},
    {"TwoRoots", kDecl + "<kvistborg/>\n<kvistborg/>\n"},
    {"BlankLines", "\n\n"},
};

class BrokenFileTest : public StoreTest, public testing::WithParamInterface<BrokenFileCase> {};

TEST_P(BrokenFileTest, ReadsDefaultsAndIsKeptBeforeReplaced)
{
    const std::string text = GetParam().text;
    WriteSettings(text);
    // Unreadable files read as defaults for every getter.
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_TRUE(dbGetNames().empty());
    // Reading alone neither sets a copy aside nor leaves a notice.
    EXPECT_EQ(dbTakeBrokenFileNotice(), "") << "reading keeps nothing";
    EXPECT_EQ(Settings(), text) << "reading changes nothing";

    // The first write moves the broken text to kvistborg.xml.broken and writes the base document
    // with a keptfile record of that path.
    dbInit();
    const std::string kept = home.SettingsFile() + ".broken";
    EXPECT_EQ(ReadFile(kept), text);
    // The new file records where, for whichever run opens the window next.
    EXPECT_EQ(WithoutFinalNewline(Settings()), WithKeptNotice(kept));
    // Taking the notice returns the path and rewrites the file without the record.
    EXPECT_EQ(dbTakeBrokenFileNotice().utf8_string(), kept);
    EXPECT_EQ(WithoutFinalNewline(Settings()), kBaseDocument) << "told once: the record is gone";
    EXPECT_EQ(dbTakeBrokenFileNotice(), "") << "told once";

    // This write starts from a sound file, so no further copy is made. The listing holds just the
    // file and one copy.
    dbSetLanguage(SV);  // the file is sound now: nothing more is kept
    EXPECT_EQ(dbTakeBrokenFileNotice(), "");
    EXPECT_EQ(Listing(home.SettingsDir()), (std::set<std::string>{"kvistborg.xml", "kvistborg.xml.broken"}));

    // The copy is cleared away and the file breaks again in the same run:
    // set aside anew under the same name, it is told again.
    std::remove(kept.c_str());
    // With the old copy deleted, the name ".broken" is free again and is used once more.
    WriteSettings(text);
    dbInit();
    EXPECT_EQ(ReadFile(kept), text);
    // The same path as before, but from a new setting aside, so it is reported again.
    EXPECT_EQ(dbTakeBrokenFileNotice().utf8_string(), kept) << "a new setting aside is told";
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest, testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A run without the window (an export) kept the file aside: this run did
// not, but its window tells, once, and the record leaves the file.
TEST_F(StoreTest, AFileKeptByAnotherRunIsToldOnce)
{
    // The record alone, with no copy made by this run, as a run that only exported would leave it.
    const std::string kept = home.SettingsFile() + ".broken";
    WriteSettings(WithKeptNotice(kept));
    // dbTakeKeptThisRun reports only copies made in this run.
    EXPECT_EQ(dbTakeKeptThisRun(), "") << "this run kept nothing";
    EXPECT_FALSE(dbSettingsUnreadable());
    // The path comes from the record in the file, and taking it rewrites the file as the base
    // document.
    EXPECT_EQ(dbTakeBrokenFileNotice().utf8_string(), kept);
    EXPECT_EQ(WithoutFinalNewline(Settings()), kBaseDocument);
    EXPECT_EQ(dbTakeBrokenFileNotice(), "");
}

// This run kept the file: it can say so itself (once) while the record
// stays in the file for the window.
TEST_F(StoreTest, TheRunThatKeptTheFileKnowsItAndTheRecordStays)
{
    // "<unfinished" does not parse, so the file counts as unreadable until dbInit replaces it.
    WriteSettings("<unfinished");
    EXPECT_TRUE(dbSettingsUnreadable());
    dbInit();
    EXPECT_FALSE(dbSettingsUnreadable());
    const std::string kept = home.SettingsFile() + ".broken";
    // This run made the copy, so it is reported once here. The second call is empty.
    EXPECT_EQ(dbTakeKeptThisRun().utf8_string(), kept);
    EXPECT_EQ(dbTakeKeptThisRun(), "");
    // Taking this run's notice leaves the record in the file for dbTakeBrokenFileNotice.
    EXPECT_EQ(WithoutFinalNewline(Settings()), WithKeptNotice(kept));
}

// When the record cannot be removed (a full disk), the user is told once in
// this run, not after every command, and again by the next run.
TEST_F(StoreTest, ARecordThatCannotBeRemovedIsToldOnceInThisRun)
{
    const std::string kept = home.SettingsFile() + ".broken";
    WriteSettings(WithKeptNotice(kept));
    wxString first, second;
    {
        // Under a 10-byte size limit, the rewrite without the record cannot be written.
        FileSizeLimit full(10);
        first = dbTakeBrokenFileNotice();
        second = dbTakeBrokenFileNotice();
    }
    // Told once despite the failed rewrite. The second call in the same run is empty.
    EXPECT_EQ(first.utf8_string(), kept);
    EXPECT_EQ(second, "");
    // The record is still in the file, so a later run reports it again.
    EXPECT_EQ(Settings(), WithKeptNotice(kept)) << "the next run tells";
    dbTakeWriteFailure();
}

TEST_F(StoreTest, EmptyFileReadsDefaultsAndIsReplacedWithoutCopy)
{
    WriteSettings("");
    // An empty file exists, so the store counts as initiated even though there is nothing to
    // parse.
    EXPECT_TRUE(dbIsInitiated());
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), EN);
    dbInit();
    EXPECT_EQ(WithoutFinalNewline(Settings()), kBaseDocument);
    // An empty file is replaced with no copy and no notice.
    EXPECT_EQ(dbTakeBrokenFileNotice(), "") << "an empty file holds nothing to keep";
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
}

TEST_F(StoreTest, KeptCopiesAreNumbered)
{
    // The notice is not taken between rounds. Each broken text gets a numbered copy: .broken, then
    // .broken.1, then .broken.2.
    for (const char* text : {"first <", "second <", "third <"}) {
        WriteSettings(text);
        VivData model;
        ASSERT_EQ(dbSave("new", &model), 1);
        EXPECT_EQ(dbGetNames(), wxArrayString(1, wxString("new")));
    }
    EXPECT_EQ(ReadFile(home.SettingsFile() + ".broken"), "first <");
    EXPECT_EQ(ReadFile(home.SettingsFile() + ".broken.1"), "second <");
    EXPECT_EQ(ReadFile(home.SettingsFile() + ".broken.2"), "third <");
    // The notice names the most recent copy.
    EXPECT_EQ(dbTakeBrokenFileNotice().utf8_string(), home.SettingsFile() + ".broken.2");
}

TEST_F(StoreTest, EverySettingWriterKeepsBrokenFile)
{
    VivData model;
    // Each writer gets a broken file of its own, whose text names the writer. A failure then shows
    // which writer did not set the file aside.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"dbInit", [] { dbInit(); }},
        {"dbClear(0)", [] { dbClear(DB_CLEAR_ALL); }},
        {"dbClear(1)", [] { dbClear(DB_CLEAR_SETTINGS); }},
        {"dbClear(2)", [] { dbClear(DB_CLEAR_VIVS); }},
        {"dbSetBackground", [] { dbSetBackground(kvistborg::Colour(0, 0, 0)); }},
        {"dbSetShowResults", [] { dbSetShowResults(false); }},
        {"dbSetSizeAndPos", [] { dbSetSizeAndPos(kvistborg::Size(1, 1), kvistborg::Point(1, 1)); }},
        {"dbSetLanguage", [] { dbSetLanguage(SV); }},
        {"dbSave", [&model] { dbSave("x", &model); }},
    };
    for (const auto& [name, write] : writers) {
        WriteSettings(std::string("<broken by ") + name);
        write();
        const wxString kept = dbTakeBrokenFileNotice();
        ASSERT_FALSE(kept.empty()) << name;
        // The kept copy holds exactly the broken text this writer met.
        EXPECT_EQ(ReadFile(kept.utf8_string()), std::string("<broken by ") + name);
        // The writer replaced the broken text with a file of its own.
        EXPECT_NE(Settings(), std::string("<broken by ") + name) << name;
    }
}

// --- Saving safely ---------------------------------------------------------------

TEST_F(StoreTest, SaveLeavesNoTemporaryFileAndKeepsMode)
{
    dbInit();
    // Mode 0600 is set by hand. Both the save and the setter must keep it, and leave only the
    // settings file behind.
    fs::permissions(home.SettingsFile(), fs::perms::owner_read | fs::perms::owner_write);
    VivData model;
    ASSERT_EQ(dbSave("a", &model), 1);
    ASSERT_TRUE(dbSetLanguage(SV));
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
    EXPECT_EQ(fs::status(home.SettingsFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StoreTest, SaveWritesThroughSymbolicLink)
{
    fs::create_directories(home.SettingsDir());
    // The real file lives outside ~/.kvistborg, and the settings file is a link to it.
    const std::string real = home.Path() + "/dotfiles-kvistborg.xml";
    WriteFile(real, kBaseDocument);
    fs::create_symlink(real, home.SettingsFile());
    ASSERT_TRUE(dbSetLanguage(SV));
    // The link is still a link, and the change shows in the file it points at.
    EXPECT_TRUE(fs::is_symlink(home.SettingsFile()));
    EXPECT_NE(ReadFile(real).find("<language value=\"sv\"/>"), std::string::npos);
}

// A link to a settings file not made yet: the first write makes the file
// the link points at, and the link stays.
TEST_F(StoreTest, FirstWriteThroughALinkToNoFileMakesItsTarget)
{
    fs::create_directories(home.SettingsDir());
    fs::create_directories(home.Path() + "/dotfiles");
    // The relative target resolves from the link's directory,
    // ~/.kvistborg/../dotfiles/kvistborg.xml, which does not exist yet.
    fs::create_symlink("../dotfiles/kvistborg.xml", home.SettingsFile());
    dbInit();
    ASSERT_TRUE(dbSetLanguage(SV));
    EXPECT_TRUE(fs::is_symlink(home.SettingsFile()));
    EXPECT_NE(ReadFile(home.Path() + "/dotfiles/kvistborg.xml").find("<language value=\"sv\"/>"), std::string::npos);
    // The settings directory still holds only the link, with no new file next to it.
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
}

TEST_F(StoreTest, FailedWriteKeepsOldFileAndRemovesTemporary)
{
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave("Precious", &model), 1);
    const std::string before = Settings();
    int saved;
    bool set;
    {
        // A limit of half the file's size: any rewrite, which is at least as long as the file,
        // fails.
        FileSizeLimit full(before.size() / 2);
        saved = dbSave("One more", &model);
        set = dbSetLanguage(SV);
    }
    // Both writes report failure, and the old file and directory are left as they were.
    EXPECT_EQ(saved, -1);
    EXPECT_FALSE(set);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
}

TEST_F(StoreTest, FailedWriteOfBrokenFileKeepsItWhereItWas)
{
    WriteSettings("<unfinished");
    {
        // The rewrite fails, so the broken file is neither moved nor copied and no notice is left.
        FileSizeLimit full(10);
        dbInit();
    }
    EXPECT_EQ(Settings(), "<unfinished");
    EXPECT_EQ(dbTakeBrokenFileNotice(), "");
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
}

TEST_F(StoreTest, DirectoryThatCannotBeCreated)
{
    // HOME below a regular file: ~/.kvistborg can never exist.
    WriteFile(home.Path() + "/file", "x");
    // HOME lies below a regular file, so ~/.kvistborg can never be created.
    setenv("HOME", (home.Path() + "/file/home").c_str(), 1);
    dbInit();
    dbClear(DB_CLEAR_ALL);
    // Every writer fails, the getters give defaults, and the regular file keeps its content.
    EXPECT_FALSE(dbIsInitiated());
    EXPECT_FALSE(dbSetBackground(kvistborg::Colour(0, 0, 0)));
    EXPECT_FALSE(dbSetLanguage(SV));
    VivData model;
    EXPECT_EQ(dbSave("a", &model), -1);
    ExpectDefaultDisplay();
    EXPECT_EQ(dbGetLanguage(), EN);
    EXPECT_TRUE(dbGetNames().empty());
    EXPECT_EQ(ReadFile(home.Path() + "/file"), "x");
}

TEST_F(StoreTest, DirectoryThatCannotBeWritten)
{
    // The root user may write into a directory without write permission, so the test would not
    // fail as intended.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which may write to a read-only directory";
    VivData model;
    FillModel(model);
    ASSERT_EQ(dbSave("Precious", &model), 1);
    const std::string before = Settings();
    // Read and search permission only: no file can be created in the directory.
    fs::permissions(home.SettingsDir(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(dbSave("Another", &model), -1);
    EXPECT_FALSE(dbSetShowResults(false));
    // Write permission is restored before the file and listing are checked.
    fs::permissions(home.SettingsDir(), fs::perms::owner_all);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(Listing(home.SettingsDir()), std::set<std::string>{"kvistborg.xml"});
}

}  // namespace
