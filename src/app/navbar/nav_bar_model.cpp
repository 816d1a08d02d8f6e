#include "app/navbar/nav_bar_model.h"

#include <algorithm>

namespace vexa::navbar {

namespace {

BarHost& defaultHost() {
  static BarHost host;
  return host;
}

}  // namespace

// ---- elements ---------------------------------------------------------------------------------

void NavBarElement::ENABLE() {
  enabled_ = true;
  UPDATE();
}

void NavBarElement::DISABLE() {
  enabled_ = false;
  UPDATE();
}

bool NavBarCaptionedElement::hasCaption() const {
  return std::any_of(caption_.begin(), caption_.end(), [](char c) { return c != ' '; });
}

NavBarModel* NavBarArrow::CONTROL() const { return parent_ ? parent_->CONTROL() : nullptr; }

void NavBarArrow::UPDATE() {
  if (parent_) parent_->UPDATE();
}

void NavBarArrow::PRESS(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (NavBarModel* bar = CONTROL()) bar->host().drawArrow(*this);
}

// ---- headers ----------------------------------------------------------------------------------

NavBarHeader::NavBarHeader(std::string name, std::string caption, std::any value, int imageIndex)
    : NavBarCaptionedElement(std::move(name), std::move(caption), std::move(value)),
      up_(kUpArrow, this),
      down_(kDownArrow, this),
      imageIndex_(imageIndex) {}

NavBarHeader::~NavBarHeader() = default;

NavBarItem& NavBarHeader::ADDITEM(std::unique_ptr<NavBarItem> item) {
  item->attachTo(this);
  std::string name = item->NAMESYM();
  items_.emplace_back(std::move(name), std::move(item));
  if (firstVisible_ < 0) firstVisible_ = 1;
  return *items_.back().second;
}

NavBarItem* NavBarHeader::GETITEM(std::uint32_t position) const {
  if (position < 1 || position > items_.size()) return nullptr;
  return items_[position - 1].second.get();
}

NavBarItem* NavBarHeader::GETITEMFROMSYMBOL(const std::string& name) const {
  for (const auto& [itemName, item] : items_)
    if (itemName == name) return item.get();
  return nullptr;
}

void NavBarHeader::ITEMSGRADIENTCOLOR(Rgb c) {
  for (auto& entry : items_) entry.second->GRADIENTCOLOR(c);
}

bool NavBarHeader::SCROLLUP() {
  // Position 1 is the top: going further would leave nothing to lay out or draw.
  if (firstVisible_ > 1) {
    --firstVisible_;
    return true;
  }
  return false;
}

bool NavBarHeader::SCROLLDOWN() {
  const int count = ITEMCOUNT();
  // Never past the last item: at least one item stays in the pane.
  if (firstVisible_ < 1 || firstVisible_ >= count) return false;
  if (lastVisible_ < count) {
    ++firstVisible_;
    return true;
  }
  if (lastVisible_ == count && bar_) {
    const NavBarItem* last = GETITEM(static_cast<std::uint32_t>(count));
    if (last->AREA().TOP + last->TOTALHEIGHT() > bar_->GETINSIDERECT().BOTTOM) {
      ++firstVisible_;
      return true;
    }
  }
  return false;
}

bool NavBarHeader::SETUPARROWPOS(const PixelRect& r) {
  up_.AREA(r);
  return true;
}

bool NavBarHeader::SETDOWNARROWPOS(const PixelRect& r) {
  down_.AREA(r);
  return true;
}

Rgb NavBarHeader::TEXTCOLOR() const {
  if (textColor_) return *textColor_;
  return bar_ ? bar_->host().systemColor(SysColor::BtnText) : defaultSystemColor(SysColor::BtnText);
}

Rgb NavBarHeader::TEXTCOLOR(Rgb c) {
  textColor_ = c;
  return c;
}

Rgb NavBarHeader::HILITECOLOR() const {
  if (hiliteColor_) return *hiliteColor_;
  return bar_ ? bar_->host().systemColor(SysColor::Highlight) : defaultSystemColor(SysColor::Highlight);
}

Rgb NavBarHeader::HILITECOLOR(Rgb c) {
  hiliteColor_ = c;
  return c;
}

Style NavBarHeader::STYLE() const { return bar_ ? bar_->STYLE() : Style::STDSTYLE; }

bool NavBarHeader::isActive() const { return bar_ && bar_->ACTIVEHEADER() == NAMESYM(); }

void NavBarHeader::PRESS(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (bar_) bar_->host().drawHeader(*this);
}

void NavBarHeader::UPDATE() {
  if (bar_) bar_->UPDATE();
}

// ---- items ------------------------------------------------------------------------------------

int NavBarItem::TOTALHEIGHT() const {
  int height = AREA().HEIGHT();
  if (hasCaption()) {
    const NavBarModel* bar = CONTROL();
    height += (bar ? bar->LABELSPACING() : 0) + label_.HEIGHT();
  }
  return height;
}

bool NavBarItem::HITTEST(Point p) const {
  if (const NavBarModel* bar = CONTROL(); bar && !bar->GETINSIDERECT().POINTINSIDE(p)) return false;
  PixelRect hit = AREA();
  if (hasCaption()) hit.BOTTOM = label_.BOTTOM;
  if (hit.POINTINSIDE(p)) return true;
  return hasCaption() && label_.POINTINSIDE(p);
}

void NavBarItem::PRESS(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  if (NavBarModel* bar = CONTROL()) bar->host().drawItem(*this, false);
}

void NavBarItem::HILITE(bool hilite) {
  if (NavBarModel* bar = CONTROL()) bar->host().drawItem(*this, hilite);
}

void NavBarItem::UPDATE() {
  if (header_) header_->UPDATE();
}

// ---- the bar: properties ----------------------------------------------------------------------

NavBarModel::NavBarModel(BarHost* host) : host_(host ? host : &defaultHost()) {
  hiliteBackground_ = host_->systemColor(SysColor::BtnFace);
  STYLE(Style::STDSTYLE);
}

NavBarModel::~NavBarModel() = default;

void NavBarModel::IMAGELIST(std::optional<ImageListInfo> list) {
  imageList_ = list;
  UPDATE();
}

void NavBarModel::SMALLIMAGELIST(std::optional<ImageListInfo> list) {
  smallImageList_ = list;
  UPDATE();
}

void NavBarModel::BACKGROUNDCOLOR(Rgb c) {
  background_ = c;
  UPDATE();
}

void NavBarModel::ITEMSBACKGROUNDCOLOR(std::optional<Rgb> c) {
  itemsBackground_ = c;
  UPDATE();
}

void NavBarModel::ISITEMSBOXED(bool v) {
  itemsBoxed_ = v;
  UPDATE();
}

void NavBarModel::ITEMSPACING(int v) {
  itemSpacing_ = v;
  UPDATE();
}

void NavBarModel::ITEMTOPSPACE(int v) {
  itemTopSpace_ = v;
  UPDATE();
}

void NavBarModel::HEADERHEIGHT(int v) {
  if (v < 0) return;
  headerHeight_ = v;
  UPDATE();
}

void NavBarModel::ACTIVEHEADER(const std::string& name) {
  if (name == activeHeader_) return;
  activeHeader_ = name;
  RECALC();
}

Style NavBarModel::STYLE(Style s) {
  style_ = s;
  switch (s) {
    case Style::STDSTYLE:
      background_ = kStdBackground;
      break;
    case Style::VLTSTYLE:
      background_ = host_->systemColor(SysColor::BtnFace);
      hiliteBackground_ = host_->systemColor(SysColor::BtnFace);
      break;
    case Style::NEWSTYLE: {
      const Rgb items = host_->themeActive() ? lightenForNewStyle(host_->systemColor(SysColor::MenuHilight))
                                             : kNewStyleNoThemeItems;
      itemsBackground_ = items;
      background_ = items;
      hiliteBackground_ = kNewStyleHilite;
      for (auto& entry : headers_) {
        entry.second->GRADIENTCOLOR(kHeaderGradient);
        entry.second->ITEMSGRADIENTCOLOR(kWhite);
      }
      itemSpacing_ = 0;
      itemsBoxed_ = true;
      break;
    }
  }
  UPDATE();
  return style_;
}

// ---- the bar: headers and items ---------------------------------------------------------------

NavBarHeader& NavBarModel::ADDHEADER(std::unique_ptr<NavBarHeader> header) {
  return INSERTHEADER(std::move(header), std::string());
}

NavBarHeader& NavBarModel::INSERTHEADER(std::unique_ptr<NavBarHeader> header, const std::string& before) {
  header->attachTo(this);
  NavBarHeader& inserted = *header;
  std::string name = header->NAMESYM();
  auto at = std::find_if(headers_.begin(), headers_.end(),
                         [&](const auto& entry) { return !before.empty() && entry.first == before; });
  headers_.emplace(at, std::move(name), std::move(header));
  // A header with an icon needs room for it.
  if (inserted.IMAGEINDEX() > 0) {
    const int needed = smallImageList_ ? SMALLIMAGEHEIGHT() + 4 : IMAGEHEIGHT() + 4;
    if (headerHeight_ < needed) HEADERHEIGHT(needed);
  }
  return inserted;
}

NavBarHeader* NavBarModel::GETHEADERFROMSYMBOL(const std::string& name) const {
  for (const auto& [headerName, header] : headers_)
    if (headerName == name) return header.get();
  return nullptr;
}

NavBarHeader* NavBarModel::GETHEADERFROMPOINT(Point p) const {
  for (const auto& entry : headers_)
    if (entry.second->HITTEST(p)) return entry.second.get();
  return nullptr;
}

NavBarItem* NavBarModel::GETITEMFROMPOINT(Point p) const {
  if (activeHeader_.empty()) return nullptr;
  const NavBarHeader* open = GETACTIVEHEADER();
  if (!open || open->ITEMCOUNT() == 0) return nullptr;
  const int first = std::max(open->FIRSTVISIBLEITEM(), 1);
  const int last = std::min(open->LASTVISIBLEITEM(), open->ITEMCOUNT());
  for (int i = first; i <= last; ++i) {
    NavBarItem* item = open->GETITEM(static_cast<std::uint32_t>(i));
    if (item->HITTEST(p)) return item;
  }
  return nullptr;
}

NavBarItem* NavBarModel::GETITEMFROMSYMBOL(const std::string& name) const {
  const NavBarHeader* open = GETACTIVEHEADER();
  return open ? open->GETITEMFROMSYMBOL(name) : nullptr;
}

NavBarItem* NavBarModel::findItem(const std::string& name) const {
  for (const auto& entry : headers_)
    if (NavBarItem* item = entry.second->GETITEMFROMSYMBOL(name)) return item;
  return nullptr;
}

void NavBarModel::SETITEMCAPTION(const std::string& name, const std::string& caption) {
  NavBarItem* item = findItem(name);
  if (!item) return;
  item->CAPTION(caption);
  UPDATE();
}

bool NavBarModel::setItemEnabled(const std::string& name, bool enabled) {
  NavBarItem* item = findItem(name);
  if (!item) return false;
  if (enabled)
    item->ENABLE();
  else
    item->DISABLE();
  return true;
}

// ---- the bar: layout --------------------------------------------------------------------------

void NavBarModel::RECALC() {
  if (headers_.empty()) return;
  const Size client = host_->clientSize();
  const int n = headerCount();
  const int h = headerHeight_;
  bool passedOpen = false;
  for (int i = 1; i <= n; ++i) {
    NavBarHeader& header = *headers_[static_cast<std::size_t>(i - 1)].second;
    const int y = passedOpen ? client.height - (n + 1 - i) * h : (i - 1) * h;
    header.AREA(PixelRect(0, y, client.width - 1, y + h - 1));
    if (!passedOpen && header.NAMESYM() == activeHeader_) {
      passedOpen = true;
      itemsBottom_ = client.height - (n - i) * h;
      inside_ = PixelRect(0, y + h, client.width - 1, itemsBottom_ - 1);
      RECALCITEMS();
      RECALCARROWS();
    }
  }
}

void NavBarModel::RECALCITEMS() {
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open || open->FIRSTVISIBLEITEM() < 1) return;
  const int first = open->FIRSTVISIBLEITEM();
  const int count = open->ITEMCOUNT();
  const PixelRect r = inside_;
  const int iw = IMAGEWIDTH();
  const int ih = IMAGEHEIGHT();
  const int step = ih + itemSpacing_;
  const bool newStyle = style_ == Style::NEWSTYLE;
  const int x = newStyle ? 5 : (r.RIGHT - r.LEFT - iw) >> 1;
  int y = r.TOP + itemTopSpace_;

