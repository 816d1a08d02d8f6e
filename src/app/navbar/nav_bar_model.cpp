/*
 * Keeps the bar's whole state as plain data. The model owns its headers, and each header owns its
 * items and two arrows. Headers and items get back-pointers when added, and arrows get theirs at
 * construction. Property setters and state changes end in one host repaint through the redraw
 * chain from item to header to bar. layOut places the headers and, for the open one, computes the
 * item area and then calls layOutItems and layOutArrows; scrolling repeats only those two. The
 * mouse handlers track the pressed element by name from press through drag to release, and report
 * results to the host only after the press is cleared.
 */
#include "app/navbar/nav_bar_model.h"

#include <algorithm>

namespace vexa::navbar {

namespace {

// Shared by every bar constructed without a host, so host_ is never null; all its answers are
// BarHost's defaults, such as an empty client size.
BarHost& defaultHost() {
  static BarHost host;
  return host;
}

}  // namespace

// ---- elements ---------------------------------------------------------------------------------

void NavBarElement::enable() {
  enabled_ = true;
  // For an item this climbs to its header and bar and ends in one host repaint; a detached element
  // repaints nothing.
  redraw();
}

void NavBarElement::disable() {
  enabled_ = false;
  redraw();
}

bool NavBarCaptionedElement::hasCaption() const {
  // An empty caption or one of spaces only gives false; any other character, even a tab, counts as
  // text.
  return std::any_of(caption_.begin(), caption_.end(), [](char c) { return c != ' '; });
}

NavBarModel* NavBarArrow::owningBar() const { return parent_ ? parent_->owningBar() : nullptr; }

void NavBarArrow::redraw() {
  if (parent_) parent_->redraw();
}

void NavBarArrow::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (NavBarModel* bar = owningBar()) bar->host().drawArrow(*this);
}

// ---- headers ----------------------------------------------------------------------------------

NavBarHeader::NavBarHeader(std::string name, std::string caption, std::any value, int imageIndex)
    : NavBarCaptionedElement(std::move(name), std::move(caption), std::move(value)),
      up_(kUpArrow, this),
      down_(kDownArrow, this),
      imageIndex_(imageIndex) {}

NavBarHeader::~NavBarHeader() = default;

NavBarItem& NavBarHeader::addItem(std::unique_ptr<NavBarItem> item) {
  item->attachTo(this);
  // Stored with the name it has now; itemNamed matches this stored copy, so renaming the item
  // later through elementName does not change what lookups find.
  std::string name = item->elementName();
  items_.emplace_back(std::move(name), std::move(item));
  // The first item added makes position 1 the top of the pane; an empty header keeps -1, which
  // layout and scrolling read as nothing to show.
  if (firstVisible_ < 0) firstVisible_ = 1;
  return *items_.back().second;
}

NavBarItem* NavBarHeader::itemAtPosition(std::uint32_t position) const {
  // Positions are 1-based: 0 and anything past the count give nullptr.
  if (position < 1 || position > items_.size()) return nullptr;
  return items_[position - 1].second.get();
}

NavBarItem* NavBarHeader::itemNamed(const std::string& name) const {
  for (const auto& [itemName, item] : items_)
    if (itemName == name) return item.get();
  return nullptr;
}

void NavBarHeader::setItemsGradientColor(Rgb c) {
  for (auto& entry : items_) entry.second->gradientColor(c);
}

bool NavBarHeader::scrollUp() {
  // Position 1 is the top: going further would leave nothing to lay out or draw.
  if (firstVisible_ > 1) {
    --firstVisible_;
    return true;
  }
  return false;
}

bool NavBarHeader::scrollDown() {
  const int count = itemCount();
  // Never past the last item: at least one item stays in the pane.
  if (firstVisible_ < 1 || firstVisible_ >= count) return false;
  // Items lie below the last visible one, so there is room to move down.
  if (lastVisible_ < count) {
    ++firstVisible_;
    return true;
  }
  // The last item is in view but may be cut off. Example: item area bottom 300, last item top 270
  // and totalHeight 50 give 320 > 300, so one more step is allowed.
  if (lastVisible_ == count && bar_) {
    const NavBarItem* last = itemAtPosition(static_cast<std::uint32_t>(count));
    if (last->area().topY + last->totalHeight() > bar_->itemAreaRect().bottomY) {
      ++firstVisible_;
      return true;
    }
  }
  return false;
}

