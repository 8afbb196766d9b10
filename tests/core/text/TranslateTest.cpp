#include "core/store/DataBase.h"
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// What Translate::String returns for a key that has no text, in either language; exactly 21
// characters, which KeyWithoutTextGivesTwentyOneX asserts first.
const wxString kNoText = "XXXXXXXXXXXXXXXXXXXXX";

// Each test gets its own TempHome, so the settings file written here never touches a real home
// directory.
class TranslateTest : public testing::Test {
protected:
    // Stores `value` as the language (no attribute when null) and reloads
    // the text table from it.
    void UseStoredLanguage(const char* value)
    {
        // A fresh temporary home may have no settings directory, and the ofstream would then fail
        // to open without an error.
        fs::create_directories(home.SettingsDir());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before dbGetLanguage reads the file.
        std::ofstream(home.SettingsFile())
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\">\n <display/>\n"
            << " <constructions/>\n"
            << (value ? std::string(" <language value=\"") + value + "\"/>\n" : " <language/>\n")
            << "</kvistborg>\n";
        // Writing the file alone leaves the table as it was; the stored value only takes effect
        // once it is read back and passed to SetLanguage.
        Translate::SetLanguage(dbGetLanguage());
    }
    void UseEnglish() { UseStoredLanguage("en"); }
    void UseSwedish() { UseStoredLanguage("sv"); }

    // Leave the table in English, as a process without settings has it.
    void TearDown() override
    {
        // With no settings file dbGetLanguage yields English, as NoSettingsFileMeansEnglish
        // checks, so the next test starts from English.
        fs::remove(home.SettingsFile());
        Translate::SetLanguage(dbGetLanguage());
    }

    TempHome home;
};

// One stored value and whether it must select Swedish; the cases show that a value starting with
// lower-case "sv" ("sv_SE", "sv-whatever") picks Swedish, while "SV", "s", "" or a missing value
// fall back to English.
struct StoredLanguageCase {
    const char* name;
    const char* value;  // null: the element has no value
    bool swedish;
};

// Lets gtest print a failing case by its name rather than by its bytes.
std::ostream& operator<<(std::ostream& os, const StoredLanguageCase& c) { return os << c.name; }

const StoredLanguageCase kStoredLanguages[] = {
    {"Sv", "sv", true},
    {"SvWithRegion", "sv_SE", true},
    {"SvFollowedByAnything", "sv-whatever", true},
    {"En", "en", false},
    {"EnWithRegion", "en_GB", false},
    {"UpperCaseSv", "SV", false},
    {"OtherLanguage", "de", false},
    {"SingleS", "s", false},
    {"Empty", "", false},
    {"NoValue", nullptr, false},
};

class StoredLanguageTest : public TranslateTest, public testing::WithParamInterface<StoredLanguageCase> {};

// Two keys per table are enough to tell which table was loaded.
TEST_P(StoredLanguageTest, ChoosesTable)
{
    UseStoredLanguage(GetParam().value);
    if (GetParam().swedish) {
        EXPECT_EQ(Translate::String(T_CANCEL), "Avbryt");
        EXPECT_EQ(Translate::String(T_EDIT), "Redigera");
    } else {
        EXPECT_EQ(Translate::String(T_CANCEL), "Cancel");
        EXPECT_EQ(Translate::String(T_EDIT), "Edit");
    }
}

// The name field becomes the test name suffix, e.g.
// Values/StoredLanguageTest.ChoosesTable/SvWithRegion, so names must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Values, StoredLanguageTest, testing::ValuesIn(kStoredLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslateTest, NoSettingsFileMeansEnglish)
{
    fs::remove(home.SettingsFile());
    Translate::SetLanguage(dbGetLanguage());
    EXPECT_EQ(Translate::String(T_QUIT), "Quit");
}

TEST_F(TranslateTest, KeyWithoutTextGivesTwentyOneX)
{
    ASSERT_EQ(kNoText.length(), 21u);
    for (const char* language : {"en", "sv"}) {
        UseStoredLanguage(language);
        // 1 << 20 is 1048576, far past the last key, and -1 is below the first; both must give
        // kNoText rather than reading outside the table.
        EXPECT_EQ(Translate::String(static_cast<string_t>(1 << 20)), kNoText);  // past every key
        EXPECT_EQ(Translate::String(static_cast<string_t>(-1)), kNoText);
    }
}

TEST_F(TranslateTest, EveryKeyHasTextInBothLanguages)
{
    for (const char* language : {"en", "sv"}) {
        UseStoredLanguage(language);
        // Relies on the keys being consecutive integers from T_TITLE_REG to T_EXPORT_UNKNOWN_TYPE;
        // a key outside that range is not covered here.
        for (int k = T_TITLE_REG; k <= T_EXPORT_UNKNOWN_TYPE; ++k) {
            const wxString text = Translate::String(static_cast<string_t>(k));
            EXPECT_FALSE(text.empty()) << language << " key " << k;
            EXPECT_NE(text, kNoText) << language << " key " << k;
        }
    }
}

struct TextCase {
    const char* name;
    string_t key;
    const wchar_t* english;
    const wchar_t* swedish;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.name; }

