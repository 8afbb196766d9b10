// What a printout or an exported document holds: any of the 3D page, the
// measurements, the safety section (with the weights and the bench), the
// cutting plans and the glass, lumber, parts and shopping lists. Each part
// has the name of its rows in the CSV's `list` column; the 3D page and the
// measurements have names of their own. The command line's --only and the
// choice before printing speak of the same parts.
#pragma once

#include <string>
#include <vector>

namespace kvistborg {

enum class DocumentPart { View, Measurements, Safety, Weight, Bench, Cuts, Glass, Lumber, Parts, Shopping };

// Every part, in the order of the document.
const std::vector<DocumentPart>& AllDocumentParts();
// "view", "measurements", "safety", "weight", "bench", "cuts", "glass",
// "lumber", "parts", "shopping".
const char* DocumentPartName(DocumentPart part);

class DocumentContents {
public:
    // Every part.
    DocumentContents();
    static DocumentContents None();

    bool Has(DocumentPart part) const { return (m_parts & Bit(part)) != 0; }
    void Set(DocumentPart part, bool on);
    bool Empty() const { return m_parts == 0; }
    // The safety section is printed for any of safety, weight and bench.
    bool HasSafetySection() const;
    // A CSV row of list `list` is written: its part is chosen (a list
    // without a part here is written only when every part is chosen).
    bool HasCsvList(const std::string& list) const;

    bool operator==(const DocumentContents& other) const { return m_parts == other.m_parts; }
    bool operator!=(const DocumentContents& other) const { return !(*this == other); }

private:
    static unsigned Bit(DocumentPart part) { return 1u << static_cast<unsigned>(part); }
    unsigned m_parts;
};

// Reads "parts,shopping": names separated by commas, in any order. False
// with `error` set ("unknown list NAME", "no list named") otherwise.
bool ParseDocumentContents(const std::string& text, DocumentContents& contents, std::string& error);
// The names, separated by commas, for the usage text.
std::string DocumentPartNames();

}  // namespace kvistborg
