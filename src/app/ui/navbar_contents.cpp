/*
 * Builds the pane's navigation bar from the navigation table: the table's image names become the
 * icon list, and each table group becomes a header with its items in table order and their
 * starting enabled state. The start group, flat style, spacing and background colours are set
 * last.
 */
#include "app/ui/navbar_contents.h"

#include <memory>

#include "app/navbar/navigation_table.h"
#include "app/ui/navbar.h"
#include "platform/gui/icons.h"

namespace vexa {

// Index is 1-based: index 1 reads names[0]; 0 or past the end gives a null icon.
QIcon navigationIcon(int index) {
  const auto& names = navbar::navigationImageNames();
  if (index < 1 || index > static_cast<int>(names.size())) return QIcon();
  return gui::icon(QString::fromStdString(names[static_cast<std::size_t>(index - 1)]));
}

// List position n-1 holds picture n, as setImageList expects.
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
        item->enable();
      else
        item->disable();
      header->addItem(std::move(item));
    }
    bar.addHeader(std::move(header));
  }
  bar.activeHeaderName(navbar::kStartGroup);
  bar.style(navbar::Style::Flat);
  bar.itemSpacing(navbar::kPaneItemSpacing);
  // Set after the style, so they replace the colours the style gave.
  bar.backgroundColor(navbar::kStdBackground);
  bar.highlightBackgroundColor(navbar::kStdBackground);
}

}  // namespace vexa
