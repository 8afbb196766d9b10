/*
 * Reads, writes and removes named build lists inside an in-memory settings XML document, and never
 * touches a file. Every lookup passes both the wanted name and each stored name attribute through
 * CleanBuildListName, so names match after cleaning rather than as stored. Reading a list checks
 * each item against the constructions saved in the same document and merges repeats, counting what
 * it dropped or changed. Writing first removes every list of the name and then appends a fresh
 * one, so at most one list per cleaned name remains after a write.
 */
#include "core/store/BuildListDocument.h"

#include "core/store/SettingsDocument.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <set>

namespace kvistborg {

namespace {

const char* const kLists = "buildlists";
const char* const kList = "buildlist";
const char* const kItem = "item";

bool IsElement(const wxXmlNode* n, const char* name)
{
    return n->GetType() == wxXML_ELEMENT_NODE && n->GetName() == name;
}

// True for the characters the XML 1.0 Char production allows. Others cannot appear in a written
// document, so names and construction attributes drop them.
bool XmlChar(wxUniChar c)
{
    const unsigned long v = c.GetValue();
    return v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) || (v >= 0xE000 && v <= 0xFFFD) ||
           (v >= 0x10000 && v <= 0x10FFFF);
}

// The count as written: blanks around, an optional plus sign, then digits
// only. 0 for anything else (a fraction, a sign, letters, nothing); a
// number past kMaxBuildCount reads as one more than it, however long.
int ParseCount(const wxString& text)
{
    wxString s = text;
    s.Trim(true).Trim(false);
    if (s.StartsWith("+"))
        s.Remove(0, 1);
    // A lone plus sign or blanks only read as 0, so the item is refused.
    if (s.empty())
        return 0;
    long value = 0;
    for (wxUniChar c : s) {
        if (c < '0' || c > '9')
            return 0;
        // Capping at kMaxBuildCount + 1 after every digit keeps value from overflowing however
        // many digits follow. Once value reaches the cap, value * 10 + digit is larger again and
        // the cap holds it.
        value = std::min<long>(value * 10 + (c - '0'), kMaxBuildCount + 1);
    }
    return static_cast<int>(value);
}

}  // namespace

wxString CleanBuildListName(const wxString& name)
{
    wxString kept;
    for (wxUniChar c : name)
        if (XmlChar(c))
            kept += c;
    kept.Trim(true).Trim(false);
    return kept.Left(kMaxBuildListName);
}

wxArrayString ReadBuildListNames(const wxXmlDocument& doc)
{
    wxArrayString names;
    std::set<wxString> seen;
    const wxXmlNode* lists = FirstChildElement(doc.GetRoot(), kLists);
    for (const wxXmlNode* n = lists ? lists->GetChildren() : nullptr; n; n = n->GetNext()) {
        if (!IsElement(n, kList))
            continue;
        const wxString name = CleanBuildListName(n->GetAttribute("name", wxString()));
        // Names that clean to empty are skipped, and the set keeps each name at the position of
        // its first occurrence in document order.
        if (!name.empty() && seen.insert(name).second)
            names.Add(name);
    }
    return names;
}

BuildListReading ReadBuildList(const wxXmlDocument& doc, const wxString& wanted)
{
    BuildListReading reading;
    const wxString name = CleanBuildListName(wanted);
    const wxXmlNode* lists = FirstChildElement(doc.GetRoot(), kLists);
    const wxXmlNode* list = nullptr;
    for (const wxXmlNode* n = lists ? lists->GetChildren() : nullptr; n && !list; n = n->GetNext())
        if (IsElement(n, kList) && CleanBuildListName(n->GetAttribute("name", wxString())) == name)
            list = n;
    // An empty cleaned name is never found, even when a stored list's name also cleans to empty.
    if (!list || name.empty())
        return reading;
    reading.found = true;
    reading.list.name = name;
    std::vector<BuildEntry>& entries = reading.list.entries;
    for (const wxXmlNode* n = list->GetChildren(); n; n = n->GetNext()) {
        if (!IsElement(n, kItem))
            continue;
        const wxString construction = n->GetAttribute("construction", wxString());
        const int count = ParseCount(n->GetAttribute("count", wxString()));
        if (count < 1 || construction.empty() || !FindConstruction(doc, construction)) {
            ++reading.refused;
            continue;
        }
        // A repeated construction adds to the earlier entry, capped at kMaxBuildCount. For
        // example, counts 3 and 4 for one construction give one entry of 7, and clamped rises by
        // one even though no cap applied.
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const BuildEntry& e) { return e.construction == construction; });
        if (same != entries.end()) {
            same->count = std::min(same->count + count, kMaxBuildCount);
            ++reading.clamped;
            continue;
        }
        // The entry limit is checked only for new constructions, so repeats of kept ones still
        // merge after the list is full.
        if (entries.size() >= kMaxBuildEntries) {
            ++reading.refused;
            continue;
        }
        // ParseCount returns at most kMaxBuildCount + 1, so this catches any count written past
        // the limit.
        if (count > kMaxBuildCount)
            ++reading.clamped;
        entries.push_back({construction, std::min(count, kMaxBuildCount)});
    }
    return reading;
}

bool RemoveBuildList(wxXmlDocument& doc, const wxString& wanted)
{
    const wxString name = CleanBuildListName(wanted);
    wxXmlNode* lists = FirstChildElement(doc.GetRoot(), kLists);
    bool removed = false;
    for (wxXmlNode* n = lists ? lists->GetChildren() : nullptr; n;) {
        // The next sibling is taken before n is detached and deleted, because n cannot be followed
        // afterwards. RemoveChild leaves the node for the caller to free.
        wxXmlNode* next = n->GetNext();
        if (IsElement(n, kList) && CleanBuildListName(n->GetAttribute("name", wxString())) == name) {
            lists->RemoveChild(n);
            delete n;
            removed = true;
        }
        n = next;
    }
    return removed;
}

bool WriteBuildList(wxXmlDocument& doc, const BuildList& list)
{
    const wxString name = CleanBuildListName(list.name);
    wxXmlNode* root = doc.GetRoot();
    if (name.empty() || !root)
        return false;
    // Clearing first leaves exactly one list of this name, appended after any other lists.
    RemoveBuildList(doc, name);
    wxXmlNode* lists = FirstChildElement(root, kLists);
    if (!lists) {
        // Once added, the new element is owned by the root.
        lists = new wxXmlNode(wxXML_ELEMENT_NODE, kLists);
        root->AddChild(lists);
    }
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, kList);
    node->AddAttribute("name", name);
    size_t written = 0;
    for (const BuildEntry& e : list.entries) {
        // Skipped entries do not use up the kMaxBuildEntries slots. Once that many items are
        // written, no more are added.
        if (e.count < 1 || e.construction.empty() || written == kMaxBuildEntries)
            continue;
        auto* item = new wxXmlNode(wxXML_ELEMENT_NODE, kItem);
        wxString construction;
        // Unlike the name, the construction is only stripped of characters XML cannot hold; it is
        // not trimmed or cut.
        for (wxUniChar c : e.construction)
            if (XmlChar(c))
                construction += c;
        item->AddAttribute("construction", construction);
        item->AddAttribute("count", wxString::Format("%d", std::min(e.count, kMaxBuildCount)));
        node->AddChild(item);
        ++written;
    }
    lists->AddChild(node);
    return true;
}

}  // namespace kvistborg
