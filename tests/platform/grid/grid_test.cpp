#include "platform/grid/grid.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QPixmap>
#include <QScrollBar>

#include <cstdio>
#include <memory>

#include "grid_helpers.h"
#include "model_tester.h"
#include "platform/grid/gridmodel.h"
#include "platform/rt/strings.h"
#include "support/qt_warnings.h"
#include "support/screen_reach.h"
#include "support/test_support.h"

namespace vexa::grid {
namespace {

using test::clickCell;
using test::flushDeletes;
using test::feedServer;
using test::openEditor;
using test::pressKey;
using test::textOf;
using test::typeText;

// Keeps digits, "." and ",": the typing filter of the number cells.
std::string numbersOnly(const CellContext&, const std::string& text) {
  std::string out;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') out += c;
  }
  return out;
}

// A grid over the feed table whose price column runs the three stages and logs them.
struct ProtocolGrid {
  std::shared_ptr<ArrayServer> server = feedServer();
  std::vector<std::string> log;
  Grid grid;

  ProtocolGrid() {
    grid.use(server);
    Column& price = grid.column(2);
    price.editable = true;
    price.rules.start = [this](const CellContext& c) {
      log.push_back("start " + std::to_string(c.recno));
      return std::get<bool>(c.server.fieldGet("STOCK"));  // an out-of-stock feed is not edited
    };
    price.rules.typing = numbersOnly;
    price.rules.end = [this](const CellContext&, const std::string& typed, bool changed) {
      log.push_back("end " + typed + (changed ? " changed" : ""));
      if (!changed) return typed;
      std::string t = typed;
      for (char& c : t) c = c == ',' ? '.' : c;
      char buf[32];
      std::snprintf(buf, sizeof buf, "%11.3f", std::strtod(t.c_str(), nullptr));
      return std::string(buf);
    };
    price.rules.afterStore = [this](const CellContext& c) {
      log.push_back("after " + textOf(c.server.valueAt(c.recno, 2)));
    };
    grid.columnChanged(2);
    grid.resize(520, 260);
    grid.show();
  }
};

TEST(Grid, EditRunsTheThreeStagesAndStoresTheRewrittenText) {
  ProtocolGrid p;
  ASSERT_TRUE(p.grid.startEdit(1, 2));
  QLineEdit* editor = openEditor(p.grid);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "2.000");
  editor->selectAll();
  typeText(editor, "2a,5");
  EXPECT_EQ(editor->text(), "2,5");  // the letter never reached the editor
  pressKey(editor, Qt::Key_Return);
  EXPECT_FALSE(p.grid.isEditing());
  EXPECT_EQ(p.server->data()[0][1], ArrayValue(std::string("      2.500")));
  EXPECT_EQ(p.log, (std::vector<std::string>{"start 1", "end 2,5 changed", "after       2.500"}));
  EXPECT_EQ(p.grid.model()->data(p.grid.model()->index(0, 1)).toString(), "2.500");
}

TEST(Grid, StartStageRefusesTheEdit) {
  ProtocolGrid p;
  EXPECT_FALSE(p.grid.startEdit(2, 2));  // Hay is out of stock
  EXPECT_FALSE(p.grid.isEditing());
  EXPECT_EQ(p.log, (std::vector<std::string>{"start 2"}));
  // Typing on the cell does not open an editor either, and a code edit is refused too.
  p.grid.view()->setCurrentIndex(p.grid.model()->index(1, 1));
  pressKey(p.grid.view(), Qt::Key_7, Qt::NoModifier, "7");
  EXPECT_EQ(openEditor(p.grid), nullptr);
  EXPECT_FALSE(p.grid.editCell(2, 2, "7"));
  EXPECT_EQ(p.server->data()[1][1], ArrayValue(std::string("      1.500")));
  // A column that is not editable never opens.
  EXPECT_FALSE(p.grid.startEdit(1, 1));
}

TEST(Grid, UnchangedEditStoresNothing) {
  ProtocolGrid p;
  ASSERT_TRUE(p.grid.startEdit(3, 2));
  pressKey(openEditor(p.grid), Qt::Key_Return);
  EXPECT_EQ(p.log, (std::vector<std::string>{"start 3", "end 5.250"}));
  EXPECT_EQ(p.server->data()[2][1], ArrayValue(std::string("      5.250")));
}

TEST(Grid, EditFromCodeAndEditorCommittedWhenTheServerMoves) {
  ProtocolGrid p;
  EXPECT_TRUE(p.grid.editCell(3, 2, "7"));
  EXPECT_EQ(p.server->data()[2][1], ArrayValue(std::string("      7.000")));
  ASSERT_TRUE(p.grid.startEdit(1, 2));
  QLineEdit* editor = openEditor(p.grid);
  editor->selectAll();
  typeText(editor, "9");
  p.server->skip(1);  // the value being typed goes into row 1 before the server leaves it
  EXPECT_EQ(p.server->data()[0][1], ArrayValue(std::string("      9.000")));
  EXPECT_EQ(p.server->recNo(), 2);
  EXPECT_FALSE(p.grid.isEditing());
  EXPECT_EQ(p.grid.view()->currentIndex().row(), 1);  // the grid follows the server
}

