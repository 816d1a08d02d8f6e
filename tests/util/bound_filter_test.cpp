/*
 * Tests of BoundFilter, which ties a row condition to an ArrayServer. evaluate() runs the
 * condition on the server's current row. setAsFilter() installs the block as the server's filter,
 * so skipping through the server passes over rows that fail the condition. clear() and destruction
 * detach the block, and afterwards a filter already installed lets every row through. The helpers
 * give every test the same five rows and a condition on their quantity.
 */
#include "util/bound_filter.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using namespace vexa;

namespace {

// Two fields, with QTY holding 1, 7, 3, 9 and 5 for records 1 to 5. So qtyAbove(4) passes records
// 2, 4 and 5, and qtyAbove(6) passes only 2 and 4.
ArrayServer fiveRows() {
  return ArrayServer({{"NAME", 'C', 10, 0}, {"QTY", 'N', 5, 0}},
                      {{std::string("A"), 1.0},
                       {std::string("B"), 7.0},
                       {std::string("C"), 3.0},
                       {std::string("D"), 9.0},
                       {std::string("E"), 5.0}});
}

// The condition asks for "qty" though the field is declared "QTY", and the tests still expect
// matches, so field lookup ignores case. A value that is not a double gives false rather than an
// error.
BoundFilter::Condition qtyAbove(double limit) {
  return [limit](const FilterRecord& r) {
    const ArrayValue v = r.field("qty");
    return std::holds_alternative<double>(v) && std::get<double>(v) > limit;
  };
}

// Moves the server's own row pointer from the top until eof, so it lists only the record numbers
// the installed filter, if any, lets through.
std::vector<long> visibleRows(ArrayServer& server) {
  std::vector<long> rows;
  for (server.goTop(); !server.eof(); server.skip()) rows.push_back(server.recNo());
  return rows;
}

}  // namespace

TEST(FilterBlock, EvalFollowsTheCurrentRow) {
  ArrayServer server = fiveRows();
  BoundFilter block(&server, qtyAbove(4));
  EXPECT_EQ(block.server(), &server);
  // Row by row against 1, 7, 3, 9, 5 with a limit of 4.
  const bool expected[] = {false, true, false, true, true};
  for (long r = 1; r <= 5; ++r) {
    ASSERT_TRUE(server.goTo(r));
    EXPECT_EQ(block.evaluate(), expected[r - 1]) << "row " << r;
  }
  // An unsaved change in the row buffer counts.
  server.goTo(1);
  // The new value sits only in the row buffer, and evaluate() already sees 10 > 4.
  server.fieldPut("QTY", 10.0);
  EXPECT_EQ(block.evaluate(), true);
}

TEST(FilterBlock, ServesAsTheServersFilter) {
  ArrayServer server = fiveRows();
  BoundFilter block(&server, qtyAbove(4));
  // The text given is what filter() reports; the rows shown follow the condition, as the next
  // check proves.
  ASSERT_TRUE(block.setAsFilter("QTY > 4"));
  EXPECT_EQ(server.filter(), "QTY > 4");
  EXPECT_EQ(visibleRows(server), (std::vector<long>{2, 4, 5}));
  // Every row the filter lets through passes evaluate on it.
  for (long r : visibleRows(server)) {
    server.goTo(r);
    EXPECT_EQ(block.evaluate(), true);
  }
}

TEST(FilterBlock, DestroyClearsTheBlockAndItsFilter) {
  ArrayServer server = fiveRows();
  {
    BoundFilter block(&server, qtyAbove(4));
    ASSERT_TRUE(block.setAsFilter());
    // After clear() there is no server and no condition, so evaluate() gives no value at all, not
    // false, and the filter cannot be installed again.
    block.clear();
    EXPECT_EQ(block.server(), nullptr);
    EXPECT_FALSE(block.hasCondition());
    EXPECT_EQ(block.evaluate(), std::nullopt);
    EXPECT_FALSE(block.setAsFilter());
    // The installed filter holds no condition any more: every row shows.
    EXPECT_EQ(visibleRows(server), (std::vector<long>{1, 2, 3, 4, 5}));
  }
  // A filter that outlives its block is as harmless.
  BoundFilter* block = new BoundFilter(&server, qtyAbove(6));
  ASSERT_TRUE(block->setAsFilter());
  EXPECT_EQ(visibleRows(server), (std::vector<long>{2, 4}));
  // Deleting a block that is still the installed filter leaves the server showing all five rows.
  delete block;
  EXPECT_EQ(visibleRows(server), (std::vector<long>{1, 2, 3, 4, 5}));
}