  for (int i = first; i <= count; ++i) {
    NavBarItem& item = *open->GETITEM(static_cast<std::uint32_t>(i));
    item.AREA(newStyle ? PixelRect(x, y, r.RIGHT - 5, y + ih) : PixelRect(x, y, x + iw, y + ih));
    if (item.hasCaption()) {
      if (newStyle) {
        PixelRect label = item.AREA();
        label.LEFT = iw + 15;
        item.LABELAREA(label);
        y += labelSpacing_;
      } else {
        // Wrapped at the width of the item area and centred under the icon.
        const int top = y + ih + labelSpacing_;
        const Size text = host_->measureLabel(item.CAPTION(), r.RIGHT - r.LEFT);
        const int measuredRight = r.LEFT + text.width;
        const int shift = (r.RIGHT - measuredRight) >> 1;
        item.LABELAREA(PixelRect(r.LEFT + shift, top, measuredRight + shift, top + text.height));
        y += labelSpacing_ + text.height;
      }
    }
    y += step;
    open->LASTVISIBLEITEM(i);
    if (y > r.BOTTOM) break;
  }
  y -= itemSpacing_;

  const int last = open->LASTVISIBLEITEM();
  open->ISDOWNARROW(last < count || (last == count && y > r.BOTTOM));
  open->ISUPARROW(first > 1);
}