bool NavBarHeader::setUpArrowArea(const PixelRect& r) {
  up_.area(r);
  return true;
}

bool NavBarHeader::setDownArrowArea(const PixelRect& r) {
  down_.area(r);
  return true;
}

Rgb NavBarHeader::textColor() const {
  // An explicit colour wins; otherwise the host's button-text colour, or the built-in default when
  // the header belongs to no bar.
  if (textColor_) return *textColor_;
  return bar_ ? bar_->host().systemColor(SysColor::BtnText) : defaultSystemColor(SysColor::BtnText);
}

Rgb NavBarHeader::textColor(Rgb c) {
  textColor_ = c;
  return c;
}

Rgb NavBarHeader::highlightColor() const {
  // Same order as textColor, with the selection colour.
  if (hiliteColor_) return *hiliteColor_;
  return bar_ ? bar_->host().systemColor(SysColor::Highlight) : defaultSystemColor(SysColor::Highlight);
}

Rgb NavBarHeader::highlightColor(Rgb c) {
  hiliteColor_ = c;
  return c;
}

Style NavBarHeader::style() const { return bar_ ? bar_->style() : Style::Standard; }

bool NavBarHeader::isActive() const { return bar_ && bar_->activeHeaderName() == elementName(); }

void NavBarHeader::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (bar_) bar_->host().drawHeader(*this);
}

void NavBarHeader::redraw() {
  if (bar_) bar_->redraw();
}

// ---- items ------------------------------------------------------------------------------------

int NavBarItem::totalHeight() const {
  // Example: image area height 32, a caption, label spacing 3 and label height 15 give 50; without
  // a caption it stays 32. A detached item adds no spacing.
  int height = area().height();
  if (hasCaption()) {
    const NavBarModel* bar = owningBar();
    height += (bar ? bar->labelSpacing() : 0) + label_.height();
  }
  return height;
}

bool NavBarItem::hitTest(Point p) const {
  // Points outside the bar's item area miss even when they fall on the item, so an item cut off by
  // the headers below cannot be hit there; a detached item skips this check.
  if (const NavBarModel* bar = owningBar(); bar && !bar->itemAreaRect().containsPoint(p)) return false;
  PixelRect hit = area();
  // Stretching the box down to the label's bottom makes the gap between image and label part of
  // the hit.
  if (hasCaption()) hit.bottomY = label_.bottomY;
  if (hit.containsPoint(p)) return true;
  // The label can be wider than the image (the standard layout centres it under the icon), so it
  // is tested on its own as well.
  return hasCaption() && label_.containsPoint(p);
}

void NavBarItem::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (NavBarModel* bar = owningBar()) bar->host().drawItem(*this, false);
}

void NavBarItem::setHighlighted(bool hilite) {
  // Draws even when nothing changed; mouseMove avoids repeated calls for the same item.
  if (NavBarModel* bar = owningBar()) bar->host().drawItem(*this, hilite);
}

void NavBarItem::redraw() {
  if (header_) header_->redraw();
}

// ---- the bar: properties ----------------------------------------------------------------------

NavBarModel::NavBarModel(BarHost* host) : host_(host ? host : &defaultHost()) {
  // Taken here because style() for Standard leaves the hilite background alone; style() also
  // repaints through the host.
  hiliteBackground_ = host_->systemColor(SysColor::BtnFace);
  style(Style::Standard);
}

NavBarModel::~NavBarModel() = default;

void NavBarModel::imageList(std::optional<ImageListInfo> list) {
  imageList_ = list;
  redraw();
}

void NavBarModel::smallImageList(std::optional<ImageListInfo> list) {
  smallImageList_ = list;
  redraw();
}

void NavBarModel::backgroundColor(Rgb c) {
  background_ = c;
  redraw();
}

void NavBarModel::itemsBackgroundColor(std::optional<Rgb> c) {
  itemsBackground_ = c;
  redraw();
}

