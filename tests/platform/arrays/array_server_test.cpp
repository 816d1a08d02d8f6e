/*
 * Tests ArrayServer, an in-memory table of typed rows with a dBASE-like cursor: a 1-based record
 * number, bof and eof flags, deletion marks that setDeleted can hide, filters, seek and a stable
 * sort. fieldPut writes into a row buffer. The buffer reaches data() when the cursor leaves the
 * row, on commit, or at once after an append or commit has made it the row itself. Registered
 * clients receive notifications and can refuse moves and filter changes through IntentToMove. The
 * file fixture covers SDF and delimited text export and import, and copy and append with
 * dbf::Table files, in a temporary home directory.
 */
#include "platform/arrays/array_server.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/dbf/dbf.h"
#include "platform/rt/dates.h"
#include "platform/rt/strings.h"
#include "support/test_support.h"

namespace vexa {
namespace {

using test::readFile;
using test::TempHome;
using test::writeFile;

// Field 1 is character of width 5, field 2 is numeric of width 6 with 2 decimals, and field 3 is
// logical.
std::vector<ArrayField> threeFields() {
  return {{"NAME", 'C', 5, 0}, {"QTY", 'N', 6, 2}, {"OK", 'L', 1, 0}};
}

// Rows "R1".."Rn" with QTY = row number.
std::vector<ArrayRow> numberedRows(int n) {
  std::vector<ArrayRow> rows;
  for (int i = 1; i <= n; ++i) rows.push_back({"R" + std::to_string(i), double(i), false});
  return rows;
}

// Returns a marker instead of throwing, so that a non-text value fails the comparison readably.
std::string text(const ArrayValue& v) {
  auto s = std::get_if<std::string>(&v);
  return s ? *s : std::string("<not text>");
}

// Records every notification a server sends.
struct Recorder {
  std::vector<std::pair<ArrayNotify, std::string>> seen;
  // nullopt raises no objection, while false refuses the move. Every other notification code is
  // answered with nullopt.
  std::optional<bool> veto;  // the answer to IntentToMove
  int id = 0;
  explicit Recorder(ArrayServer& s) {
    id = s.registerClient([this](ArrayNotify code, const std::string& desc) -> std::optional<bool> {
      seen.emplace_back(code, desc);
      if (code == ArrayNotify::IntentToMove) return veto;
      return std::nullopt;
    });
  }
  int count(ArrayNotify code) const {
    int n = 0;
    for (auto& s : seen) n += s.first == code;
    return n;
  }
};

// ---------------------------------------------------------------------------------------------
// Core

TEST(BArrayServer, EmptyServerIsAtBothEndsAndAnswersDefaults) {
  // An empty server reports record 1 with both bof and eof set, and reads type defaults. fieldPut
  // returns the default rather than the value it was given, because no row exists to take the
  // value.
  ArrayServer s(threeFields());
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_TRUE(s.bof());
  EXPECT_TRUE(s.eof());
  EXPECT_EQ(s.recCount(), 0);
  EXPECT_EQ(s.fieldGet("NAME"), ArrayValue(std::string()));
  EXPECT_EQ(s.fieldGet("QTY"), ArrayValue(0.0));
  EXPECT_EQ(s.fieldGet("OK"), ArrayValue(false));
  EXPECT_EQ(s.fieldPut("NAME", std::string("X")), ArrayValue(std::string()));
}

TEST(BArrayServer, FieldPositions) {
  ArrayServer s(threeFields(), numberedRows(2));
  // A number is accepted only within 1..3. Names match case-insensitively but otherwise exactly,
  // so a trailing blank is not trimmed. 0 means not found.
  struct Case {
    std::function<int()> pos;
    int expected;
  } cases[] = {
      {[&] { return s.fieldPos(0); }, 0},       {[&] { return s.fieldPos(4); }, 0},
      {[&] { return s.fieldPos(2); }, 2},       {[&] { return s.fieldPos("QTY"); }, 2},
      {[&] { return s.fieldPos("qty"); }, 2},   {[&] { return s.fieldPos("QTY "); }, 0},
      {[&] { return s.fieldPos("NOPE"); }, 0},  {[&] { return s.fieldPos(""); }, 0},
  };
  for (auto& c : cases) EXPECT_EQ(c.pos(), c.expected);
  EXPECT_EQ(s.fieldName(3), "OK");
  EXPECT_EQ(s.fieldName(9), "");
  EXPECT_EQ(s.fieldLen(1), 5);
  EXPECT_EQ(s.fieldLen(0), 0);
}

TEST(BArrayServer, DefaultsEmptyRowAndConversions) {
  // The 'X' field has an unknown type, so it has no default and an empty row holds no value for
  // it.
  ArrayServer s({{"C", 'C', 5, 0},
                  {"N", 'N', 6, 2},
                  {"L", 'L', 1, 0},
                  {"D", 'D', 8, 0},
                  {"M", 'M', 10, 0},
                  {"X", 'X', 3, 0}});
  EXPECT_EQ(s.defaultValue(1), ArrayValue(std::string()));
  // emptyRow pads character fields to their width with blanks, while defaultValue gives an empty
  // string.
  EXPECT_EQ(s.emptyRow()[0], ArrayValue(std::string(5, ' ')));
  EXPECT_EQ(s.emptyRow()[5], ArrayValue());
  EXPECT_EQ(s.defaultValue(9), ArrayValue());

  struct Case {
    std::string in;
    int pos;
    ArrayValue expected;
  } cases[] = {
      {"AB", 1, std::string("AB   ")},
      {"ABCDEFG", 1, std::string("ABCDE")},
      {"çğışöü", 1, std::string("çğışö")},  // lengths count characters
      {" 12.5xyz", 2, 12.5},
      {"-3", 2, -3.0},
      {"abc", 2, 0.0},
      {"y", 3, true},
      {"T", 3, true},
      {"N", 3, false},
      {"", 3, false},
      {":", 3, false},
      {"31/01/2024", 4, ArrayDate{2024, 1, 31}},
      {"20240131", 4, ArrayDate{2024, 1, 31}},
      {"31/02/2024", 4, ArrayDate{}},
      {"", 4, ArrayDate{}},
      {"free text ", 5, std::string("free text ")},
      {"any", 6, ArrayValue()},
  };
  // Character input is padded or cut to the width in characters: six Turkish letters keep five.
  // Numbers read a leading value after blanks and ignore trailing text, and non-numbers give 0.
  // Logicals are true only for y or T. Dates accept dd/mm/yyyy and yyyymmdd, and an impossible day
  // gives an empty date. Memo text is kept as it is.
  for (auto& c : cases) EXPECT_EQ(s.string2Usual(c.in, c.pos), c.expected) << c.in;

  EXPECT_EQ(s.usual2String(true, 3), "T");
  EXPECT_EQ(s.usual2String(false, 3), "F");
  EXPECT_EQ(s.usual2String(ArrayDate{2024, 1, 31}, 4), "20240131");
  // Numbers are right-aligned to the width with the field's decimals. -0.004 rounds to 0.00
  // without a sign. 12345.00 needs 8 characters, more than 6, so stars fill the width.
  EXPECT_EQ(s.usual2String(3.5, 2), "  3.50");
  EXPECT_EQ(s.usual2String(-0.004, 2), "  0.00");
  EXPECT_EQ(s.usual2String(2.675, 2), "  2.68");  // half away from zero
  EXPECT_EQ(s.usual2String(12345.0, 2), "******");
  EXPECT_EQ(s.usual2String(std::string("AB"), 1), "AB   ");
  EXPECT_EQ(s.usual2String(std::string("x"), 6), "");
}

TEST(BArrayServer, NotificationSuspensionCounts) {
  ArrayServer s(threeFields(), numberedRows(3));
  Recorder rec(s);
  rec.veto = false;
  // One suspend followed by two resets leaves the count at -1. At that count notify answers true
  // without asking any client, so the veto is ignored. One more suspend brings the count back to
  // 0, and the veto is heard again.
  s.suspendNotification();
  s.resetNotification();
  s.resetNotification();
  EXPECT_EQ(s.suspendCount(), -1);
  EXPECT_EQ(s.notify(ArrayNotify::IntentToMove), std::optional<bool>(true));
  s.goTo(3);  // the veto is not heard while suspended
  EXPECT_EQ(s.recNo(), 3);
  EXPECT_TRUE(rec.seen.empty());
  s.suspendNotification();
  s.goTo(1);
  EXPECT_EQ(s.recNo(), 3);  // heard again, and refused
}

TEST(BArrayServer, FieldPutNotifiesWithTheFieldName) {
  ArrayServer s(threeFields(), numberedRows(2));
  Recorder rec(s);
  // The name matches case-insensitively, the written value is returned, and FieldChange carries
  // the canonical upper-case name. valueAt reads the current row through the buffer.
  EXPECT_EQ(s.fieldPut("qty", 7.0), ArrayValue(7.0));
  ASSERT_EQ(rec.seen.size(), 1u);
  EXPECT_EQ(rec.seen[0].first, ArrayNotify::FieldChange);
  EXPECT_EQ(rec.seen[0].second, "QTY");
  // The value stays in the buffer until the row is left or committed.
  EXPECT_EQ(s.data()[0][1], ArrayValue(1.0));
  EXPECT_EQ(s.valueAt(1, 2), ArrayValue(7.0));
  s.commit();
  EXPECT_EQ(s.data()[0][1], ArrayValue(7.0));
  // After a commit the buffer is the row: later writes reach the row at once.
  s.fieldPut("QTY", 8.0);
  EXPECT_EQ(s.data()[0][1], ArrayValue(8.0));
}

TEST(BArrayServer, ValidatorRefusesAValue) {
  ArrayServer s(threeFields(), numberedRows(1));
  // A refused value makes fieldPut return the type default 0.0, not the old 1.0. The field and the
  // notifications are left untouched.
  s.setFieldValidator(2, [](const ArrayValue& v) { return std::get<double>(v) >= 0; });
  Recorder rec(s);
  EXPECT_EQ(s.fieldPut("QTY", -1.0), ArrayValue(0.0));
  EXPECT_EQ(s.fieldGet("QTY"), ArrayValue(1.0));
  EXPECT_TRUE(rec.seen.empty());
}

// ---------------------------------------------------------------------------------------------
// Navigation

struct NavCase {
  // Each case builds `rows` rows, marks the `deleted` ones, hides them when `hide` is set, then
  // goes to `start` and runs `op`. The eof position is one past the last row.
  const char* name;
  int rows;
  std::set<int> deleted;
  bool hide;
  long start;
  std::function<void(ArrayServer&)> op;
  long recno;
  bool bof;
  bool eof;
};

TEST(BArrayServer, NavigationTable) {
  // goTo ignores hiding, while skip and goTop pass over hidden rows. Skipping back past the top
  // stops on the first visible row with bof set. When every row is hidden, goTop and goBottom land
  // on the eof position, and goBottom also sets bof.
  const NavCase cases[] = {
      {"goTop over deleted", 5, {1, 2}, true, 5, [](auto& s) { s.goTop(); }, 3, false, false},
      {"skip -1 past top", 5, {1, 2}, true, 3, [](auto& s) { s.skip(-1); }, 3, true, false},
      {"skip -2 from 5", 5, {1, 2}, true, 5, [](auto& s) { s.skip(-2); }, 3, false, false},
      {"skip -3 passes top: first visible row", 5, {1, 2}, true, 5,
       [](auto& s) { s.skip(-3); }, 3, true, false},
      {"skip -10 no hiding", 5, {}, false, 3, [](auto& s) { s.skip(-10); }, 1, true, false},
      {"skip 10 no hiding", 5, {}, false, 3, [](auto& s) { s.skip(10); }, 6, false, true},
      {"skip over hidden", 5, {3}, true, 2, [](auto& s) { s.skip(1); }, 4, false, false},
      {"skip 2 over hidden", 5, {2}, true, 1, [](auto& s) { s.skip(2); }, 4, false, false},
      {"deleted but not hidden", 5, {3}, false, 2, [](auto& s) { s.skip(1); }, 3, false, false},
      {"goTo 0", 5, {}, false, 3, [](auto& s) { s.goTo(0); }, 1, true, false},
      {"goTo -4", 5, {}, false, 3, [](auto& s) { s.goTo(-4); }, 1, true, false},
      {"goTo 99", 5, {}, false, 3, [](auto& s) { s.goTo(99); }, 6, false, true},
      {"goTo hidden row", 5, {2}, true, 1, [](auto& s) { s.goTo(2); }, 2, false, false},
      {"goTo 0 from eof", 5, {}, false, 6, [](auto& s) { s.goTo(0); }, 1, true, false},
      {"skip back from eof", 5, {}, false, 6, [](auto& s) { s.skip(-1); }, 5, false, false},
      {"skip 0 at eof", 5, {}, false, 6, [](auto& s) { s.skip(0); }, 6, false, true},
      {"goTop all hidden", 3, {1, 2, 3}, true, 1, [](auto& s) { s.goTop(); }, 4, false, true},
      {"goBottom all hidden", 3, {1, 2, 3}, true, 1, [](auto& s) { s.goBottom(); }, 4, true,
       true},
      {"goBottom last hidden", 5, {5}, true, 1, [](auto& s) { s.goBottom(); }, 4, false, false},
      {"skip on empty table", 0, {}, false, 1, [](auto& s) { s.skip(1); }, 1, true, true},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayServer s(threeFields(), numberedRows(c.rows));
    for (int d : c.deleted) {
      s.goTo(d);
      s.deleteRow();
    }
    s.setDeleted(c.hide);
    s.goTo(c.start);
    c.op(s);
    EXPECT_EQ(s.recNo(), c.recno);
    EXPECT_EQ(s.bof(), c.bof);
    EXPECT_EQ(s.eof(), c.eof);
    // The NAME check is skipped at eof, because the eof position reads defaults rather than a row.
    if (!s.eof()) {
      EXPECT_EQ(text(s.fieldGet("NAME")), "R" + std::to_string(c.recno));
    }
  }
}

TEST(BArrayServer, SkipZeroRereadsAndNotifiesTwice) {
  ArrayServer s(threeFields(), numberedRows(3));
  s.goTo(2);
  Recorder rec(s);
  s.fieldPut("QTY", 9.0);  // in the buffer only
  // At eof only one RecordChange arrives, against two on a real row.
  s.skip(0);               // writes the buffer back, then reads the row again
  EXPECT_EQ(rec.count(ArrayNotify::RecordChange), 2);
  EXPECT_EQ(s.data()[1][1], ArrayValue(9.0));
  s.goTo(99);
  rec.seen.clear();
  s.skip(0);
  EXPECT_EQ(rec.count(ArrayNotify::RecordChange), 1);
  EXPECT_TRUE(s.eof());
}

TEST(BArrayServer, RefusedMoveKeepsPositionAndPendingValue) {
  ArrayServer s(threeFields(), numberedRows(3));
  s.goTo(2);
  Recorder rec(s);
  s.fieldPut("QTY", 9.0);
  // With the move refused, skip and goTop still return true but the cursor stays and the buffered
  // 9.0 is kept. append returns false. Once the veto is lifted, leaving the row writes 9.0 back.
  rec.veto = false;
  rec.seen.clear();
  EXPECT_TRUE(s.skip(1));
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_EQ(s.fieldGet("QTY"), ArrayValue(9.0));
  EXPECT_EQ(rec.count(ArrayNotify::RecordChange), 1);
  EXPECT_TRUE(s.goTop());
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_FALSE(s.append());
  EXPECT_EQ(s.recCount(), 3);
  rec.veto = std::nullopt;
  s.skip(1);
  EXPECT_EQ(s.data()[1][1], ArrayValue(9.0));
}

TEST(BArrayServer, AppendToEmptyServer) {
  ArrayServer s(threeFields());
  Recorder rec(s);
  EXPECT_TRUE(s.append());
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_EQ(s.recCount(), 1);
  EXPECT_FALSE(s.bof());
  EXPECT_FALSE(s.eof());
  EXPECT_EQ(s.fieldGet("NAME"), ArrayValue(std::string()));
  EXPECT_EQ(rec.count(ArrayNotify::Append), 1);
  // The new row and the buffer are one: a write reaches the row.
  s.fieldPut("NAME", std::string("NEW"));
  EXPECT_EQ(s.data()[0][0], ArrayValue(std::string("NEW")));
}

TEST(BArrayServer, AppendStopsAtTheRowLimit) {
  // At 65535 rows append refuses, and the count does not change.
  ArrayServer s(threeFields(), std::vector<ArrayRow>(65535, ArrayRow{}));
  EXPECT_EQ(s.recCount(), 65535);
  EXPECT_FALSE(s.append());
  EXPECT_EQ(s.recCount(), 65535);
}

TEST(BArrayServer, PackRemovesTheCurrentRow) {
  // pack removes the current row even though it carries no deletion mark. Emptying the table
  // leaves record 0 with both flags set. In the middle the cursor keeps its number and shows the
  // next row. From the bottom, [R1,R3] becomes [R1] and the cursor lands on 1.
  ArrayServer one(threeFields(), numberedRows(1));
  one.pack();
  EXPECT_EQ(one.recCount(), 0);
  EXPECT_EQ(one.recNo(), 0);
  EXPECT_TRUE(one.bof());
  EXPECT_TRUE(one.eof());

  ArrayServer s(threeFields(), numberedRows(3));
  Recorder rec(s);
  s.goTo(2);
  s.pack();
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_EQ(text(s.fieldGet("NAME")), "R3");
  EXPECT_EQ(s.recCount(), 2);
  EXPECT_EQ(rec.seen.back().first, ArrayNotify::FileChange);
  s.goBottom();
  s.pack();
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_EQ(text(s.fieldGet("NAME")), "R1");
}

TEST(BArrayServer, DeleteDoesNotMoveAndMarksTravel) {
  // deleteRow marks the row without moving, even while marked rows are hidden. Skips in either
  // direction then pass over row 2. recall clears the current mark, and recallAll clears every
  // mark.
  ArrayServer s(threeFields(), numberedRows(4));
  s.setDeleted(true);
  s.goTo(2);
  Recorder rec(s);
  s.deleteRow();
  EXPECT_EQ(rec.count(ArrayNotify::Delete), 1);
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_TRUE(s.deleted());
  s.skip(1);
  EXPECT_EQ(s.recNo(), 3);
  s.skip(-1);
  EXPECT_EQ(s.recNo(), 1);
  s.goTo(2);
  s.recall();
  EXPECT_FALSE(s.deleted());
  s.deleteRow();
  s.recallAll();
  EXPECT_FALSE(s.isDeletedRow(2));
}

TEST(BArrayServer, SetDeletedWithEveryRowMarkedEndsAtEof) {
  ArrayServer s(threeFields(), numberedRows(2));
  for (int i = 1; i <= 2; ++i) {
    s.goTo(i);
    s.deleteRow();
  }
  Recorder rec(s);
  // Hiding every row sends the cursor to the top, which lands at eof. This gives exactly one
  // GoTop, with FileChange last.
  s.setDeleted(true);
  EXPECT_TRUE(s.eof());
  ASSERT_FALSE(rec.seen.empty());
  EXPECT_EQ(rec.seen.back().first, ArrayNotify::FileChange);
  EXPECT_EQ(rec.count(ArrayNotify::GoTop), 1);
}

TEST(BArrayServer, RowsAddedThroughDataArePickedUp) {
  ArrayServer s(threeFields());
  // Rows pushed straight into data() are seen on the next move. A short row reads defaults for its
  // missing fields, and its deletion mark can still be set.
  s.data().push_back({std::string("A"), 1.0, false});
  s.data().push_back({std::string("B")});  // short row: filled up with defaults
  s.goTop();
  EXPECT_EQ(s.recNo(), 1);
  s.skip(1);
  EXPECT_EQ(s.fieldGet("QTY"), ArrayValue(0.0));
  s.deleteRow();
  EXPECT_TRUE(s.isDeletedRow(2));
}

// ---------------------------------------------------------------------------------------------
// Filter, seek, sort

TEST(BArrayServer, FilterOnEmptyTableIsRefused) {
  ArrayServer s(threeFields());
  // A filter is refused on an empty table.
  EXPECT_FALSE(s.setFilter([](const ArrayRow&, long) { return true; }));
  EXPECT_FALSE(s.filterActive());
}

TEST(BArrayServer, FilterRejectingRowOneStartsOnTheFirstAccepted) {
  ArrayServer s(threeFields(), numberedRows(4));
  s.goTo(1);
  // Setting a filter writes this buffered value back, then goes to the first accepted row (2) with
  // GoTop as the last notification. After that, skip(-1) stays on 2 with bof, but goTo still
  // reaches the rejected row 1.
  s.fieldPut("NAME", std::string("KEEP"));  // written back by the filter change
  Recorder rec(s);
  EXPECT_TRUE(s.setFilter([](const ArrayRow& r, long) { return std::get<double>(r[1]) > 1; },
                          "QTY > 1"));
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_FALSE(s.bof());
  EXPECT_EQ(s.filter(), "QTY > 1");
  EXPECT_EQ(s.data()[0][0], ArrayValue(std::string("KEEP")));
  EXPECT_EQ(rec.seen.back().first, ArrayNotify::GoTop);
  s.skip(-1);
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_TRUE(s.bof());
  s.goTo(1);  // goTo sees every row
  EXPECT_EQ(s.recNo(), 1);
}

TEST(BArrayServer, FilterRejectingEveryRowThenCleared) {
  ArrayServer s(threeFields(), numberedRows(3));
  // With no description given, filter() is empty. Rejecting every row leaves eof, and clearing the
  // filter returns to row 1.
  EXPECT_TRUE(s.setFilter([](const ArrayRow&, long) { return false; }));
  EXPECT_TRUE(s.eof());
  EXPECT_EQ(s.filter(), "");
  EXPECT_TRUE(s.clearFilter());
  EXPECT_FALSE(s.filterActive());
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_FALSE(s.eof());
}

TEST(BArrayServer, RefusedFilterChangesNothing) {
  ArrayServer s(threeFields(), numberedRows(3));
  Recorder rec(s);
  // A veto refuses both setting and clearing, and the filter stays as it was.
  rec.veto = false;
  EXPECT_FALSE(s.setFilter([](const ArrayRow&, long) { return false; }));
  rec.veto = std::nullopt;
  EXPECT_TRUE(s.setFilter([](const ArrayRow&, long) { return false; }));
  rec.veto = false;
  EXPECT_FALSE(s.clearFilter());
  EXPECT_TRUE(s.filterActive());
}

TEST(BArrayServer, SeekTable) {
  struct Case {
    std::vector<std::string> firsts;
    std::set<int> hiddenDeleted;
    ArrayValue sought;
    long recno;  // 0: end of file
  } cases[] = {
      {{"XA", "ABC", "AB"}, {}, std::string("AB"), 2},
      {{"XA", "ABC", "AB"}, {}, std::string("ABD"), 0},
      {{"XA", "ABC", "AB"}, {}, std::string(""), 1},
      // A hidden match is passed over; the search goes on to the next visible match.
      {{"XA", "ABC", "ZZ"}, {2}, std::string("ABC"), 0},
      {{"XA", "ABC", "ABCD"}, {2}, std::string("ABC"), 3},
      {{"XA", "ABC", "AB"}, {}, 5.0, 0},  // another type never matches text
  };
  for (const Case& c : cases) {
    std::vector<ArrayRow> rows;
    for (auto& f : c.firsts) rows.push_back({f, 0.0, false});
    ArrayServer s(threeFields(), rows);
    for (int d : c.hiddenDeleted) {
      s.goTo(d);
      s.deleteRow();
    }
    s.setDeleted(!c.hiddenDeleted.empty());
    s.goTo(1);
    bool found = s.seek(c.sought);
    SCOPED_TRACE(s.usual2String(c.sought, 1));
    EXPECT_EQ(found, c.recno != 0);
    EXPECT_EQ(s.eof(), c.recno == 0);
    if (c.recno) {
      EXPECT_EQ(s.recNo(), c.recno);
    }
  }
  ArrayServer n({{"N", 'N', 5, 0}}, {{1.0}, {4.0}, {4.0}});
  EXPECT_TRUE(n.seek(4.0));
  EXPECT_EQ(n.recNo(), 2);
  // Here the predicate finds row 1 even though the earlier seek left the cursor on row 2.
  EXPECT_TRUE(n.seek(ArrayServer::SeekTest([](const ArrayRow& r) {
    return std::get<double>(r[0]) < 2;
  })));
  EXPECT_EQ(n.recNo(), 1);
}

TEST(BArrayServer, SortKeepsMarksWithTheirRows) {
  // The sort is stable: the two "A" rows keep their order. Deletion marks move with their rows,
  // the cursor goes to the top, and exactly one GoTop is sent.
  ArrayServer s(threeFields(), {{std::string("C"), 3.0, false},
                                 {std::string("A"), 1.0, false},
                                 {std::string("B"), 2.0, false},
                                 {std::string("A"), 4.0, false}});
  s.goTo(3);  // "B"
  s.deleteRow();
  Recorder rec(s);
  EXPECT_TRUE(s.sort("NAME"));
  std::vector<std::string> names;
  std::vector<double> qty;
  for (auto& r : s.data()) {
    names.push_back(std::get<std::string>(r[0]));
    qty.push_back(std::get<double>(r[1]));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "A", "B", "C"}));
  EXPECT_EQ(qty, (std::vector<double>{1, 4, 2, 3}));  // equal keys keep their order
  EXPECT_TRUE(s.isDeletedRow(3));
  EXPECT_FALSE(s.isDeletedRow(1));
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_EQ(rec.seen.back().first, ArrayNotify::GoTop);
  EXPECT_EQ(rec.count(ArrayNotify::GoTop), 1);
}

