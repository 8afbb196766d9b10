// Following symbolic links to the file a write should replace.
#include "core/store/WriteTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

namespace fs = std::filesystem;
using kvistborg::ResolveWriteTarget;

namespace {

class WriteTargetTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so it is given the string's writable buffer.
        std::string templ = (fs::temp_directory_path() / "kvistborg-target-XXXXXX").string();
        m_dir = mkdtemp(templ.data());
        fs::create_directory(m_dir / "docs");
        std::ofstream(m_dir / "docs" / "real.csv") << "old\n";
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error-code form does not throw when removal fails.
        fs::remove_all(m_dir, ec);
    }
    // Path of name inside the test folder, as a string.
    std::string P(const char* name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

TEST_F(WriteTargetTest, APlainFileOrANewNameIsItself)
{
    EXPECT_EQ(ResolveWriteTarget(P("docs/real.csv")), P("docs/real.csv"));
    EXPECT_EQ(ResolveWriteTarget(P("new.csv")), P("new.csv"));
    // A relative name that is no link comes back as given, not made absolute.
    EXPECT_EQ(ResolveWriteTarget("new.csv"), "new.csv");
}

TEST_F(WriteTargetTest, LinksAreFollowedToTheirLastTarget)
{
    // Each link is made in m_dir and resolved from there; a target is read relative to the folder
    // of the link that holds it.
    const struct {
        const char* name;
        const char* link;       // made in m_dir
        std::string target;     // what the link holds
        std::string expected;
    } cases[] = {
        {"relative", "rel.csv", "docs/real.csv", P("docs/real.csv")},
        {"absolute", "abs.csv", P("docs/real.csv"), P("docs/real.csv")},
        {"dangling: the file to make", "new.csv", "docs/later.csv", P("docs/later.csv")},
        {"relative to the link's own folder, through a chain", "chain.csv", "docs/hop.csv",
         P("docs/real.csv")},
    };
    // docs/hop.csv -> real.csv is read from docs/, not from m_dir.
    fs::create_symlink("real.csv", m_dir / "docs" / "hop.csv");
    for (const auto& c : cases) {
        // For the dangling link the result is the path the write would create; for the chain,
        // chain.csv leads to docs/hop.csv, whose "real.csv" is read from docs and ends at
        // docs/real.csv.
        fs::create_symlink(c.target, m_dir / c.link);
        EXPECT_EQ(ResolveWriteTarget(P(c.link)), c.expected) << c.name;
    }
}

TEST_F(WriteTargetTest, ALinkThatGoesRoundInCirclesIsLeftAsItIs)
{
    fs::create_symlink("b.csv", m_dir / "a.csv");
    fs::create_symlink("a.csv", m_dir / "b.csv");
    fs::create_symlink("self.csv", m_dir / "self.csv");
    // For links that loop, a to b to a, or self.csv to itself, the path given comes back
    // unchanged.
    EXPECT_EQ(ResolveWriteTarget(P("a.csv")), P("a.csv"));
    EXPECT_EQ(ResolveWriteTarget(P("self.csv")), P("self.csv"));
}

}  // namespace
