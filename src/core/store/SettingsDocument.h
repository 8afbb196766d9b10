// The settings document in memory: reading it from bytes, writing it back in
// the file's layout, and the operations of the store on the tree. Nothing
// here touches a file, so the same code serves the store and the fuzzer.
#pragma once

#include "core/model/Types.h"
#include "core/text/Format.h"
#include "core/text/Language.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <string>

class VivData;
class wxXmlDocument;
class wxXmlNode;

namespace kvistborg {

// The format nests four levels of elements (kvistborg, constructions,
// construction, bench). A little more is allowed for content added by
// hand; a document nested deeper is refused as broken.
constexpr int kMaxSettingsDepth = 8;

enum class ParseResult { Parsed, Unparsable, TooDeep };

struct ParsedSettings {
    ParseResult result = ParseResult::Unparsable;
    // The parsed document, or the base document when it was not parsed.
    std::unique_ptr<wxXmlDocument> doc;
};

// Parses a settings file's bytes (UTF-8 unless the declaration says
// otherwise). Documents nested deeper than kMaxSettingsDepth are refused
// before a tree is built.
ParsedSettings ParseSettings(const std::string& bytes);

// A new base document: display defaults, no constructions, no language.
std::unique_ptr<wxXmlDocument> BaseSettingsDocument();

// The document in the file's layout: the XML declaration, then each element
// on its own line indented by one space per level, childless elements in
// the empty-element form.
std::string SerializeSettings(const wxXmlDocument& doc);

// The first element child of `parent` called `name`, or null.
wxXmlNode* FirstChildElement(const wxXmlNode* parent, const char* name);

// --- Reading ------------------------------------------------------------------
Colour ReadBackground(const wxXmlDocument& doc);
bool ReadShowResults(const wxXmlDocument& doc);
Size ReadSize(const wxXmlDocument& doc);
Point ReadPosition(const wxXmlDocument& doc);
language_t ReadLanguage(const wxXmlDocument& doc);
// The currency prices are shown in; the system's when the file keeps none
// (older files) or one this program does not know.
Currency ReadCurrency(const wxXmlDocument& doc);
wxArrayString ReadNames(const wxXmlDocument& doc);
// The first construction called `name`, or null.
wxXmlNode* FindConstruction(const wxXmlDocument& doc, const wxString& name);
// Copies a stored construction into the model; its cutting plan settings
// are the defaults unless it holds its own.
void ReadConstruction(const wxXmlNode* construction, VivData* model);
// Copies the cutting plan settings kept for the next run into the model;
// those not kept stay as they are.
void ReadCuttingSettings(const wxXmlDocument& doc, VivData* model);

// --- Changing -------------------------------------------------------------------
// Each returns false and changes nothing when the element it writes to is
// missing.
bool WriteBackground(wxXmlDocument& doc, Colour c);
bool WriteShowResults(wxXmlDocument& doc, bool show);
bool WriteSizeAndPosition(wxXmlDocument& doc, Size s, Point p);
bool WriteLanguage(wxXmlDocument& doc, language_t lang);
bool WriteCurrency(wxXmlDocument& doc, Currency currency);
bool WriteCuttingSettings(wxXmlDocument& doc, const VivData& model);
// Appends the model as a construction called `name`.
bool AppendConstruction(wxXmlDocument& doc, const wxString& name, const VivData* model);
// Removes the first construction called `name`; false when there is none.
bool RemoveConstruction(wxXmlDocument& doc, const wxString& name);
// Replaces the display settings by an empty element at the top.
void ClearDisplay(wxXmlDocument& doc);
// Removes every saved construction.
void ClearConstructions(wxXmlDocument& doc);

// --- The notice of a file kept aside -----------------------------------------
// The new settings file records where the unreadable one it replaced was
// kept, until the user has been told (<keptfile path="..."/> at the top).
// Empty when there is no notice.
wxString ReadKeptFileNotice(const wxXmlDocument& doc);
// Records `path`, replacing an older notice.
void WriteKeptFileNotice(wxXmlDocument& doc, const wxString& path);
// False when there was no notice to remove.
bool RemoveKeptFileNotice(wxXmlDocument& doc);

}  // namespace kvistborg
