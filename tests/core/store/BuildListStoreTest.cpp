// Build lists kept in the settings file: saved, loaded, replaced, removed;
// old files without them; hostile lists refused or held without losing the
// file.
#include "core/store/BuildListDocument.h"
#include "core/store/BuildListStore.h"
#include "core/store/DataBase.h"
#include "core/store/SettingsDocument.h"

#include "core/model/VivData.h"
#include "support/Files.h"
#include "support/StartingValues.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace kvistborg;

namespace {

// Each test gets its own TempHome, and SetUp saves two constructions so the lists can name stored
// ones: "Gecko" with the starting values and "Frog" with width 450. Because `home` is a member, it
// exists before SetUp runs, so these saves land in the temporary home's settings file.
class BuildListStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        VivData model;
        SetStartingValues(model);
        // dbSave returns 1 when the construction was written. Stopping here keeps a later list
        // failure from being blamed on a construction that was never stored.
        ASSERT_EQ(dbSave("Gecko", &model), 1);
        // Only the width changes, so "Frog" is a second, distinct construction rather than a copy
        // of "Gecko" under another name.
        model.m_width = 450;
        ASSERT_EQ(dbSave("Frog", &model), 1);
    }
    TempHome home;
};

// Two entries of 6 and 2 copies, so Copies() sums them to 8. Their order, Gecko then Frog, is part
// of what equality checks on load.
const BuildList kBreeder{"Breeder", {{"Gecko", 6}, {"Frog", 2}}};

TEST_F(BuildListStoreTest, ASavedListLoadsAsSaved)
{
    ASSERT_TRUE(dbSaveBuildList(kBreeder));
    BuildList loaded;
    // Starts at -1 so that the check for 0 below proves dbLoadBuildList wrote the count rather
    // than left it alone.
    int refused = -1;
    ASSERT_TRUE(dbLoadBuildList("Breeder", &loaded, &refused));
    EXPECT_EQ(loaded, kBreeder);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(loaded.Copies(), 8);
    // It is the only list saved, so the names must be exactly this one. wxArrayString(1, &name)
    // builds a one-element array to compare with.
    EXPECT_EQ(dbGetBuildListNames(), wxArrayString(1, &kBreeder.name));

    // And from the bytes on disk, read by a fresh parse.
    const ParsedSettings parsed = ParseSettings(ReadFile(home.SettingsFile()));
    ASSERT_EQ(parsed.result, ParseResult::Parsed);
    // Reads the list straight from the file's bytes through the document layer. This does not go
    // through dbLoadBuildList, so it shows the list really reached the file.
    const BuildListReading reading = ReadBuildList(*parsed.doc, "Breeder");
    EXPECT_TRUE(reading.found);
    EXPECT_EQ(reading.list, kBreeder);
}

TEST_F(BuildListStoreTest, SavingUnderANameReplacesTheListOfThatName)
{
    ASSERT_TRUE(dbSaveBuildList(kBreeder));
    ASSERT_TRUE(dbSaveBuildList(BuildList{"Other", {{"Frog", 1}}}));
    const BuildList changed{"Breeder", {{"Frog", 3}}};
    // Saving "Breeder" again must leave two lists, not three. The expected order, "Other" then
    // "Breeder", shows the replaced list now comes after "Other" instead of keeping its first
    // place.
    ASSERT_TRUE(dbSaveBuildList(changed));
    const wxArrayString names = dbGetBuildListNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Other");
    EXPECT_EQ(names[1], "Breeder");
    BuildList loaded;
    ASSERT_TRUE(dbLoadBuildList("Breeder", &loaded));
    EXPECT_EQ(loaded, changed);
}

