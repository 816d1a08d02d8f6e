#include "controls/ui/picture_list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gui/gui_test_util.h"
#include "platform/gui/icons.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

QPixmap solid(int w, int h, Qt::GlobalColor colour) {
  QPixmap pm(w, h);
  pm.fill(colour);
  return pm;
}

void save(QWidget& w, const char* name) {
  w.grab().save(QString::fromStdString((test::artifactDir() / name).string()));
}

// A list with one row of each image kind and a multi-line row.
struct Filled {
  explicit Filled(const QString& picture) {
    auto* layout = new QVBoxLayout(&window);
    other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    box = new PictureListBox(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    box->imageBoxWidth = 36;
    box->imageBoxHeight = 36;
    box->addNode("Barley (bitmap)", std::string("barley"), solid(36, 36, Qt::darkGreen), 1);
    box->addNode("Maize silage (icon)", std::string("maize"), QIcon(gui::OkReleasedIcon()), 2);
    box->addNode("Soybean meal (file)", std::string("soy"), {}, 4, picture);
    box->addNode("Two lines;of text", std::string("two"), {}, 0);
    window.resize(260, 240);
    window.show();
    // Focus changes reach the widgets only in the active window.
    QApplication::setActiveWindow(&window);
  }
  QWidget window;
  QWidget* other;
  PictureListBox* box;
};

}  // namespace

TEST(BitmapListBox, DrawsItsRows) {
  test::TempHome home;
  const QString picture = QString::fromStdString((home.path() / "soy.png").string());
  ASSERT_TRUE(solid(36, 36, Qt::darkYellow).save(picture));
  Filled f(picture);
  f.box->multiLine = true;
  f.box->setActiveIndex(1);
  f.other->setFocus();
  save(f.window, "picture_list_box_unfocused.png");
  f.box->setFocus();
  f.box->setCurrentRow(2);
  save(f.window, "picture_list_box_focused.png");
  EXPECT_EQ(f.box->activeIndex(), 2);  // the selected caret row became the active row
  EXPECT_EQ(std::any_cast<std::string>(f.box->activeValue()), "soy");

  // The ground below the rows is light grey; another list keeps the usual colour.
  QListWidget plain;
  EXPECT_EQ(f.box->palette().color(QPalette::Base), QColor(192, 192, 192));
  EXPECT_NE(plain.palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST(BitmapListBox, RowGeometry) {
  PictureListBox box;
  QPixmap red(32, 32);
  red.fill(Qt::red);
  const auto iconId = box.addNode("icon", 1, QIcon(red), 2);
  box.addNode("first;second", 2, {}, 0);
  (void)iconId;
  QImage image(200, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QRect row0(50, 20, 120, 16);
  box.drawRow(painter, row0, 0, false, false);
  // The default box (20 x 16) puts a 32 x 32 icon 6 left of and 8 above the row's corner.
  EXPECT_EQ(QColor(image.pixel(44, 12)), QColor(Qt::red));
  EXPECT_NE(QColor(image.pixel(43, 12)), QColor(Qt::red));
  EXPECT_NE(QColor(image.pixel(44, 11)), QColor(Qt::red));

  box.multiLine = true;
  image.fill(Qt::white);
  const QRect row1(10, 30, 150, 16);
  box.drawRow(painter, row1, 1, false, false);
  painter.end();
  // The text starts 22 pixels right of the row's left edge and is a block of two lines
  // centred on the row, reaching above and below it.
  int left = image.width(), top = image.height(), bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        left = std::min(left, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_GE(left, 10 + 22);
  EXPECT_LE(left, 10 + 22 + 2);
  EXPECT_LT(top, row1.top());
  EXPECT_GT(bottom, row1.bottom());
  image.save(QString::fromStdString((test::artifactDir() / "picture_list_box_multiline_row.png").string()));
}

TEST(BitmapListBox, KeysAndDoubleClick) {
  Filled f({});
  PictureListBox& box = *f.box;
  box.setFocus();
  box.clearSelection();
  box.setCurrentRow(-1);
  test::pressKey(&box, Qt::Key_Down);  // no selection: row 0
  EXPECT_EQ(box.selectedRow(), 0);
  test::pressKey(&box, Qt::Key_Up);  // on row 0: nothing
  EXPECT_EQ(box.selectedRow(), 0);
  for (int i = 0; i < 5; ++i) test::pressKey(&box, Qt::Key_Down);
  EXPECT_EQ(box.selectedRow(), 3);  // stops on the last row

  std::vector<std::string> opened;
  box.onDoubleClick = [&](PictureListBox& b, const std::any& value) {
    EXPECT_EQ(&b, &box);
    opened.push_back(std::any_cast<std::string>(value));
  };
  box.setCurrentRow(1);
  test::doubleClick(box.viewport(), box.visualItemRect(box.item(1)).center());
  EXPECT_EQ(opened, (std::vector<std::string>{"maize"}));
  box.onDoubleClick = nullptr;
  test::doubleClick(box.viewport(), box.visualItemRect(box.item(1)).center());
  EXPECT_EQ(opened.size(), 1u);

  // Delete under a veto removes nothing; without it the active row goes with its node.
  bool veto = true;
  box.vetoRemoval = [&](PictureListBox&) { return veto; };
  box.setActiveIndex(1);
  test::pressKey(&box, Qt::Key_Delete);
  EXPECT_EQ(box.count(), 4);
  veto = false;
  test::pressKey(&box, Qt::Key_Delete);
  EXPECT_EQ(box.count(), 3);
  EXPECT_EQ(box.allNodes().size(), 3u);
  EXPECT_EQ(std::any_cast<std::string>(box.activeValue()), "soy");  // the row that followed
  // removeNode of another row's id takes that row, never the active one.
  const std::int32_t lastId = box.allNodes().back().id;
  box.removeNode(lastId);
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.item(1)->data(Qt::UserRole).toInt(), box.allNodes()[1].id);
  box.clearNodes();
  EXPECT_EQ(box.count(), 0);
  EXPECT_TRUE(box.isEmpty());
  EXPECT_EQ(box.addNode("again", 0), 6);
}