TEST(BArrayServer, DatesAreReadAsTheRunTimeReadsThem) {
  ArrayServer s({{"D", 'D', 8, 0}});
  const struct {
    const char* typed;
    ArrayDate expected;
  } cases[] = {
      {"01.02.2024", {2024, 2, 1}},
      {"1-2-2024", {2024, 2, 1}},
      {"01/02/2024", {2024, 2, 1}},
      {"20240201", {2024, 2, 1}},
      {"32.01.2024", {}},
  };
  // Dates are read day first with '.', '-' or '/' as separators. Day 32 gives an empty date.
  for (const auto& c : cases) EXPECT_EQ(s.string2Usual(c.typed, 1), ArrayValue(c.expected)) << c.typed;
  // A year of two digits follows the run time's own century rule.
  const rt::Date d = rt::CToD("1/2/24");
  ASSERT_FALSE(d.isEmpty());
  EXPECT_EQ(s.string2Usual("1/2/24", 1), ArrayValue(ArrayDate{d.year(), 2, 1}));
}

TEST(BArrayServer, SortOrdersNamesTheTurkishWay) {
  const std::vector<std::string> expected = {
      "Arpa",    "arpa samanı", "Buğday", "Ceviz", "Çavdar", "ılık su",
      "Ispanak", "İnek",        "Öğütülmüş", "Şeker", "Ürün",  "Zeytin"};
  std::vector<ArrayRow> rows;
  for (auto it = expected.rbegin(); it != expected.rend(); ++it) rows.push_back({*it});
  ArrayServer s({{"NAME", 'C', 20, 0}}, rows);
  ASSERT_TRUE(s.sort("name"));
  std::vector<std::string> names;
  for (auto& r : s.data()) names.push_back(rt::AllTrim(std::get<std::string>(r[0])));
  EXPECT_EQ(names, expected);
}