void NavBarModel::itemsBoxed(bool v) {
  itemsBoxed_ = v;
  redraw();
}

void NavBarModel::itemSpacing(int v) {
  itemSpacing_ = v;
  redraw();
}

void NavBarModel::itemTopSpace(int v) {
  itemTopSpace_ = v;
  redraw();
}

void NavBarModel::headerHeight(int v) {
  // Zero is accepted and gives headers no height.
  if (v < 0) return;
  headerHeight_ = v;
  redraw();
}

void NavBarModel::activeHeaderName(const std::string& name) {
  // Reopening the open header does nothing. A change lays out again without a repaint, so callers
  // such as mouseButtonUp repaint themselves.
  if (name == activeHeader_) return;
  activeHeader_ = name;
  layOut();
}

Style NavBarModel::style(Style s) {
  style_ = s;
  // Standard and Flat set only colours; the item background, spacing and boxing that New sets stay
  // until changed.
  switch (s) {
    case Style::Standard:
      background_ = kStdBackground;
      break;
    case Style::Flat:
      background_ = host_->systemColor(SysColor::BtnFace);
      hiliteBackground_ = host_->systemColor(SysColor::BtnFace);
      break;
    case Style::New: {
      // Under a theme the items take the desktop menu highlight lightened per channel; otherwise
      // they take a fixed colour.
      const Rgb items = host_->themeActive() ? lightenForNewStyle(host_->systemColor(SysColor::MenuHilight))
                                             : kNewStyleNoThemeItems;
      itemsBackground_ = items;
      background_ = items;
      hiliteBackground_ = kNewStyleHilite;
      // Only headers present now are recoloured; headers and items added later start with their
      // own defaults, which are these same colours.
      for (auto& entry : headers_) {
        entry.second->gradientColor(kHeaderGradient);
        entry.second->setItemsGradientColor(kWhite);
      }
      itemSpacing_ = 0;
      itemsBoxed_ = true;
      break;
    }
  }
  redraw();
  return style_;
}

// ---- the bar: headers and items ---------------------------------------------------------------

NavBarHeader& NavBarModel::addHeader(std::unique_ptr<NavBarHeader> header) {
  return insertHeader(std::move(header), std::string());
}

NavBarHeader& NavBarModel::insertHeader(std::unique_ptr<NavBarHeader> header, const std::string& before) {
  header->attachTo(this);
  NavBarHeader& inserted = *header;
  std::string name = header->elementName();
  // With before empty the predicate never matches, so at is end() and the header is appended; with
  // duplicate names it lands before the first.
  auto at = std::find_if(headers_.begin(), headers_.end(),
                         [&](const auto& entry) { return !before.empty() && entry.first == before; });
  headers_.emplace(at, std::move(name), std::move(header));
  // A header with an icon needs room for it.
  if (inserted.imageIndex() > 0) {
    // Index 0 means no icon. Example: a small list 16 high needs 20, below the default 22, so
    // nothing changes; with no small list, a 32-high large list needs 36, and headerHeight(36)
    // repaints.
    const int needed = smallImageList_ ? smallImageHeight() + 4 : imageHeight() + 4;
    if (headerHeight_ < needed) headerHeight(needed);
  }
  return inserted;
}

NavBarHeader* NavBarModel::headerNamed(const std::string& name) const {
  for (const auto& [headerName, header] : headers_)
    if (headerName == name) return header.get();
  return nullptr;
}

NavBarHeader* NavBarModel::headerAtPoint(Point p) const {
  for (const auto& entry : headers_)
    if (entry.second->hitTest(p)) return entry.second.get();
  return nullptr;
}

NavBarItem* NavBarModel::itemAtPoint(Point p) const {
  if (activeHeader_.empty()) return nullptr;
  const NavBarHeader* open = activeHeader();
  if (!open || open->itemCount() == 0) return nullptr;
  // Only the visible range is tested, clamped to 1..count; before any layout lastVisible is -1 and
  // nothing is found.
  const int first = std::max(open->firstVisibleItem(), 1);
  const int last = std::min(open->lastVisibleItem(), open->itemCount());
  for (int i = first; i <= last; ++i) {
    NavBarItem* item = open->itemAtPosition(static_cast<std::uint32_t>(i));
    if (item->hitTest(p)) return item;
  }
  return nullptr;
}

