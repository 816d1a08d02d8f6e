/*
 * Gives Qt's accessibility layer a tree for the navigation bar widget: a factory installed once
 * makes a BarAccessible for each NavigationBar, whose children are the groups and whose groups'
 * children are their items. Each group or item is an ElementAccessible made on first request by
 * BarAccessible::element, registered with QAccessible and cached under its (group name, item name)
 * pair. Repeated requests therefore give the same pointer, which the pointer comparisons in
 * indexOfChild and focusChild rely on. Elements keep only names and look their group and item up
 * in the bar on every call. Actions go back through the widget's openGroup and runItem, as the
 * keyboard does.
 */
#include "app/ui/navbar_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <map>
#include <utility>

#include "app/ui/navbar.h"

namespace vexa {

namespace {

using navbar::NavBarHeader;
using navbar::NavBarItem;

class BarAccessible;

// A group (item empty) or an item of a group. It finds its element by name each time, so that
// it stays right while the bar lays itself out anew.
class ElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ElementAccessible(BarAccessible* bar, std::string header, std::string item)
      : bar_(bar), header_(std::move(header)), item_(std::move(item)) {}

  bool isValid() const override;
  // Elements have no QObject of their own; Qt reaches them only through the interface registered
  // by BarAccessible::element.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* focusChild() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    return item_.empty() ? QAccessible::PageTab : QAccessible::ListItem;
  }
  QAccessible::State state() const override;
  // Only the action interface is offered; every other interface type gets nullptr.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // The single action is the standard press action; doAction ignores any other name.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const std::string& header() const { return header_; }
  const std::string& item() const { return item_; }

 private:
  NavigationBar* barWidget() const;
  NavBarHeader* headerElement() const;
  NavBarItem* itemElement() const;

  BarAccessible* bar_;
  std::string header_;
  std::string item_;
};

// The bar: its groups are its children. It owns the interfaces of its groups and items.
class BarAccessible final : public QAccessibleWidget {
 public:
  explicit BarAccessible(NavigationBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  // Elements keep a raw pointer to this interface, so every registered element is deleted along
  // with it.
  ~BarAccessible() override {
    for (const auto& [key, id] : elements_) QAccessible::deleteAccessibleInterface(id);
  }

  NavigationBar* bar() const { return static_cast<NavigationBar*>(widget()); }

  // The one interface of a group or item.
  QAccessibleInterface* element(const std::string& header, const std::string& item) {
    // Example: ("files", "") and ("files", "open") are two entries; asking again for ("files",
    // "open") finds the stored Id and returns the same interface.
    const auto key = std::make_pair(header, item);
    auto it = elements_.find(key);
    if (it != elements_.end()) return QAccessible::accessibleInterface(it->second);
    auto* iface = new ElementAccessible(this, header, item);
    elements_[key] = QAccessible::registerAccessibleInterface(iface);
    return iface;
  }

  int childCount() const override { return bar()->bar().headerCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // element() fills the cache, hence the const_cast; header indices here are 0-based.
    return const_cast<BarAccessible*>(this)->element(bar()->bar().header(index).elementName(), {});
  }
  // Pointer comparison works because element() hands out one interface per key.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }
  // Nothing is focused unless the widget has focus; with no focus item, the open group itself
  // counts as focused.
  QAccessibleInterface* focusChild() const override {
    if (!bar()->hasFocus()) return nullptr;
    const std::string& open = bar()->bar().activeHeaderName();
    if (bar()->focusItem().empty()) return const_cast<BarAccessible*>(this)->element(open, {});
    return const_cast<BarAccessible*>(this)->element(open, bar()->focusItem());
  }
  // Groups are tried in order and the first hit wins; a point outside every group rectangle can
  // still land on an item, whose group skips it while invisible.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* c = child(i);
      if (c->rect().contains(x, y)) return c;
      if (QAccessibleInterface* inner = c->childAt(x, y)) return inner;
    }
    return nullptr;
  }

 private:
  // Key is (group name, item name), with an empty item name for a group.
  std::map<std::pair<std::string, std::string>, QAccessible::Id> elements_;
};

NavigationBar* ElementAccessible::barWidget() const { return bar_->bar(); }

NavBarHeader* ElementAccessible::headerElement() const {
  return barWidget()->bar().headerNamed(header_);
}

// Null for a group's interface, or when the item name no longer exists in the group.
NavBarItem* ElementAccessible::itemElement() const {
  NavBarHeader* h = headerElement();
  return h && !item_.empty() ? h->itemNamed(item_) : nullptr;
}

// A renamed or removed group or item makes the interface invalid rather than letting it point at
// something else.
bool ElementAccessible::isValid() const {
  return bar_->isValid() && headerElement() && (item_.empty() || itemElement());
}

QWindow* ElementAccessible::window() const { return bar_->window(); }

// Reuses the bar's answer and keeps it only when this group is its parent; an item is never a
// parent, so items always answer nullptr.
QAccessibleInterface* ElementAccessible::focusChild() const {
  QAccessibleInterface* focus = bar_->focusChild();
  return focus && focus->parent() == this ? focus : nullptr;
}

