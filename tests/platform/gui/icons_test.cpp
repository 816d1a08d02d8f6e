#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <map>
#include <set>
#include <string>

#include "platform/gui/icons.h"
#include "support/test_support.h"

using namespace vexa::gui;

namespace {
// True when the picture has at least one pixel that is not fully transparent.
bool drawn(const QPixmap& pm) {
  const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(img.pixel(x, y)) > 0) return true;
    }
  }
  return false;
}
}  // namespace

TEST(Icons, EveryPictureExistsAtItsStoredSize) {
  const QStringList names = pictureNames();
  EXPECT_GE(names.size(), 50);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QPixmap pm = bitmap(name);
    ASSERT_FALSE(pm.isNull());
    EXPECT_EQ(pm.size(), storedSize(name));
    EXPECT_TRUE(drawn(pm));
  }
  EXPECT_EQ(storedSize("COWCOW"), QSize(16, 16));
  EXPECT_EQ(storedSize("ICON_NEW"), QSize(16, 16));
  EXPECT_EQ(storedSize("bmpBack"), QSize(74, 74));
  EXPECT_EQ(storedSize("IBM_MAGNIFUP"), QSize(22, 21));
  EXPECT_TRUE(icon("NOSUCHPICTURE").isNull());
}

TEST(Icons, NamesAreFoundWithoutRegardToCase) {
  EXPECT_TRUE(hasPicture("YmBm"));
  EXPECT_TRUE(hasPicture("YMBM"));
  EXPECT_TRUE(hasPicture("ymbm"));
  const FeedNutrientIcon ymbm;
  EXPECT_FALSE(ymbm.isNull());
  EXPECT_EQ(ymbm.resourceName(), "YmBm");
}

TEST(Icons, ClassesLoadAtTheirStoredSizeOrAtTheSizeAsked) {
  const ApplicationIcon app;
  EXPECT_EQ(app.size(), QSize(32, 32));
  EXPECT_EQ(app.image().size(), QSize(32, 32));
  const LowerLimitIcon small(0, 16, 16);
  EXPECT_EQ(small.size(), QSize(16, 16));
  EXPECT_EQ(small.image().size(), QSize(16, 16));
  EXPECT_EQ(UpperLimitIcon(0, 16, 16).image().size(), QSize(16, 16));
  EXPECT_EQ(ViewerBackgroundPicture().size(), QSize(74, 74));
  // The tab images of the dairy cattle input dialogs.
  EXPECT_EQ(AnimalInfoIcon().size(), QSize(16, 16));
  EXPECT_EQ(ManagementIcon().size(), QSize(16, 16));
  EXPECT_EQ(EnvironmentIcon().resourceName(), "WFore");
  EXPECT_EQ(EnvironmentIcon().image().size(), QSize(16, 16));
  // Two instances over the same picture are independent.
  auto* first = new ApplicationIcon;
  const ApplicationIcon second;
  delete first;
  EXPECT_FALSE(second.image().isNull());
}

TEST(Icons, PressedAndDisabledButtonImagesDifferFromTheReleasedOne) {
  const QImage up = OkReleasedIcon().image().toImage();
  const QImage down = OkPressedIcon().image().toImage();
  const QImage disabled = OkDisabledIcon().image().toImage();
  EXPECT_NE(up, down);
  EXPECT_NE(up, disabled);
  EXPECT_NE(bitmap("IBM_MAGNIFUP").toImage(), bitmap("IBM_MAGNIFDN").toImage());
}

// A sheet of every picture, for people to look at. Each cell must show its picture, and no two
// pictures may be the same image unless they are meant to be one (a name pointing at another
// name's file is the fault this finds).
TEST(Icons, ContactSheet) {
  const QStringList names = pictureNames();
  const int cell = 96;
  const int columns = 8;
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  // The application icon once more, large, as a desktop shows it.
  QImage sheet(columns * cell, rows * cell + 144, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  QFont f("DejaVu Sans");
  f.setPixelSize(9);
  p.setFont(f);
  for (int i = 0; i < names.size(); ++i) {
    const QRect r((i % columns) * cell, (i / columns) * cell, cell, cell);
    const QPixmap pm = bitmap(names[i]);
    const QSize big = pm.size() * (pm.width() <= 32 ? 2 : 1);
    const QPixmap shown = icon(names[i]).pixmap(big);
    p.drawPixmap(r.x() + (cell - shown.width()) / 2, r.y() + 8, shown);
    p.drawText(QRect(r.x(), r.bottom() - 20, cell, 16), Qt::AlignCenter, names[i]);
  }
  p.drawPixmap(16, rows * cell + 8, icon("ZQVTOD").pixmap(128, 128));
  p.end();
  const auto path = vexa::test::artifactDir() / "icons.png";
  EXPECT_TRUE(sheet.save(QString::fromStdString(path.string())));

  // Every cell, and the large application icon, holds more than the white sheet.
  const auto inked = [&sheet](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (sheet.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  };
  for (int i = 0; i < names.size(); ++i) {
    const QRect picture((i % columns) * cell, (i / columns) * cell + 8, cell, cell - 30);
    EXPECT_TRUE(inked(picture)) << names[i].toStdString();
  }
  EXPECT_TRUE(inked(QRect(16, rows * cell + 8, 128, 128)));

  // Pictures that are one image: only these.
  const std::set<std::set<std::string>> meant = {};
  std::map<QByteArray, std::set<std::string>> byImage;
  for (const QString& name : names) {
    const QImage img = bitmap(name).toImage().convertToFormat(QImage::Format_ARGB32);
    QByteArray key(reinterpret_cast<const char*>(img.constBits()), static_cast<qsizetype>(img.sizeInBytes()));
    key.append(QByteArray::number(img.width()));
    byImage[key].insert(name.toStdString());
  }
  std::set<std::set<std::string>> same;
  for (const auto& [key, group] : byImage)
    if (group.size() > 1) same.insert(group);
  std::string shown;
  for (const auto& group : same) {
    for (const std::string& n : group) shown += n + " ";
    shown += "| ";
  }
  EXPECT_EQ(same, meant) << shown;
}
