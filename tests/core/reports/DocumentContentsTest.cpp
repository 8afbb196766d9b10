// The parts of a document by name, as --only and the CSV's list column
// name them.
#include "core/reports/DocumentContents.h"

#include <gtest/gtest.h>

namespace {

using kvistborg::DocumentContents;
using kvistborg::DocumentPart;

// Each part's own name, parsed alone, must give contents with that part and no other. So every
// name DocumentPartName returns is one that ParseDocumentContents accepts and maps back to the
// same part.
TEST(DocumentContentsTest, NamesReadBackToTheirParts)
{
    for (DocumentPart part : kvistborg::AllDocumentParts()) {
        DocumentContents read;
        std::string error;
        ASSERT_TRUE(kvistborg::ParseDocumentContents(kvistborg::DocumentPartName(part), read, error)) << error;
        for (DocumentPart other : kvistborg::AllDocumentParts())
            EXPECT_EQ(read.Has(other), other == part) << kvistborg::DocumentPartName(part) << " / "
                                                      << kvistborg::DocumentPartName(other);
    }
}

TEST(DocumentContentsTest, ParsesAListAndRefusesUnknownOrEmptyNames)
{
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        // The exact message expected in error. The two accepted texts expect it to be left empty.
        const char* error;
    };
    const Case cases[] = {
        {"two lists", "parts,shopping", true, ""},
        {"repeated", "parts,shopping,parts", true, ""},
        {"unknown", "parts,wood", false, "unknown list wood"},
        {"capitals are other names", "Parts", false, "unknown list Parts"},
        {"trailing comma", "parts,", false, "an empty list name in \"parts,\""},
        {"nothing", "", false, "an empty list name in \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentContents contents;
        std::string error;
        EXPECT_EQ(kvistborg::ParseDocumentContents(c.text, contents, error), c.ok);
        EXPECT_EQ(error, c.error);
        // Both accepted texts name only parts and shopping, so the same checks fit each. A
        // repeated name adds nothing, and view and the safety section stay out.
        if (c.ok) {
            EXPECT_TRUE(contents.Has(DocumentPart::Parts));
            EXPECT_TRUE(contents.Has(DocumentPart::Shopping));
            EXPECT_FALSE(contents.Has(DocumentPart::View));
            EXPECT_FALSE(contents.HasSafetySection());
        } else {
            // A refused text leaves the contents as they were: everything.
            EXPECT_EQ(contents, DocumentContents());
        }
    }
}

// Starting from None with only weight chosen, the weight CSV list is on and the safety list is
// off, yet HasSafetySection is true. The last check pins the names and their order as one
// comma-joined text.
TEST(DocumentContentsTest, CsvListsFollowTheChosenParts)
{
    DocumentContents contents = DocumentContents::None();
    contents.Set(DocumentPart::Weight, true);
    EXPECT_TRUE(contents.HasCsvList("weight"));
    EXPECT_FALSE(contents.HasCsvList("safety"));
    EXPECT_FALSE(contents.HasCsvList("parts"));
    // A list this version has no part for goes with a full document only.
    EXPECT_FALSE(contents.HasCsvList("future_list"));
    EXPECT_TRUE(DocumentContents().HasCsvList("future_list"));
    EXPECT_TRUE(contents.HasSafetySection());
    EXPECT_EQ(kvistborg::DocumentPartNames(), "view,measurements,safety,weight,bench,cuts,glass,lumber,parts,shopping");
}

}  // namespace