QAccessibleInterface* ElementAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c->rect().contains(x, y) && !c->state().invisible) return c;
  }
  return nullptr;
}

// An item's parent comes from the cache, so it is the very pointer the bar's child() returns.
QAccessibleInterface* ElementAccessible::parent() const {
  return item_.empty() ? static_cast<QAccessibleInterface*>(bar_) : bar_->element(header_, {});
}

// Only groups have children. Qt's index is 0-based and itemAtPosition is 1-based, so index 0 is
// position 1.
QAccessibleInterface* ElementAccessible::child(int index) const {
  NavBarHeader* h = item_.empty() ? headerElement() : nullptr;
  if (!h || index < 0 || index >= h->itemCount()) return nullptr;
  return bar_->element(header_, h->itemAtPosition(static_cast<std::uint32_t>(index + 1))->elementName());
}

int ElementAccessible::childCount() const {
  NavBarHeader* h = item_.empty() ? headerElement() : nullptr;
  return h ? h->itemCount() : 0;
}

int ElementAccessible::indexOfChild(const QAccessibleInterface* c) const {
  for (int i = 0; i < childCount(); ++i) {
    if (child(i) == c) return i;
  }
  return -1;
}

// Only the Name text is given. simplified() trims the caption and collapses whitespace runs, e.g.
// "Open\n  file " becomes "Open file".
QString ElementAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  if (NavBarItem* i = itemElement()) return QString::fromStdString(i->caption()).simplified();
  if (NavBarHeader* h = item_.empty() ? headerElement() : nullptr) {
    return QString::fromStdString(h->caption()).simplified();
  }
  return {};
}

// The area is in widget coordinates; width is rightX - leftX (leftX 4, rightX 100 gives 96). Qt
// expects screen coordinates, hence mapToGlobal.
QRect ElementAccessible::rect() const {
  const navbar::NavBarElement* e = item_.empty()
                                           ? static_cast<navbar::NavBarElement*>(headerElement())
                                           : itemElement();
  if (!e) return {};
  const navbar::PixelRect& r = e->area();
  const QRect local(r.leftX, r.topY, r.rightX - r.leftX, r.bottomY - r.topY);
  return QRect(barWidget()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State ElementAccessible::state() const {
  QAccessible::State s;
  NavigationBar* bar = barWidget();
  const NavBarHeader* h = headerElement();
  // A vanished group reports only invalid.
  if (!h) {
    s.invalid = true;
    return s;
  }
  const bool open = bar->bar().activeHeaderName() == header_;
  s.focusable = true;
  if (item_.empty()) {
    s.selectable = true;
    s.selected = open;
    s.disabled = !h->isEnabled();
    return s;
  }
  const NavBarItem* i = itemElement();
  s.disabled = !i || !i->isEnabled();
  // Found by comparing pointers over positions 1..itemCount; stays 0 when the item is gone.
  int position = 0;
  for (int n = 1; n <= h->itemCount(); ++n) {
    if (h->itemAtPosition(static_cast<std::uint32_t>(n)) == i) position = n;
  }
  // Example: with visible items 3 to 7, an item at position 2 is invisible even while its group is
  // open.
  s.invisible = !open || !bar->isVisible() || position < h->firstVisibleItem() ||
                position > h->lastVisibleItem();
  s.focused = open && bar->hasFocus() && bar->focusItem() == item_;
  return s;
}

// For an item in a closed group, its group is opened first; the item runs only if the group was
// already open or opening succeeded.
void ElementAccessible::doAction(const QString& name) {
  if (name != pressAction()) return;
  NavigationBar* bar = barWidget();
  if (item_.empty()) {
    bar->openGroup(header_);
  } else if (bar->bar().activeHeaderName() == header_ || bar->openGroup(header_)) {
    bar->runItem(item_);
  }
}

// Returns nullptr for any other class, so Qt's other factories and its default handling still
// apply.
QAccessibleInterface* barFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("vexa::NavigationBar")) return nullptr;
  auto* bar = qobject_cast<NavigationBar*>(object);
  return bar ? new BarAccessible(bar) : nullptr;
}

}  // namespace

void installNavigationBarAccessibility() {
  // The static's initializer runs once, so repeated calls install the factory only once.
  static const bool installed = [] {
    QAccessible::installFactory(barFactory);
    return true;
  }();
  (void)installed;
}

QAccessibleInterface* navigationItemAccessible(NavigationBar* bar, const std::string& item) {
  // dynamic_cast yields null when the bar's interface did not come from this file's factory.
  auto* iface = dynamic_cast<BarAccessible*>(QAccessible::queryAccessibleInterface(bar));
  if (!iface || item.empty()) return nullptr;
  // Keyed by the open group's name, so the same item name under another group gives a different
  // interface.
  return iface->element(bar->bar().activeHeaderName(), item);
}

}  // namespace vexa