TEST_F(BuildListStoreTest, RemovingAListKeepsTheOthersAndTheConstructions)
{
    ASSERT_TRUE(dbSaveBuildList(kBreeder));
    ASSERT_TRUE(dbSaveBuildList(BuildList{"Other", {{"Frog", 1}}}));
    // The first removal reports true. The second finds no list of that name and reports false.
    EXPECT_TRUE(dbRemoveBuildList("Breeder"));
    EXPECT_FALSE(dbRemoveBuildList("Breeder")) << "nothing left to remove";
    // Called with no list to fill, the result alone tells whether a list of that name is still
    // stored.
    EXPECT_FALSE(dbLoadBuildList("Breeder", nullptr));
    EXPECT_TRUE(dbLoadBuildList("Other", nullptr));
    // Removing a list must leave every construction it named in place.
    EXPECT_TRUE(dbNameExists("Gecko"));
    EXPECT_TRUE(dbNameExists("Frog"));
}

TEST_F(BuildListStoreTest, AListOfARemovedConstructionLosesOnlyThatItem)
{
    ASSERT_TRUE(dbSaveBuildList(kBreeder));
    // Removing "Frog" leaves "Breeder" naming a construction that is gone. The load still
    // succeeds, keeps {Gecko, 6} and counts the dropped item in `refused`.
    ASSERT_EQ(dbRemove("Frog"), 1);
    BuildList loaded;
    int refused = 0;
    ASSERT_TRUE(dbLoadBuildList("Breeder", &loaded, &refused));
    EXPECT_EQ(loaded, (BuildList{"Breeder", {{"Gecko", 6}}}));
    EXPECT_EQ(refused, 1);
}

TEST_F(BuildListStoreTest, AnEmptyNameIsNotSaved)
{
    // A name of only blanks counts as empty, so nothing is saved and the file holds no list.
    EXPECT_FALSE(dbSaveBuildList(BuildList{"  ", {{"Gecko", 1}}}));
    EXPECT_TRUE(dbGetBuildListNames().empty());
}

TEST(BuildListDocumentTest, AFileFromBeforeBuildListsReadsAsNoneAndTakesOne)
{
    // A settings file written before build lists existed: it has no build-list element at all.
    const std::string old = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvistborg version=\"4.0\">\n"
                            " <display sizex=\"-1\"/>\n <constructions>\n"
                            "  <construction name=\"Gecko\" width=\"600\"/>\n </constructions>\n"
                            " <language value=\"en\"/>\n</kvistborg>";
    ParsedSettings parsed = ParseSettings(old);
    ASSERT_EQ(parsed.result, ParseResult::Parsed);
    EXPECT_TRUE(ReadBuildListNames(*parsed.doc).empty());
    // "Gecko" is a construction, not a list, so reading a list by that name finds nothing.
    EXPECT_FALSE(ReadBuildList(*parsed.doc, "Gecko").found);

    // WriteBuildList has to add the list container the old document lacks. Serialising and parsing
    // again checks that the result is still a readable file.
    ASSERT_TRUE(WriteBuildList(*parsed.doc, BuildList{"One", {{"Gecko", 2}}}));
    const ParsedSettings again = ParseSettings(SerializeSettings(*parsed.doc));
    ASSERT_EQ(again.result, ParseResult::Parsed);
    const wxArrayString names = ReadNames(*again.doc);
    ASSERT_EQ(names.size(), 1u) << "the construction stays";
    EXPECT_EQ(names[0], "Gecko");
    EXPECT_EQ(ReadBuildList(*again.doc, "One").list, (BuildList{"One", {{"Gecko", 2}}}));
}

// --- Hostile items: one list of one item each ---------------------------------

struct ItemCase {
    // Becomes the instance's name through the generator given to INSTANTIATE_TEST_SUITE_P, so it
    // holds only letters.
    const char* name;
    const char* item;  // the <item> element as written in the file
    int count;         // the count kept; 0: the item is left out
};

// Each item is spliced into a file with one construction, "Gecko", and one list, "L". A count of "
// +3 " reads as 3, and 100 is kept as it is. 101 and the 26-digit number are both held at
// kMaxBuildCount. Two items for "Gecko" with 60 and 70 give a single entry of 130, held at the
// limit. "gecko" is refused because names must match exactly.
const ItemCase kItemCases[] = {
    {"Plain", "<item construction=\"Gecko\" count=\"6\"/>", 6},
    {"PlusSignAndBlanks", "<item construction=\"Gecko\" count=\" +3 \"/>", 3},
    {"Letters", "<item construction=\"Gecko\" count=\"six\"/>", 0},
    {"Negative", "<item construction=\"Gecko\" count=\"-4\"/>", 0},
    {"Zero", "<item construction=\"Gecko\" count=\"0\"/>", 0},
    {"Fraction", "<item construction=\"Gecko\" count=\"2.5\"/>", 0},
    {"NoCount", "<item construction=\"Gecko\"/>", 0},
    {"EmptyCount", "<item construction=\"Gecko\" count=\"\"/>", 0},
    {"JustAboveTheLimit", "<item construction=\"Gecko\" count=\"101\"/>", kMaxBuildCount},
    {"Huge", "<item construction=\"Gecko\" count=\"99999999999999999999999999\"/>", kMaxBuildCount},
    {"AtTheLimit", "<item construction=\"Gecko\" count=\"100\"/>", 100},
    {"MissingConstruction", "<item construction=\"Lizard\" count=\"2\"/>", 0},
    {"NoConstruction", "<item count=\"2\"/>", 0},
    {"CaseDiffers", "<item construction=\"gecko\" count=\"2\"/>", 0},
    {"TwiceCountedTogether",
     "<item construction=\"Gecko\" count=\"60\"/><item construction=\"Gecko\" count=\"70\"/>", kMaxBuildCount},
};

class HostileItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(HostileItemTest, IsKeptHeldOrLeftOut)
{
    const ItemCase& c = GetParam();
    // A minimal document with no display or language element. It still parses, so only the item
    // decides the outcome.
    const std::string text = std::string("<?xml version=\"1.0\"?><kvistborg><constructions>"
                                         "<construction name=\"Gecko\"/></constructions><buildlists>"
                                         "<buildlist name=\"L\">") +
                             c.item + "</buildlist></buildlists></kvistborg>";
    const ParsedSettings parsed = ParseSettings(text);
    ASSERT_EQ(parsed.result, ParseResult::Parsed);
    const BuildListReading reading = ReadBuildList(*parsed.doc, "L");
    ASSERT_TRUE(reading.found);
    // A count of 0 in the table means the item is left out. Only "at least one refusal" is
    // required, not an exact number.
    if (c.count == 0) {
        EXPECT_TRUE(reading.list.entries.empty());
        EXPECT_GE(reading.refused, 1);
    } else {
        ASSERT_EQ(reading.list.entries.size(), 1u);
        EXPECT_EQ(reading.list.entries[0].construction, "Gecko");
        EXPECT_EQ(reading.list.entries[0].count, c.count);
        // An item that is kept, even one held at the limit, does not count as refused.
        EXPECT_EQ(reading.refused, 0);
    }
}

// Names each instance after its case, for example Items/HostileItemTest.IsKeptHeldOrLeftOut/Huge.
INSTANTIATE_TEST_SUITE_P(Items, HostileItemTest, testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuildListDocumentTest, AListHoldsAtMostItsLimitOfConstructions)
{
    std::string text = "<?xml version=\"1.0\"?><kvistborg><constructions>";
    // There are as many constructions as items, kMaxBuildEntries + 5, named c0, c1, and so on.
    // Every item names an existing construction, so only the limit can refuse items.
    for (size_t i = 0; i < kMaxBuildEntries + 5; ++i)
        text += "<construction name=\"c" + std::to_string(i) + "\"/>";
    text += "</constructions><buildlists><buildlist name=\"Big\">";
    for (size_t i = 0; i < kMaxBuildEntries + 5; ++i)
        text += "<item construction=\"c" + std::to_string(i) + "\" count=\"1\"/>";
    text += "</buildlist></buildlists></kvistborg>";
    const ParsedSettings parsed = ParseSettings(text);
    const BuildListReading reading = ReadBuildList(*parsed.doc, "Big");
    // The list stops at kMaxBuildEntries entries, and the 5 items beyond it are counted as
    // refused.
    EXPECT_EQ(reading.list.entries.size(), kMaxBuildEntries);
    EXPECT_EQ(reading.refused, 5);
}