TEST(Grid, CurrentCellAndServerFollowEachOther) {
  ProtocolGrid p;
  p.grid.view()->setCurrentIndex(p.grid.model()->index(2, 0));
  EXPECT_EQ(p.server->recNo(), 3);
  p.server->goTop();
  EXPECT_EQ(p.grid.view()->currentIndex().row(), 0);
  p.grid.setCurrentColumn(3);
  EXPECT_EQ(p.grid.currentColumn(), 3);
  EXPECT_EQ(p.grid.currentRecord(), 1);
  // A client that refuses moves keeps the server where it is.
  p.server->registerClient([](ArrayNotify code, const std::string&) -> std::optional<bool> {
    if (code == ArrayNotify::IntentToMove) return false;
    return std::nullopt;
  });
  p.grid.view()->setCurrentIndex(p.grid.model()->index(1, 0));
  EXPECT_EQ(p.server->recNo(), 1);
}

TEST(Grid, LogicalFieldIsACheckBox) {
  ProtocolGrid p;
  Column& stock = p.grid.column(3);
  GridModel* m = p.grid.model();
  const QModelIndex cell = m->index(0, 2);
  EXPECT_EQ(m->data(cell, Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_FALSE(m->flags(cell) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(m->setData(cell, Qt::Unchecked, Qt::CheckStateRole));
  stock.editable = true;
  int stored = 0;
  stock.rules.afterStore = [&](const CellContext&) { ++stored; };
  p.grid.columnChanged(3);
  EXPECT_TRUE(m->flags(cell) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(m->setData(cell, Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(p.server->data()[0][2], ArrayValue(false));
  EXPECT_EQ(m->data(cell, Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(stored, 1);
}

TEST(Grid, CheckColumnKeepsItsOwnMarks) {
  Grid g;
  g.use(feedServer());
  Column chk;
  chk.kind = ColumnKind::Check;
  chk.name = "CHK";
  g.openColumn(chk, 1);
  EXPECT_EQ(g.columnPos("CHK"), 1);
  EXPECT_EQ(g.columnPos("NAME"), 2);
  g.setChecked(1, 2, true);
  g.setChecked(1, 3, true);
  EXPECT_EQ(g.checkedCount(1), 2);
  EXPECT_EQ(g.model()->data(g.model()->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
  g.uncheckAll(1);
  EXPECT_EQ(g.checkedCount(1), 0);
}

TEST(Grid, KeyCommandsRunOutsideTheEditor) {
  ProtocolGrid p;
  int deletes = 0;
  p.grid.bindKey(Qt::Key_Delete, Qt::NoModifier, [&] { ++deletes; });
  p.grid.bindKey(Qt::Key_C, Qt::ControlModifier, [&] { deletes += 10; });
  pressKey(p.grid.view(), Qt::Key_Delete);
  pressKey(p.grid.view(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(deletes, 11);
  ASSERT_TRUE(p.grid.startEdit(1, 2));
  pressKey(openEditor(p.grid), Qt::Key_Delete);
  EXPECT_EQ(deletes, 11);
}

TEST(Grid, HiddenRowsLeaveTheGrid) {
  ProtocolGrid p;
  GridModel* m = p.grid.model();
  p.server->setFilter([](const ArrayRow& r, long) { return std::get<bool>(r[2]); });
  ASSERT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->data(m->index(1, 0)).toString(), "Soy");
  p.server->clearFilter();
  p.server->sort("PRICE");
  EXPECT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), "Hay");
  p.server->setDeleted(true);
  p.server->goTo(2);
  p.server->deleteRow();
  EXPECT_EQ(m->rowCount(), 2);
  EXPECT_EQ(m->rowOf(3), 1);
}

TEST(Grid, NumberCellsRoundHalfAwayFromZeroAsTheReportsDo) {
  auto server = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"AMOUNT", 'N', 11, 2}},
      std::vector<ArrayRow>{{1.005}, {2.675}, {-0.004}, {0.125}, {-2.5}});
  Grid grid;
  grid.use(server);
  GridModel* m = grid.model();
  const char* shown[] = {"1.01", "2.68", "0.00", "0.13", "-2.50"};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(m->data(m->index(row, 0)).toString().trimmed().toStdString(), shown[row]) << row;
  }
}

TEST(Grid, ModelPassesTheItemModelTester) {
  auto server = feedServer();
  Grid g;
  test::ModelTester tester(g.model());
  g.use(server);
  Column pic;
  pic.kind = ColumnKind::Picture;
  pic.name = "PIC";
  pic.picture = [](const RowContext& r) {
    QPixmap pm(8, 8);
    pm.fill(r.recno % 2 ? Qt::red : Qt::blue);
    return pm;
  };
  g.openColumn(pic, 2);
  Column total;
  total.kind = ColumnKind::Computed;
  total.name = "TWICE";
  total.compute = [](const RowContext& r) {
    return std::to_string(2 * std::atof(textOf(r.server.valueAt(r.recno, 2)).c_str()));
  };
  g.openColumn(total);
  g.addRowColor({[](const RowContext& r) { return r.recno % 2 == 1; }, std::nullopt, QColor(128, 128, 128)});
  g.column(3).editable = true;
  g.columnChanged(3);
  g.show();

  server->append();
  server->fieldPut("NAME", std::string("Corn"));
  server->commit();
  EXPECT_TRUE(g.editCell(4, 3, "3.000"));
  server->goTo(2);
  server->deleteRow();
  server->setDeleted(true);
  server->setFilter([](const ArrayRow& r, long) { return textOf(r[0]) != "Soy"; });
  server->clearFilter();
  server->sort("NAME");
  server->goTo(1);
  server->pack();
  server->setDeleted(false);
  g.closeColumn(2);
  test::TempHome home;
  test::writeFile(home.path() / "more.txt", "Oats,  1.000,T\r\nRye,  2.000,F\r\n");
  ASSERT_TRUE(server->appendDelimited(home.path() / "more.txt"));
  EXPECT_EQ(g.model()->rowCount(), server->recCount());
  g.use(nullptr);
  EXPECT_EQ(g.model()->rowCount(), 0);
  EXPECT_TRUE(tester.failures().empty()) << tester.failures().front();
}

TEST(Grid, ScreenshotWithFooterAndColours) {
  auto server = std::make_shared<ArrayServer>(
      std::vector<ArrayField>{{"NAME", 'C', 16, 0}, {"PRICE", 'C', 11, 0}, {"SOL", 'C', 11, 0}},
      std::vector<ArrayRow>{
          {std::string("Barley"), std::string("      2.000"), std::string("     12.500")},
          {std::string("Alfalfa hay"), std::string("      1.500"), std::string("*     3.000")},
          {std::string("Soybean meal"), std::string("      5.250"), std::string("      1.250")},
          {std::string("Çayır otu"), std::string("      0.900"), std::string("      0.000")}});
  const std::vector<bool> inStock = {true, false, true, true};
  Grid g;
  g.use(server);
  g.column(1).caption = "Feed ingredient";
  g.column(1).alignment = Qt::AlignLeft | Qt::AlignVCenter;
  g.column(2).caption = "Price,\r\nTL/Kg";
  g.column(2).editable = true;
  g.column(2).textColor = QColor(Qt::blue);
  g.column(2).alignment = g.column(3).alignment = Qt::AlignRight | Qt::AlignVCenter;
  g.column(3).caption = "Solution,\r\nKg DM";
  g.column(3).colors.push_back({[](const RowContext& r) { return !r.text.empty() && r.text[0] == '*'; },
                                QColor(Qt::red), std::nullopt});
  for (int pos = 1; pos <= 3; ++pos) g.columnChanged(pos);
  g.addRowColor({[&](const RowContext& r) { return !inStock[static_cast<std::size_t>(r.recno - 1)]; },
                 QColor(Qt::cyan), std::nullopt});
  g.addRowColor({[](const RowContext& r) { return r.recno % 2 == 1; }, std::nullopt,
                 QColor(128, 128, 128)});
  CellStyle caption;
  caption.background = QColor(Qt::green);
  caption.border = QColor(Qt::black);
  caption.font.setBold(true);
  g.setCaptionStyle(caption);
  CellStyle footer = caption;
  footer.alignment = Qt::AlignRight | Qt::AlignVCenter;
  g.setFooterStyle(footer);
  g.setGridLineColor(QColor(190, 190, 190));
  g.setFooterRows(1);
  g.setFooter(1, 1, "Total");
  g.setFooter(2, 1, "# ");
  g.setFooter(3, 1, "# 16.750");
  g.resize(420, 220);
  g.show();
  g.view()->clearSelection();
  g.view()->setCurrentIndex(QModelIndex());

  const QImage shot = g.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  const auto file = test::artifactDir() / "grid_footer_colours.png";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(shot.save(QString::fromStdString(file.string())));

  // Odd rows have the grey background; the caption row is green; the footer is painted.
  QTableView* view = g.view();
  const QRect row1 = view->visualRect(g.model()->index(0, 1));
  const QPoint inRow1 = view->viewport()->mapTo(&g, row1.topLeft() + QPoint(3, 3));
  EXPECT_EQ(shot.pixelColor(inRow1), QColor(128, 128, 128));
  const QRect row2 = view->visualRect(g.model()->index(1, 1));
  const QPoint inRow2 = view->viewport()->mapTo(&g, row2.topLeft() + QPoint(3, 3));
  EXPECT_NE(shot.pixelColor(inRow2), QColor(128, 128, 128));
  const QPoint inCaption = view->horizontalHeader()->mapTo(&g, QPoint(5, 5));
  EXPECT_EQ(shot.pixelColor(inCaption), QColor(Qt::green));
  EXPECT_EQ(g.model()->data(g.model()->index(1, 2), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::red));
  EXPECT_EQ(g.model()->data(g.model()->index(1, 0), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::cyan));
  EXPECT_EQ(g.model()->data(g.model()->index(0, 1), Qt::ForegroundRole).value<QColor>(),
            QColor(Qt::blue));
  EXPECT_EQ(g.footer(3), "# 16.750");
}

// A grid narrower than its columns brings the columns it keeps in view into it, with a whole
// column next to the frozen one, and scrolls no further than it must.
TEST(Grid, ColumnsKeptInViewComeIntoViewWhenTheGridIsNarrow) {
  std::vector<ArrayField> fields = {{"NAME", 'C', 12, 0}};
  for (int i = 1; i <= 8; ++i) fields.push_back({"V" + std::to_string(i), 'N', 9, 2});
  std::vector<ArrayRow> rows(3);
  for (ArrayRow& row : rows) {
    row.emplace_back(std::in_place_type<std::string>, "Feed");
    for (int i = 1; i <= 8; ++i) row.emplace_back(1.0 * i);
  }
  Grid g;
  g.use(std::make_shared<ArrayServer>(fields, rows));
  g.setFrozenColumns(1);
  g.resize(2000, 150);
  g.show();
  QApplication::processEvents();
  QTableView* view = g.view();
  const QHeaderView* header = view->horizontalHeader();
  const int frozen = header->sectionSize(0);
  // Room for the table up to the end of a column, besides the frame and the vertical bar.
  const int chrome = g.width() - view->viewport()->width();
  const auto roomTo = [&](int column) {
    return header->sectionPosition(column) + header->sectionSize(column) + chrome;
  };
  const struct {
    const char* what;
    int first, last;  // kept columns, from 1; 0 none
    int width;
    int firstShown;  // the column shown next to the frozen one
    bool keptShown;  // the kept columns whole in view
  } cases[] = {
      {"wide: nothing moves", 6, 8, roomTo(8) + 50, 1, true},
      {"just wide enough", 6, 8, roomTo(7), 1, true},
      {"one pixel short: one column goes", 6, 8, roomTo(7) - 1, 2, true},
      {"room for the kept columns only", 6, 8,
       frozen + roomTo(7) - header->sectionPosition(5) + 1, 5, true},
      {"narrower than the kept columns: the first of them first", 6, 8, frozen + 60 + chrome, 5,
       false},
      {"none kept", 0, 0, roomTo(3), 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view->horizontalScrollBar()->setValue(0);
    g.keepColumnsInView(c.first, c.last);
    g.resize(c.width, 150);
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalScrollBar()->value(), header->sectionPosition(c.firstShown) - frozen);
    if (!c.keptShown) continue;
    for (int col = c.first - 1; col <= c.last - 1; ++col) {
      EXPECT_TRUE(test::columnShown(*view, col)) << col;
    }
  }
  // Scrolled by hand and resized, the kept columns still in view: the grid stays where it was.
  g.keepColumnsInView(3, 4);
  g.resize(roomTo(5), 150);
  QApplication::processEvents();
  view->horizontalScrollBar()->setValue(header->sectionPosition(2) - frozen);
  g.resize(roomTo(5) - 10, 150);
  QApplication::processEvents();
  EXPECT_EQ(view->horizontalScrollBar()->value(), header->sectionPosition(2) - frozen);
}

TEST(Grid, FrozenColumnStaysWhileTheRestScrolls) {
  std::vector<ArrayField> fields = {{"NAME", 'C', 12, 0}};
  for (int i = 1; i <= 8; ++i) fields.push_back({"V" + std::to_string(i), 'N', 9, 2});
  std::vector<ArrayRow> rows(4);
  for (int r = 1; r <= 4; ++r) {
    ArrayRow& row = rows[static_cast<std::size_t>(r - 1)];
    row.emplace_back(std::in_place_type<std::string>, "Feed " + std::to_string(r));
    for (int i = 1; i <= 8; ++i) row.emplace_back(r * 10.0 + i);
  }
  auto server = std::make_shared<ArrayServer>(fields, rows);
  Grid g;
  g.use(server);
  g.column(1).editable = true;
  g.setFrozenColumns(1);
  g.setFooterRows(1);
  g.setFooter(1, 1, "Total");
  g.setFooter(9, 1, "# 1");
  g.resize(360, 200);
  g.show();
  QScrollBar* sideways = g.view()->horizontalScrollBar();
  sideways->setValue(sideways->maximum());
  ASSERT_GT(sideways->value(), 0);

  // The overlay over the table shows the name column and nothing else.
  QTableView* overlay = nullptr;
  for (QTableView* v : g.view()->findChildren<QTableView*>()) {
    if (v->isVisible()) overlay = v;
  }
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isColumnHidden(0));
  EXPECT_TRUE(overlay->isColumnHidden(1));
  EXPECT_EQ(overlay->width(), g.view()->columnWidth(0));

  // A press on a frozen cell moves the server; its editor opens where it can be seen.
  test::clickAt(overlay->viewport(), overlay->visualRect(g.model()->index(2, 0)).center());
  EXPECT_EQ(server->recNo(), 3);
  ASSERT_TRUE(g.startEdit(3, 1));
  EXPECT_TRUE(overlay->viewport()->findChild<QLineEdit*>() != nullptr);
  g.commitEdit();

  const QImage shot = g.grab().toImage();
  const auto file = test::artifactDir() / "grid_frozen_column.png";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(shot.save(QString::fromStdString(file.string())));
}

// Cells edited in the table and in its frozen columns, committed by Return and by Tab, leave no
// warning of the item views: each view commits and closes only its own editors.
TEST(Grid, EditsOnBothSidesOfFrozenColumnsLeaveNoWarning) {
  std::vector<ArrayField> fields = {{"NAME", 'C', 12, 0}, {"V1", 'C', 9, 0}, {"V2", 'C', 9, 0}};
  std::vector<ArrayRow> rows(3);
  for (ArrayRow& row : rows) {
    for (const char* text : {"Feed", "1", "2"}) row.emplace_back(std::in_place_type<std::string>, text);
  }
  auto server = std::make_shared<ArrayServer>(fields, rows);
  Grid g;
  g.use(server);
  for (int c = 1; c <= 3; ++c) g.column(c).editable = true;
  g.setFrozenColumns(1);
  g.resize(360, 200);
  g.show();
  const test::QtWarnings warnings;
  struct Case {
    long row;
    int column;
    const char* typed;
    Qt::Key key;
  };
  const Case cases[] = {{1, 2, "7", Qt::Key_Return}, {2, 1, "Hay", Qt::Key_Return},
                        {3, 3, "5", Qt::Key_Tab},     {3, 1, "Corn", Qt::Key_Tab}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(g.startEdit(c.row, c.column));
    QLineEdit* editor = nullptr;
    flushDeletes();
    for (QLineEdit* e : g.findChildren<QLineEdit*>()) {
      if (e->isVisible()) editor = e;
    }
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromLatin1(c.typed));
    QTest::keyClick(editor, c.key);
    QApplication::processEvents();
    EXPECT_FALSE(g.isEditing());
    EXPECT_EQ(rt::AllTrim(textOf(server->valueAt(c.row, c.column))), c.typed);
  }
  EXPECT_EQ(warnings.texts(), std::vector<std::string>{});
}

// A grid goes without its parts reaching it as they go: once its own destructor has run, the
// header, the sideways scroll bar and the model of its table hold no connection to the grid or
// to its footer, so what they signal while they are torn down (a header resized as it goes)
// reaches no handler of a grid that no longer is one.
TEST(Grid, ItsPartsNoLongerReachItOnceItGoes) {
  std::vector<ArrayField> fields = {{"NAME", 'C', 12, 0}, {"V1", 'N', 9, 2}, {"V2", 'N', 9, 2}};
  std::vector<ArrayRow> rows(2);
  for (ArrayRow& row : rows) {
    row.emplace_back(std::in_place_type<std::string>, "Feed");
    row.emplace_back(1.0);
    row.emplace_back(2.0);
  }
  auto* g = new Grid;
  g->use(std::make_shared<ArrayServer>(fields, rows));
  // Frozen columns and a footer: every part the grid listens to is there.
  g->setFrozenColumns(1);
  g->setFooterRows(1);
  g->resize(300, 150);
  g->show();
  QObject* header = g->view()->horizontalHeader();
  QObject* sideways = g->view()->horizontalScrollBar();
  QObject* model = g->model();
  ASSERT_NE(g->layout(), nullptr);
  QObject* footer = g->layout()->itemAt(1)->widget();
  ASSERT_NE(footer, nullptr);
  QObject* grid = g;
  std::vector<std::string> reaching;
  bool looked = false;
  // The model goes among the first of the grid's parts, after the grid's own destructor.
  QObject::connect(model, &QObject::destroyed, [&] {
    looked = true;
    const struct {
      const char* what;
      QObject* sender;
      QObject* receiver;
    } pairs[] = {{"header to grid", header, grid},
                 {"header to footer", header, footer},
                 {"scroll bar to footer", sideways, footer},
                 {"model to grid", model, grid}};
    for (const auto& p : pairs)
      if (QObject::disconnect(p.sender, nullptr, p.receiver, nullptr)) reaching.push_back(p.what);
  });
  delete g;
  EXPECT_TRUE(looked);
  EXPECT_TRUE(reaching.empty()) << ::testing::PrintToString(reaching);
}

}  // namespace
}  // namespace vexa::grid

namespace vexa::grid {
namespace {

// A grid between an edit and a button, in a window that holds the keyboard.
struct GridBetweenControls {
  QWidget window;
  QLineEdit* before = new QLineEdit(&window);
  ProtocolGrid* p = new ProtocolGrid;
  QPushButton* after = new QPushButton(QStringLiteral("After"), &window);

  GridBetweenControls() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    p->grid.setParent(&window);
    layout->addWidget(&p->grid);
    layout->addWidget(after);
    QWidget::setTabOrder(before, p->grid.view());
    QWidget::setTabOrder(p->grid.view(), after);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  ~GridBetweenControls() {
    p->grid.setParent(nullptr);
    delete p;
  }
};

TEST(GridKeyboard, TabAndShiftTabLeaveTheGridAndArrowsMoveInsideIt) {
  GridBetweenControls w;
  QTableView* view = w.p->grid.view();
  w.p->grid.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(w.p->grid.currentRecord(), 2);
  EXPECT_EQ(w.p->grid.currentColumn(), 2);
  EXPECT_EQ(QApplication::focusWidget(), view) << "the arrows stay in the grid";
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.after);
  QTest::keyClick(w.after, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), view);
  QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), w.before);
  EXPECT_EQ(w.p->grid.currentRecord(), 2) << "leaving the grid moves no row";
}