void NavBarModel::RECALCARROWS() {
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open) return;
  const Size arrow = host_->arrowSize();
  const PixelRect r = inside_;
  open->SETUPARROWPOS(open->ISUPARROW()
                          ? PixelRect(r.RIGHT - arrow.width - 5, r.TOP + 5, r.RIGHT - 5, r.TOP + 5 + arrow.height)
                          : PixelRect());
  open->SETDOWNARROWPOS(open->ISDOWNARROW() ? PixelRect(r.RIGHT - arrow.width - 5, r.BOTTOM - arrow.height - 5,
                                                    r.RIGHT - 5, r.BOTTOM - 5)
                                            : PixelRect());
}

bool NavBarModel::SCROLLUP() {
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open || !open->SCROLLUP()) return false;
  RECALCITEMS();
  RECALCARROWS();
  UPDATE();
  return true;
}

bool NavBarModel::SCROLLDOWN() {
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open || !open->SCROLLDOWN()) return false;
  RECALCITEMS();
  RECALCARROWS();
  UPDATE();
  return true;
}

void NavBarModel::UPDATE() { host_->invalidate(); }

// ---- the bar: mouse ---------------------------------------------------------------------------

NavBarArrow* NavBarModel::arrowNamed(const std::string& name) const {
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open) return nullptr;
  return name == kUpArrow ? &open->UPARROW() : &open->DOWNARROW();
}

