/*
 * Checks the two halves of a script's expect line: comparing a value in a JSON dump, and splitting
 * the line into words. A comparison that does not hold is Failed, while one that makes no sense is
 * Malformed, and the two must not be mixed up.
 */
#include <gtest/gtest.h>

#include "app/Expect.h"
#include "app/ScriptRunner.h"

using Status = app::ExpectResult::Status;

TEST(ExpectTest, ComparisonsOnADump) {
  auto dump = nlohmann::json::parse(R"({"a": 3, "f": 0.5, "s": "move", "list": [1, "x"], "o": {"k": null},
                                        "settings": {"Current Level": 2}})");
  struct Case {
    const char* path;
    const char* op;
    const char* value;
    Status status;
  };
  // A # after the path asks for the size, so /list# is 2, but a number has none and /a# is
  // malformed. A missing path reads as null. Ordering a string against a number fails without
  // being malformed.
  const Case cases[] = {
      {"/a", "==", "3", Status::Held},
      {"/a", "==", "3.0", Status::Held},
      {"/a", "!=", "4", Status::Held},
      {"/a", "<", "3", Status::Failed},
      {"/a", "<=", "3", Status::Held},
      {"/f", ">", "0.25", Status::Held},
      {"/s", "==", "\"move\"", Status::Held},
      {"/s", ">", "1", Status::Failed},
      {"/list", "has", "\"x\"", Status::Held},
      {"/list", "lacks", "2", Status::Held},
      {"/list#", "==", "2", Status::Held},
      {"/o#", "==", "1", Status::Held},
      {"/o/k", "==", "null", Status::Held},
      {"/missing", "==", "null", Status::Held},
      {"/settings/Current Level", "==", "2", Status::Held},
      {"/a#", "==", "1", Status::Malformed},
      {"a", "==", "1", Status::Malformed},
      {"/a", "~", "1", Status::Malformed},
      {"/a", "==", "three", Status::Malformed},
  };
  for (const Case& c : cases) {
    auto result = app::CheckExpectation(dump, c.path, c.op, c.value);
    EXPECT_EQ(result.status, c.status) << c.path << " " << c.op << " " << c.value << ": " << result.message;
  }
  auto failed = app::CheckExpectation(dump, "/a", "==", "4");
  EXPECT_EQ(failed.message, "/a: got 3, expected == 4");
}

TEST(ScriptTokensTest, QuotesGroupWordsAndHashStartsAComment) {
  std::vector<app::ScriptRunner::Token> t;
  ASSERT_TRUE(app::ScriptRunner::Tokenize(R"(expect "/settings/Current Level" == 3 # a note)", t));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].text, "/settings/Current Level");
  EXPECT_EQ(t[3].text, "3");
  // The same vector is used again, so the old words must be replaced. A # inside a word stays part
  // of it; only one that starts a word opens a comment.
  ASSERT_TRUE(app::ScriptRunner::Tokenize("expect /x# == 2", t));
  EXPECT_EQ(t[1].text, "/x#");
  EXPECT_FALSE(app::ScriptRunner::Tokenize(R"(expect "/open == 1)", t));
}
