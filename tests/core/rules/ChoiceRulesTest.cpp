/*
 * Checks that ApplyChoiceRules, given the construction before a choice and the one after it,
 * brings the other settings in line with that choice and reports whether it changed anything. Each
 * case starts from the same framed, exploded vivarium, makes one choice, and compares the result
 * with the choice plus the follow-on changes it should bring. A second pass must change nothing,
 * so the rules settle in one pass.
 */
#include "core/rules/ChoiceRules.h"

#include "core/model/VivData.h"
#include "core/rules/InputFields.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The construction before a choice: the starting vivarium with a frame,
// shown exploded, and a slant of 150 last entered for a slanting front.
VivData Before()
{
    VivData v;
    kvistborg::SetStartingValues(v);
    v.m_truss = true;
    v.m_trussonly = true;
    v.m_explode = 0.075;
    // The remembered slant that a slanting front takes back when it is chosen without a slant of
    // its own.
    v.m_old_slant = 150;
    return v;
}

TEST(ChoiceRulesTest, EachChoiceBringsTheOthersInLine)
{
    const struct {
        const char* name;
        std::function<void(VivData&)> choose;
        std::function<void(VivData&)> expect;  // from the choice as asked
        // What ApplyChoiceRules must return: false only where the choice brings no follow-on
        // change, as OSB to oak.
        bool changed;
    } cases[] = {
        {"OSB to oak keeps the frame", [](VivData& v) { v.m_surface = OAK_WOOD; }, [](VivData&) {}, false},
        {"an aquarium is glass without a frame", [](VivData& v) { v.m_type = AQUARIUM; },
         [](VivData& v) {
             v.m_surface = GLASS;
             v.m_truss = v.m_trussonly = false;
             v.m_explode = 0;
         },
         true},
        {"glass has no frame and is not shown apart", [](VivData& v) { v.m_surface = GLASS; },
         [](VivData& v) {
             v.m_truss = v.m_trussonly = false;
             v.m_explode = 0;
         },
         true},
        {"a slanting front has no frame and takes its slant back", [](VivData& v) { v.m_type = SLANT; },
         [](VivData& v) {
             v.m_truss = v.m_trussonly = false;
             // 150 comes from m_old_slant in Before, since the choice left the slant as it was.
             v.m_slant = 150;
         },
         true},
        {"a slanting front chosen with a slant of its own keeps it",
         [](VivData& v) { v.m_type = SLANT, v.m_slant = 80; },
         [](VivData& v) {
             v.m_truss = v.m_trussonly = false;
             v.m_slant = 80;
         },
         true},
        {"no frame, no frame only", [](VivData& v) { v.m_truss = false; }, [](VivData& v) { v.m_trussonly = false; },
         true},
        {"a corner has no slant", [](VivData& v) { v.m_type = CORNER, v.m_slant = 40; },
         [](VivData& v) { v.m_slant = 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VivData before = Before();
        VivData after = before;
        c.choose(after);
        // Starting from the choice, expect needs to list only the follow-on changes.
        VivData expected = after;
        c.expect(expected);
        // The rules change after in place, so the comparison below sees their result.
        EXPECT_EQ(kvistborg::ApplyChoiceRules(before, after), c.changed);
        EXPECT_EQ(after, expected);
        // The rules come to rest: a second pass changes nothing.
        EXPECT_FALSE(kvistborg::ApplyChoiceRules(before, after));
    }
}

}  // namespace