TEST(BArrayServer, SortByUnknownFieldMovesNothing) {
  ArrayServer s(threeFields(), numberedRows(3));
  s.goTo(2);
  // An unknown field still returns true, but no row moves and the cursor stays.
  EXPECT_TRUE(s.sort("NOPE"));
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_EQ(text(s.data()[0][0]), "R1");
}

// ---------------------------------------------------------------------------------------------
// Text import and export

class BArrayServerFiles : public ::testing::Test {
 protected:
  TempHome home;
  std::filesystem::path file(const std::string& name) { return home.path() / name; }
  // NAME has width 4, so an SDF line holds 4+6+1 characters.
  static std::vector<ArrayField> sdfFields() {
    return {{"NAME", 'C', 4, 0}, {"QTY", 'N', 6, 2}, {"OK", 'L', 1, 0}};
  }
};

TEST_F(BArrayServerFiles, ExportLayouts) {
  struct Case {
    const char* what;
    std::function<bool(ArrayServer&, const std::filesystem::path&)> write;
    std::string expected;
  } cases[] = {
      {"sdf", [](auto& s, auto& p) { return s.copySdf(p); }, "AB    3.50T\r\n"},
      {"delimited", [](auto& s, auto& p) { return s.copyDelimited(p); }, "AB  ,  3.50,T\r\n"},
      {"delimited ;", [](auto& s, auto& p) { return s.copyDelimited(p, ";"); },
       "AB  ;  3.50;T\r\n"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ArrayServer s(sdfFields(), {{std::string("AB"), 3.5, true}});
    Recorder rec(s);
    ASSERT_TRUE(c.write(s, file("out.txt")));
    EXPECT_EQ(readFile(file("out.txt")), c.expected);
    EXPECT_EQ(rec.seen.front().first, ArrayNotify::IntentToMove);
    EXPECT_EQ(rec.seen.back().first, ArrayNotify::FileChange);
  }
}

TEST_F(BArrayServerFiles, ExportIncludesDeletedRowsAndThePendingEdit) {
  // Export ignores deletion marks and the filter, and it writes the buffered 5.00 rather than the
  // stored 1.00.
  ArrayServer s(sdfFields(), {{std::string("A"), 1.0, false}, {std::string("B"), 2.0, false}});
  s.goTo(1);
  s.deleteRow();
  s.setFilter([](const ArrayRow& r, long) { return std::get<std::string>(r[0]) != "B"; });
  s.goTo(1);
  s.fieldPut("QTY", 5.0);  // still in the buffer
  ASSERT_TRUE(s.copySdf(file("all.txt")));
  EXPECT_EQ(readFile(file("all.txt")), "A     5.00F\r\nB     2.00F\r\n");
}

TEST_F(BArrayServerFiles, ExportRefusesValuesThatDoNotFit) {
  // A name longer than 4 or a number wider than 6 fails the export. The error names the file and
  // no file is left behind.
  for (ArrayRow row : {ArrayRow{std::string("TOOLONG"), 1.0, false},
                       ArrayRow{std::string("A"), 12345.0, false}}) {
    ArrayServer s(sdfFields(), {row});
    EXPECT_FALSE(s.copySdf(file("no.txt")));
    EXPECT_NE(s.lastError().find("no.txt"), std::string::npos) << s.lastError();
    EXPECT_FALSE(std::filesystem::exists(file("no.txt")));
  }
}

TEST_F(BArrayServerFiles, ExportToAPlaceThatCannotBeCreatedFails) {
  ArrayServer s(sdfFields(), {{std::string("A"), 1.0, false}});
  EXPECT_FALSE(s.copySdf(file("missing-folder") / "x.txt"));
  EXPECT_NE(s.lastError().find("x.txt"), std::string::npos);
}

TEST_F(BArrayServerFiles, ExportReplacesALongerFileWhole) {
  // A longer existing file is truncated, not overwritten only in part.
  writeFile(file("old.txt"), std::string(100, 'x'));
  ArrayServer s(sdfFields(), {{std::string("AB"), 3.5, true}});
  ASSERT_TRUE(s.copySdf(file("old.txt")));
  EXPECT_EQ(readFile(file("old.txt")), "AB    3.50T\r\n");
}

TEST_F(BArrayServerFiles, ImportTable) {
  struct Case {
    const char* what;
    std::string content;
    bool delimited;
    std::vector<ArrayRow> rows;
  } cases[] = {
      {"delimited plain", "A,12\r\n", true, {{std::string("A   "), 12.0, false}}},
      {"delimited empty lines skipped", "\r\nA,1\r\n\r\nB,2,T\r\n", true,
       {{std::string("A   "), 1.0, false}, {std::string("B   "), 2.0, true}}},
      {"quoted value holds the delimiter; later lines read normally",
       "\"X,Y\",5\r\nA,3\r\n", true,
       {{std::string("X,Y "), 5.0, false}, {std::string("A   "), 3.0, false}}},
      {"quotes around every value", "\"AB\",\"1.5\",\"T\"\n", true,
       {{std::string("AB  "), 1.5, true}}},
      {"doubled quote", "\"a\"\"b\",1\r\n", true, {{std::string("a\"b "), 1.0, false}}},
      {"sdf", "AB    3.50T\r\nCD    1.00F\r\n", false,
       {{std::string("AB  "), 3.5, true}, {std::string("CD  "), 1.0, false}}},
      {"sdf short line keeps empty values", "AB\r\n", false,
       {{std::string("AB  "), 0.0, false}}},
      {"sdf keeps quotes and leading blanks", " \"Q   2.00T\n", false,
       {{std::string(" \"Q "), 2.0, true}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(file("in.txt"), c.content);
    ArrayServer s(sdfFields());
    Recorder rec(s);
    ASSERT_TRUE(c.delimited ? s.appendDelimited(file("in.txt")) : s.appendSdf(file("in.txt")))
        << s.lastError();
    EXPECT_EQ(s.data(), c.rows);
    EXPECT_EQ(s.recNo(), s.recCount());
    EXPECT_FALSE(s.eof());
    EXPECT_EQ(rec.seen.back().first, ArrayNotify::FileChange);
    EXPECT_EQ(rec.count(ArrayNotify::FileChange), 1);
  }
}

TEST_F(BArrayServerFiles, ImportKeepsThePendingEditOfTheCurrentRow) {
  // Importing first writes the pending 7.0 back, and the last imported row becomes the buffer.
  writeFile(file("in.txt"), "NEW   1.00T\r\n");
  ArrayServer s(sdfFields(), {{std::string("OLD "), 1.0, false}});
  s.goTo(1);
  s.fieldPut("QTY", 7.0);
  ASSERT_TRUE(s.appendSdf(file("in.txt")));
  EXPECT_EQ(s.data()[0][1], ArrayValue(7.0));
  EXPECT_EQ(s.recNo(), 2);
  s.fieldPut("QTY", 8.0);  // the imported last row is the buffer itself
  EXPECT_EQ(s.data()[1][1], ArrayValue(8.0));
}

TEST_F(BArrayServerFiles, ImportFailures) {
  ArrayServer s(sdfFields());
  Recorder rec(s);
  // A missing file fails with its name in the error and sends no notification. An empty file
  // succeeds, adds nothing and stays silent.
  EXPECT_FALSE(s.appendSdf(file("nothing.txt")));
  EXPECT_NE(s.lastError().find("nothing.txt"), std::string::npos);
  EXPECT_TRUE(rec.seen.empty());

  writeFile(file("empty.txt"), "");
  EXPECT_TRUE(s.appendDelimited(file("empty.txt")));
  EXPECT_EQ(s.recCount(), 0);
  EXPECT_TRUE(rec.seen.empty());

  writeFile(file("wide.txt"), "A,1,T\r\nB,2,T,extra\r\nC,3,T\r\n");
  EXPECT_FALSE(s.appendDelimited(file("wide.txt")));
  EXPECT_NE(s.lastError().find("line 2"), std::string::npos) << s.lastError();
  ASSERT_EQ(s.recCount(), 1);  // the rows before the bad line stay
  EXPECT_EQ(s.suspendCount(), 0);
  EXPECT_EQ(s.recNo(), 1);

  writeFile(file("long.txt"), "TOOLONG,1\r\n");
  EXPECT_FALSE(s.appendDelimited(file("long.txt")));
  EXPECT_EQ(s.recCount(), 1);
}

TEST_F(BArrayServerFiles, ImportsReadWindowsTurkishText) {
  // "Çay" and "Şısı" in code page 1254, as a file written on Windows holds them.
  writeFile(file("tr.csv"), "\xC7" "ay,1,T\r\n\xDE\xFD" "s\xFD,2,F\r\n");
  ArrayServer csv(sdfFields());
  ASSERT_TRUE(csv.appendDelimited(file("tr.csv"))) << csv.lastError();
  ASSERT_EQ(csv.recCount(), 2);
  EXPECT_EQ(text(csv.data()[0][0]), "Çay ");
  EXPECT_EQ(text(csv.data()[1][0]), "Şısı");

  writeFile(file("tr.sdf"), "\xC7" "ay    1.00T\r\n");
  ArrayServer sdf(sdfFields());
  ASSERT_TRUE(sdf.appendSdf(file("tr.sdf"))) << sdf.lastError();
  ASSERT_EQ(sdf.recCount(), 1);
  EXPECT_EQ(text(sdf.data()[0][0]), "Çay ");
  EXPECT_EQ(sdf.data()[0][1], ArrayValue(1.0));

  // A UTF-8 file stays as it is.
  writeFile(file("utf8.csv"), "Çay,1,T\r\n");
  ArrayServer u(sdfFields());
  ASSERT_TRUE(u.appendDelimited(file("utf8.csv")));
  EXPECT_EQ(text(u.data()[0][0]), "Çay ");
}

TEST_F(BArrayServerFiles, RoundTripsKeepValues) {
  std::vector<ArrayField> fields = {
      {"NAME", 'C', 12, 0}, {"QTY", 'N', 8, 3}, {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0}};
  // Commas, quotes, leading blanks, Turkish text, negative numbers and empty dates survive both
  // formats. The names already fill the width of 12, so the rows compare equal after the import
  // pads them.
  std::vector<ArrayRow> rows = {
      {std::string("a,b \"c\"     "), -1.5, ArrayDate{2024, 2, 29}, true},
      {std::string("    12.500  "), 0.0, ArrayDate{}, false},
      {std::string("Çiğdem Ünlü "), 123.456, ArrayDate{1999, 12, 31}, true},
  };
  ArrayServer out(fields, rows);
  ASSERT_TRUE(out.copySdf(file("rt.sdf")));
  ASSERT_TRUE(out.copyDelimited(file("rt.csv")));
  ArrayServer sdf(fields), csv(fields);
  ASSERT_TRUE(sdf.appendSdf(file("rt.sdf"))) << sdf.lastError();
  ASSERT_TRUE(csv.appendDelimited(file("rt.csv"))) << csv.lastError();
  EXPECT_EQ(sdf.data(), rows);
  EXPECT_EQ(csv.data(), rows);
}

// ---------------------------------------------------------------------------------------------
// dBASE tables

TEST_F(BArrayServerFiles, CopyDbCreatesTheTableWithEveryRow) {
  std::vector<ArrayField> fields = {
      {"NAME", 'C', 10, 0}, {"QTY", 'N', 8, 2}, {"OK", 'L', 1, 0}, {"DAY", 'D', 8, 0}};
  // Deleted rows are copied too, but without their marks. The date is stored as yyyymmdd text, and
  // the name is padded to 10 characters.
  ArrayServer s(fields, {{std::string("Şeker"), 2.5, true, ArrayDate{2023, 5, 6}},
                          {std::string("B"), 1.0, false, ArrayDate{}}});
  s.goTo(2);
  s.deleteRow();
  const auto path = file("OUT.DBF");
  ASSERT_TRUE(s.copyDb(path)) << s.lastError();
  dbf::Table t = dbf::Table::open(path);
  ASSERT_EQ(t.recCount(), 2);
  t.goTop();
  EXPECT_EQ(t.getString("NAME"), "Şeker     ");
  EXPECT_DOUBLE_EQ(t.getNumber("QTY"), 2.5);
  EXPECT_TRUE(t.getLogical("OK"));
  EXPECT_EQ(t.getString("DAY"), "20230506");
  t.skip(1);
  EXPECT_FALSE(t.deleted());  // deletion marks are not written
  EXPECT_EQ(t.getString("NAME"), "B         ");
}

TEST_F(BArrayServerFiles, AppendDbLeavesMissingFieldsWithoutValue) {
  const auto path = file("SRC.DBF");
  dbf::Table::create(path, {{"NAME", dbf::FieldType::Character, 6, 0},
                            {"QTY", dbf::FieldType::Numeric, 6, 1}});
  {
    dbf::Table t = dbf::Table::open(path, dbf::OpenMode::Exclusive);
    for (auto [n, q] : {std::pair{"A", 1.5}, std::pair{"B", 2.0}, std::pair{"C", 3.0}}) {
      t.appendBlank();
      t.put("NAME", n);
      t.putNumber("QTY", q);
    }
    t.goTo(2);
    t.deleteRecord();
    t.commit();
  }
  // Deleted source records are skipped. EXTRA, which the source lacks, holds no value rather than
  // a default. The cursor ends on the last appended row.
  ArrayServer s({{"NAME", 'C', 6, 0}, {"QTY", 'N', 6, 1}, {"EXTRA", 'C', 3, 0}});
  ASSERT_TRUE(s.appendDb(path)) << s.lastError();
  ASSERT_EQ(s.recCount(), 2);  // the deleted source record is left out
  EXPECT_EQ(s.data()[0][0], ArrayValue(std::string("A     ")));
  EXPECT_EQ(s.data()[1][1], ArrayValue(3.0));
  EXPECT_EQ(s.data()[0][2], ArrayValue());
  EXPECT_EQ(s.recNo(), 2);

  EXPECT_FALSE(s.appendDb(file("NONE.DBF")));
  EXPECT_NE(s.lastError().find("NONE.DBF"), std::string::npos);
}

TEST_F(BArrayServerFiles, CopyDbIntoAnExistingTableAppendsAndRefusesWhatDoesNotFit) {
  // Copying into an existing table appends, so two copies give two "abc" rows. The 8-character
  // value cannot fit width 3, so that copy fails after "d" is written, and the refused record does
  // not remain as a live record.
  const auto path = file("T.DBF");
  dbf::Table::create(path, {{"NAME", dbf::FieldType::Character, 3, 0}});
  ArrayServer ok({{"NAME", 'C', 3, 0}}, {{std::string("abc")}});
  ASSERT_TRUE(ok.copyDb(path)) << ok.lastError();
  ASSERT_TRUE(ok.copyDb(path));
  ArrayServer bad({{"NAME", 'C', 8, 0}}, {{std::string("d")}, {std::string("too long")}});
  EXPECT_FALSE(bad.copyDb(path));
  dbf::Table t = dbf::Table::open(path);
  long live = 0;
  for (t.goTop(); !t.eof(); t.skip(1)) live += !t.deleted();
  EXPECT_EQ(live, 3);  // two copies of "abc" and "d"; the refused record is not left as data
}

}  // namespace
}  // namespace vexa

namespace vexa {
namespace {

TEST(BArrayServer, ReplacedRowsAreNotOverwrittenByThePendingBuffer) {
  // replaceRows drops the pending buffer instead of writing it into the new rows. The record
  // number is kept while it is still valid, otherwise it falls to the last row. An empty set
  // leaves eof with no rows.
  ArrayServer s(threeFields(), numberedRows(3));
  s.goTo(2);
  s.fieldPut(1, std::string("pending"));
  s.replaceRows({{std::string("x"), 1.0, false}, {std::string("y"), 2.0, false}});
  EXPECT_EQ(s.recNo(), 2);
  EXPECT_EQ(text(s.fieldGet(1)), "y");
  s.goTop();
  EXPECT_EQ(text(s.valueAt(2, 1)), "y");
  s.goTo(2);
  s.replaceRows({{std::string("only"), 1.0, false}});
  EXPECT_EQ(s.recNo(), 1);
  EXPECT_FALSE(s.eof());
  s.replaceRows({});
  EXPECT_TRUE(s.eof());
  EXPECT_EQ(s.recCount(), 0);
}

}  // namespace
}  // namespace vexa
