/*
 * Tests three wildcard helpers, where "*" matches any run of characters and "?" matches exactly
 * one character. matchesWildcard is checked against a table of texts and patterns. findWildcard is
 * checked for the 1-based character position of the first wildcard, or 0 when there is none.
 * seekWildcard is run against FakeServer, which records the order of its calls. seekWildcard seeks
 * the literal prefix before the first wildcard, or goes to the top when there is no prefix, then
 * skips forward until a key matches. The last test runs the same patterns on a dBASE table through
 * TableWildSeek.
 */
#include "util/wildcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"
#include "util/table_wildseek.h"

using namespace vexa;

TEST(matchesWildcard, Patterns) {
  const struct {
    const char* text;
    const char* pattern;
    bool match;
  } cases[] = {
      {"ABCD", "ABCD", true},
      {"ABCD", "A?CD", true},
      {"ABCD", "A*", true},
      {"ABCD", "*D", true},
      {"ABCD", "A*D", true},
      {"ABCD", "A**D", true},
      {"ABCD", "*", true},
      {"ABCD", "????", true},
      {"ABCD", "ABC", false},
      {"ABCD", "A?D", false},
      {"ABCD", "?????", false},
      {"ABCD", "a*", false},
      {"ABCD", "AB*X", false},
      {"", "*", true},
      {"", "?", false},
      {"", "*?", false},
      {"", "", true},
      {"ABXCD", "AB*CD", true},
      {"ABXCD   ", "AB*CD", false},
      {"ABXCD   ", "AB*CD*", true},
      {"A*C", "A?C", true},
      {"MISSISSIPPI", "*SIP*", true},
      {"MISSISSIPPI", "M*S*S*I", true},
      {"MISSISSIPPI", "M*SS*X", false},
      // "?" stands for one character, a Turkish letter included.
      {"ŞEKER", "?EKER", true},
      {"ŞEKER", "??EKER", false},
  };
  for (const auto& c : cases) {
    // On failure the message shows the text and pattern that disagreed.
    EXPECT_EQ(matchesWildcard(c.text, c.pattern), c.match) << '"' << c.text << "\" ~ " << c.pattern;
  }
  // Long texts need no recursion depth.
  EXPECT_FALSE(matchesWildcard(std::string(65535, 'a'), "*a*a*b*"));
  EXPECT_TRUE(matchesWildcard(std::string(65535, 'a') + "b", "*a*b"));
}

TEST(findWildcard, FirstWildcard) {
  // Positions start at 1: in "AB*D" the star is the third character, so the result is 3.
  EXPECT_EQ(findWildcard("AB*D"), 3u);
  EXPECT_EQ(findWildcard("AB?D"), 3u);
  EXPECT_EQ(findWildcard("A?C*"), 2u);
  EXPECT_EQ(findWildcard("*AB"), 1u);
  EXPECT_EQ(findWildcard("ABC"), 0u);
  // Ç and Ö take two bytes each in UTF-8 but count as one character each, so the star is at 3, not
  // 5.
  EXPECT_EQ(findWildcard("ÇÖ*"), 3u);  // counted in characters
}

