// Fuzzes the settings loader and the save path with any bytes as the
// settings file: in memory (parse, read every setting and construction,
// change, write, read the written text back) and through the store itself
// (a settings file in a home of its own, read, saved to, kept aside when
// broken).
#include "core/model/VivData.h"
#include "core/store/BuildListDocument.h"
#include "core/store/DataBase.h"
#include "core/store/SettingsDocument.h"
#include "core/store/SettingsStore.h"

#include <wx/xml/xml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace kvistborg;

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "settings fuzzer: %s\n", what);
        std::abort();
    }
}

// A home of its own for the whole run, emptied after every input.
const std::string& Home()
{
    static const std::string home = [] {
        std::string dir = (fs::temp_directory_path() / "kvistborg-fuzz-XXXXXX").string();
        Check(mkdtemp(dir.data()) != nullptr, "no temporary home");
        setenv("HOME", dir.c_str(), 1);
        return dir;
    }();
    return home;
}

void ReadEverything(const wxXmlDocument& doc)
{
    ReadBackground(doc);
    ReadShowResults(doc);
    ReadSize(doc);
    ReadPosition(doc);
    ReadLanguage(doc);
    VivData model;
    for (const wxString& name : ReadNames(doc))
        if (const wxXmlNode* c = FindConstruction(doc, name))
            ReadConstruction(c, &model);
    for (const wxString& name : ReadBuildListNames(doc)) {
        const BuildListReading reading = ReadBuildList(doc, name);
        Check(reading.found, "a listed build list is not found");
        for (const BuildEntry& e : reading.list.entries)
            Check(e.count >= 1 && e.count <= kMaxBuildCount && FindConstruction(doc, e.construction),
                  "a build list kept a bad item");
    }
}

void InMemory(const std::string& bytes)
{
    ParsedSettings parsed = ParseSettings(bytes);
    Check(parsed.doc && parsed.doc->GetRoot(), "no document");
    wxXmlDocument& doc = *parsed.doc;
    ReadEverything(doc);

    VivData model;
    const bool appended = AppendConstruction(doc, "fuzzed", &model);
    WriteBackground(doc, Colour(1, 2, 3));
    WriteShowResults(doc, false);
    WriteSizeAndPosition(doc, Size(640, 480), Point(-1, -1));
    WriteLanguage(doc, SV);
    // A build list of the saved construction and of every list read.
    BuildList batch{"fuzzed batch", {{"fuzzed", 3}}};
    const bool listed = appended && WriteBuildList(doc, batch);
    const wxArrayString names = ReadNames(doc);
    const wxArrayString lists = ReadBuildListNames(doc);
    const std::string written = SerializeSettings(doc);

    // What was written reads back, with the same constructions.
    ParsedSettings again = ParseSettings(written);
    Check(again.result == ParseResult::Parsed, "the written document does not read back");
    Check(ReadNames(*again.doc) == names, "the names changed on the way through the file");
    Check(!appended || FindConstruction(*again.doc, "fuzzed"), "the saved construction is missing");
    Check(ReadBuildListNames(*again.doc) == lists, "the build lists changed on the way through the file");
    if (listed) {
        // "fuzzed" may be an earlier construction's name too: the first of
        // that name is the one found, and it is there either way.
        const BuildListReading reading = ReadBuildList(*again.doc, batch.name);
        Check(reading.found && reading.list.entries.size() == 1 && reading.list.entries[0].count == 3,
              "the saved build list did not read back");
    }
    ReadEverything(*again.doc);
}

void ThroughTheStore(const std::string& bytes)
{
    const std::string dir = SettingsStore::FolderPath();
    fs::create_directories(dir);
    std::ofstream(SettingsStore::FilePath(), std::ios::binary | std::ios::trunc) << bytes;

    const bool unreadable = SettingsStore::Instance().Unreadable();
    const wxString recorded = unreadable ? wxString() : ReadKeptFileNotice(SettingsStore::Instance().Document());
    const wxArrayString before = dbGetNames();
    VivData model;
    for (const wxString& name : before)
        dbLoad(name, &model);
    const int saved = dbSave("fuzzed", &model);
    const wxString failure = dbTakeWriteFailure();
    Check((saved == 1) == failure.empty(), "a failed save was not told, or a good one was");
    if (saved == 1) {
        wxArrayString after = before;
        after.Add("fuzzed");
        Check(dbGetNames() == after, "the saved construction is not where it belongs");
        // An unreadable file is kept aside and told; a readable one tells
        // only what it records itself (a file kept aside by an earlier run).
        const wxString notice = dbTakeBrokenFileNotice();
        if (unreadable)
            Check(!notice.empty(), "an unreadable file was not kept aside");
        else
            Check(notice.empty() || notice == recorded, "a readable file was told as kept aside");
    }
    dbTakeBrokenFileNotice();
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Home();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    InMemory(bytes);
    // The store syncs every write to disk: one input in sixteen goes all
    // the way through it (always the first, so a single input reproduces).
    static unsigned long runs = 0;
    if (runs++ % 16 == 0)
        ThroughTheStore(bytes);
    return 0;
}
