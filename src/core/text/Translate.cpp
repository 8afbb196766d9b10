/*
 * Looks up interface texts by key in one of two tables, English or Swedish, each built from a
 * constant array of key and UTF-8 text pairs. SetLanguage fills both tables from their arrays and
 * then records the chosen language, and String reads from the table of that language. Until
 * SetLanguage has been called with SV or EN, and for any key a table lacks, String returns a fixed
 * placeholder of X characters rather than an empty text. The tables and the chosen language are
 * file-level state shared by every caller of Translate.
 */
#include "core/text/Translate.h"

#include <map>

namespace {

// Texts are held as UTF-8; "\u00B2" (superscript two) and "\u20AC" (euro)
// are written by their code points.
struct Entry {
    // The lookup key. If one array has two entries with the same key, the table keeps only the
    // later text, because Fill assigns by key in array order.
    string_t key;
    // A pointer into the constant array, never freed, read as UTF-8 when Fill converts it.
    const char* text;
};

// The English texts. Padded labels keep their trailing spaces through Fill and String, so a value
// written right after such a label starts after the padding, and changing a label's length moves
// where that value appears.
const Entry kEnglish[] = {
    {T_TITLE_REG, "Kvistborg 4.0.0"},
    {T_CURRENCY, "\u20AC"},
    {T_OK, "OK"},
    {T_CANCEL, "Cancel"},
    {T_SURE, "Are you sure?"},
    {T_QUESTION, "Sure?"},
    {T_FILE, "File"},
    {T_EDIT, "Edit"},
    {T_HELP, "Help"},
    {T_OPEN, "Open"},
    {T_SAVE, "Save"},
    {T_EXPORT, "Export image"},
    {T_VIVARIUM, "Vivarium"},
    {T_BOARDS, "Boards"},
    {T_BENCH, "Bench"},
    {T_PRINT, "Print"},
    {T_QUIT, "Quit"},
    {T_LANGUAGE, "Language"},
    {T_SWEDISH, "Swedish"},
    {T_ENGLISH, "English"},
    {T_ABOUT, "About"},
    {T_MESSAGE, "Message"},
    {T_NO_SAVED_VIVS, "There are no vivariums to open"},
    {T_CHOOSE_SAVED_VIV, "Choose vivarium to open"},
    {T_NAME_TO_SAVE, "Enter a name"},
    {T_SAVE_AS, "Save as"},
    {T_NAME_EXISTS, "That name already exists in the database\nplease choose another"},
    {T_CHOOSE_NAME, "Choose name"},
    {T_RESTART_APP, "The application will restart\nso the changes can take effect"},
    {T_INFORMATION, "Information"},
    {T_SHOWRESULTS, "Show results"},
    {T_DISPLAY, "Display"},
    {T_COLOUR, "Background colour"},
    {T_WHITE, "White"},
    {T_BLACK, "Black"},
    {T_OWN, "Choose other"},
    {T_CLEAR, "Clear database"},
    {T_CLEAR_ALL, "Clear all saved data"},
    {T_CLEAR_SETTINGS, "Clear settings"},
    {T_CLEAR_VIVS, "Clear all vivariums"},
    {T_COLOURDIALOG, "Choose colour"},
    {T_RECTANGULAR, "Rectangular"},
    {T_SLANTING, "Slanting front"},
    {T_CORNER, "Corner"},
    {T_AQUARIUM, "Aquarium"},
    {T_WITH_TRUSS, "With trusses"},
    {T_EXPLOSIVE, "Exploded view"},
    {T_TRUSS_ONLY, "Show only trusses"},
    {T_TRUSSH, "Truss thickness"},
    {T_TRUSSW, "Truss width"},
    {T_TRUSS_PRICE, "Truss price / meter"},
    {T_VIV_TYPE, "Type of vivarium"},
    {T_MAHOGNY, "Mahogny"},
    {T_PINE, "Pine"},
    {T_OAK, "Oak"},
    {T_MARBLE, "Marble"},
    {T_GLASS, "Glass/Wireframe"},
    {T_CHIPBOARD, "Chipboard"},
    {T_OSB, "OSB"},
    {T_MYOWN, "From file"},
    {T_MATERIAL, "Material"},
    {T_CHOOSE_FILE, "Choose file to open"},
    {T_ALLFILES, "All files (*.*)|*.*"},
    {T_WIDTH, "Width"},
    {T_HEIGHT, "Height"},
    {T_DEPTH, "Depth"},
    {T_UPPERBAFFLE, "Upper baffle"},
    {T_LOWERBAFFLE, "Lower baffle"},
    {T_SLANT, "Slant"},
    {T_SIDEBAFFLES, "Side baffles"},
    {T_MTRLTHICKNESS, "Board thickness"},
    {T_MTRLPRICE, "Board price / m\u00B2"},
    {T_GLASSPRICE, "Glass price / m\u00B2"},
    {T_GLASSLISTPRICE, "Glass list price"},
    {T_BOARDMEASUERMENTS, "Board measurements (width x height)"},
    {T_BLADETHICKNESS, "Blade thickness"},
    {T_BOARDFULLPRICE, "Price entire board"},
    {T_MSGDIDNTFIT, "One or more boards didn't fit\nplease check the sizes"},
    {T_GETVALUES, "Get values"},
    {T_MTRLUSAGE, "Material usage"},
    {T_BOTTOM, "Bottom:               "},
    {T_TOP, "Top:                  "},
    {T_TOP2, "Top (2 x):            "},
    {T_FRONT, "Front:                "},
    {T_FRONT2, "Front (2 x):          "},
    {T_BACK, "Back:                 "},
    {T_LEFTSIDE, "Left side:            "},
    {T_RIGHTSIDE, "Right side:           "},
    {T_LEFTSIDEBAFFLE, "Left side baffle:     "},
    {T_RIGHTSIDEBAFFLE, "Right side baffle:    "},
    {T_AREA, "Bottom area (m\u00B2):     "},
    {T_VOLUME, "Volume (liters):      "},
    {T_CORNERDIST, "Distance to corner:   "},
    {T_TOTALCOST, "Total cost:           "},
    {T_TRUSSES, "Trusses "},
    {T_LENGTHWISE, "Lengthwise (4):       "},
    {T_DEPTHWISE, "Dephtwise "},
    {T_DEPTHWISELONG, "Dephtwise long (4):   "},
    {T_DEPTHWISESHORT, "Dephtwise short "},
    {T_VERTICAL, "Vertical (6):         "},
    {T_DEPTHWISELONGTOP, "Dephtwise long top (2):    "},
    {T_DEPTHWISELONGBOTTOM, "Dephtwise long bottom (2): "},
    {T_DEPTHWISESHORTTOP, "Dephtwise short top "},
    {T_DEPTHWISESHORTBOTTOM, "Dephtwise short bottom "},
    {T_LEFTCORNERSIDE, "Dephtwise left (2):  "},
    {T_RIGHTCORNERSIDE, "Dephtwise right (2):  "},
    {T_SHORTCORNERSIDE, "Sides (4):            "},
    {T_FRONTCORNER, "Front (2):            "},
    {T_MIDDLECORNER, "Middle (2):           "},
    {T_JUSTBOARDS, "The price for the boards only are: "},
    {T_NOLANG, "No language selected"},
    {T_MORECOLOURS, "More colours"},
    {T_RESETDISPLAY, "Reset display"},
    {T_COPY, "Copy measurements to clipboard"},
    // 3D views
    {T_FIT, "Fit to view"},
    {T_FULLSCREEN_NOTE, "Press Esc or double-click to leave full screen"},
};

// The Swedish texts, looked up by the same keys as kEnglish; a key present in only one of the two
// arrays gives the placeholder in the other language.
const Entry kSwedish[] = {
    {T_TITLE_REG, "Kvistborg 4.0.0"},
    {T_CURRENCY, "SEK"},
    {T_OK, "OK"},
    {T_CANCEL, "Avbryt"},
    {T_SURE, "Är du säker?"},
    {T_QUESTION, "Helt säker?"},
    {T_FILE, "Arkiv"},
    {T_EDIT, "Redigera"},
    {T_HELP, "Hjälp"},
    {T_OPEN, "Öppna"},
    {T_SAVE, "Spara"},
    {T_EXPORT, "Exportera bild"},
    {T_VIVARIUM, "Terrarie"},
    {T_BOARDS, "Skivor"},
    {T_BENCH, "Bänk"},
    {T_PRINT, "Skriv ut"},
    {T_QUIT, "Avsluta"},
    {T_LANGUAGE, "Språk"},
    {T_SWEDISH, "Svenska"},
    {T_ENGLISH, "Engelska"},
    {T_ABOUT, "Om"},
    {T_MESSAGE, "Meddelande"},
    {T_NO_SAVED_VIVS, "Det finns inga terrarie att öppna"},
    {T_CHOOSE_SAVED_VIV, "Välj terrarie att öppna"},
    {T_NAME_TO_SAVE, "Skriv in namn"},
    {T_SAVE_AS, "Spara som"},
    {T_NAME_EXISTS, "Det namnet finns redan i databasen\nvälj ett annat"},
    {T_CHOOSE_NAME, "Välj namn"},
    {T_RESTART_APP, "Programmet kommer att startas om\nför att ändringarna ska gälla"},
    {T_INFORMATION, "Information"},
    {T_SHOWRESULTS, "Visa resultat"},
    {T_DISPLAY, "Display"},
    {T_COLOUR, "Bakgrundsfärg"},
    {T_WHITE, "Vit"},
    {T_BLACK, "Svart"},
    {T_OWN, "Välj egen"},
    {T_CLEAR, "Rensa databasen"},
    {T_CLEAR_ALL, "Rensa all sparad data"},
    {T_CLEAR_SETTINGS, "Rensa inställningar"},
    {T_CLEAR_VIVS, "Rensa alla terrarie"},
    {T_COLOURDIALOG, "Välj färg"},
    {T_RECTANGULAR, "Rektangulär"},
    {T_SLANTING, "Lutande front"},
    {T_CORNER, "Hörnterrarie"},
    {T_AQUARIUM, "Akvarie"},
    {T_WITH_TRUSS, "Med reglar"},
    {T_EXPLOSIVE, "Sprängskiss"},
    {T_TRUSS_ONLY, "Visa bara reglar"},
    {T_TRUSSH, "Regeltjocklek"},
    {T_TRUSSW, "Regelbredd"},
    {T_TRUSS_PRICE, "Regelpris / meter"},
    {T_VIV_TYPE, "Typ av terrarie"},
    {T_MAHOGNY, "Mahogny"},
    {T_PINE, "Furu"},
    {T_OAK, "Ek"},
    {T_MARBLE, "Marmor"},
    {T_GLASS, "Glas/Trådram"},
    {T_CHIPBOARD, "Spånskiva"},
    {T_OSB, "OSB"},
    {T_MYOWN, "Från fil"},
    {T_MATERIAL, "Material"},
    {T_CHOOSE_FILE, "Välj fil att öppna"},
    {T_ALLFILES, "Alla filer (*.*)|*.*"},
    {T_WIDTH, "Bredd"},
    {T_HEIGHT, "Höjd"},
    {T_DEPTH, "Djup"},
    {T_UPPERBAFFLE, "Övre list"},
    {T_LOWERBAFFLE, "Undre list"},
    {T_SLANT, "Lutning"},
    {T_SIDEBAFFLES, "Sidostycken"},
    {T_MTRLTHICKNESS, "Skivtjocklek"},
    {T_MTRLPRICE, "Pris på skiva / m\u00B2"},
    {T_GLASSPRICE, "Pris på glas / m\u00B2"},
    {T_GLASSLISTPRICE, "Pris på glaslist"},
    {T_BOARDMEASUERMENTS, "Skivmått (bredd x höjd)"},
    {T_BLADETHICKNESS, "Sågmån"},
    {T_BOARDFULLPRICE, "Pris för hel skiva"},
    {T_MSGDIDNTFIT, "En eller flera skivbitar passade inte\nkontrollera storlekarna"},
    {T_GETVALUES, "Hämta värden"},
    {T_MTRLUSAGE, "Materialåtgång"},
    {T_BOTTOM, "Botten:               "},
    {T_TOP, "Topp:                 "},
    {T_TOP2, "Topp (2 x):           "},
    {T_FRONT, "Frontglas:            "},
    {T_FRONT2, "Frontglas (2 x):      "},
    {T_BACK, "Baksida:              "},
    {T_LEFTSIDE, "Vänster sida:         "},
    {T_RIGHTSIDE, "Höger sida:           "},
    {T_LEFTSIDEBAFFLE, "Vänster sidostycke:   "},
    {T_RIGHTSIDEBAFFLE, "Höger sidostycke:     "},
    {T_AREA, "Bottenarea (m\u00B2):      "},
    {T_VOLUME, "Volym (liter):        "},
    {T_CORNERDIST, "Avstånd in till hörn: "},
    {T_TOTALCOST, "Total kostnad:        "},
    {T_TRUSSES, "Reglar"},
    {T_LENGTHWISE, "Längsgående (4):      "},
    {T_DEPTHWISE, "Djupgående "},
    {T_DEPTHWISELONG, "Djupgående långa (4): "},
    {T_DEPTHWISESHORT, "Djupgående korta"},
    {T_VERTICAL, "Vertikala (6):        "},
    {T_DEPTHWISELONGTOP, "Djupgående långa topp (2):   "},
    {T_DEPTHWISELONGBOTTOM, "Djupgående långa botten (2): "},
    {T_DEPTHWISESHORTTOP, "Djupgående korta topp"},
    {T_DEPTHWISESHORTBOTTOM, "Djupgående korta botten"},
    {T_LEFTCORNERSIDE, "Djupgående vänster (2): "},
    {T_RIGHTCORNERSIDE, "Djupgående höger (2):   "},
    {T_SHORTCORNERSIDE, "Sidor (4):              "},
    {T_FRONTCORNER, "Front (2):              "},
    {T_MIDDLECORNER, "Mittenstycke (2):       "},
    {T_JUSTBOARDS, "Priset för enbart skivorna utan sågning blir: "},
    {T_NOLANG, "Inget språk valt"},
    {T_MORECOLOURS, "Mer färger"},
    {T_RESETDISPLAY, "Återställ vy"},
    {T_COPY, "Kopiera värdena"},
    // 3D views
    {T_FIT, "Anpassa till vyn"},
    {T_FULLSCREEN_NOTE, "Tryck Esc eller dubbelklicka för att lämna helskärm"},
};

// Stays UNKNOWN until SetLanguage runs, and while it does String returns the placeholder for every
// key.
language_t s_language = UNKNOWN;
// Empty until LoadSwedish runs; each SetLanguage call rebuilds it from kSwedish.
std::map<string_t, wxString> language_sv;
// Empty until LoadEnglish runs; each SetLanguage call rebuilds it from kEnglish.
std::map<string_t, wxString> language_en;

// Returned for an unknown language or a missing key, so the gap shows up as visible text in the
// interface instead of an empty label.
const wxString kMissing = "XXXXXXXXXXXXXXXXXXXXX";

// Rebuilds a table from an array whose length N the template takes from the array's type, so
// adding entries to kEnglish or kSwedish needs no count kept anywhere else.
template <size_t N>
void Fill(std::map<string_t, wxString>& table, const Entry (&entries)[N])
{
    // Cleared first, so loading twice gives exactly the array's contents instead of keeping
    // entries from an earlier fill.
    table.clear();
    for (const Entry& e : entries)
        table[e.key] = wxString::FromUTF8(e.text);
}

}  // namespace

