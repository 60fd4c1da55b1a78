/*
 * Feeds the data folder lookup its three sources as plain arguments, so no case depends on the
 * real environment or user account. The first absolute path wins, in the order XDG_DATA_HOME,
 * home, password entry, and the last two get .local/share added.
 */
#include <gtest/gtest.h>

#include "app/DataDir.h"

namespace {

struct DataDirCase {
  const char* xdgDataHome;
  const char* home;
  const char* passwdHome;
  const char* base;  // null: no folder at all
};

TEST(DataDir, FollowsTheXdgRulesAndNeverTheWorkingFolder) {
  for (const DataDirCase& c : {
           DataDirCase{"/x/data", "/home/p", "/home/pw", "/x/data"},
           DataDirCase{"relative/data", "/home/p", "/home/pw", "/home/p/.local/share"},  // a relative one is ignored
           DataDirCase{"", "/home/p", "/home/pw", "/home/p/.local/share"},
           DataDirCase{nullptr, "/home/p", "/home/pw", "/home/p/.local/share"},
           DataDirCase{nullptr, nullptr, "/home/pw", "/home/pw/.local/share"},
           DataDirCase{"data", "", "/home/pw", "/home/pw/.local/share"},
           DataDirCase{nullptr, "home", "/home/pw", "/home/pw/.local/share"},
           DataDirCase{nullptr, nullptr, "", nullptr},
           DataDirCase{".", ".", nullptr, nullptr},
       }) {
    // Null stands for an unset value and has to be replaced here, as a std::string cannot be built
    // from a null pointer.
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + (c.home ? c.home : "(unset)") + " " +
                 (c.passwdHome ? c.passwdHome : "(none)"));
    auto dir = app::DataDirFrom(c.xdgDataHome, c.home, c.passwdHome);
    // With no absolute path in any source the result is empty, rather than a path relative to the
    // working folder.
    if (!c.base) {
      EXPECT_FALSE(dir);
      continue;
    }
    ASSERT_TRUE(dir);
    EXPECT_EQ(*dir, std::filesystem::path(c.base) / "OlympusForge" / "OlympusForge");
  }
}

}  // namespace