TEST(GridKeyboard, TabInACellEditorStoresTheCellAndLeavesTheGrid) {
  GridBetweenControls w;
  ASSERT_TRUE(w.p->grid.startEdit(1, 2));
  QLineEdit* editor = openEditor(w.p->grid);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("7"));
  QTest::keyClick(editor, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_FALSE(w.p->grid.isEditing());
  EXPECT_EQ(textOf(w.p->server->valueAt(1, 2)), "      7.000");
  EXPECT_EQ(QApplication::focusWidget(), w.after);
  EXPECT_EQ(w.p->grid.currentRecord(), 1) << "no editor opened on the next cell";
}

// A check box shows no text: a reader hears it by its column's caption and hears its tick, also
// when only the window ticks it (a picker's click or Space, not an edit). In a list whose rows a
// column names (a picker's name), the box reads by the row's name and every cell of the row
// tells the row's tick, so that the name cell the reader stands on says whether it is ticked.
TEST(GridAccessibility, CheckBoxesReadTheirNameAndTheirTick) {
  ProtocolGrid p;  // NAME, PRICE, STOCK (logical, not editable): Barley and Soy in stock
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p.grid.view());
  ASSERT_TRUE(table && table->tableInterface());
  struct Heard {
    std::string name;
    bool checkable;
    bool checked;
    bool operator==(const Heard&) const = default;
  };
  const auto heard = [&](int row, int column) {
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    if (!cell) return Heard{"<no cell>", false, false};
    return Heard{cell->text(QAccessible::Name).toStdString(), static_cast<bool>(cell->state().checkable),
                 static_cast<bool>(cell->state().checked)};
  };
  EXPECT_EQ(heard(0, 2), (Heard{"STOCK", true, true}));
  EXPECT_EQ(heard(1, 2), (Heard{"STOCK", true, false}));
  EXPECT_EQ(heard(0, 0), (Heard{"Barley", false, false})) << "a cell of a plain grid tells no tick";

  p.grid.column(1).namesRow = true;
  p.grid.columnChanged(1);
  const std::pair<int, Heard> rows[] = {{0, {"Barley", true, true}}, {1, {"Hay", true, false}},
                                        {2, {"Soy", true, true}}};
  for (const auto& [row, expected] : rows) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(heard(row, 2), expected);
    EXPECT_EQ(heard(row, 0), expected);
    EXPECT_EQ(heard(row, 1).checked, expected.checked);
  }
  // The window ticks a row in the server: the row reads ticked at once.
  p.server->goTo(2);
  p.server->fieldPut(3, true);
  p.server->commit();
  EXPECT_EQ(heard(1, 0), (Heard{"Hay", true, true}));
}

