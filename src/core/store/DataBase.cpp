#include "core/store/DataBase.h"

#include "core/model/Rack.h"
#include "core/model/VivData.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kAppName = "kvistborg";

// Path of the copy of an unparsable settings file kept since the GUI last
// asked (dbTakeBrokenFileNotice).
wxString s_brokenNotice;

wxString SettingsDir()
{
    return wxFileName::GetHomeDir() + "/." + kAppName;
}

// ---------------------------------------------------------------------------
// Reading and writing attribute values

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
// locale. Anything after the number is ignored; text that is not a finite
// number reads 0.
double ParseReal(const wxString& text)
{
    std::string s = text.utf8_string();
    for (char& c : s)
        if (c == ',')
            c = '.';
    const char* p = NumberStart(s);
    double value = 0;
    if (std::from_chars(p, s.c_str() + s.size(), value).ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

long GetLong(const wxXmlNode* node, const char* name, const char* def)
{
    return ParseLong(node->GetAttribute(name, def));
}

double GetReal(const wxXmlNode* node, const char* name)
{
    return ParseReal(node->GetAttribute(name, "0"));
}

// Replaces (or adds) an attribute at the end of the attribute list.
void SetAttr(wxXmlNode* node, const char* name, const wxString& value)
{
    node->DeleteAttribute(name);
    node->AddAttribute(name, value);
}

void AddReal(wxXmlNode* node, const char* name, double value)
{
    node->AddAttribute(name, wxString::Format("%f", value));
}

void AddInt(wxXmlNode* node, const char* name, int value)
{
    node->AddAttribute(name, wxString::Format("%d", value));
}

void SetInt(wxXmlNode* node, const char* name, int value)
{
    SetAttr(node, name, wxString::Format("%d", value));
}

// ---------------------------------------------------------------------------
// Tree helpers

wxXmlNode* FirstChild(const wxXmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    for (wxXmlNode* n = parent->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == name)
            return n;
    return nullptr;
}

wxXmlNode* Element(const char* name, wxXmlNode* parent = nullptr)
{
    wxXmlNode* n = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (parent)
        parent->AddChild(n);
    return n;
}

std::unique_ptr<wxXmlDocument> BaseDocument()
{
    auto doc = std::make_unique<wxXmlDocument>();
    wxXmlNode* root = Element(kAppName);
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

// The settings document together with what the save has to know about the
// file it came from.
struct Store {
    std::unique_ptr<wxXmlDocument> doc;
    // The file exists and holds something that could not be parsed: it must
    // be kept aside before it is replaced.
    bool unparsable = false;

    wxXmlNode* Root() const { return doc->GetRoot(); }
    wxXmlNode* Find(const char* name) const { return FirstChild(Root(), name); }
};

Store Load()
{
    Store store;
    const wxString path = dbGetFileName();
    if (wxFileName::FileExists(path)) {
        wxLogNull quiet;  // a broken file is handled here, not in a log window
        auto doc = std::make_unique<wxXmlDocument>();
        if (doc->Load(path, "UTF-8") && doc->GetRoot()) {
            store.doc = std::move(doc);
            return store;
        }
        store.unparsable = wxFileName::GetSize(path) != 0;
    }
    store.doc = BaseDocument();
    return store;
}

// ---------------------------------------------------------------------------
// Writing the document

// The file has the toolkit writer's layout: the XML declaration, then each
// element on its own line indented by one space per level, childless
// elements in the empty-element form. It is produced here directly because
// the toolkit's writer converts every fragment through iconv, which made
// saving a store of a thousand constructions several times slower than
// parsing it.

bool IsXmlChar(wchar_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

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

void AppendNode(std::string& out, const wxXmlNode* node, int indent)
{
    switch (node->GetType()) {
    case wxXML_ELEMENT_NODE:
        break;
    case wxXML_TEXT_NODE:
        Append(out, node->GetContent(), Escape::Text);
        return;
    case wxXML_CDATA_SECTION_NODE:
        out += "<![CDATA[";
        Append(out, node->GetContent(), Escape::None);
        out += "]]>";
        return;
    case wxXML_COMMENT_NODE:
        out += "<!--";
        Append(out, node->GetContent(), Escape::None);
        out += "-->";
        return;
    case wxXML_PI_NODE:
        out += "<?";
        Append(out, node->GetName(), Escape::None);
        out += " ";
        Append(out, node->GetContent(), Escape::None);
        out += "?>";
        return;
    default:
        return;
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
        return;
    }
    out += '>';
    const wxXmlNode* last = nullptr;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_TEXT_NODE)
            out.append("\n").append(indent + 1, ' ');
        AppendNode(out, child, indent + 1);
        last = child;
    }
    if (last->GetType() != wxXML_TEXT_NODE)
        out.append("\n").append(indent, ' ');
    out += "</";
    Append(out, node->GetName(), Escape::None);
    out += '>';
}

std::string Serialize(const wxXmlDocument& doc)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const wxXmlNode* top = doc.GetDocumentNode() ? doc.GetDocumentNode()->GetChildren() : nullptr;
    for (const wxXmlNode* n = top; n; n = n->GetNext()) {
        if (n != top)
            out += '\n';
        AppendNode(out, n, 0);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Saving

void MakeDir()
{
    const std::string dir = SettingsDir().fn_str().data();
    ::mkdir(dir.c_str(), 0777);  // reduced by the umask; failure shows at save
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Mode for a new settings file: the old file's, else 0666 less the umask.
mode_t FileMode(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the unparsable settings file a second name beside it, so that the
// rename that replaces it does not lose it. Returns that name, or an empty
// string when no copy could be made.
std::string KeepBrokenFile(const std::string& path)
{
    for (int i = 0; i < 1000; ++i) {
        const std::string keep = path + ".broken" + (i == 0 ? "" : "." + std::to_string(i));
        if (::link(path.c_str(), keep.c_str()) == 0)
            return keep;
        if (errno == EEXIST || ::access(keep.c_str(), F_OK) == 0)
            continue;
        // No hard links here: copy instead.
        const wxString from(path.c_str(), *wxConvFileName), to(keep.c_str(), *wxConvFileName);
        return wxCopyFile(from, to, false) ? keep : std::string();
    }
    return std::string();
}

// Writes the whole document to a temporary file beside the settings file and
// renames it over the settings file, so that a crash or a full disk never
// leaves a truncated file. On failure the old file is untouched.
bool Save(const Store& store)
{
    wxLogNull quiet;  // write failures are not reported to the user
    const std::string bytes = Serialize(*store.doc);

    std::string path = dbGetFileName().fn_str().data();
    // Write through a symbolic link rather than replacing it.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fchmod(fd, FileMode(path)) == 0 &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    std::string kept;
    if (ok && store.unparsable && ::access(path.c_str(), F_OK) == 0) {
        kept = KeepBrokenFile(path);
        ok = !kept.empty();
    }
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        if (!kept.empty())
            ::unlink(kept.c_str());  // the broken file is still in its place
        return false;
    }
    if (!kept.empty())
        s_brokenNotice = wxString(kept.c_str(), *wxConvFileName);
    return true;
}

// ---------------------------------------------------------------------------
// Constructions

wxXmlNode* FindConstruction(const Store& store, const wxString& name)
{
    wxXmlNode* list = store.Find("constructions");
    if (!list)
        return nullptr;
    for (wxXmlNode* n = list->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == "construction" &&
            n->GetAttribute("name", wxString()) == name)
            return n;
    return nullptr;
}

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

// The cutting plan settings, kept with a construction (only when they are
// not the defaults, so a construction without them reads as the defaults)
// and between runs.
struct CuttingField {
    const char* name;
    int VivData::*member;
    int highest;
};

const CuttingField kCuttingFields[] = {
    {"boardwidth", &VivData::m_boardwidth, 10000}, {"boardheight", &VivData::m_boardheight, 10000},
    {"blade", &VivData::m_blade, 100},             {"boardprice", &VivData::m_boardprice, 10000},
    {"glasswidth", &VivData::m_glasswidth, 10000}, {"glassheight", &VivData::m_glassheight, 10000},
};

bool DefaultCutting(const VivData* m)
{
    const VivData fresh(nullptr);
    for (const CuttingField& f : kCuttingFields)
        if (m->*f.member != fresh.*f.member)
            return false;
    return m->m_edgetoedge == fresh.m_edgetoedge;
}

void WriteCutting(wxXmlNode* node, const VivData* m)
{
    for (const CuttingField& f : kCuttingFields)
        SetInt(node, f.name, m->*f.member);
    SetInt(node, "edgetoedge", m->m_edgetoedge ? 1 : 0);
}

// Values out of range are brought within it; missing ones stay as they are.
void ReadCutting(const wxXmlNode* node, VivData* m)
{
    for (const CuttingField& f : kCuttingFields)
        if (node->HasAttribute(f.name))
            m->*f.member = static_cast<int>(std::clamp<long>(GetLong(node, f.name, "0"), 0, f.highest));
    if (node->HasAttribute("edgetoedge"))
        m->m_edgetoedge = GetLong(node, "edgetoedge", "1") != 0;
}

void ResetCutting(VivData* m)
{
    const VivData fresh(nullptr);
    for (const CuttingField& f : kCuttingFields)
        m->*f.member = fresh.*f.member;
    m->m_edgetoedge = fresh.m_edgetoedge;
}

wxXmlNode* ConstructionElement(const wxString& name, VivData* m)
{
    wxXmlNode* c = Element("construction");
    c->AddAttribute("name", name);
    AddReal(c, "width", m->m_width);
    AddReal(c, "height", m->m_height);
    AddReal(c, "depth", m->m_depth);
    AddReal(c, "lower_baffle", m->m_lower_baffle);
    AddReal(c, "upper_baffle", m->m_upper_baffle);
    AddReal(c, "slant", m->m_slant);
    AddReal(c, "side_baffle", m->m_side_baffle);
    AddInt(c, "type", m->m_type);
    AddInt(c, "surface", m->m_surface);
    AddReal(c, "thickness", m->m_thickness);
    AddReal(c, "material_price", m->m_material_price);
    AddReal(c, "glass_price", m->m_glass_price);
    AddReal(c, "glass_list_price", m->m_glass_list_price);
    AddInt(c, "truss", m->m_truss ? 1 : 0);
    AddReal(c, "trussw", m->m_trussw);
    AddReal(c, "trussh", m->m_trussh);
    AddReal(c, "trussprice", m->m_trussprice);
    AddInt(c, "trussonly", m->m_trussonly ? 1 : 0);
    AddReal(c, "front_glass", m->m_front_glass);
    AddInt(c, "holds_water", m->m_holds_water ? 1 : 0);
    AddReal(c, "water_depth", m->m_water_depth);
    AddReal(c, "fill_below_top", m->m_fill_below_top);
    AddInt(c, "sea_water", m->m_sea_water ? 1 : 0);
    AddReal(c, "safety_factor", m->m_safety_factor);
    AddInt(c, "bottom_on_mat", m->m_bottom_on_mat ? 1 : 0);
    AddReal(c, "own_density", m->m_own_density);
    AddReal(c, "own_modulus", m->m_own_modulus);

    wxXmlNode* bench = Element("bench", c);
    const Rack* rack = m->GetRack();
    for (const BenchField& f : kBenchFields)
        AddReal(bench, f.name, rack->*f.member);
    if (!DefaultCutting(m))
        WriteCutting(Element("cutting", c), m);
    return c;
}

// A stored kind outside the known range reads as the first kind (0), which
// is also what a missing attribute gives.
template <typename Enum>
Enum ReadKind(const wxXmlNode* c, const char* name, Enum last)
{
    const double v = std::trunc(GetReal(c, name));
    return v >= 0 && v <= last ? static_cast<Enum>(static_cast<int>(v)) : static_cast<Enum>(0);
}

void ReadConstruction(const wxXmlNode* c, VivData* m)
{
    m->m_width = GetReal(c, "width");
    m->m_height = GetReal(c, "height");
    m->m_depth = GetReal(c, "depth");
    m->m_lower_baffle = GetReal(c, "lower_baffle");
    m->m_upper_baffle = GetReal(c, "upper_baffle");
    m->m_slant = GetReal(c, "slant");
    m->m_side_baffle = GetReal(c, "side_baffle");
    m->m_surface = ReadKind(c, "surface", MYOWN);
    m->m_type = ReadKind(c, "type", AQUARIUM);
    m->m_thickness = GetReal(c, "thickness");
    m->m_material_price = GetReal(c, "material_price");
    m->m_glass_price = GetReal(c, "glass_price");
    m->m_glass_list_price = GetReal(c, "glass_list_price");
    m->m_truss = GetReal(c, "truss") >= 0.5;
    m->m_trussw = GetReal(c, "trussw");
    m->m_trussh = GetReal(c, "trussh");
    m->m_trussprice = GetReal(c, "trussprice");
    m->m_trussonly = GetReal(c, "trussonly") >= 0.5;
    // The safety inputs came later: a file without them keeps a new model's.
    const VivData fresh(nullptr);
    auto real = [c](const char* name, double fallback) {
        return c->HasAttribute(name) ? GetReal(c, name) : fallback;
    };
    m->m_front_glass = real("front_glass", fresh.m_front_glass);
    m->m_holds_water = real("holds_water", fresh.m_holds_water) >= 0.5;
    m->m_water_depth = real("water_depth", fresh.m_water_depth);
    m->m_fill_below_top = real("fill_below_top", fresh.m_fill_below_top);
    m->m_sea_water = real("sea_water", fresh.m_sea_water) >= 0.5;
    m->m_safety_factor = real("safety_factor", fresh.m_safety_factor);
    m->m_bottom_on_mat = real("bottom_on_mat", fresh.m_bottom_on_mat) >= 0.5;
    m->m_own_density = real("own_density", fresh.m_own_density);
    m->m_own_modulus = real("own_modulus", fresh.m_own_modulus);

    const wxXmlNode* bench = c->GetChildren();
    while (bench && bench->GetType() != wxXML_ELEMENT_NODE)
        bench = bench->GetNext();
    if (bench && bench->GetName() == "bench") {
        Rack* rack = m->GetRack();
        for (const BenchField& f : kBenchFields)
            rack->*f.member = GetReal(bench, f.name);
    }
    ResetCutting(m);
    if (const wxXmlNode* cutting = FirstChild(c, "cutting"))
        ReadCutting(cutting, m);
}

}  // namespace

wxString dbGetFileName()
{
    return SettingsDir() + "/" + kAppName + ".xml";
}

wxString dbTakeBrokenFileNotice()
{
    wxString notice;
    notice.swap(s_brokenNotice);
    return notice;
}

wxXmlDocument* GetXmlDoc()
{
    return Load().doc.release();
}

void dbInit()
{
    MakeDir();
    Save(Load());
}

bool dbIsInitiated()
{
    return wxFileName::FileExists(dbGetFileName());
}

void dbClear(int what)
{
    MakeDir();
    Store store = Load();
    switch (what) {
    case DB_CLEAR_ALL:
        store.doc = BaseDocument();
        break;
    case DB_CLEAR_SETTINGS: {
        wxXmlNode* root = store.Root();
        if (wxXmlNode* old = store.Find("display")) {
            root->RemoveChild(old);
            delete old;
        }
        root->InsertChild(Element("display"), root->GetChildren());
        break;
    }
    case DB_CLEAR_VIVS:
        if (wxXmlNode* list = store.Find("constructions")) {
            while (wxXmlNode* child = list->GetChildren()) {
                list->RemoveChild(child);
                delete child;
            }
        }
        break;
    default:
        return;
    }
    Save(store);
}

kvistborg::Colour dbGetBackground()
{
    Store store = Load();
    const wxXmlNode* d = store.Find("display");
    if (!d)
        return kvistborg::Colour(255, 255, 255);
    return kvistborg::Colour(GetLong(d, "red", "255") & 0xFF, GetLong(d, "green", "255") & 0xFF,
                    GetLong(d, "blue", "255") & 0xFF);
}

bool dbSetBackground(kvistborg::Colour c)
{
    Store store = Load();
    wxXmlNode* d = store.Find("display");
    if (!d)
        return false;
    SetInt(d, "red", c.Red());
    SetInt(d, "green", c.Green());
    SetInt(d, "blue", c.Blue());
    return Save(store);
}

bool dbGetShowResults()
{
    Store store = Load();
    const wxXmlNode* d = store.Find("display");
    return !d || d->GetAttribute("showresults", "true") == "true";
}

bool dbSetShowResults(bool b)
{
    Store store = Load();
    wxXmlNode* d = store.Find("display");
    if (!d)
        return false;
    SetAttr(d, "showresults", b ? "true" : "false");
    return Save(store);
}

kvistborg::Size dbGetSize()
{
    Store store = Load();
    const wxXmlNode* d = store.Find("display");
    if (!d)
        return kvistborg::Size(-1, -1);
    return kvistborg::Size(GetLong(d, "sizex", "-1"), GetLong(d, "sizey", "-1"));
}

kvistborg::Point dbGetPosition()
{
    Store store = Load();
    const wxXmlNode* d = store.Find("display");
    if (!d)
        return kvistborg::Point(0, 0);
    return kvistborg::Point(GetLong(d, "positionx", "0"), GetLong(d, "positiony", "0"));
}

bool dbSetSizeAndPos(kvistborg::Size s, kvistborg::Point p)
{
    Store store = Load();
    wxXmlNode* d = store.Find("display");
    if (!d)
        return false;
    SetInt(d, "sizex", s.GetWidth());
    SetInt(d, "sizey", s.GetHeight());
    SetInt(d, "positionx", p.x);
    SetInt(d, "positiony", p.y);
    return Save(store);
}

language_t dbGetLanguage()
{
    Store store = Load();
    const wxXmlNode* root = store.Root();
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

bool dbSetLanguage(language_t lang)
{
    if (lang != SV && lang != EN)
        return false;
    Store store = Load();
    wxXmlNode* l = store.Find("language");
    if (!l)
        return false;
    SetAttr(l, "value", lang == SV ? "sv" : "en");
    return Save(store);
}

wxArrayString dbGetNames()
{
    wxArrayString names;
    Store store = Load();
    const wxXmlNode* list = store.Find("constructions");
    for (const wxXmlNode* n = list ? list->GetChildren() : nullptr; n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == "construction")
            names.Add(n->GetAttribute("name", wxString()));
    return names;
}

bool dbNameExists(wxString name)
{
    return FindConstruction(Load(), name) != nullptr;
}

int dbSave(wxString name, VivData* model)
{
    if (name.empty() || !model)
        return -1;
    Store store = Load();
    std::unique_ptr<wxXmlNode> c(ConstructionElement(name, model));
    MakeDir();
    wxXmlNode* list = store.Find("constructions");
    if (!list)
        return -1;
    list->AddChild(c.release());
    return Save(store) ? 1 : -1;
}

int dbLoad(wxString name, VivData* model)
{
    Store store = Load();
    if (const wxXmlNode* c = FindConstruction(store, name); c && model)
        ReadConstruction(c, model);
    return 1;
}

int dbRemove(wxString name)
{
    Store store = Load();
    wxXmlNode* c = FindConstruction(store, name);
    if (!c)
        return -1;
    c->GetParent()->RemoveChild(c);
    delete c;
    return Save(store) ? 1 : -1;
}

void dbLoadDisplaySettings(VivData* model)
{
    model->m_language = dbGetLanguage();
    model->m_showresults = dbGetShowResults();
    model->m_backgroundcolour = dbGetBackground();
    dbLoadCuttingSettings(model);
}

void dbLoadCuttingSettings(VivData* model)
{
    Store store = Load();
    if (const wxXmlNode* cutting = store.Find("cutting"))
        ReadCutting(cutting, model);
}

bool dbSetCuttingSettings(const VivData* model)
{
    Store store = Load();
    wxXmlNode* cutting = store.Find("cutting");
    if (!cutting)
        cutting = Element("cutting", store.Root());
    WriteCutting(cutting, model);
    return Save(store);
}
