/*
 * Checks the node list behind the bitmap list control and the pure helpers that draw it and move
 * its selection. A BitmapNodeList keeps rows in display order and nodes in the order they were
 * added, and gives each new node the next id from a counter. It also holds an active row, a drop
 * row and an optional vetoRemoval callback that can stop a removal. The free functions decide how
 * a row is drawn from a drawing request, where its icon and text go, and which row an arrow key
 * reaches.
 */
#include "controls/bitmap_list.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexa::controls;

namespace {

// Makes an std::any comparable as text: a string as it is, an int as "int N", anything else as
// "?". The empty-list check expects "", so activeValue there holds an empty string, not an empty
// std::any, which would print "?".
std::string text(const std::any& v) {
  if (const auto* s = std::any_cast<std::string>(&v)) return *s;
  if (const auto* n = std::any_cast<int>(&v)) return "int " + std::to_string(*n);
  return "?";
}

// Lists ids in allNodes order, which is the order of adding; rows() gives display order, and the
// two differ once a node is inserted at row 0.
std::vector<std::int32_t> nodeIds(const BitmapNodeList& list) {
  std::vector<std::int32_t> ids;
  for (const auto& n : list.allNodes()) ids.push_back(n.id);
  return ids;
}

}  // namespace

TEST(BitmapNodes, StepsOnTheNodeList) {
  BitmapNodeList list;
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(text(list.activeValue()), "");  // "" when empty
  EXPECT_EQ(list.activeId(), BitmapNodeList::kNoRow);
  EXPECT_FALSE(list.removeNode());  // nothing to remove

  // Each step runs its action, then checks both orders; rows shows where an insert landed, nodes
  // shows that allNodes still appends.
  struct Step {
    const char* what;
    std::function<void()> run;
    std::vector<std::int32_t> rows;
    std::vector<std::int32_t> nodes;
  };
  // The callback returns veto, so a step can set veto before removing; vetoAsked counts the calls.
  // The removeNode on the empty list above runs before the callback is set.
  bool veto = false;
  int vetoAsked = 0;
  list.vetoRemoval = [&] {
    ++vetoAsked;
    return veto;
  };
  const Step steps[] = {
      {"first two ids", [&] { list.addNode("a", 1); list.addNode("b", 2); }, {2, 3}, {2, 3}},
      {"inserted at row 0, listed last", [&] { list.addNode("c", 3, 0, {}, 0); }, {4, 2, 3},
       {2, 3, 4}},
      {"veto keeps everything", [&] { veto = true; list.removeNode(); }, {4, 2, 3}, {2, 3, 4}},
      {"no veto removes the active row and its node", [&] { veto = false; list.removeNode(); },
       {2, 3}, {2, 3}},
      {"another row's id removes that row", [&] { list.addNode("d", 4); list.removeNode(3); },
       {2, 5}, {2, 5}},
      {"an unknown id removes nothing", [&] { list.removeNode(99); }, {2, 5}, {2, 5}},
      {"clear keeps counting", [&] { list.clearNodes(); list.addNode("e", 5); }, {6}, {6}},
  };
  for (const auto& step : steps) {
    step.run();
    EXPECT_EQ(list.rows(), step.rows) << step.what;
    EXPECT_EQ(nodeIds(list), step.nodes) << step.what;
  }
  // The removal steps together are expected to ask the callback four times.
  EXPECT_EQ(vetoAsked, 4);
}

// findNodePosition is 1-based over allNodes and gives 0 for no match. After the inserts the node
// order is 2, 3, 4, so id 4 is at 3, id 2 at 1, and the unknown id 7 and the empty list both give
// 0.
TEST(BitmapNodes, ActiveAndDroppedRows) {
  BitmapNodeList list;
  list.addNode("one", std::string("v1"));
  list.addNode("two", std::string("v2"));
  list.addNode("zero", std::string("v0"), 0, {}, 0);  // id 4 at row 0
  EXPECT_EQ(findNodePosition(list.allNodes(), 4), 3u);
  EXPECT_EQ(findNodePosition(list.allNodes(), 2), 1u);
  EXPECT_EQ(findNodePosition(list.allNodes(), 7), 0u);
  EXPECT_EQ(findNodePosition({}, 2), 0u);
  // activeIndex counts rows, not nodes: rows are 4, 2, 3, so row 0 holds id 4 with value "v0".
  list.activeIndex = 0;
  EXPECT_EQ(list.activeId(), 4);
  EXPECT_EQ(text(list.activeValue()), "v0");
  list.setActiveText("ZERO");
  list.setActiveValue(10);
  EXPECT_EQ(list.nodeAt(0)->text, "ZERO");
  EXPECT_EQ(text(list.activeValue()), "int 10");
  // Row 2 of rows 4, 2, 3 holds id 3, whose value is "v2".
  list.setDropIndex(2);
  EXPECT_EQ(list.droppedId(), 3);
  EXPECT_EQ(text(list.droppedValue()), "v2");
  list.setDropIndex(-1);  // never negative
  EXPECT_EQ(list.dropIndex(), 2);
  // With the index past the last row, every read falls back to kNoRow or "" and every write and
  // removal does nothing; all three rows remain.
  list.activeIndex = 7;  // no such row: nothing found, nothing written
  EXPECT_EQ(list.activeId(), BitmapNodeList::kNoRow);
  EXPECT_EQ(text(list.activeValue()), "");
  list.setActiveText("lost");
  EXPECT_FALSE(list.removeNode());
  EXPECT_EQ(list.rowCount(), 3);
}