void NavBarModel::MOUSEBUTTONDOWN(Point p, MouseButton button, bool shift, bool ctrl) {
  if (button != MouseButton::Left || shift || ctrl) return;
  if (NavBarHeader* header = GETHEADERFROMPOINT(p); header && header->ISENABLED()) {
    host_->setMouseCapture(true);
    pressedHeader_ = header->NAMESYM();
    header->PRESS(true);
    return;
  }
  NavBarHeader* open = GETACTIVEHEADER();
  if (!open || !open->ISENABLED()) return;
  // Arrows lie over items and take the press first.
  if (open->ISUPARROW() && open->UPARROW().HITTEST(p)) {
    host_->setMouseCapture(true);
    pressedArrow_ = kUpArrow;
    open->UPARROW().PRESS(true);
  } else if (open->ISDOWNARROW() && open->DOWNARROW().HITTEST(p)) {
    host_->setMouseCapture(true);
    pressedArrow_ = kDownArrow;
    open->DOWNARROW().PRESS(true);
  } else if (NavBarItem* item = GETITEMFROMPOINT(p); item && item->ISENABLED()) {
    host_->setMouseCapture(true);
    pressedItem_ = item->NAMESYM();
    item->PRESS(true);
  }
}

void NavBarModel::MOUSEDRAG(Point p) {
  if (!pressedHeader_.empty()) {
    const NavBarHeader* under = GETHEADERFROMPOINT(p);
    if (NavBarHeader* pressed = GETHEADERFROMSYMBOL(pressedHeader_))
      pressed->PRESS(under && under->ISENABLED() && under->NAMESYM() == pressedHeader_);
  } else if (!pressedItem_.empty()) {
    const NavBarItem* under = GETITEMFROMPOINT(p);
    if (NavBarItem* pressed = GETITEMFROMSYMBOL(pressedItem_))
      pressed->PRESS(under && under->ISENABLED() && under->NAMESYM() == pressedItem_);
  } else if (!pressedArrow_.empty()) {
    NavBarArrow* arrow = arrowNamed(pressedArrow_);
    if (!arrow) {
      pressedArrow_.clear();
      return;
    }
    arrow->PRESS(arrow->HITTEST(p));
  }
}