// Picks the table of the current language and returns the stored text for key as a wxString value.
wxString Translate::String(string_t key)
{
    const std::map<string_t, wxString>* table = nullptr;
    if (s_language == SV)
        table = &language_sv;
    else if (s_language == EN)
        table = &language_en;
    // Any language other than SV or EN, UNKNOWN included, leaves the table pointer null.
    if (!table)
        return kMissing;
    auto it = table->find(key);
    // Uses find rather than operator[], so a missing key neither inserts an empty entry into the
    // shared table nor yields an empty text; it gives kMissing.
    return it == table->end() ? kMissing : it->second;
}

// Loads both tables on every call, so a later switch between languages needs no further loading.
// The language is stored only after both tables are filled. Passing UNKNOWN still fills the
// tables, yet String keeps returning kMissing.
void Translate::SetLanguage(language_t language)
{
    LoadEnglish();
    LoadSwedish();
    s_language = language;
}

// Reports the last value given to SetLanguage, or UNKNOWN before any call.
language_t Translate::GetLanguage() { return s_language; }

// Calling it on its own refreshes the English table without changing s_language.
void Translate::LoadEnglish() { Fill(language_en, kEnglish); }

// Calling it on its own refreshes the Swedish table without changing s_language.
void Translate::LoadSwedish() { Fill(language_sv, kSwedish); }