NavBarItem* NavBarModel::itemNamed(const std::string& name) const {
  const NavBarHeader* open = activeHeader();
  return open ? open->itemNamed(name) : nullptr;
}

NavBarItem* NavBarModel::findItem(const std::string& name) const {
  // Headers are searched in order and the first match wins; unlike itemNamed, this ignores which
  // header is open.
  for (const auto& entry : headers_)
    if (NavBarItem* item = entry.second->itemNamed(name)) return item;
  return nullptr;
}

void NavBarModel::setItemCaption(const std::string& name, const std::string& caption) {
  NavBarItem* item = findItem(name);
  if (!item) return;
  item->caption(caption);
  redraw();
}

bool NavBarModel::setItemEnabled(const std::string& name, bool enabled) {
  NavBarItem* item = findItem(name);
  if (!item) return false;
  if (enabled)
    item->enable();
  else
    item->disable();
  return true;
}

// ---- the bar: layout --------------------------------------------------------------------------

void NavBarModel::layOut() {
  // With no headers there is nothing to place, and the item area keeps its old rectangle.
  if (headers_.empty()) return;
  const Size client = host_->clientSize();
  const int n = headerCount();
  const int h = headerHeight_;
  bool passedOpen = false;
  for (int i = 1; i <= n; ++i) {
    NavBarHeader& header = *headers_[static_cast<std::size_t>(i - 1)].second;
    // Headers up to and including the open one stack from the top, the rest from the bottom.
    // Example: 4 headers, h 22, client height 400, header 2 open: y are 0, 22, 356 and 378.
    const int y = passedOpen ? client.height - (n + 1 - i) * h : (i - 1) * h;
    header.area(PixelRect(0, y, client.width - 1, y + h - 1));
    // If no header has the open name, all of them stack from the top and the items are not laid
    // out again.
    if (!passedOpen && header.elementName() == activeHeader_) {
      passedOpen = true;
      // Same example: itemsBottom is 356, and the item area runs from y 44 to 355 across the full
      // width.
      itemsBottom_ = client.height - (n - i) * h;
      inside_ = PixelRect(0, y + h, client.width - 1, itemsBottom_ - 1);
      layOutItems();
      layOutArrows();
    }
  }
}

void NavBarModel::layOutItems() {
  NavBarHeader* open = activeHeader();
  if (!open || open->firstVisibleItem() < 1) return;
  const int first = open->firstVisibleItem();
  const int count = open->itemCount();
  const PixelRect r = inside_;
  const int iw = imageWidth();
  const int ih = imageHeight();
  const int step = ih + itemSpacing_;
  const bool newStyle = style_ == Style::New;
  // Standard and Flat centre the icon column in the area (right edge 99 and icons 32 wide give x
  // 33); New starts at 5 and stretches each item almost to the right edge.
  const int x = newStyle ? 5 : (r.rightX - r.leftX - iw) >> 1;
  int y = r.topY + itemTopSpace_;

  for (int i = first; i <= count; ++i) {
    NavBarItem& item = *open->itemAtPosition(static_cast<std::uint32_t>(i));
    item.area(newStyle ? PixelRect(x, y, r.rightX - 5, y + ih) : PixelRect(x, y, x + iw, y + ih));
    if (item.hasCaption()) {
      // New style puts the label beside the icon, from iw + 15 in the same row, so only the label
      // spacing is added to y.
      if (newStyle) {
        PixelRect label = item.area();
        label.leftX = iw + 15;
        item.labelArea(label);
        y += labelSpacing_;
      } else {
        // Wrapped at the width of the item area and centred under the icon.
        const int top = y + ih + labelSpacing_;
        const Size text = host_->measureLabel(item.caption(), r.rightX - r.leftX);
        const int measuredRight = r.leftX + text.width;
        // Example: area 0..99 and text 60 wide give measuredRight 60 and shift 19, so the label
        // runs from 19 to 79.
        const int shift = (r.rightX - measuredRight) >> 1;
        item.labelArea(PixelRect(r.leftX + shift, top, measuredRight + shift, top + text.height));
        y += labelSpacing_ + text.height;
      }
    }
    y += step;
    open->lastVisibleItem(i);
    // The item that crosses the area's bottom is still placed and counted as visible, so a partly
    // shown item can be the last one.
    if (y > r.bottomY) break;
  }
  // Removes the spacing added after the last placed item, so y is its real bottom for the overflow
  // test below.
  y -= itemSpacing_;

  const int last = open->lastVisibleItem();
  // The down arrow shows when items lie past the last one shown or the last one is cut off; the up
  // arrow shows when items are scrolled out above.
  open->downArrowShown(last < count || (last == count && y > r.bottomY));
  open->upArrowShown(first > 1);
}