void NavBarModel::MOUSEBUTTONUP(Point p, MouseButton button) {
  if (button != MouseButton::Left) return;
  host_->setMouseCapture(false);

  NavBarArrow* releasedArrow = nullptr;
  if (!pressedHeader_.empty()) {
    if (NavBarHeader* pressed = GETHEADERFROMSYMBOL(pressedHeader_)) pressed->PRESS(false);
  } else if (!pressedItem_.empty()) {
    if (NavBarItem* pressed = GETITEMFROMSYMBOL(pressedItem_)) pressed->PRESS(false);
  } else if (!pressedArrow_.empty()) {
    releasedArrow = arrowNamed(pressedArrow_);
    if (releasedArrow) releasedArrow->PRESS(false);
  }

  NavBarHeader* openedHeader = nullptr;
  NavBarItem* clickedItem = nullptr;
  bool itemChanged = false;
  std::string arrowClick;
  if (NavBarHeader* header = GETHEADERFROMPOINT(p); header && header->ISENABLED()) {
    if (header->NAMESYM() == pressedHeader_ && header->NAMESYM() != activeHeader_) {
      ACTIVEHEADER(header->NAMESYM());
      UPDATE();
      openedHeader = header;
    }
  } else if (releasedArrow && releasedArrow->HITTEST(p)) {
    arrowClick = releasedArrow->NAMESYM();
  } else if (NavBarItem* item = GETITEMFROMPOINT(p);
             item && item->ISENABLED() && !pressedItem_.empty() && item->NAMESYM() == pressedItem_) {
    clickedItem = item;
    if (item->NAMESYM() != selectedItem_) {
      selectedItem_ = item->NAMESYM();
      itemChanged = true;
    }
  }

  pressedHeader_.clear();
  pressedItem_.clear();
  pressedArrow_.clear();

  if (openedHeader) host_->notifyHeaderChanged(*openedHeader);
  if (clickedItem) host_->notifyItemClicked(*clickedItem);
  if (clickedItem && itemChanged) host_->notifyItemChanged(*clickedItem);
  if (arrowClick == kUpArrow)
    SCROLLUP();
  else if (arrowClick == kDownArrow)
    SCROLLDOWN();
}

void NavBarModel::unhiliteHotItem() {
  if (hotItem_.empty()) return;
  if (NavBarItem* old = GETITEMFROMSYMBOL(hotItem_)) {
    hotItem_.clear();
    old->HILITE(false);
  }
  hotItem_.clear();
}

void NavBarModel::MOUSEMOVE(Point p) {
  NavBarItem* item = GETHEADERFROMPOINT(p) ? nullptr : GETITEMFROMPOINT(p);
  if (!item) {
    unhiliteHotItem();
    return;
  }
  if (item->NAMESYM() == hotItem_) return;
  unhiliteHotItem();
  hotItem_ = item->NAMESYM();
  item->HILITE(true);
}

void NavBarModel::mouseLeave() { unhiliteHotItem(); }

}  // namespace vexa::navbar
