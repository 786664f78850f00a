/*
 * Checks the choice of the folder for user data, first as a pure function over a table of inputs,
 * then through the real environment and account. Only absolute paths count: XDG_DATA_HOME comes
 * first, then HOME, then the account's home, the last two with .local/share added.
 */
#include "desktop/game_folders.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, FollowsTheBaseDirectoryRulesAndNeverTheCurrentFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* accountHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/kim", "/home/account", "/data"},
        {"data", "/home/kim", "/home/account", "/home/kim/.local/share"},
        {"", "/home/kim", "/home/account", "/home/kim/.local/share"},
        {"", "", "/home/account", "/home/account/.local/share"},
        {"./share", "kim", "/home/account", "/home/account/.local/share"},
        {"", ".", "/home/account", "/home/account/.local/share"},
        {"share", "", "", ""},
        {"", "kim", "account", ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(UserDataHome(test.xdgDataHome, test.home, test.accountHome), fs::path(test.expected))
            << test.xdgDataHome << " | " << test.home << " | " << test.accountHome;
    }
}

// Sets a variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // Copied into a string, since the pointer from getenv may no longer hold once the variable
        // is changed.
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would put the old value back a second time, at the wrong moment.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    // A variable that was unset before is unset again, not left as an empty string.
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(DataFolder, WithoutAUsableHomeIsInTheAccountsHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const fs::path expected = fs::path(account->pw_dir) / ".local/share/velvet-kite";
    // Empty, relative and unset; the cast gives all three the same type, which the list needs.
    for (const char* home : {"", "relative/home", static_cast<const char*>(nullptr)}) {
        const Variable xdg("XDG_DATA_HOME", "relative/data");
        const Variable variable("HOME", home);
        EXPECT_EQ(DataFolderPath(), expected) << (home ? home : "unset");
    }
}

}  // namespace
