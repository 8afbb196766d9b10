/*
 * Formats numbers, sizes, piece counts and money for display in a language, with a decimal comma
 * for Swedish. The currency is kept once per process: it comes from SetCurrentCurrency or, at the
 * first ask, from the locale variables. Each formatter also has an overload without a language
 * that uses the language Translate currently shows.
 */
#include "core/text/Format.h"

#include "core/text/Translate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kvistborg {

namespace {

// Empty until CurrentCurrency first asks or SetCurrentCurrency sets it; from then on it is kept
// for the process.
std::optional<Currency> g_currency;

// The decimals a caller may ask for; more say nothing a user can use.
int ClampDecimals(int decimals)
{
    return std::clamp(decimals, 0, 9);
}

// The region of a locale name: "SE" of "sv_SE.UTF-8".
std::string Region(const std::string& locale)
{
    const size_t underscore = locale.find('_');
    if (underscore == std::string::npos)
        return std::string();
    const size_t end = locale.find_first_of(".@", underscore + 1);
    // The region ends at '.' or '@', whichever comes first: "de_DE@euro" gives "DE". A name with
    // no underscore, such as "C", gives an empty region.
    return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

}  // namespace

wxString FormatNumber(double value, int decimals, language_t language)
{
    decimals = ClampDecimals(decimals);
    if (!std::isfinite(value))
        return "-";
    // std::round rounds a half away from zero: 2.5 with 0 decimals gives 3. A value such as -0.004
    // with 2 decimals rounds to -0, which the next line makes 0.
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;  // no "-0.00"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    wxString text = wxString::FromAscii(buffer);
    // Only Swedish swaps the point for a comma, and no language gets thousands separators.
    if (language == SV)
        text.Replace(".", ",");
    return text;
}

wxString FormatNumber(double value, int decimals)
{
    return FormatNumber(value, decimals, Translate::GetLanguage());
}

wxString FormatTrimmed(double value, int decimals, language_t language)
{
    wxString text = FormatNumber(value, decimals, language);
    const wxUniChar separator = language == SV ? ',' : '.';
    // With no separator (0 decimals, or "-" for a value that is not finite) there is nothing to
    // trim. Otherwise "12,50" becomes "12,5" and "3.00" becomes "3".
    if (text.Find(separator) == wxNOT_FOUND)
        return text;
    while (text.EndsWith("0"))
        text.RemoveLast();
    if (text.EndsWith(wxString(separator)))
        text.RemoveLast();
    return text;
}

wxString FormatTrimmed(double value, int decimals)
{
    return FormatTrimmed(value, decimals, Translate::GetLanguage());
}

wxString FormatSize(double a, double b, int decimals, language_t language)
{
    // The larger side always comes first: (20, 45) gives "45 x 20".
    return FormatNumber(std::max(a, b), decimals, language) + " x " +
           FormatNumber(std::min(a, b), decimals, language);
}

wxString FormatSize(double a, double b, int decimals)
{
    return FormatSize(a, b, decimals, Translate::GetLanguage());
}

wxString FormatPieces(int count, language_t language)
{
    // Only a count of exactly 1 takes the singular text; 0 and negative counts take the plural.
    return wxString::Format(Translate::StringIn(count == 1 ? T_ONE_PIECE : T_PIECES, language), count);
}

wxString FormatPieces(int count)
{
    return FormatPieces(count, Translate::GetLanguage());
}

wxString CurrencySign(Currency currency)
{
    switch (currency) {
    case Currency::EUR: return wxString::FromUTF8("\u20AC");
    case Currency::SEK: return "SEK";
    case Currency::NOK: return "NOK";
    case Currency::DKK: return "DKK";
    case Currency::GBP: return wxString::FromUTF8("\u00A3");
    case Currency::USD: return "$";
    }
    return wxString();
}

const char* CurrencyCode(Currency currency)
{
    switch (currency) {
    case Currency::EUR: return "EUR";
    case Currency::SEK: return "SEK";
    case Currency::NOK: return "NOK";
    case Currency::DKK: return "DKK";
    case Currency::GBP: return "GBP";
    case Currency::USD: return "USD";
    }
    // A value outside the enum gets EUR's code, while CurrencySign gives such a value an empty
    // sign.
    return "EUR";
}

bool CurrencyFromCode(const wxString& code, Currency* currency)
{
    // Codes are compared exactly, so a lower-case or unknown code returns false and leaves
    // *currency as it was.
    for (Currency c : kCurrencies) {
        if (code == CurrencyCode(c)) {
            *currency = c;
            return true;
        }
    }
    return false;
}

Currency CurrencyOfLocale(const std::string& locale)
{
    const std::string region = Region(locale);
    if (region == "SE")
        return Currency::SEK;
    if (region == "NO")
        return Currency::NOK;
    if (region == "DK")
        return Currency::DKK;
    if (region == "GB")
        return Currency::GBP;
    if (region == "US")
        return Currency::USD;
    // Any other region, or none, gives EUR.
    return Currency::EUR;
}

Currency SystemCurrency()
{
    // LC_ALL is read before LC_MONETARY, and LC_MONETARY before LANG. The first one set and not
    // empty decides, even when its region maps to no currency of its own.
    for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return CurrencyOfLocale(value);
    }
    return Currency::EUR;
}

Currency CurrentCurrency()
{
    if (!g_currency)
        g_currency = SystemCurrency();
    return *g_currency;
}

void SetCurrentCurrency(Currency currency)
{
    g_currency = currency;
}

wxString FormatMoney(double value, Currency currency, language_t language)
{
    // Always two decimals, then a space and the sign: (1234.5, SEK, SV) gives "1234,50 SEK".
    return FormatNumber(value, 2, language) + " " + CurrencySign(currency);
}

wxString FormatMoney(double value)
{
    return FormatMoney(value, CurrentCurrency(), Translate::GetLanguage());
}

}  // namespace kvistborg
