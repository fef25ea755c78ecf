// The golden-file switch every golden test goes through: a rewrite only when asked, never under CI.
#include "testkit/Golden.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "testkit/Process.h"

namespace {

// Sets an environment variable for one scope, restoring what was there.
class ScopedEnv {
  public:
    // A null value removes the variable for the scope instead of setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, since a later setenv or unsetenv may invalidate the pointer from
        // getenv. An empty optional means the variable did not exist, and the destructor then
        // removes it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(GoldenFileTest, RewritesOnlyWhenAskedAndNeverUnderCi) {
    struct Case {
        const char* update;
        const char* ci;
        bool rewritten;
    };
    // Only "1" asks for a rewrite, "yes" does not, and a CI variable of "false" counts as no CI.
    const Case cases[] = {
        {nullptr, nullptr, false}, {"0", nullptr, false}, {"yes", nullptr, false},
        {"1", nullptr, true},      {"1", "false", true},  {"1", "true", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("update=") + (c.update ? c.update : "-") + " CI=" + (c.ci ? c.ci : "-"));
        testkit::TempFolder folder;
        const auto file = folder.Path() / "out.txt";
        testkit::WriteBytes(file, "line 1\nold line 2\n");
        ScopedEnv update("STARHOLD_UPDATE_GOLDEN", c.update);
        // Set even when null, so that a CI variable of the surrounding run cannot change the
        // outcome.
        ScopedEnv ci("CI", c.ci);
        const auto result = testkit::MatchesGoldenFile("line 1\nnew line 2\n", file);
        EXPECT_EQ(static_cast<bool>(result), c.rewritten);
        EXPECT_EQ(testkit::ReadBytes(file), c.rewritten ? "line 1\nnew line 2\n" : "line 1\nold line 2\n");
        if (!c.rewritten) {
            const std::string message = result.message();
            EXPECT_NE(message.find("at line 2"), std::string::npos) << message;
            EXPECT_NE(message.find("old line 2"), std::string::npos) << message;
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        }
    }
}

TEST(GoldenFileTest, AMissingFileFailsUnlessRewritten) {
    testkit::TempFolder folder;
    const auto file = folder.Path() / "none.txt";
    {
        // The inner scope restores the variable before the second half sets its own value.
        ScopedEnv update("STARHOLD_UPDATE_GOLDEN", nullptr);
        EXPECT_FALSE(testkit::MatchesGoldenFile("x", file));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    ScopedEnv update("STARHOLD_UPDATE_GOLDEN", "1");
    ScopedEnv ci("CI", nullptr);
    EXPECT_TRUE(testkit::MatchesGoldenFile("x", file));
    EXPECT_EQ(testkit::ReadBytes(file), "x");
}

}  // namespace
