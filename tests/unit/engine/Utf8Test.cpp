/*
 * Checks the detection and repair of ill-formed UTF-8, then the JSON writer that has to cope with
 * such text. One table serves both checks: a case counts as well-formed when its repaired text
 * equals its input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Utf8.h"

namespace {

struct Case {
  const char* what;
  std::string text;
  std::string repaired;  // equal to text when it is well-formed
};

// U+FFFD in UTF-8. It stands above the table because the table's initialisers use it, and globals
// in one file are initialised in order.
const std::string kReplacement = "\xef\xbf\xbd";

// A sequence cut short costs one replacement for its valid beginning, so e2 82 gives one. Bytes
// that can't begin a valid sequence cost one each, so c0 af gives two. Literals are split after
// some escapes because a following letter such as e would be read as another hex digit.
const Case kCases[] = {
    {"empty", "", ""},
    {"ASCII", "Ares", "Ares"},
    {"Greek and an emoji", "Ἥφαιστος 🔥", "Ἥφαιστος 🔥"},
    {"the last code points of each length", "\x7f\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf",
     "\x7f\xdf\xbf\xef\xbf\xbf\xf4\x8f\xbf\xbf"},
    {"U+D7FF and U+E000 around the surrogates", "\xed\x9f\xbf\xee\x80\x80", "\xed\x9f\xbf\xee\x80\x80"},
    {"a 0xFF byte",
     "Ar\xff"
     "es",
     "Ar" + kReplacement + "es"},
    {"a lone continuation byte", "\x80", kReplacement},
    {"an overlong slash", "\xc0\xaf", kReplacement + kReplacement},
    {"an overlong three-byte form", "\xe0\x80\xaf", kReplacement + kReplacement + kReplacement},
    {"a surrogate", "\xed\xa0\x80", kReplacement + kReplacement + kReplacement},
    {"past U+10FFFF", "\xf4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
    {"a sequence cut short at the end", "x\xe2\x82", "x" + kReplacement},
    {"a sequence cut short by ASCII",
     "\xf0\x9f\x94"
     "a",
     kReplacement + "a"},
};

TEST(Utf8, TellsWellFormedTextAndRepairsTheRestWithReplacementCharacters) {
  for (const Case& c : kCases) {
    bool wellFormed = c.text == c.repaired;
    EXPECT_EQ(engine::IsUtf8(c.text), wellFormed) << c.what;
    EXPECT_EQ(engine::RepairedUtf8(c.text), c.repaired) << c.what;
    // Repaired text must pass the check itself, whatever went in.
    EXPECT_TRUE(engine::IsUtf8(engine::RepairedUtf8(c.text))) << c.what;
  }
}

TEST(JsonText, WritesAnIllFormedStringWithReplacementCharactersInsteadOfThrowing) {
  nlohmann::json value = {{"enemyTag",
                           "Ar\xff"
                           "es"},
                          {"lives", 5}};
  // Proves that the plain dump rejects this value, so the next checks really exercise the
  // replacement.
  EXPECT_THROW((void)value.dump(), nlohmann::json::type_error);
  EXPECT_EQ(engine::JsonText(value), "{\"enemyTag\":\"Ar" + kReplacement + "es\",\"lives\":5}");
  EXPECT_EQ(engine::JsonText(value, 1), value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace
