// Numbers, sizes, counts and prices as the user reads them: in the form of
// the interface language ("796,00" in Swedish, "796.00" in English) and in
// the currency the user chose. Files meant for machines (the settings file,
// CSV) keep the decimal point and never use these.
#pragma once

#include "core/text/Language.h"

#include <wx/string.h>

#include <string>

namespace kvistborg {

// `value` with exactly `decimals` decimals (rounded half away from zero),
// the decimal separator of `language`; no sign on a value that rounds to 0.
wxString FormatNumber(double value, int decimals, language_t language);
// As FormatNumber in the text table's current language.
wxString FormatNumber(double value, int decimals);

// At most `decimals` decimals, trailing zeros and a bare separator dropped:
// "3,5", "6", "0,25".
wxString FormatTrimmed(double value, int decimals, language_t language);
wxString FormatTrimmed(double value, int decimals);

// A part's size, the longer side first: "796 x 400" (whole millimetres
// with decimals 0).
wxString FormatSize(double a, double b, int decimals, language_t language);
wxString FormatSize(double a, double b, int decimals);

// A number of pieces: "1 pc", "2 pcs"; Swedish "1 st", "2 st".
wxString FormatPieces(int count, language_t language);
wxString FormatPieces(int count);

// The currencies a price can be shown in.
enum class Currency { EUR, SEK, NOK, DKK, GBP, USD };

constexpr Currency kCurrencies[] = {Currency::EUR, Currency::SEK, Currency::NOK,
                                    Currency::DKK, Currency::GBP, Currency::USD};

// The sign shown after a price: "€", "SEK", "NOK", "DKK", "£", "$".
wxString CurrencySign(Currency currency);
// The code kept in the settings file: "EUR", "SEK", ...
const char* CurrencyCode(Currency currency);
// The currency of a code; false for an unknown one.
bool CurrencyFromCode(const wxString& code, Currency* currency);

// The currency of a POSIX locale name ("sv_SE.UTF-8", "en_GB", "de_AT@euro"),
// by its region: euros where none of the others fits.
Currency CurrencyOfLocale(const std::string& locale);
// The currency of the system locale (LC_ALL, LC_MONETARY, LANG, first set).
Currency SystemCurrency();

// The currency prices are shown in: the user's choice once the program has
// read it, the system's before.
Currency CurrentCurrency();
void SetCurrentCurrency(Currency currency);

// A price: "796.00 €" in English, "796,00 SEK" in Swedish.
wxString FormatMoney(double value, Currency currency, language_t language);
// In the current currency and the text table's current language.
wxString FormatMoney(double value);

}  // namespace kvistborg
