#include "core/store/SettingsDocument.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace kvistborg {

namespace {

const char* const kRootName = "kvistborg";

// ---------------------------------------------------------------------------
// Nesting depth, measured before a tree is built: the toolkit frees its
// trees recursively, so a document of a few hundred thousand levels would
// overflow the stack.

struct DepthCount {
    XML_Parser parser;
    int depth = 0;
    bool tooDeep = false;
};

void XMLCALL StartElement(void* data, const XML_Char*, const XML_Char**)
{
    auto* count = static_cast<DepthCount*>(data);
    if (++count->depth > kMaxSettingsDepth) {
        count->tooDeep = true;
        XML_StopParser(count->parser, XML_FALSE);
    }
}

void XMLCALL EndElement(void* data, const XML_Char*)
{
    --static_cast<DepthCount*>(data)->depth;
}

// Encodings expat does not know are read as single bytes: only the markup,
// which is ASCII, matters for the depth.
int XMLCALL AnyEncoding(void*, const XML_Char*, XML_Encoding* info)
{
    for (int i = 0; i < 256; ++i)
        info->map[i] = i < 0x80 ? i : 0xFFFD;
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

bool TooDeep(const std::string& bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return true;
    DepthCount count{parser};
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, StartElement, EndElement);
    XML_SetUnknownEncodingHandler(parser, AnyEncoding, nullptr);
    XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return count.tooDeep;
}

// Whether `utf8` is a well-formed document.
bool WellFormed(const std::string& utf8)
{
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser)
        return false;
    const bool ok = XML_Parse(parser, utf8.data(), static_cast<int>(utf8.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

// ---------------------------------------------------------------------------
// Attribute values

bool IsXmlChar(wchar_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// `text` without the characters XML 1.0 cannot hold (control characters,
// for instance pasted into a construction's name), so that the document in
// memory holds what the file will.
wxString XmlText(const wxString& text)
{
    wxString kept;
    for (wxUniChar c : text)
        if (IsXmlChar(static_cast<wchar_t>(c.GetValue())))
            kept += c;
    return kept;
}

// Where the number in `s` starts: leading blanks and a plus sign skipped.
const char* NumberStart(const std::string& s)
{
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')
        ++p;
    if (*p == '+')
        ++p;
    return p;
}

// Integers: base 10, leading blanks and a sign allowed, anything after the
// digits ignored; text that is not a number reads 0.
long ParseLong(const wxString& text)
{
    const std::string s = text.utf8_string();
    const char* p = NumberStart(s);
    long value = 0;
    if (std::from_chars(p, s.c_str() + s.size(), value).ec != std::errc())
        return 0;
    return value;
}

// Reals: the file may have been written where the decimal separator is a
// comma or a point, so both are read as the separator whatever the current
// locale. Anything after the number is ignored; text that is not a number
// reads 0. A number too large for a double, or written as infinity or NaN,
// reads NaN, so that holding the loaded values gives it the starting value.
double ParseReal(const wxString& text)
{
    std::string s = text.utf8_string();
    for (char& c : s)
        if (c == ',')
            c = '.';
    const char* p = NumberStart(s);
    double value = 0;
    const auto result = std::from_chars(p, s.c_str() + s.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Far below the smallest double is as good as zero.
        const std::string digits(p, result.ptr);
        const size_t e = digits.find_first_of("eE");
        return e != std::string::npos && digits.find('-', e) != std::string::npos ? 0.0 : std::nan("");
    }
    if (result.ec != std::errc())
        return 0;
    return std::isfinite(value) ? value : std::nan("");
}

long GetLong(const wxXmlNode* node, const char* name, const char* def)
{
    return ParseLong(node->GetAttribute(name, def));
}

// A construction's number (see ParseReal); a missing one reads 0.
double GetStoredReal(const wxXmlNode* node, const char* name)
{
    return ParseReal(node->GetAttribute(name, "0"));
}

// Replaces (or adds) an attribute at the end of the attribute list.
void SetAttr(wxXmlNode* node, const char* name, const wxString& value)
{
    node->DeleteAttribute(name);
    node->AddAttribute(name, value);
}

void SetInt(wxXmlNode* node, const char* name, int value)
{
    SetAttr(node, name, wxString::Format("%d", value));
}

wxXmlNode* Element(const char* name, wxXmlNode* parent = nullptr)
{
    wxXmlNode* n = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (parent)
        parent->AddChild(n);
    return n;
}

wxXmlNode* Find(const wxXmlDocument& doc, const char* name)
{
    return FirstChildElement(doc.GetRoot(), name);
}

// ---------------------------------------------------------------------------
// The fields of a construction and of its bench: one table each, used both
// to write and to read them.

// Fields written since the first files read, when missing, as in a new
// model; the others read 0.
enum class Missing { Zero, NewModel };

struct Field {
    const char* name;
    wxString (*write)(const VivData& m);
    void (*read)(VivData& m, double value);
    void (*copy)(VivData& to, const VivData& from);
    Missing missing;
};

template <typename T, T VivData::*Member>
void Copy(VivData& to, const VivData& from)
{
    to.*Member = from.*Member;
}

template <double VivData::*Member>
Field RealField(const char* name, Missing missing = Missing::Zero)
{
    return {name, [](const VivData& m) { return wxString::FromCDouble(m.*Member, 6); },
            [](VivData& m, double v) { m.*Member = v; }, Copy<double, Member>, missing};
}

template <bool VivData::*Member>
Field FlagField(const char* name, Missing missing = Missing::Zero)
{
    return {name, [](const VivData& m) { return wxString::Format("%d", m.*Member ? 1 : 0); },
            [](VivData& m, double v) { m.*Member = v >= 0.5; }, Copy<bool, Member>, missing};
}

// A stored kind outside the known range reads as the first kind (0), which
// is also what a missing attribute gives.
template <typename Enum, Enum VivData::*Member, Enum Last>
Field KindField(const char* name)
{
    return {name, [](const VivData& m) { return wxString::Format("%d", static_cast<int>(m.*Member)); },
            [](VivData& m, double v) {
                v = std::trunc(v);
                m.*Member = v >= 0 && v <= static_cast<int>(Last) ? static_cast<Enum>(static_cast<int>(v))
                                                                 : static_cast<Enum>(0);
            },
            Copy<Enum, Member>, Missing::Zero};
}

// In the order they are written.
const Field kConstructionFields[] = {
    RealField<&VivData::m_width>("width"),
    RealField<&VivData::m_height>("height"),
    RealField<&VivData::m_depth>("depth"),
    RealField<&VivData::m_lower_baffle>("lower_baffle"),
    RealField<&VivData::m_upper_baffle>("upper_baffle"),
    RealField<&VivData::m_slant>("slant"),
    RealField<&VivData::m_side_baffle>("side_baffle"),
    KindField<type_t, &VivData::m_type, AQUARIUM>("type"),
    KindField<surface_t, &VivData::m_surface, MYOWN>("surface"),
    RealField<&VivData::m_thickness>("thickness"),
    RealField<&VivData::m_material_price>("material_price"),
    RealField<&VivData::m_glass_price>("glass_price"),
    RealField<&VivData::m_glass_list_price>("glass_list_price"),
    FlagField<&VivData::m_truss>("truss"),
    RealField<&VivData::m_trussw>("trussw"),
    RealField<&VivData::m_trussh>("trussh"),
    RealField<&VivData::m_trussprice>("trussprice"),
    FlagField<&VivData::m_trussonly>("trussonly"),
    // The safety inputs.
    RealField<&VivData::m_front_glass>("front_glass", Missing::NewModel),
    FlagField<&VivData::m_holds_water>("holds_water", Missing::NewModel),
    RealField<&VivData::m_water_depth>("water_depth", Missing::NewModel),
    RealField<&VivData::m_fill_below_top>("fill_below_top", Missing::NewModel),
    FlagField<&VivData::m_sea_water>("sea_water", Missing::NewModel),
    RealField<&VivData::m_safety_factor>("safety_factor", Missing::NewModel),
    FlagField<&VivData::m_bottom_on_mat>("bottom_on_mat", Missing::NewModel),
    RealField<&VivData::m_own_density>("own_density", Missing::NewModel),
    RealField<&VivData::m_own_modulus>("own_modulus", Missing::NewModel),
    // The top edge, the bench's timber and what goes in.
    FlagField<&VivData::m_top_braced>("top_braced", Missing::NewModel),
    KindField<kvistborg::StrengthClass, &VivData::m_strength_class, kvistborg::StrengthClass::C16>(
        "strength_class"),
    RealField<&VivData::m_substrate_kg>("substrate_kg", Missing::NewModel),
    RealField<&VivData::m_substrate_depth>("substrate_depth", Missing::NewModel),
    RealField<&VivData::m_substrate_density>("substrate_density", Missing::NewModel),
};

struct BenchField {
    const char* name;
    double Rack::*member;
};

const BenchField kBenchFields[] = {
    {"depth", &Rack::m_depth},
    {"height", &Rack::m_height},
    {"width", &Rack::m_width},
    {"trussw", &Rack::m_trussw},
    {"trussh", &Rack::m_trussh},
    {"boardthickness", &Rack::m_boardthickness},
    {"boardprice", &Rack::m_boardprice},
    {"trussprice", &Rack::m_trussprice},
};

// The cutting plan settings: kept with a construction (only when they are
// not the defaults, so files without them read as the defaults) and, for the
// next run, in the display settings. Whole millimetres and whole prices.
struct CuttingField {
    const char* name;
    int VivData::*member;
    int lowest;
    int highest;
};

const CuttingField kCuttingFields[] = {
    {"boardwidth", &VivData::m_boardwidth, 1, 10000},   {"boardheight", &VivData::m_boardheight, 1, 10000},
    {"blade", &VivData::m_blade, 0, 100},               {"boardprice", &VivData::m_boardprice, 0, 100000},
    {"glasswidth", &VivData::m_glasswidth, 1, 10000},   {"glassheight", &VivData::m_glassheight, 1, 10000},
    {"battenlength", &VivData::m_battenlength, 100, 10000},
};

bool DefaultCutting(const VivData& m)
{
    const VivData fresh;
    for (const CuttingField& f : kCuttingFields)
        if (m.*f.member != fresh.*f.member)
            return false;
    return m.m_edgetoedge == fresh.m_edgetoedge && m.m_turngrain == fresh.m_turngrain;
}

void WriteCuttingNode(wxXmlNode* node, const VivData& m)
{
    for (const CuttingField& f : kCuttingFields)
        SetInt(node, f.name, m.*f.member);
    SetInt(node, "edgetoedge", m.m_edgetoedge ? 1 : 0);
    if (m.m_turngrain)
        SetInt(node, "turngrain", 1);
}

// A value out of its range is brought within it; a missing one leaves the
// model's value as it is.
void ReadCuttingNode(const wxXmlNode* node, VivData* m)
{
    for (const CuttingField& f : kCuttingFields)
        if (node->HasAttribute(f.name))
            m->*f.member = static_cast<int>(std::clamp<long>(GetLong(node, f.name, "0"), f.lowest, f.highest));
    if (node->HasAttribute("edgetoedge"))
        m->m_edgetoedge = GetLong(node, "edgetoedge", "1") != 0;
    if (node->HasAttribute("turngrain"))
        m->m_turngrain = GetLong(node, "turngrain", "0") != 0;
}

void ResetCutting(VivData* m)
{
    const VivData fresh;
    for (const CuttingField& f : kCuttingFields)
        m->*f.member = fresh.*f.member;
    m->m_edgetoedge = fresh.m_edgetoedge;
    m->m_turngrain = fresh.m_turngrain;
}

// ---------------------------------------------------------------------------
// Writing. The layout is the toolkit writer's; it is produced here because
// that writer converts every fragment through iconv (several times slower
// than parsing) and recurses once per level.

void AppendUtf8(std::string& out, wchar_t wc)
{
    const unsigned long c = static_cast<unsigned long>(wc);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

enum class Escape { None, Text, Attribute };

// Appends `text` as UTF-8, escaped as the toolkit's writer does. Characters
// that XML 1.0 does not allow (control characters, for instance pasted into
// a construction's name) are left out: written as they are, they would make
// the whole file unreadable.
void Append(std::string& out, const wxString& text, Escape escape)
{
    const wchar_t* wide = text.wc_str();
    for (size_t i = 0, n = text.length(); i < n; ++i) {
        const wchar_t c = wide[i];
        if (!IsXmlChar(c))
            continue;
        if (escape != Escape::None) {
            switch (c) {
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '&': out += "&amp;"; continue;
            case '\r': out += "&#xD;"; continue;
            default: break;
            }
        }
        if (escape == Escape::Attribute) {
            switch (c) {
            case '"': out += "&quot;"; continue;
            case '\t': out += "&#x9;"; continue;
            case '\n': out += "&#xA;"; continue;
            default: break;
            }
        }
        AppendUtf8(out, c);
    }
}

// A line break and the indentation of `level`, held to the deepest level a
// document can be read with.
void NewLine(std::string& out, size_t level)
{
    out += '\n';
    out.append(std::min<size_t>(level, kMaxSettingsDepth), ' ');
}

// Writes everything but an element's children and end tag. Returns true
// when the element has children to write.
bool AppendOpening(std::string& out, const wxXmlNode* node)
{
    switch (node->GetType()) {
    case wxXML_ELEMENT_NODE:
        break;
    case wxXML_TEXT_NODE:
        Append(out, node->GetContent(), Escape::Text);
        return false;
    case wxXML_CDATA_SECTION_NODE:
        out += "<![CDATA[";
        Append(out, node->GetContent(), Escape::None);
        out += "]]>";
        return false;
    case wxXML_COMMENT_NODE:
        out += "<!--";
        Append(out, node->GetContent(), Escape::None);
        out += "-->";
        return false;
    case wxXML_PI_NODE:
        out += "<?";
        Append(out, node->GetName(), Escape::None);
        out += " ";
        Append(out, node->GetContent(), Escape::None);
        out += "?>";
        return false;
    default:
        return false;
    }
    out += '<';
    Append(out, node->GetName(), Escape::None);
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
        out += ' ';
        Append(out, a->GetName(), Escape::None);
        out += "=\"";
        Append(out, a->GetValue(), Escape::Attribute);
        out += '"';
    }
    if (!node->GetChildren()) {
        out += "/>";
        return false;
    }
    out += '>';
    return true;
}

// Writes `top` and everything below it without recursion.
void AppendTree(std::string& out, const wxXmlNode* top)
{
    std::vector<const wxXmlNode*> open;  // elements whose children are being written
    const wxXmlNode* node = top;
    while (node) {
        if (!open.empty() && node->GetType() != wxXML_TEXT_NODE)
            NewLine(out, open.size());
        if (AppendOpening(out, node)) {
            open.push_back(node);
            node = node->GetChildren();
            continue;
        }
        // Close every element whose last child this was.
        const wxXmlNode* done = node;
        while (!open.empty() && !done->GetNext()) {
            const wxXmlNode* parent = open.back();
            open.pop_back();
            if (done->GetType() != wxXML_TEXT_NODE)
                NewLine(out, open.size());
            out += "</";
            Append(out, parent->GetName(), Escape::None);
            out += '>';
            done = parent;
        }
        node = open.empty() ? nullptr : done->GetNext();
    }
}

}  // namespace

ParsedSettings ParseSettings(const std::string& bytes)
{
    ParsedSettings parsed;
    if (TooDeep(bytes)) {
        parsed.result = ParseResult::TooDeep;
    } else {
        wxLogNull quiet;  // a broken file is handled by the caller, not in a log window
        wxMemoryInputStream in(bytes.data(), bytes.size());
        auto doc = std::make_unique<wxXmlDocument>();
        // The written form must read back too: the parser accepts, in
        // UTF-16 and single-byte files, name characters (such as U+00B5)
        // that it refuses in the UTF-8 the file is written in. Such a file
        // is broken like any other unreadable one.
        if (doc->Load(in, "UTF-8") && doc->GetRoot() && WellFormed(SerializeSettings(*doc))) {
            parsed.result = ParseResult::Parsed;
            parsed.doc = std::move(doc);
            return parsed;
        }
    }
    parsed.doc = BaseSettingsDocument();
    return parsed;
}

std::unique_ptr<wxXmlDocument> BaseSettingsDocument()
{
    auto doc = std::make_unique<wxXmlDocument>();
    wxXmlNode* root = Element(kRootName);
    root->AddAttribute("version", "4.0");
    doc->SetRoot(root);
    wxXmlNode* display = Element("display", root);
    display->AddAttribute("sizex", "-1");
    display->AddAttribute("sizey", "-1");
    display->AddAttribute("positionx", "0");
    display->AddAttribute("positiony", "0");
    display->AddAttribute("red", "255");
    display->AddAttribute("green", "255");
    display->AddAttribute("blue", "255");
    Element("constructions", root);
    Element("language", root);
    return doc;
}

std::string SerializeSettings(const wxXmlDocument& doc)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const wxXmlNode* top = doc.GetDocumentNode() ? doc.GetDocumentNode()->GetChildren() : nullptr;
    for (const wxXmlNode* n = top; n; n = n->GetNext()) {
        if (n != top)
            out += '\n';
        AppendTree(out, n);
    }
    return out;
}

wxXmlNode* FirstChildElement(const wxXmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    for (wxXmlNode* n = parent->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == name)
            return n;
    return nullptr;
}

Colour ReadBackground(const wxXmlDocument& doc)
{
    const wxXmlNode* d = Find(doc, "display");
    if (!d)
        return Colour(255, 255, 255);
    return Colour(GetLong(d, "red", "255") & 0xFF, GetLong(d, "green", "255") & 0xFF,
                  GetLong(d, "blue", "255") & 0xFF);
}

bool ReadShowResults(const wxXmlDocument& doc)
{
    const wxXmlNode* d = Find(doc, "display");
    return !d || d->GetAttribute("showresults", "true") == "true";
}

Size ReadSize(const wxXmlDocument& doc)
{
    const wxXmlNode* d = Find(doc, "display");
    if (!d)
        return Size(-1, -1);
    return Size(GetLong(d, "sizex", "-1"), GetLong(d, "sizey", "-1"));
}

Point ReadPosition(const wxXmlDocument& doc)
{
    const wxXmlNode* d = Find(doc, "display");
    if (!d)
        return Point(0, 0);
    return Point(GetLong(d, "positionx", "0"), GetLong(d, "positiony", "0"));
}

language_t ReadLanguage(const wxXmlDocument& doc)
{
    const wxXmlNode* root = doc.GetRoot();
    for (const wxXmlNode* n = root ? root->GetChildren() : nullptr; n; n = n->GetNext()) {
        if (n->GetType() != wxXML_ELEMENT_NODE || n->GetName() != "language")
            continue;
        const wxString prefix = n->GetAttribute("value", wxString()).Left(2);
        if (prefix == "sv")
            return SV;
        if (prefix == "en")
            return EN;
    }
    return EN;
}

Currency ReadCurrency(const wxXmlDocument& doc)
{
    const wxXmlNode* d = Find(doc, "display");
    Currency currency = SystemCurrency();
    if (d)
        CurrencyFromCode(d->GetAttribute("currency", wxString()), &currency);
    return currency;
}

wxArrayString ReadNames(const wxXmlDocument& doc)
{
    wxArrayString names;
    const wxXmlNode* list = Find(doc, "constructions");
    for (const wxXmlNode* n = list ? list->GetChildren() : nullptr; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == "construction")
            names.Add(n->GetAttribute("name", wxString()));
    return names;
}

wxXmlNode* FindConstruction(const wxXmlDocument& doc, const wxString& name)
{
    const wxXmlNode* list = Find(doc, "constructions");
    for (wxXmlNode* n = list ? list->GetChildren() : nullptr; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == "construction" &&
            n->GetAttribute("name", wxString()) == name)
            return n;
    return nullptr;
}

void ReadConstruction(const wxXmlNode* c, VivData* m)
{
    std::optional<VivData> fresh;  // made only for a file that lacks later fields
    for (const Field& f : kConstructionFields) {
        if (f.missing == Missing::NewModel && !c->HasAttribute(f.name)) {
            if (!fresh)
                fresh.emplace();
            f.copy(*m, *fresh);
        } else {
            f.read(*m, GetStoredReal(c, f.name));
        }
    }

    const wxXmlNode* bench = c->GetChildren();
    while (bench && bench->GetType() != wxXML_ELEMENT_NODE)
        bench = bench->GetNext();
    if (bench && bench->GetName() == "bench") {
        Rack* rack = m->GetRack();
        for (const BenchField& f : kBenchFields)
            rack->*f.member = GetStoredReal(bench, f.name);
    }
    ResetCutting(m);
    if (const wxXmlNode* cutting = FirstChildElement(c, "cutting"))
        ReadCuttingNode(cutting, m);
}

void ReadCuttingSettings(const wxXmlDocument& doc, VivData* model)
{
    const wxXmlNode* d = Find(doc, "display");
    if (const wxXmlNode* cutting = d ? FirstChildElement(d, "cutting") : nullptr)
        ReadCuttingNode(cutting, model);
}

bool WriteCuttingSettings(wxXmlDocument& doc, const VivData& model)
{
    wxXmlNode* d = Find(doc, "display");
    if (!d)
        return false;
    wxXmlNode* cutting = FirstChildElement(d, "cutting");
    if (!cutting)
        cutting = Element("cutting", d);
    WriteCuttingNode(cutting, model);
    return true;
}

bool WriteBackground(wxXmlDocument& doc, Colour c)
{
    wxXmlNode* d = Find(doc, "display");
    if (!d)
        return false;
    SetInt(d, "red", c.Red());
    SetInt(d, "green", c.Green());
    SetInt(d, "blue", c.Blue());
    return true;
}

bool WriteShowResults(wxXmlDocument& doc, bool show)
{
    wxXmlNode* d = Find(doc, "display");
    if (!d)
        return false;
    SetAttr(d, "showresults", show ? "true" : "false");
    return true;
}

bool WriteSizeAndPosition(wxXmlDocument& doc, Size s, Point p)
{
    wxXmlNode* d = Find(doc, "display");
    if (!d)
        return false;
    SetInt(d, "sizex", s.GetWidth());
    SetInt(d, "sizey", s.GetHeight());
    SetInt(d, "positionx", p.x);
    SetInt(d, "positiony", p.y);
    return true;
}

bool WriteLanguage(wxXmlDocument& doc, language_t lang)
{
    wxXmlNode* l = Find(doc, "language");
    if (!l || (lang != SV && lang != EN))
        return false;
    SetAttr(l, "value", lang == SV ? "sv" : "en");
    return true;
}

bool WriteCurrency(wxXmlDocument& doc, Currency currency)
{
    wxXmlNode* d = Find(doc, "display");
    if (!d)
        return false;
    SetAttr(d, "currency", CurrencyCode(currency));
    return true;
}

bool AppendConstruction(wxXmlDocument& doc, const wxString& name, const VivData* m)
{
    wxXmlNode* list = Find(doc, "constructions");
    if (!list)
        return false;
    wxXmlNode* c = Element("construction");
    c->AddAttribute("name", XmlText(name));
    for (const Field& f : kConstructionFields)
        c->AddAttribute(f.name, f.write(*m));
    wxXmlNode* bench = Element("bench", c);
    const Rack* rack = m->GetRack();
    for (const BenchField& f : kBenchFields)
        bench->AddAttribute(f.name, wxString::FromCDouble(rack->*f.member, 6));
    if (!DefaultCutting(*m))
        WriteCuttingNode(Element("cutting", c), *m);
    list->AddChild(c);
    return true;
}

bool RemoveConstruction(wxXmlDocument& doc, const wxString& name)
{
    wxXmlNode* c = FindConstruction(doc, name);
    if (!c)
        return false;
    c->GetParent()->RemoveChild(c);
    delete c;
    return true;
}

void ClearDisplay(wxXmlDocument& doc)
{
    wxXmlNode* root = doc.GetRoot();
    if (wxXmlNode* old = Find(doc, "display")) {
        root->RemoveChild(old);
        delete old;
    }
    root->InsertChild(Element("display"), root->GetChildren());
}

void ClearConstructions(wxXmlDocument& doc)
{
    if (wxXmlNode* list = Find(doc, "constructions")) {
        while (wxXmlNode* child = list->GetChildren()) {
            list->RemoveChild(child);
            delete child;
        }
    }
}

wxString ReadKeptFileNotice(const wxXmlDocument& doc)
{
    const wxXmlNode* notice = doc.GetRoot() ? Find(doc, "keptfile") : nullptr;
    return notice ? notice->GetAttribute("path", wxString()) : wxString();
}

void WriteKeptFileNotice(wxXmlDocument& doc, const wxString& path)
{
    RemoveKeptFileNotice(doc);
    if (wxXmlNode* root = doc.GetRoot())
        Element("keptfile", root)->AddAttribute("path", XmlText(path));
}

bool RemoveKeptFileNotice(wxXmlDocument& doc)
{
    wxXmlNode* notice = doc.GetRoot() ? Find(doc, "keptfile") : nullptr;
    if (!notice)
        return false;
    doc.GetRoot()->RemoveChild(notice);
    delete notice;
    return true;
}

}  // namespace kvistborg
