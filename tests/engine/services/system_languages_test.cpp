/*
 * Checks which locale variable leads the list of preferred languages: LC_ALL beats LC_MESSAGES,
 * which beats LANG. It also checks that a list set for tests replaces what the environment says.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/SystemLanguages.h"
#include "tests/support/Harness.h"

namespace {

// Sets an environment variable for the test's length ("" unsets it), then puts it back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied before setenv runs, as that call may invalidate the pointer from
        // getenv. An unset variable leaves was_ empty, so the destructor unsets it again.
        if (const char* was = std::getenv(name)) was_ = was;
        if (*value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (was_)
            ::setenv(name_, was_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Not copied, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> was_;
};

TEST(SystemLanguages, TheLocaleVariableThatDecidesComesFirst) {
    gh::test::Harness h;
    // Drops a list set for tests, so that the environment decides.
    gh::SystemLanguages::SetForTests(std::nullopt);
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* first;
    } cases[] = {
        {"", "", "ja_JP.UTF-8", "ja_JP.UTF-8"},
        {"", "zh_CN.UTF-8", "ja_JP.UTF-8", "zh_CN.UTF-8"},
        {"en_GB.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8", "en_GB.UTF-8"},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        const auto preferred = gh::SystemLanguages::Preferred();
        ASSERT_FALSE(preferred.empty()) << c.first;
        EXPECT_EQ(preferred[0], c.first);
    }
    gh::SystemLanguages::SetForTests(std::vector<std::string>{"fr"});
    EXPECT_EQ(gh::SystemLanguages::Preferred(), std::vector<std::string>{"fr"});
}

}  // namespace
