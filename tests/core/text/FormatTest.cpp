// Numbers, sizes, pieces and prices as the user reads them, per language,
// and the currency as a setting of its own.
#include "core/text/Format.h"
#include "core/text/Translate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using kvistborg::Currency;

namespace {

// Converts to UTF-8 std::string, so results compare with plain literals and print readably on
// failure.
std::string utf8(const wxString& s)
{
    return s.utf8_string();
}

// Sets (or unsets, for null) an environment variable for the life of the
// object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // Any earlier value is remembered so the destructor can restore it.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        // Restores the earlier value, or unsets the variable if there was none before.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // The pointer itself is kept, not a copy, so the name must outlive the object; the tests pass
    // literals.
    const char* m_name;
    // Empty when the variable was unset, which is not the same as set to an empty string.
    std::optional<std::string> m_old;
};

struct NumberCase {
    const char* name;
    double value;
    int decimals;
    const char* english;
    const char* swedish;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) { return os << c.name; }

// Halves round away from zero: 0.125 gives 0.13 and -0.125 gives -0.13; -0.001 rounds to zero and
// shows no minus; 9.999 carries to 10.00; negative decimals count as none, so 7.6 gives 8; large
// numbers get no grouping.
const NumberCase kNumbers[] = {
    {"WholeWithTwoDecimals", 796, 2, "796.00", "796,00"},
    {"HalfWithOneDecimal", 3.5, 1, "3.5", "3,5"},
    {"WholeWithoutDecimals", 796, 0, "796", "796"},
    {"RoundsToNearest", 1.236, 2, "1.24", "1,24"},
    {"HalfAwayFromZero", 0.125, 2, "0.13", "0,13"},
    {"NegativeHalfAwayFromZero", -0.125, 2, "-0.13", "-0,13"},
    {"NegativeValue", -12.5, 1, "-12.5", "-12,5"},
    {"TinyNegativeHasNoSign", -0.001, 2, "0.00", "0,00"},
    {"ThreeDecimalsOfArea", 0.31845, 3, "0.318", "0,318"},
    {"LargeNumberWithoutGrouping", 1234567.891, 2, "1234567.89", "1234567,89"},
    {"CarryIntoWholePart", 9.999, 2, "10.00", "10,00"},
    {"NegativeDecimalsMeanNone", 7.6, -3, "8", "8"},
};

class NumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, UsesTheLanguagesDecimalSeparator)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(utf8(kvistborg::FormatNumber(c.value, c.decimals, EN)), c.english);
    EXPECT_EQ(utf8(kvistborg::FormatNumber(c.value, c.decimals, SV)), c.swedish);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTest, testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTest, NumberFollowsTheTextTablesLanguage)
{
    Translate::SetLanguage(SV);
    // With no language given, the number follows the language set in Translate.
    EXPECT_EQ(utf8(kvistborg::FormatNumber(796, 2)), "796,00");
    Translate::SetLanguage(EN);
    EXPECT_EQ(utf8(kvistborg::FormatNumber(796, 2)), "796.00");
}

TEST(FormatTest, NumberThatIsNoNumberIsADash)
{
    // Neither NaN nor HUGE_VAL, which is infinity, becomes a number; both are shown as "-".
    EXPECT_EQ(utf8(kvistborg::FormatNumber(std::nan(""), 2, EN)), "-");
    EXPECT_EQ(utf8(kvistborg::FormatNumber(HUGE_VAL, 2, SV)), "-");
}

// Trailing zeros after the separator are dropped, and the separator too once nothing follows it,
// but zeros of the whole part stay: 12.04 at one decimal is 12.0 and then "12"; 22.5 at six
// decimals is 22.500000 and then "22.5"; 100 stays "100".
const NumberCase kTrimmed[] = {
    {"HalfKeepsItsDecimal", 3.5, 2, "3.5", "3,5"},
    {"WholeLosesSeparator", 6, 2, "6", "6"},
    {"QuarterKeepsBoth", 0.25, 2, "0.25", "0,25"},
    {"RoundedThenTrimmed", 12.04, 1, "12", "12"},
    {"ZeroBeforeTheComma", 22.5, 6, "22.5", "22,5"},
    {"WholeNumberWithZeros", 100, 1, "100", "100"},
};