// A screen reader reads a picture cell by its words, the footer rows by the footer bar's name and
// description, and a cell being edited with the text typed so far.
TEST(GridAccessibility, PicturesFootersAndTheCellBeingEditedAreRead) {
  GridBetweenControls w;
  Grid& g = w.p->grid;
  Column marker;
  marker.kind = ColumnKind::Picture;
  marker.name = "MARK";
  marker.picture = [](const RowContext& r) {
    QPixmap pm(8, 8);
    pm.fill(r.recno == 2 ? Qt::red : Qt::transparent);
    return pm;
  };
  marker.pictureText = [](const RowContext& r) { return std::string(r.recno == 2 ? "at upper limit" : ""); };
  g.openColumn(marker, 3);
  g.setFooterRows(1);
  g.setFooter(1, 1, "Total");
  g.setFooter(2, 1, "8.750");

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g.view());
  ASSERT_TRUE(table && table->tableInterface());
  auto cellName = [&](int row, int column) {
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name).toStdString() : std::string("<no cell>");
  };
  EXPECT_EQ(cellName(1, 2), "at upper limit");
  EXPECT_EQ(cellName(0, 2), "");
  EXPECT_EQ(cellName(0, 1), "2.000");

  QWidget* footer = nullptr;
  for (QWidget* child : g.findChildren<QWidget*>()) {
    if (child->accessibleName() == QStringLiteral("Totals")) footer = child;
  }
  ASSERT_NE(footer, nullptr) << "the footer rows are not in the accessibility tree";
  EXPECT_EQ(footer->accessibleDescription().toStdString(), "NAME: Total; PRICE: 8.750");

  ASSERT_TRUE(g.startEdit(1, 2));
  QLineEdit* editor = openEditor(g);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->accessibleName(), QStringLiteral("PRICE"));
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("9.5"));
  EXPECT_EQ(cellName(0, 1), "9.5") << "the reader sees the old value while the cell is edited";
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  flushDeletes();
  EXPECT_EQ(cellName(0, 1), "9.500");
}