// --- The hostile file: read, then saved to without losing anything -----------

TEST(BuildListHostileFileTest, IsReadAsFarAsItIsSoundAndKeptWhole)
{
    TempHome home;
    const std::string text = ReadFile(std::string(KVISTBORG_HOSTILE_SETTINGS) + "/28_build_lists.xml");
    // An empty text would mean the fixture file was not found. The test would then be checking an
    // empty settings file instead.
    ASSERT_FALSE(text.empty());
    fs::create_directories(home.SettingsDir());
    // Written in binary so the file on disk is byte for byte the fixture, with no newline
    // translation.
    std::ofstream(home.SettingsFile(), std::ios::binary) << text;

    const wxArrayString names = dbGetBuildListNames();
    // The names are read straight from the file without dbInit. Only two of the lists in it are
    // offered.
    ASSERT_EQ(names.size(), 2u) << "the second list of a name and a nameless list are not offered";
    EXPECT_EQ(names[0], "Hostile");
    // wxString('N', kMaxBuildListName) is that many 'N' characters: the stored name after it has
    // been cut to the limit.
    EXPECT_EQ(names[1], wxString('N', kMaxBuildListName)) << "an over-long name is cut";

    const ParsedSettings parsed = ParseSettings(text);
    const BuildListReading reading = ReadBuildList(*parsed.doc, "Hostile");
    EXPECT_EQ(reading.list, (BuildList{"Hostile", {{"Gecko", 7}, {"Frog", kMaxBuildCount}}}));
    // `clamped` counts items kept but held within range. It is separate from `refused`, which
    // counts items left out.
    EXPECT_EQ(reading.refused, 8) << "five bad counts, a missing, an over-long and an empty construction name";
    EXPECT_EQ(reading.clamped, 2);
    // Neither dbGetBuildListNames nor a fresh parse may rewrite the file.
    EXPECT_EQ(ReadFile(home.SettingsFile()), text) << "reading changes nothing";

    // The cut name finds its list.
    BuildList cut;
    // Asking with 3000 'N's still finds the list, so the asked-for name is matched against the cut
    // one.
    ASSERT_TRUE(dbLoadBuildList(wxString('N', 3000), &cut));
    EXPECT_EQ(cut.entries, (std::vector<BuildEntry>{{"Frog", 2}}));

    // Saving into the file keeps the constructions and the lists.
    dbInit();
    // The hostile file parses, so dbInit rewrites it in place without setting a .broken copy
    // aside.
    EXPECT_TRUE(dbTakeBrokenFileNotice().empty()) << "a readable file is not kept aside";
    VivData model;
    // A new construction, so the new list names one that exists.
    ASSERT_EQ(dbSave("after", &model), 1);
    ASSERT_TRUE(dbSaveBuildList(BuildList{"New", {{"after", 1}}}));
    EXPECT_TRUE(dbNameExists("Gecko"));
    EXPECT_TRUE(dbNameExists("Frog"));
    // The two lists offered before, plus "New".
    EXPECT_EQ(dbGetBuildListNames().size(), 3u);
    BuildList again;
    ASSERT_TRUE(dbLoadBuildList("Hostile", &again));
    // After two rewrites of the file, the hostile list still reads exactly as it did from the
    // original bytes.
    EXPECT_EQ(again, reading.list);
}

}  // namespace
