/*
 * Builds the four ready buttons (OKPUSHBUTTON, CANCELPUSHBUTTON, NOPUSHBUTTON, HELPPUSHBUTTON) in
 * a row once for each of four looks, stacks the grabbed rows into one sheet and saves it to the
 * artifact folder for viewing. It also tests one ICONPUSHBUTTON's icon setters against its
 * repaintRequests counter, its layout with a changed left border, and its caption colour. The row
 * helper makes a fresh window for each look, so every look starts from the released state.
 */
#include "controls/ui/iconpushbutton.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "platform/gui/icons.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

// The four ready buttons in a row, for one look.
template <class F>
QImage row(F&& setUp) {
  // The window lives only inside row; the buttons are its children, so only the grabbed image
  // outlives the call.
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  std::vector<ICONPUSHBUTTON*> buttons = {new OKPUSHBUTTON(&window, "&OK"),
                                          new CANCELPUSHBUTTON(&window, "&Cancel"),
                                          new NOPUSHBUTTON(&window, "&No"),
                                          new HELPPUSHBUTTON(&window, "&Help")};
  for (auto* b : buttons) {
    // Each button is 96 x 28, so the sheet below is 4 * 96 wide plus 60 pixels left for the
    // layout's margins and spacing.
    b->setFixedSize(96, 28);
    layout->addWidget(b);
  }
  // The window is shown before the look is applied, so the grab at the end paints the buttons in
  // that look.
  window.show();
  for (auto* b : buttons) setUp(*b);
  return window.grab().toImage();
}

}  // namespace

TEST(IconPushButton, TheFourButtonsInEachLook) {
  struct Look {
    const char* name;
    std::function<void(ICONPUSHBUTTON&)> setUp;
  };
  const Look looks[] = {
      {"released", [](ICONPUSHBUTTON&) {}},
      {"pressed", [](ICONPUSHBUTTON& b) { b.setDown(true); emit b.pressed(); }},
      {"disabled", [](ICONPUSHBUTTON& b) { b.DISABLE(); }},
      {"focused", [](ICONPUSHBUTTON& b) {
         // The focus-in event goes straight to the button, without asking the application to move
         // the focus.
         QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
         QApplication::sendEvent(&b, &in);
       }},
  };
  // One 40-pixel band per look: rows are drawn at y 0, 40, 80 and 120, and the last ends at 160 =
  // 4 * 40.
  QImage sheet(4 * 96 + 60, 4 * 40, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int y = 0;
  for (const auto& look : looks) {
    const QImage shot = row(look.setUp);
    // Only a missing grab fails here; the looks themselves are judged by eye from the saved sheet.
    EXPECT_FALSE(shot.isNull()) << look.name;
    painter.drawImage(0, y, shot);
    y += 40;
  }
  painter.end();
  sheet.save(QString::fromStdString((test::artifactDir() / "iconpushbuttons.png").string()));
}

TEST(IconPushButton, IconsAndRepaints) {
  ICONPUSHBUTTON button(nullptr, "Go");
  button.resize(80, 23);
  EXPECT_TRUE(button.LNEVERDRAWN());
  // With only the down icon set, the up icon shares its cacheKey, while the disabled icon stays
  // unset.
  button.ICONDOWN(gui::ICOHELPDOWN());  // only the down icon: it is the up icon as well
  ASSERT_TRUE(button.iconUp());
  EXPECT_EQ(button.iconUp()->cacheKey(), button.iconDown()->cacheKey());
  EXPECT_FALSE(button.iconDisabled());
  const int beforePaint = button.repaintRequests();
  button.ICONUP(gui::ICOOKUP());  // before the first paint: no repaint
  EXPECT_EQ(button.repaintRequests(), beforePaint);
  // The grab forces a first paint, which clears LNEVERDRAWN, so later icon changes start counting
  // repaints.
  button.show();
  (void)button.grab();
  EXPECT_FALSE(button.LNEVERDRAWN());
  const int afterPaint = button.repaintRequests();
  button.ICONUP(gui::ICOOKUP());  // released and enabled: the up icon shows, one repaint
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);
  // The down and disabled icons are not the ones showing on a released, enabled button, so the
  // count stays at afterPaint + 1.
  button.ICONDOWN(gui::ICOOKDOWN());  // not visible now: none
  button.ICONDISABLED(gui::ICOOKDISABLED());
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);

  // With the default border the 19-pixel icon sits at x 4 and the caption starts at 23, which is 4
  // + 19.
  EXPECT_EQ(button.layout().iconSize, 19);
  EXPECT_EQ(button.layout().iconX, 4);
  button.LEFTICONBORDER(10);
  EXPECT_EQ(button.layout().iconX, 10);
  EXPECT_EQ(button.layout().text.left, 23);  // the caption stays
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);  // no repaint for the border

  // DISABLE switches the layout to the disabled icon; a second DISABLE is not counted, while
  // ENABLE adds exactly one repaint.
  button.DISABLE();
  EXPECT_TRUE(button.LDISABLED());
  EXPECT_EQ(button.layout().icon, ButtonIcon::Disabled);
  const int disabled = button.repaintRequests();
  button.DISABLE();  // already disabled: no repaint
  EXPECT_EQ(button.repaintRequests(), disabled);
  button.ENABLE();
  EXPECT_EQ(button.repaintRequests(), disabled + 1);
}

TEST(IconPushButton, CaptionColour) {
  ICONPUSHBUTTON button(nullptr, "IIIIIIIIII");
  button.resize(120, 26);
  QFont font = button.font();
  font.setPointSize(14);
  font.setBold(true);
  button.setFont(font);
  // A large bold caption of I's gives enough coloured pixels for the scan below to find one.
  button.BUTTONTEXTCOLOR(0x0000FF);  // red as 0x00BBGGRR
  button.show();
  const QImage shot = button.grab().toImage();
  bool red = false;
  // The scan stops at the first clearly red pixel; the loose thresholds allow for antialiased
  // edges.
  for (int y = 0; y < shot.height() && !red; ++y) {
    for (int x = 0; x < shot.width() && !red; ++x) {
      const QColor c(shot.pixel(x, y));
      red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
    }
  }
  EXPECT_TRUE(red);
  EXPECT_EQ(button.BUTTONTEXTCOLOR(0), 0u);  // 0: the system colour again
}