void NavBarModel::layOutArrows() {
  NavBarHeader* open = activeHeader();
  if (!open) return;
  const Size arrow = host_->arrowSize();
  const PixelRect r = inside_;
  // Each shown arrow sits 5 pixels inside the top-right or bottom-right corner of the item area; a
  // hidden arrow gets a default rectangle.
  open->setUpArrowArea(open->upArrowShown()
                          ? PixelRect(r.rightX - arrow.width - 5, r.topY + 5, r.rightX - 5, r.topY + 5 + arrow.height)
                          : PixelRect());
  open->setDownArrowArea(open->downArrowShown() ? PixelRect(r.rightX - arrow.width - 5, r.bottomY - arrow.height - 5,
                                                    r.rightX - 5, r.bottomY - 5)
                                            : PixelRect());
}

bool NavBarModel::scrollUp() {
  NavBarHeader* open = activeHeader();
  if (!open || !open->scrollUp()) return false;
  // Headers do not move when scrolling, so only the items and arrows are laid out again.
  layOutItems();
  layOutArrows();
  redraw();
  return true;
}

bool NavBarModel::scrollDown() {
  NavBarHeader* open = activeHeader();
  if (!open || !open->scrollDown()) return false;
  layOutItems();
  layOutArrows();
  redraw();
  return true;
}

void NavBarModel::redraw() { host_->invalidate(); }

// ---- the bar: mouse ---------------------------------------------------------------------------

NavBarArrow* NavBarModel::arrowNamed(const std::string& name) const {
  NavBarHeader* open = activeHeader();
  if (!open) return nullptr;
  // Any name other than the up arrow's gives the down arrow.
  return name == kUpArrow ? &open->upArrow() : &open->downArrow();
}

void NavBarModel::mouseButtonDown(Point p, MouseButton button, bool shift, bool ctrl) {
  // Only a plain left press starts a press; one with shift or ctrl held is ignored.
  if (button != MouseButton::Left || shift || ctrl) return;
  if (NavBarHeader* header = headerAtPoint(p); header && header->isEnabled()) {
    // Capture keeps drag and release events coming while the pointer is outside the bar, and the
    // element is remembered by name.
    host_->setMouseCapture(true);
    pressedHeader_ = header->elementName();
    header->setPressed(true);
    return;
  }
  NavBarHeader* open = activeHeader();
  // A disabled open header blocks presses on its arrows and items too.
  if (!open || !open->isEnabled()) return;
  // Arrows lie over items and take the press first.
  if (open->upArrowShown() && open->upArrow().hitTest(p)) {
    host_->setMouseCapture(true);
    pressedArrow_ = kUpArrow;
    open->upArrow().setPressed(true);
  } else if (open->downArrowShown() && open->downArrow().hitTest(p)) {
    host_->setMouseCapture(true);
    pressedArrow_ = kDownArrow;
    open->downArrow().setPressed(true);
  } else if (NavBarItem* item = itemAtPoint(p); item && item->isEnabled()) {
    host_->setMouseCapture(true);
    pressedItem_ = item->elementName();
    item->setPressed(true);
  }
}