class TrimmedTest : public testing::TestWithParam<NumberCase> {};

TEST_P(TrimmedTest, DropsTrailingZerosButNotWholeZeros)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(utf8(kvistborg::FormatTrimmed(c.value, c.decimals, EN)), c.english);
    EXPECT_EQ(utf8(kvistborg::FormatTrimmed(c.value, c.decimals, SV)), c.swedish);
}

INSTANTIATE_TEST_SUITE_P(Values, TrimmedTest, testing::ValuesIn(kTrimmed),
                         [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    double a;
    double b;
    int decimals;
    const char* english;
    const char* swedish;
};

std::ostream& operator<<(std::ostream& os, const SizeCase& c) { return os << c.name; }

// The larger side comes first whatever the order of a and b; the " x " between them is the same in
// both languages, and decimals apply to both sides.
const SizeCase kSizes[] = {
    // A baffle 89 mm high and 774 mm long is given height first.
    {"BaffleGivenHeightFirst", 89, 774, 0, "774 x 89", "774 x 89"},
    {"BoardGivenLengthFirst", 796, 400, 0, "796 x 400", "796 x 400"},
    {"Square", 500, 500, 0, "500 x 500", "500 x 500"},
    {"Decimals", 89.5, 774.25, 2, "774.25 x 89.50", "774,25 x 89,50"},
};

class SizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTest, LongerSideFirst)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(utf8(kvistborg::FormatSize(c.a, c.b, c.decimals, EN)), c.english);
    EXPECT_EQ(utf8(kvistborg::FormatSize(c.a, c.b, c.decimals, SV)), c.swedish);
}

INSTANTIATE_TEST_SUITE_P(Values, SizeTest, testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTest, PiecesAreSingularForOne)
{
    // English uses the singular only for exactly one, so zero is plural; Swedish uses "st" for
    // every count.
    EXPECT_EQ(utf8(kvistborg::FormatPieces(1, EN)), "1 pc");
    EXPECT_EQ(utf8(kvistborg::FormatPieces(2, EN)), "2 pcs");
    EXPECT_EQ(utf8(kvistborg::FormatPieces(0, EN)), "0 pcs");
    EXPECT_EQ(utf8(kvistborg::FormatPieces(1, SV)), "1 st");
    EXPECT_EQ(utf8(kvistborg::FormatPieces(2, SV)), "2 st");
}

struct MoneyCase {
    const char* name;
    double value;
    Currency currency;
    const char* english;
    const char* swedish;
};

std::ostream& operator<<(std::ostream& os, const MoneyCase& c) { return os << c.name; }

// Rounding is as for plain numbers (1234.567 gives 1234.57, 9.999 gives 10.00), and the sign or
// code follows the number after a space.
const MoneyCase kMoney[] = {
    {"Euro", 30, Currency::EUR, "30.00 \u20AC", "30,00 \u20AC"},
    {"Krona", 796, Currency::SEK, "796.00 SEK", "796,00 SEK"},
    {"NorwegianKrone", 12.5, Currency::NOK, "12.50 NOK", "12,50 NOK"},
    {"DanishKrone", 0.5, Currency::DKK, "0.50 DKK", "0,50 DKK"},
    {"Pound", 1234.567, Currency::GBP, "1234.57 \u00A3", "1234,57 \u00A3"},
    {"Dollar", 9.999, Currency::USD, "10.00 $", "10,00 $"},
};

class MoneyTest : public testing::TestWithParam<MoneyCase> {};

// The number and the unit are the user's: the language only chooses the
// decimal separator.
TEST_P(MoneyTest, TheLanguageNeverChangesNumberOrUnit)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(utf8(kvistborg::FormatMoney(c.value, c.currency, EN)), c.english);
    EXPECT_EQ(utf8(kvistborg::FormatMoney(c.value, c.currency, SV)), c.swedish);
}