// rowLook turns a drawing request into what to paint, with row 2 as the active row. For example, a
// whole-row request for item 2 that is not selected is expected to be highlighted only while the
// window lacks focus, and action code 8 is expected to draw nothing and return 1.
TEST(BitmapRows, LookByDrawingRequest) {
  struct Case {
    int action;
    unsigned state;
    bool hasFocus;
    bool mouseDown;
    int item;
    RowLook look;
  };
  const int active = 2;
  const Case cases[] = {
      {kDrawEntireAction, 0, false, false, 2, {true, true, false, false, 0}},
      {kDrawEntireAction, kSelectedState, false, false, 1, {true, false, false, false, 0}},
      {kDrawEntireAction, 0, true, false, 2, {true, false, false, false, 0}},
      {kSelectAction, 0, false, true, 1, {true, false, false, false, 0}},
      {kSelectAction, 0, false, false, 1, {false, false, false, false, 0}},
      {kSelectAction, kSelectedState, true, true, 1, {false, false, false, false, 0}},
      {kFocusAction, 0, false, false, 1, {true, true, false, false, 0}},
      {kFocusAction, 0, true, false, 1, {true, false, false, false, 0}},
      {kFocusAction, kFocusState, true, false, 1, {true, true, true, false, 0}},
      {kFocusAction, kSelectedState | kFocusState, true, false, 1, {true, false, true, true, 0}},
      {kFocusAction, kSelectedState, true, false, 1, {false, false, false, false, 0}},
      {8, 0, true, false, 1, {false, false, false, false, 1}},
  };
  for (const auto& c : cases) {
    const RowLook got = rowLook(c.action, c.state, c.hasFocus, c.mouseDown, c.item, active);
    EXPECT_EQ(got.draw, c.look.draw) << c.action << "/" << c.state;
    EXPECT_EQ(got.highlight, c.look.highlight) << c.action << "/" << c.state;
    EXPECT_EQ(got.focusRect, c.look.focusRect) << c.action << "/" << c.state;
    EXPECT_EQ(got.makeActive, c.look.makeActive) << c.action << "/" << c.state;
    EXPECT_EQ(got.result, c.look.result) << c.action << "/" << c.state;
  }
}

// The expected icon origins fit a 32 x 32 icon centred in the given box: 0 + (20 − 32) / 2 = −6
// and 32 + (40 − 32) / 2 = 36. The centredBlockTop values fit 16 + (16 − 10) / 2 = 19, and the
// same formula gives 9 for a 30-pixel block.
TEST(BitmapRows, LayoutAndKeys) {
  EXPECT_EQ(iconOrigin(0, 0, 20, 16), (Point{-6, -8}));
  EXPECT_EQ(iconOrigin(10, 32, 40, 40), (Point{14, 36}));
  EXPECT_EQ(textLeft(5, 20), 27);
  EXPECT_EQ(centredBlockTop(16, 16, 10), 19);
  EXPECT_EQ(centredBlockTop(16, 16, 30), 9);  // a taller block starts above the row
  // textLines splits a caption at ';' into lines.
  EXPECT_EQ(textLines("two;words"), (std::vector<std::string>{"two", "words"}));
  EXPECT_EQ(textLines("one"), (std::vector<std::string>{"one"}));

  // -1 stands for no selection. rowAfter gives row 0 when nothing is selected and nothing after
  // the last row or in an empty list; rowBefore gives nothing at row 0 or without a selection.
  EXPECT_EQ(rowAfter(-1, 3), 0);  // no selection: row 0
  EXPECT_EQ(rowAfter(1, 3), 2);
  EXPECT_EQ(rowAfter(2, 3), std::nullopt);  // the last row stays
  EXPECT_EQ(rowAfter(-1, 0), std::nullopt);
  EXPECT_EQ(rowBefore(0), std::nullopt);
  EXPECT_EQ(rowBefore(-1), std::nullopt);
  EXPECT_EQ(rowBefore(2), 1);
}
