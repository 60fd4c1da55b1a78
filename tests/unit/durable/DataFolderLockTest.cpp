/*
 * Three locks try for one data folder in turn. The second is refused while the first exists, and
 * the third succeeds once the first is destroyed, which is why the first sits in a pointer that
 * can be reset midway.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/DataFolderLock.h"

namespace {

using app::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  auto dir = std::filesystem::temp_directory_path() / ("of-lock-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string error;
  auto first = std::make_unique<DataFolderLock>();
  EXPECT_EQ(first->Take(dir / "data", error), DataFolderLock::Outcome::Held) << "the folder is made";
  DataFolderLock second;
  EXPECT_EQ(second.Take(dir / "data", error), DataFolderLock::Outcome::HeldElsewhere);
  first.reset();
  DataFolderLock third;
  EXPECT_EQ(third.Take(dir / "data", error), DataFolderLock::Outcome::Held);
  EXPECT_EQ(error, "");
  std::filesystem::remove_all(dir);
}

}  // namespace