INSTANTIATE_TEST_SUITE_P(Values, MoneyTest, testing::ValuesIn(kMoney),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTest, CurrentCurrencySurvivesALanguageSwitch)
{
    // The current currency is a global setting, so it is saved and put back at the end for later
    // tests.
    const Currency before = kvistborg::CurrentCurrency();
    kvistborg::SetCurrentCurrency(Currency::EUR);
    Translate::SetLanguage(EN);
    // Without arguments, FormatMoney uses the current currency and the current language.
    EXPECT_EQ(utf8(kvistborg::FormatMoney(30)), "30.00 \u20AC");
    Translate::SetLanguage(SV);
    EXPECT_EQ(utf8(kvistborg::FormatMoney(30)), "30,00 \u20AC");
    kvistborg::SetCurrentCurrency(Currency::SEK);
    Translate::SetLanguage(EN);
    EXPECT_EQ(utf8(kvistborg::FormatMoney(30)), "30.00 SEK");
    kvistborg::SetCurrentCurrency(before);
}

TEST(FormatTest, EveryCurrencyHasACodeThatReadsBack)
{
    for (Currency c : kvistborg::kCurrencies) {
        // The output starts at a different currency, so a success that did not write it would
        // show.
        Currency read = c == Currency::EUR ? Currency::SEK : Currency::EUR;
        ASSERT_TRUE(kvistborg::CurrencyFromCode(kvistborg::CurrencyCode(c), &read)) << kvistborg::CurrencyCode(c);
        EXPECT_EQ(read, c);
        EXPECT_FALSE(kvistborg::CurrencySign(c).empty());
    }
    Currency untouched = Currency::NOK;
    // Codes must match in case, "sek" is refused, and an empty code is refused too; a refused code
    // leaves the output untouched.
    EXPECT_FALSE(kvistborg::CurrencyFromCode("sek", &untouched));
    EXPECT_FALSE(kvistborg::CurrencyFromCode("", &untouched));
    EXPECT_EQ(untouched, Currency::NOK);
}

struct LocaleCase {
    const char* name;
    const char* locale;
    Currency expected;
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c) { return os << c.name; }

// The region after the underscore decides, not the language: sv_FI gives EUR though Swedish is
// spoken; an "@" modifier or a missing encoding still parses; with no region, as in C, POSIX or an
// empty locale, the result is EUR.
const LocaleCase kLocales[] = {
    {"Sweden", "sv_SE.UTF-8", Currency::SEK},
    {"FinlandSwedish", "sv_FI.UTF-8", Currency::EUR},
    {"NorwayBokmaal", "nb_NO.UTF-8", Currency::NOK},
    {"NorwayNynorsk", "nn_NO", Currency::NOK},
    {"Denmark", "da_DK.UTF-8", Currency::DKK},
    {"Britain", "en_GB.UTF-8", Currency::GBP},
    {"UnitedStates", "en_US", Currency::USD},
    {"GermanyWithModifier", "de_DE@euro", Currency::EUR},
    {"Ireland", "en_IE.UTF-8", Currency::EUR},
    {"CLocale", "C.UTF-8", Currency::EUR},
    {"Posix", "POSIX", Currency::EUR},
    {"Empty", "", Currency::EUR},
};

class LocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, RegionChoosesTheCurrency)
{
    EXPECT_EQ(kvistborg::CurrencyOfLocale(GetParam().locale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, LocaleTest, testing::ValuesIn(kLocales),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTest, SystemCurrencyReadsTheMonetaryLocaleInPosixOrder)
{
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv monetary("LC_MONETARY", "da_DK.UTF-8");
    ScopedEnv lang("LANG", "sv_SE.UTF-8");
    // LC_ALL is unset and LC_MONETARY is read ahead of LANG, so da_DK gives DKK rather than the
    // SEK of sv_SE.
    EXPECT_EQ(kvistborg::SystemCurrency(), Currency::DKK);
    {
        // LC_ALL outranks both, so en_GB gives GBP; leaving the scope unsets it again.
        ScopedEnv overriding("LC_ALL", "en_GB.UTF-8");
        EXPECT_EQ(kvistborg::SystemCurrency(), Currency::GBP);
    }
    {
        // With LC_MONETARY unset as well, LANG decides, and sv_SE gives SEK.
        ScopedEnv none("LC_MONETARY", nullptr);
        EXPECT_EQ(kvistborg::SystemCurrency(), Currency::SEK);
    }
}

}  // namespace
