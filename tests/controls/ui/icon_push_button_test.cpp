#include "controls/ui/icon_push_button.h"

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

// The four ready buttons in a row, for one look: the row's picture and each button's own.
struct Row {
  QImage picture;
  std::vector<QImage> buttons;
  std::vector<QRect> icons;  // where each button drew its icon
  std::vector<QRect> texts;  // where each button wrote its caption
};

template <class F>
Row row(F&& setUp) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  std::vector<IconPushButton*> buttons = {new OkIconButton(&window, "&OK"),
                                          new CancelIconButton(&window, "&Cancel"),
                                          new NoIconButton(&window, "&No"),
                                          new HelpIconButton(&window, "&Help")};
  for (auto* b : buttons) {
    b->setFixedSize(96, 28);
    layout->addWidget(b);
  }
  window.show();
  for (auto* b : buttons) setUp(*b);
  Row r;
  r.picture = window.grab().toImage();
  for (auto* b : buttons) {
    r.buttons.push_back(b->grab().toImage().convertToFormat(QImage::Format_RGB32));
    const IconButtonLayout l = b->layout();
    r.icons.emplace_back(l.iconX, l.iconY, l.iconSize, l.iconSize);
    r.texts.emplace_back(QPoint(l.text.left, l.text.top), QPoint(l.text.right - 1, l.text.bottom - 1));
  }
  return r;
}

// The part of a picture inside a rectangle.
QImage part(const QImage& image, const QRect& r) { return image.copy(r); }

// Whether two pictures of an icon's place differ where the icon covers it whole (`icon` at the
// size of the place), so a frame that moves behind its clear parts does not count.
bool iconDiffers(const QImage& a, const QImage& b, const QIcon& icon) {
  const QImage mask = icon.pixmap(a.size()).toImage().convertToFormat(QImage::Format_ARGB32);
  int covered = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (x >= mask.width() || y >= mask.height() || qAlpha(mask.pixel(x, y)) < 255) continue;
      ++covered;
      if (a.pixel(x, y) != b.pixel(x, y)) return true;
    }
  }
  EXPECT_GT(covered, 0);
  return false;
}

}  // namespace

// Each look of the four ready buttons against the released look: pressed and disabled show
// other icons, the focus adds its rectangle round the caption and leaves the icon; the four
// buttons show four different icons. A picture of the four looks goes to build/artifacts/.
TEST(IconPushButton, TheFourButtonsInEachLook) {
  struct Look {
    const char* name;
    std::function<void(IconPushButton&)> setUp;
    bool otherIcon;    // the icon differs from the released one
    bool otherText;    // the caption's place differs from the released one
  };
  const Look looks[] = {
      {"released", [](IconPushButton&) {}, false, false},
      {"pressed", [](IconPushButton& b) { b.setDown(true); emit b.pressed(); }, true, true},
      {"disabled", [](IconPushButton& b) { b.disable(); }, true, true},
      {"focused", [](IconPushButton& b) {
         QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
         QApplication::sendEvent(&b, &in);
       }, false, true},
  };
  const QIcon upIcons[] = {gui::OkReleasedIcon(), gui::CancelReleasedIcon(), gui::NoReleasedIcon(), gui::HelpReleasedIcon()};
  const Row released = row(looks[0].setUp);
  ASSERT_EQ(released.buttons.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    ASSERT_FALSE(released.icons[i].isEmpty());
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(part(released.buttons[i], released.icons[i]), part(released.buttons[j], released.icons[j]))
          << "buttons " << i << " and " << j << " show one icon";
    }
  }
  QImage sheet(4 * 96 + 60, 4 * 40, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int y = 0;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.name);
    const Row shot = row(look.setUp);
    ASSERT_FALSE(shot.picture.isNull());
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(iconDiffers(part(shot.buttons[i], shot.icons[i]), part(released.buttons[i], released.icons[i]), upIcons[i]),
                look.otherIcon);
      // The caption's rectangle with its border, where the focus rectangle is drawn.
      const QRect caption = released.texts[i].adjusted(0, 0, 1, 1);
      EXPECT_EQ(part(shot.buttons[i], caption) != part(released.buttons[i], caption), look.otherText);
    }
    painter.drawImage(0, y, shot.picture);
    y += 40;
  }
  painter.end();
  sheet.save(QString::fromStdString((test::artifactDir() / "icon_push_buttons.png").string()));
}

TEST(IconPushButton, IconsAndRepaints) {
  IconPushButton button(nullptr, "Go");
  button.resize(80, 23);
  EXPECT_TRUE(button.neverDrawn());
  button.setIconDown(gui::HelpPressedIcon());  // only the down icon: it is the up icon as well
  ASSERT_TRUE(button.iconUp());
  EXPECT_EQ(button.iconUp()->cacheKey(), button.iconDown()->cacheKey());
  EXPECT_FALSE(button.iconDisabled());
  const int beforePaint = button.repaintRequests();
  button.setIconUp(gui::OkReleasedIcon());  // before the first paint: no repaint
  EXPECT_EQ(button.repaintRequests(), beforePaint);
  button.show();
  (void)button.grab();
  EXPECT_FALSE(button.neverDrawn());
  const int afterPaint = button.repaintRequests();
  button.setIconUp(gui::OkReleasedIcon());  // released and enabled: the up icon shows, one repaint
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);
  button.setIconDown(gui::OkPressedIcon());  // not visible now: none
  button.setIconDisabled(gui::OkDisabledIcon());
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);

  EXPECT_EQ(button.layout().iconSize, 19);
  EXPECT_EQ(button.layout().iconX, 4);
  button.setLeftIconBorder(10);
  EXPECT_EQ(button.layout().iconX, 10);
  EXPECT_EQ(button.layout().text.left, 23);  // the caption stays
  EXPECT_EQ(button.repaintRequests(), afterPaint + 1);  // no repaint for the border

  button.disable();
  EXPECT_TRUE(button.isDisabled());
  EXPECT_EQ(button.layout().icon, ButtonIcon::Disabled);
  const int disabled = button.repaintRequests();
  button.disable();  // already disabled: no repaint
  EXPECT_EQ(button.repaintRequests(), disabled);
  button.enable();
  EXPECT_EQ(button.repaintRequests(), disabled + 1);
}

TEST(IconPushButton, CaptionColour) {
  IconPushButton button(nullptr, "IIIIIIIIII");
  button.resize(120, 26);
  QFont font = button.font();
  font.setPointSize(14);
  font.setBold(true);
  button.setFont(font);
  button.setTextColour(0x0000FF);  // red as 0x00BBGGRR
  button.show();
  const QImage shot = button.grab().toImage();
  bool red = false;
  for (int y = 0; y < shot.height() && !red; ++y) {
    for (int x = 0; x < shot.width() && !red; ++x) {
      const QColor c(shot.pixel(x, y));
      red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
    }
  }
  EXPECT_TRUE(red);
  EXPECT_EQ(button.setTextColour(0), 0u);  // 0: the system colour again
}
