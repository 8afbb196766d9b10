/*
 * Keeps a set of document parts as bits in one unsigned, one bit per enum value, and maps each
 * part to and from its name through the single kNames table, whose order is the document's order.
 * A default set holds every part, while parsing a list builds its set up from None.
 */
#include "core/reports/DocumentContents.h"

namespace kvistborg {

namespace {

struct Named {
    DocumentPart part;
    const char* name;
};

// Each part appears once; a part without an entry here has no name, is never parsed and is missing
// from AllDocumentParts.
const Named kNames[] = {
    {DocumentPart::View, "view"},     {DocumentPart::Measurements, "measurements"},
    {DocumentPart::Safety, "safety"}, {DocumentPart::Weight, "weight"},
    {DocumentPart::Bench, "bench"},   {DocumentPart::Cuts, "cuts"},
    {DocumentPart::Glass, "glass"},   {DocumentPart::Lumber, "lumber"},
    {DocumentPart::Parts, "parts"},   {DocumentPart::Shopping, "shopping"},
};

}  // namespace

const std::vector<DocumentPart>& AllDocumentParts()
{
    // Built once, on the first call, from kNames.
    static const std::vector<DocumentPart> parts = [] {
        std::vector<DocumentPart> all;
        for (const Named& n : kNames)
            all.push_back(n.part);
        return all;
    }();
    return parts;
}

const char* DocumentPartName(DocumentPart part)
{
    for (const Named& n : kNames)
        if (n.part == part)
            return n.name;
    // A part without an entry gets the empty name.
    return "";
}

DocumentContents::DocumentContents() : m_parts(0)
{
    for (DocumentPart part : AllDocumentParts())
        m_parts |= Bit(part);
}

DocumentContents DocumentContents::None()
{
    DocumentContents contents;
    contents.m_parts = 0;
    return contents;
}

void DocumentContents::Set(DocumentPart part, bool on)
{
    if (on)
        m_parts |= Bit(part);
    else
        m_parts &= ~Bit(part);
}

bool DocumentContents::HasSafetySection() const
{
    return Has(DocumentPart::Safety) || Has(DocumentPart::Weight) || Has(DocumentPart::Bench);
}

bool DocumentContents::HasCsvList(const std::string& list) const
{
    for (const Named& n : kNames)
        if (list == n.name)
            return Has(n.part);
    // A list name that is no part is written only when the set equals the default all-parts set.
    return *this == DocumentContents();
}

bool ParseDocumentContents(const std::string& text, DocumentContents& contents, std::string& error)
{
    DocumentContents read = DocumentContents::None();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Names are matched exactly, spaces included, so "parts, shopping" fails on " shopping";
        // an empty text, a doubled comma or a trailing comma gives an empty name and its error.
        const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool known = false;
        for (const Named& n : kNames)
            if (name == n.name) {
                // Repeating a name just sets its bit again.
                read.Set(n.part, true);
                known = true;
            }
        if (!known) {
            error = name.empty() ? "an empty list name in \"" + text + "\"" : "unknown list " + name;
            return false;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // contents is assigned only after every name was known; on failure it keeps its old value.
    contents = read;
    return true;
}

std::string DocumentPartNames()
{
    std::string names;
    for (const Named& n : kNames)
        names += std::string(names.empty() ? "" : ",") + n.name;
    return names;
}

}  // namespace kvistborg