void NavBarModel::mouseDrag(Point p) {
  // The pressed look follows the pointer: leaving the pressed element clears it, and coming back
  // over it while it is enabled restores it.
  if (!pressedHeader_.empty()) {
    const NavBarHeader* under = headerAtPoint(p);
    if (NavBarHeader* pressed = headerNamed(pressedHeader_))
      pressed->setPressed(under && under->isEnabled() && under->elementName() == pressedHeader_);
  } else if (!pressedItem_.empty()) {
    const NavBarItem* under = itemAtPoint(p);
    if (NavBarItem* pressed = itemNamed(pressedItem_))
      pressed->setPressed(under && under->isEnabled() && under->elementName() == pressedItem_);
  } else if (!pressedArrow_.empty()) {
    NavBarArrow* arrow = arrowNamed(pressedArrow_);
    // With no open header the arrow is gone and the press is dropped.
    if (!arrow) {
      pressedArrow_.clear();
      return;
    }
    arrow->setPressed(arrow->hitTest(p));
  }
}

void NavBarModel::mouseButtonUp(Point p, MouseButton button) {
  if (button != MouseButton::Left) return;
  // Capture is released on every left release, whether or not anything was pressed.
  host_->setMouseCapture(false);

  // The pressed look is cleared first; only then is the release matched against what lies under
  // the pointer.
  NavBarArrow* releasedArrow = nullptr;
  if (!pressedHeader_.empty()) {
    if (NavBarHeader* pressed = headerNamed(pressedHeader_)) pressed->setPressed(false);
  } else if (!pressedItem_.empty()) {
    if (NavBarItem* pressed = itemNamed(pressedItem_)) pressed->setPressed(false);
  } else if (!pressedArrow_.empty()) {
    releasedArrow = arrowNamed(pressedArrow_);
    if (releasedArrow) releasedArrow->setPressed(false);
  }

  NavBarHeader* openedHeader = nullptr;
  NavBarItem* clickedItem = nullptr;
  bool itemChanged = false;
  std::string arrowClick;
  // A release over any enabled header ends the matching there; it opens that header only when it
  // was the one pressed and is not already open.
  if (NavBarHeader* header = headerAtPoint(p); header && header->isEnabled()) {
    if (header->elementName() == pressedHeader_ && header->elementName() != activeHeader_) {
      activeHeaderName(header->elementName());
      redraw();
      openedHeader = header;
    }
  } else if (releasedArrow && releasedArrow->hitTest(p)) {
    arrowClick = releasedArrow->elementName();
  } else if (NavBarItem* item = itemAtPoint(p);
             item && item->isEnabled() && !pressedItem_.empty() && item->elementName() == pressedItem_) {
    clickedItem = item;
    if (item->elementName() != selectedItem_) {
      selectedItem_ = item->elementName();
      itemChanged = true;
    }
  }

  // Cleared before notifying, so a handler sees no press in progress.
  pressedHeader_.clear();
  pressedItem_.clear();
  pressedArrow_.clear();

  // Notifications go out in the order header change, item click, item change; the scroll step
  // comes last.
  if (openedHeader) host_->notifyHeaderChanged(*openedHeader);
  if (clickedItem) host_->notifyItemClicked(*clickedItem);
  if (clickedItem && itemChanged) host_->notifyItemChanged(*clickedItem);
  if (arrowClick == kUpArrow)
    scrollUp();
  else if (arrowClick == kDownArrow)
    scrollDown();
}

void NavBarModel::unhiliteHotItem() {
  if (hotItem_.empty()) return;
  if (NavBarItem* old = itemNamed(hotItem_)) {
    // Cleared before drawing, so hotItem() is empty while the host repaints; if the item is no
    // longer in the open header, the name is only dropped.
    hotItem_.clear();
    old->setHighlighted(false);
  }
  hotItem_.clear();
}

void NavBarModel::mouseMove(Point p) {
  // A pointer over a header never makes an item hot.
  NavBarItem* item = headerAtPoint(p) ? nullptr : itemAtPoint(p);
  if (!item) {
    unhiliteHotItem();
    return;
  }
  // Moving within the same item draws nothing.
  if (item->elementName() == hotItem_) return;
  unhiliteHotItem();
  hotItem_ = item->elementName();
  item->setHighlighted(true);
}

void NavBarModel::mouseLeave() { unhiliteHotItem(); }

}  // namespace vexa::navbar
