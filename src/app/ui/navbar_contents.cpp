#include "app/ui/navbar_contents.h"

#include <memory>

#include "app/navbar/navigation_table.h"
#include "app/ui/navbar.h"
#include "platform/gui/icons.h"

namespace vexa {

QIcon navigationIcon(int index) {
  const auto& names = navbar::navigationImageNames();
  if (index < 1 || index > static_cast<int>(names.size())) return QIcon();
  return gui::icon(QString::fromStdString(names[static_cast<std::size_t>(index - 1)]));
}

QList<QIcon> navigationImageList() {
  QList<QIcon> icons;
  const int count = static_cast<int>(navbar::navigationImageNames().size());
  for (int i = 1; i <= count; ++i) icons.append(navigationIcon(i));
  return icons;
}

void fillNavigationBar(NavigationBar& widget) {
  widget.setImageList(navigationImageList(), QSize(kNavigationIconSize, kNavigationIconSize));
  navbar::NavBarModel& bar = widget.bar();
  for (const navbar::NavigationGroup& group : navbar::navigationGroups()) {
    auto header = std::make_unique<navbar::NavBarHeader>(group.name, group.caption);
    for (const navbar::NavigationItem& entry : group.items) {
      auto item = std::make_unique<navbar::NavBarItem>(entry.name, entry.caption, entry.imageIndex);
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