// The cells that tell a screen reader they have the focus, over every table of a window
// (frozen-column overlays included): "table name (row, column)".
std::vector<std::string> focusedCells(QWidget& window) {
  std::vector<std::string> out;
  for (QTableView* view : window.findChildren<QTableView*>()) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    if (!table) continue;
    for (int i = 0; i < table->childCount(); ++i) {
      QAccessibleInterface* cell = table->child(i);
      if (!cell || !cell->state().focused) continue;
      QAccessibleTableCellInterface* c = cell->tableCellInterface();
      out.push_back(view->objectName().toStdString() + " (" +
                    std::to_string(c ? c->rowIndex() : -1) + ", " +
                    std::to_string(c ? c->columnIndex() : -1) + ")");
    }
  }
  return out;
}

// Two grids in one window, the second with a frozen first column (a second view over the
// same rows): each keeps a current cell, but only the current cell of the grid that has the
// keyboard focus tells a screen reader it has the focus; none does while an edit or a cell
// editor has it.
TEST(GridAccessibility, OnlyTheFocusedGridsCurrentCellReportsTheFocus) {
  GridBetweenControls w;
  ProtocolGrid* second = new ProtocolGrid;
  const std::unique_ptr<ProtocolGrid, void (*)(ProtocolGrid*)> keep(second, [](ProtocolGrid* g) {
    g->grid.setParent(nullptr);
    delete g;
  });
  second->grid.setParent(&w.window);
  w.window.layout()->addWidget(&second->grid);
  second->grid.setFrozenColumns(1);
  second->grid.show();
  w.p->grid.view()->setObjectName(QStringLiteral("first"));
  second->grid.view()->setObjectName(QStringLiteral("second"));
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));

  w.p->grid.setFocus();
  QTest::keyClick(w.p->grid.view(), Qt::Key_Down);
  QTest::keyClick(w.p->grid.view(), Qt::Key_Right);
  second->grid.setCurrentColumn(1);
  EXPECT_EQ(focusedCells(w.window), std::vector<std::string>{"first (1, 1)"});

  second->grid.view()->setFocus();
  EXPECT_EQ(focusedCells(w.window), std::vector<std::string>{"second (0, 0)"});
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(second->grid.view());
  ASSERT_NE(table->focusChild(), nullptr);
  EXPECT_EQ(table->focusChild(), table->tableInterface()->cellAt(0, 0));

  w.before->setFocus();
  EXPECT_TRUE(focusedCells(w.window).empty());
  EXPECT_EQ(table->focusChild(), nullptr);

  w.p->grid.setFocus();
  ASSERT_TRUE(w.p->grid.startEdit(1, 2));
  EXPECT_TRUE(focusedCells(w.window).empty()) << "the cell editor has the focus";
  w.p->grid.view()->setFocus();
}

