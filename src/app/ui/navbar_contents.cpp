#include "app/ui/navbar_contents.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <memory>

#include "app/navbar/navigation_table.h"
#include "app/ui/navbar.h"

namespace vexa {

namespace {

struct Picture {
  const char* themeName;  // freedesktop icon name, empty for none
  const char* glyph;      // short text of the drawn stand-in
  QRgb color;             // its colour
};

// In image-list order; entries 13, 15 and 18 are in the list but shown by no item.
const Picture kPictures[] = {
    {"x-office-spreadsheet", "FI", 0x3f8f3f},     // feed ingredient data
    {"accessories-dictionary", "Nu", 0x2f6fb7},   // nutrient data
    {"accessories-text-editor", "AM", 0x1f8f8f},  // active matrix writing
    {"", "%", 0x7f4fb7},                          // nutrient ratios
    {"folder", "FG", 0xc7771f},                   // feed ingredient groups
    {"", "F+N", 0x2f7f5f},                        // feed ingredient + nutrient
    {"", "N+R", 0x4f5fb7},                        // nutrient + ratios
    {"", "F+G", 0x8f6f2f},                        // feed ingredient + groups
    {"media-playback-start", "Opt", 0x2f9f4f},    // optimal solution
    {"", "Man", 0x9f7f1f},                        // manual solution
    {"", "NRC", 0x3f6f9f},                        // NRC-2001 dairy window
    {"", "NRQ", 0x5f5f9f},                        // NRC requirement estimates
    {"", "R5", 0x6f6f6f},
    {"", "INRA", 0x9f3f5f},                       // INRA requirement estimates
    {"", "R7", 0x6f6f6f},
    {"x-office-document", "AMr", 0x4f7f8f},       // active matrix report
    {"", "Pr", 0xaf5f2f},                         // price list
    {"", "R3", 0x6f6f6f},
    {"", "4W", 0x3f5f7f},                         // four-pane window
};

QPixmap drawnPicture(const Picture& pic) {
  const int s = kNavigationIconSize;
  QPixmap pm(s, s);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = QColor::fromRgb(pic.color);
  QLinearGradient g(0, 2, 0, s - 2);
  g.setColorAt(0, base.lighter(150));
  g.setColorAt(1, base);
  p.setPen(QPen(base.darker(160), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2.5, 2.5, s - 5, s - 5), 5, 5);
  QFont f;
  f.setBold(true);
  const QString glyph = QString::fromLatin1(pic.glyph);
  f.setPixelSize(glyph.size() <= 2 ? 13 : (glyph.size() == 3 ? 10 : 8));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(2, 2, s - 4, s - 4), Qt::AlignCenter, glyph);
  return pm;
}

}  // namespace

QIcon navigationIcon(int index) {
  if (index < 1 || index > static_cast<int>(std::size(kPictures))) return QIcon();
  const Picture& pic = kPictures[index - 1];
  QIcon drawn(drawnPicture(pic));
  if (*pic.themeName == '\0') return drawn;
  return QIcon::fromTheme(QString::fromLatin1(pic.themeName), drawn);
}

QList<QIcon> navigationImageList() {
  QList<QIcon> icons;
  const int count = static_cast<int>(navbar::navigationImageNames().size());
  for (int i = 1; i <= count; ++i) icons.append(navigationIcon(i));
  return icons;
}

void fillNavigationBar(NavigationBar& widget) {
  widget.setImageList(navigationImageList(), QSize(kNavigationIconSize, kNavigationIconSize));
  navbar::OUTLOOKBAR& bar = widget.bar();
  for (const navbar::NavigationGroup& group : navbar::navigationGroups()) {
    auto header = std::make_unique<navbar::OUTLOOKBARHEADER>(group.name, group.caption);
    for (const navbar::NavigationItem& entry : group.items) {
      auto item = std::make_unique<navbar::OUTLOOKBARITEM>(entry.name, entry.caption, entry.imageIndex);
      if (entry.enabledAtStart)
        item->ENABLE();
      else
        item->DISABLE();
      header->ADDITEM(std::move(item));
    }
    bar.ADDHEADER(std::move(header));
  }
  bar.ACTIVEHEADER(navbar::kStartGroup);
  bar.STYLE(navbar::Style::VLTSTYLE);
  bar.ITEMSPACING(navbar::kPaneItemSpacing);
  // Set after the style, so they replace the colours the style gave.
  bar.BACKGROUNDCOLOR(navbar::kStdBackground);
  bar.HILITEBACKGROUNDCOLOR(navbar::kStdBackground);
}

}  // namespace vexa