const TextCase kTexts[] = {
    {"Title", T_TITLE_REG, L"Kvistborg 4.0.0", L"Kvistborg 4.0.0"},
    {"CurrencyMenu", T_CURRENCY_MENU, L"Currency", L"Valuta"},
    {"Mahogany", T_MAHOGNY, L"Mahogany", L"Mahogny"},
    {"Volume", T_VOLUME, L"Volume (litres):      ", L"Volym (liter):        "},
    {"TrussPrice", T_TRUSS_PRICE, L"Truss price / metre", L"Regelpris / meter"},
    {"DidntFit", T_MSGDIDNTFIT, L"One or more parts did not fit on a board.\nPlease check the sizes.",
     L"En eller flera delar fick inte plats p\u00E5 en skiva.\nKontrollera m\u00E5tten."},
    {"OnePiece", T_ONE_PIECE, L"%d pc", L"%d st"},
    {"Pieces", T_PIECES, L"%d pcs", L"%d st"},
    {"NoVivariums", T_NO_SAVED_VIVS, L"There are no vivariums to open", L"Det finns inga terrarier att \u00F6ppna"},
    {"Sure", T_SURE, L"Are you sure?", L"\u00C4r du s\u00E4ker?"},
    {"Open", T_OPEN, L"Open", L"\u00D6ppna"},
    {"NameExists", T_NAME_EXISTS, L"That name already exists in the database.\nPlease choose another.",
     L"Det namnet finns redan i databasen.\nV\u00E4lj ett annat."},
    {"AllFiles", T_ALLFILES, L"All files (*.*)|*.*", L"Alla filer (*.*)|*.*"},
    {"BoardPrice", T_MTRLPRICE, L"Board price / m\u00B2", L"Pris p\u00E5 skiva / m\u00B2"},
    {"GlassPrice", T_GLASSPRICE, L"Glass price / m\u00B2", L"Pris p\u00E5 glas / m\u00B2"},
    {"Area", T_AREA, L"Bottom area (m\u00B2):     ", L"Bottenarea (m\u00B2):      "},
    {"Trusses", T_TRUSSES, L"Trusses", L"Reglar"},
    {"Depthwise", T_DEPTHWISE, L"Depthwise ", L"Djupg\u00E5ende "},
    {"DepthwiseShort", T_DEPTHWISESHORT, L"Depthwise short", L"Djupg\u00E5ende korta"},
    {"DepthwiseLongTop", T_DEPTHWISELONGTOP, L"Depthwise long top (2):    ",
     L"Djupg\u00E5ende l\u00E5nga topp (2):   "},
    {"DepthwiseShortTop", T_DEPTHWISESHORTTOP, L"Depthwise short top ", L"Djupg\u00E5ende korta topp "},
    {"LeftCornerSide", T_LEFTCORNERSIDE, L"Depthwise left (2):  ", L"Djupg\u00E5ende v\u00E4nster (2): "},
    {"MiddleCorner", T_MIDDLECORNER, L"Middle (2):           ", L"Mittenstycke (2):       "},
    {"JustBoards", T_JUSTBOARDS, L"The price for the boards only is: ",
     L"Priset f\u00F6r enbart skivorna utan s\u00E5gning blir: "},
    {"Copy", T_COPY, L"Copy measurements to the clipboard", L"Kopiera m\u00E5tten till urklipp"},
};

class TextTest : public TranslateTest, public testing::WithParamInterface<TextCase> {};

// Both languages are checked in one test, English first, so a text that matches only because the
// other table was still loaded is caught.
TEST_P(TextTest, ExactInBothLanguages)
{
    UseEnglish();
    EXPECT_EQ(Translate::String(GetParam().key), wxString(GetParam().english));
    UseSwedish();
    EXPECT_EQ(Translate::String(GetParam().key), wxString(GetParam().swedish));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextTest, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranslateTest, SpecialCharactersAreSingleCodePoints)
{
    UseEnglish();
    const wxString euro = kvistborg::CurrencySign(kvistborg::Currency::EUR);
    ASSERT_EQ(euro.length(), 1u);
    EXPECT_EQ(static_cast<unsigned>(euro[0].GetValue()), 0x20ACu);
    const wxString area = Translate::String(T_AREA);
    // "Bottom area (m" is 14 characters, so index 14 is the superscript two; it must be the single
    // code point 0xB2, not a two-byte sequence.
    EXPECT_EQ(static_cast<unsigned>(area[14].GetValue()), 0xB2u) << "the 2 of m\u00B2";
}

// The measurement labels that line up the values of the text reports.
const string_t kPaddedLabels[] = {
    T_BOTTOM,    T_TOP,       T_TOP2,          T_FRONT,          T_FRONT2,
    T_BACK,      T_LEFTSIDE,  T_RIGHTSIDE,     T_LEFTSIDEBAFFLE, T_RIGHTSIDEBAFFLE,
    T_AREA,      T_VOLUME,    T_CORNERDIST,    T_TOTALCOST,      T_LENGTHWISE,
    T_DEPTHWISELONG, T_VERTICAL,
};

// Each label is padded to 22 characters with a trailing space so the values after it line up in
// the text reports.
TEST_F(TranslateTest, PaddedLabelsAreTwentyTwoCharacters)
{
    for (const char* language : {"en", "sv"}) {
        UseStoredLanguage(language);
        for (string_t key : kPaddedLabels) {
            const wxString text = Translate::String(key);
            EXPECT_EQ(text.length(), 22u) << language << " key " << key << " \"" << text << "\"";
            EXPECT_TRUE(text.EndsWith(" ")) << language << " key " << key;
        }
    }
}

TEST_F(TranslateTest, PaddedLabelSamples)
{
    UseEnglish();
    EXPECT_EQ(Translate::String(T_BOTTOM), "Bottom:               ");
    EXPECT_EQ(Translate::String(T_TOTALCOST), "Total cost:           ");
    UseSwedish();
    EXPECT_EQ(Translate::String(T_BOTTOM), "Botten:               ");
    // Counted in code points: "Avstånd in till hörn: " is 22, with å and ö one character each.
    EXPECT_EQ(Translate::String(T_CORNERDIST), wxString(L"Avst\u00E5nd in till h\u00F6rn: "));
    EXPECT_EQ(Translate::String(T_LEFTSIDE), wxString(L"V\u00E4nster sida:         "));
}

}  // namespace