// The view announces a new current cell (and a selection) by its number among the table's
// children, counting a caption row and a row-caption column even when they are hidden: child
// (r + 1) * (columns + 1) + c + 1 is cell (r, c). That number must lead a screen reader to the
// cell with its text; the captions are children too.
TEST(GridAccessibility, ChildNumbersFollowTheViewsNumbering) {
  GridBetweenControls w;
  QTableView* view = w.p->grid.view();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
  ASSERT_TRUE(table && table->tableInterface());
  const int columns = view->model()->columnCount();
  const int rows = view->model()->rowCount();
  ASSERT_GE(rows, 2);
  EXPECT_EQ(table->childCount(), (rows + 1) * (columns + 1));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int number = (r + 1) * (columns + 1) + c + 1;
      QAccessibleInterface* cell = table->child(number);
      ASSERT_NE(cell, nullptr) << number;
      EXPECT_EQ(cell, table->tableInterface()->cellAt(r, c));
      EXPECT_EQ(table->indexOfChild(cell), number);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      // The cell's own text; a check box, which shows none, reads by its column's caption.
      const QModelIndex at = view->model()->index(r, c);
      const QString shown = at.data().toString();
      EXPECT_EQ(cell->text(QAccessible::Name),
                at.data(Qt::CheckStateRole).isValid() ? view->model()->headerData(c, Qt::Horizontal).toString() : shown);
    }
  }
  QAccessibleInterface* caption = table->child(2);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(caption->text(QAccessible::Name), view->model()->headerData(1, Qt::Horizontal).toString());
  EXPECT_EQ(table->tableInterface()->cellAt(rows, 0), nullptr);
  EXPECT_EQ(table->child(table->childCount()), nullptr);
}