namespace {

// An order of blank-padded keys, recording what the seek asked of it.
class FakeServer : public WildSeekServer {
 public:
  explicit FakeServer(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  // Each hook appends a marker so tests can compare the exact order of calls.
  void notifyIntentToMove() override { log.push_back("2"); }
  void suspendNotification() override { log.push_back("suspend"); }
  void notifyRecordChange() override { log.push_back("3"); }
  void resetNotification() override { log.push_back("reset"); }
  void refresh() override { log.push_back("refresh"); }
  bool goTop() override {
    log.push_back("top");
    pos_ = 0;
    return !keys_.empty();
  }
  bool seek(std::string_view key) override {
    log.push_back("seek " + std::string(key));
    // The seek lands on the first key whose leading key.size() characters equal key. On failure
    // pos_ ends at keys_.size(), which is end of file.
    for (pos_ = 0; pos_ < keys_.size(); ++pos_) {
      if (keys_[pos_].compare(0, key.size(), key) == 0) return true;
    }
    return false;
  }
  bool eof() const override { return pos_ >= keys_.size(); }
  // At end of file it returns eight blanks, the same width as the keys.
  std::string orderKeyVal() const override { return eof() ? std::string(8, ' ') : keys_[pos_]; }
  // The skip always reports success and stops advancing at the end. The counter lets tests tell
  // whether any scan happened.
  bool skip() override {
    ++skips;
    if (pos_ < keys_.size()) ++pos_;
    return true;
  }
  std::string current() const { return eof() ? "<eof>" : keys_[pos_]; }

  std::vector<std::string> log;
  int skips = 0;

 private:
  std::vector<std::string> keys_;
  std::size_t pos_ = 0;
};

// The keys are already in ascending order and padded with blanks to eight characters.
FakeServer feeds() { return FakeServer({"MAZE    ", "MILK    ", "MILLET  ", "OATS    "}); }

}  // namespace

TEST(seekWildcard, FindsTheFirstMatchingKeyUnderThePrefix) {
  auto s = feeds();
  EXPECT_TRUE(seekWildcard(s, "MIL*"));
  EXPECT_EQ(s.current(), "MILK    ");
  EXPECT_EQ(s.skips, 0);
  // MILK is the first key under "MIL" and already matches, so no skip is needed.
  EXPECT_EQ(s.log, (std::vector<std::string>{"2", "suspend", "seek MIL", "3", "reset", "refresh"}));

  auto t = feeds();
  // Seeking "MI" lands on MILK, which fails at the fourth character ("K" is not "L"), so one skip
  // reaches MILLET.
  EXPECT_TRUE(seekWildcard(t, "MI?LET*"));
  EXPECT_EQ(t.current(), "MILLET  ");
}

TEST(seekWildcard, NoMatchAndScansFromTheTop) {
  auto s = feeds();
  EXPECT_FALSE(seekWildcard(s, "MIX*"));
  EXPECT_EQ(s.skips, 0);  // the prefix seek failed: no scan

  auto t = feeds();
  // A leading star leaves an empty prefix, so the third call is goTop instead of a seek.
  EXPECT_TRUE(seekWildcard(t, "*ET*"));
  EXPECT_EQ(t.current(), "MILLET  ");
  EXPECT_EQ(t.log[2], "top");

  // The padding blanks are part of the key.
  auto u = feeds();
  // Without a trailing star the pattern must cover the padding too, so MILLET fails. The scan
  // stops on OATS, the first key that does not begin with MI.
  EXPECT_FALSE(seekWildcard(u, "MI?LET"));
  EXPECT_EQ(u.current(), "OATS    ");  // the first record past the prefix

  auto v = feeds();
  EXPECT_FALSE(seekWildcard(v, "*X*"));
  // With an empty prefix the scan only ends at end of file.
  EXPECT_EQ(v.current(), "<eof>");
}

TEST(seekWildcard, AKeyWithoutWildcardIsAPlainSeek) {
  auto s = feeds();
  EXPECT_TRUE(seekWildcard(s, "OA"));
  EXPECT_EQ(s.current(), "OATS    ");
  EXPECT_EQ(s.log[2], "seek OA");
}

TEST(seekWildcard, OnADbaseTableInNameOrder) {
  vexa::test::TempHome home;
  const auto file = home.path() / "FEEDS.DBF";
  // The names are appended out of order, so the results depend on the NAME order and not on record
  // order. They are read back padded to the field width of 8.
  dbf::Table::create(file, {{"NAME", dbf::FieldType::Character, 8, 0}});
  auto table = dbf::Table::open(file, dbf::OpenMode::Exclusive);
  for (const char* name : {"OATS", "MILLET", "MAZE", "MILK"}) {
    table.appendBlank();
    table.put("NAME", name);
  }
  TableWildSeek order(table, {"NAME", {}, false});
  const struct {
    const char* pattern;
    bool found;
    const char* standsOn;  // nullptr: end of file
  } cases[] = {{"MIL*", true, "MILK    "},    {"MI?LET*", true, "MILLET  "},
               {"*ET*", true, "MILLET  "},    {"MIX*", false, nullptr},
               {"MI?LET", false, "OATS    "}, {"OATS", true, "OATS    "},
               {"*Z", false, nullptr}};
  for (const auto& c : cases) {
    EXPECT_EQ(seekWildcard(order, c.pattern), c.found) << c.pattern;
    if (c.standsOn) {
      EXPECT_EQ(table.getString("NAME"), c.standsOn) << c.pattern;
    } else {
      EXPECT_TRUE(table.eof()) << c.pattern;
    }
  }
}
