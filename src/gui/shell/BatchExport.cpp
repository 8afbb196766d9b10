/*
 * Collects the constructions of a batch export from the command line and writes their joint
 * document without a display. IsBatchExport decides whether the arguments ask for a batch.
 * GatherBatch reads a saved build list's entries and then each --construction, merging entries
 * that share a name, and loads the models only after every name and count has passed.
 * RunBatchExport starts the toolkit as a console program, takes the stored language and currency,
 * gathers, plans with PlanBatch and writes the document, reporting on stderr.
 */
#include "gui/shell/BatchExport.h"

#include "core/edit/ConstructionDocument.h"
#include "core/edit/Editor.h"
#include "core/model/BuildList.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/BuildListStore.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "gui/printing/BatchDocument.h"
#include "gui/printing/ExportPlot.h"

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <iostream>

using namespace kvistborg;

namespace {

// "Gecko:6" as the name and count; false when there is no ":COUNT" end.
bool SplitCount(const std::string& given, std::string& name, std::string& count)
{
    // The last colon splits, so "a:b:3" gives the name "a:b" and the count "3"; a colon at the
    // start or end gives no split.
    const size_t colon = given.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == given.size())
        return false;
    name = given.substr(0, colon);
    count = given.substr(colon + 1);
    // Only digits count, so "Gecko:x" is no split.
    return std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// When an item already has this name, the counts are summed and held at kMaxBuildCount; a new item
// keeps the count as given.
void Add(std::vector<batch::BatchItem>& items, const wxString& name, int count)
{
    for (batch::BatchItem& item : items)
        if (item.name == name) {
            item.count = std::min(item.count + count, kMaxBuildCount);
            return;
        }
    batch::BatchItem item;
    item.name = name;
    item.count = count;
    items.push_back(item);
}

}  // namespace

bool IsBatchExport(const CommandLine& cl)
{
    if (!cl.buildList.empty() || cl.constructions.size() > 1)
        return true;
    // One construction is a batch only when its text is not a saved name as given and it ends in
    // ":COUNT"; GatherBatch checks the name part.
    if (cl.constructions.size() == 1 && !dbNameExists(wxString::FromUTF8(cl.constructions[0]))) {
        std::string name, count;
        return SplitCount(cl.constructions[0], name, count);
    }
    return false;
}

bool GatherBatch(const CommandLine& cl, std::vector<batch::BatchItem>& items, std::string& error,
                 std::vector<std::string>& warnings)
{
    if (!cl.buildList.empty()) {
        BuildList list;
        int refused = 0;
        if (!dbLoadBuildList(wxString::FromUTF8(cl.buildList), &list, &refused)) {
            error = "no build list named " + cl.buildList;
            return false;
        }
        // Entries refused by the list's load give a warning, not a failure.
        if (refused > 0)
            warnings.push_back(wxString::Format(Translate::String(T_BATCH_LEFT_OUT), refused).utf8_string());
        for (const BuildEntry& e : list.entries)
            Add(items, e.construction, e.count);
    }
    for (const std::string& given : cl.constructions) {
        std::string name = given, count = "1";
        // A saved name is taken whole, with count 1, even when it holds a colon.
        if (!dbNameExists(wxString::FromUTF8(given)) && !SplitCount(given, name, count)) {
            error = "no saved construction named " + given;
            return false;
        }
        if (!dbNameExists(wxString::FromUTF8(name))) {
            error = "no saved construction named " + name;
            return false;
        }
        // More than four digits becomes 0, so stol cannot overflow and the range check rejects it:
        // "Gecko:00012" fails even though its digits read 12.
        const long n = count.size() > 4 ? 0 : std::stol(count);
        if (n < 1 || n > kMaxBuildCount) {
            error = "the count of " + name + " must be a whole number from 1 to " + std::to_string(kMaxBuildCount);
            return false;
        }
        Add(items, wxString::FromUTF8(name), static_cast<int>(n));
    }
    // With no constructions given, this means a build list with no entries.
    if (items.empty()) {
        error = "the build list " + cl.buildList + " names no saved construction";
        return false;
    }
    for (batch::BatchItem& item : items) {
        // As Open takes it: every value brought to pass the rules.
        item.model = kvistborg::LoadSavedConstruction(item.name, nullptr);
    }
    return true;
}

int RunBatchExport(const CommandLine& cl)
{
    // A console application object: no display is needed.
    wxApp::SetInitializerFunction(nullptr);
    wxInitializer wx;
    if (!wx.IsOk()) {
        std::cerr << "kvistborg: cannot start" << std::endl;
        return 1;
    }
    const language_t stored = dbGetLanguage();
    // Any stored language but Swedish gives English.
    Translate::SetLanguage(stored == SV ? SV : EN);
    SetCurrentCurrency(dbGetCurrency());

    std::vector<batch::BatchItem> items;
    std::string error;
    std::vector<std::string> warnings;
    const bool gathered = GatherBatch(cl, items, error, warnings);
    // Warnings print before the error, so a note of refused entries still shows when gathering
    // fails.
    for (const std::string& w : warnings)
        std::cerr << "kvistborg: " << w << std::endl;
    if (!gathered) {
        std::cerr << "kvistborg: " << error << std::endl;
        return 2;
    }
    const batch::BatchPlan plan = batch::PlanBatch(items);
    wxString name = wxString::FromUTF8(cl.buildList);
    // Without a build list, the document is named by its item names joined with ", ".
    if (name.empty())
        for (const batch::BatchItem& item : items)
            name += (name.empty() ? "" : ", ") + item.name;
    // Written on the default paper; an empty result means the file was written, and any other
    // result is the message.
    const wxString written = WriteBatchDocument(name, items, plan, GetPaperPoints(GetDefaultPaper(), false),
                                                wxString::FromUTF8(cl.file), cl.contents, CommandLineCsvStyle(cl));
    if (!written.empty()) {
        std::cerr << "kvistborg: " << written.utf8_str() << std::endl;
        return 1;
    }
    // The saving line also goes to stderr, so stdout stays empty.
    std::cerr << "kvistborg: " << SavingLine(plan).utf8_str() << std::endl;
    return 0;
}