// The same for trees (the item widgets of dialogs): two lists of two columns, each with a
// current item; only the focused one's current cell reports the focus, and a tree's children
// are numbered by the rows shown, caption row first, with no row-caption column.
TEST(GridAccessibility, TreesReportTheFocusOnlyWhenFocusedAndNumberTheirRowsShown) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  QTreeWidget* trees[2];
  for (QTreeWidget*& t : trees) {
    t = new QTreeWidget(&window);
    t->setColumnCount(2);
    t->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    auto* parent = new QTreeWidgetItem(t, {QStringLiteral("Animal"), QStringLiteral("Cow")});
    new QTreeWidgetItem(parent, {QStringLiteral("Weight"), QStringLiteral("650")});
    new QTreeWidgetItem(t, {QStringLiteral("Milk"), QStringLiteral("35")});
    t->expandAll();
    t->setCurrentItem(t->topLevelItem(1), 1);
    layout->addWidget(t);
  }
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  trees[1]->setFocus();

  const auto focused = [](QTreeWidget* t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t);
    int count = 0;
    for (int i = 0; i < a->childCount(); ++i) count += a->child(i)->state().focused ? 1 : 0;
    return count;
  };
  EXPECT_EQ(focused(trees[0]), 0);
  EXPECT_EQ(focused(trees[1]), 1);

  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(trees[1]);
  ASSERT_TRUE(a->tableInterface());
  EXPECT_EQ(a->role(), QAccessible::Tree);
  EXPECT_EQ(a->tableInterface()->rowCount(), 3) << "the rows shown";
  EXPECT_EQ(a->childCount(), 8);
  EXPECT_EQ(a->child(1)->text(QAccessible::Name), QStringLiteral("Value"));
  EXPECT_EQ(a->child(1)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(a->child(2 * 2)->text(QAccessible::Name), QStringLiteral("Weight"));
  QAccessibleInterface* current = a->child(3 * 2 + 1);
  EXPECT_EQ(current->text(QAccessible::Name), QStringLiteral("35"));
  EXPECT_TRUE(current->state().focused);
  EXPECT_EQ(a->focusChild(), current);
  EXPECT_TRUE(a->child(2)->state().expanded);
  trees[1]->collapseAll();
  EXPECT_EQ(a->tableInterface()->rowCount(), 2);
  EXPECT_EQ(a->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Milk"));
}

// The table is named for a screen reader from the moment it lies in a window, before the window
// shows (a check of a dialog before its modal loop finds it named): by the grid's own name, else
// the window's title; moved into another window, it takes that one's title.
TEST(GridNames, TheTableIsNamedByItsWindowBeforeItShows) {
  QWidget window;
  window.setWindowTitle(QStringLiteral("Add Missing Ration Information Dialog"));
  auto* g = new Grid(&window);
  const auto name = [g] { return QAccessible::queryAccessibleInterface(g->view())->text(QAccessible::Name); };
  EXPECT_EQ(name(), "Add Missing Ration Information Dialog");
  QWidget other;
  other.setWindowTitle(QStringLiteral("Feed Ingredient Data [*]"));
  g->setParent(&other);
  EXPECT_EQ(name(), "Feed Ingredient Data");
  g->setAccessibleName(QStringLiteral("Feeds"));
  other.show();
  QApplication::processEvents();
  EXPECT_EQ(name(), "Feeds") << "the name the window gave the grid";
}

}  // namespace
}  // namespace vexa::grid
