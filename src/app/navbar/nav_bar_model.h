#pragma once
// The navigation bar of the main window's left pane, without any window system: group headers
// stacked from top and bottom, the open group's items laid out as icons with captions, scroll
// arrows, hit tests and the mouse protocol that turns presses and releases into header changes,
// item clicks and scroll steps. The window that shows the bar (BarHost) measures text, supplies
// desktop colours, repaints and receives the notifications.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/navbar/colors.h"
#include "app/navbar/pixel_rect.h"

namespace vexa::navbar {

class NavBarModel;
class NavBarHeader;
class NavBarItem;
class NavBarArrow;

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The three drawing styles of the bar: Standard (a grey background), Flat (the button face,
// flat arrows) and New (gradient headers over boxed items).
enum class Style { Standard, Flat, New };

enum class MouseButton { Left, Right, Middle };

// Names of the two scroll arrows.
inline constexpr const char* kUpArrow = "_UP";
inline constexpr const char* kDownArrow = "_DOWN";

// What the bar needs from the window that shows it. Every method has a harmless default, so a
// bar without a window (or a test) works.
class BarHost {
 public:
  virtual ~BarHost() = default;
  // Size of the bar's client area in pixels.
  virtual Size clientSize() const { return {}; }
  // Repaint the whole bar.
  virtual void invalidate() {}
  // Redraw one element at once, after its pressed or hilite state changed.
  virtual void drawHeader(const NavBarHeader&) {}
  virtual void drawItem(const NavBarItem&, bool /*hilite*/) {}
  virtual void drawArrow(const NavBarArrow&) {}
  // Keep or release every mouse event for the bar while a button is held.
  virtual void setMouseCapture(bool) {}
  // Size of a caption wrapped at the given width and centred, in the bar's item font.
  virtual Size measureLabel(const std::string& /*caption*/, int /*width*/) const { return {}; }
  virtual Rgb systemColor(SysColor c) const { return defaultSystemColor(c); }
  // Whether the desktop draws with a visual theme (the new style's item colour depends on it).
  virtual bool themeActive() const { return true; }
  // Size of one scroll-bar arrow button.
  virtual Size arrowSize() const { return {17, 17}; }
  // Notifications of the mouse protocol.
  virtual void notifyHeaderChanged(NavBarHeader&) {}
  virtual void notifyItemClicked(NavBarItem&) {}
  virtual void notifyItemChanged(NavBarItem&) {}
};

// Icon size of an image list; the pictures themselves stay with the window.
struct ImageListInfo {
  int width = 0;
  int height = 0;
};

// A named rectangle that can be enabled, disabled, pressed and hit-tested.
class NavBarElement {
 public:
  explicit NavBarElement(std::string name) : name_(std::move(name)) {}
  virtual ~NavBarElement() = default;
  NavBarElement(const NavBarElement&) = delete;
  NavBarElement& operator=(const NavBarElement&) = delete;

  const std::string& elementName() const { return name_; }
  void elementName(std::string name) { name_ = std::move(name); }
  const PixelRect& area() const { return area_; }
  void area(const PixelRect& r) { area_ = r; }
  virtual bool hitTest(Point p) const { return area_.containsPoint(p); }
  bool isEnabled() const { return enabled_; }
  void enable();
  void disable();
  // Redraw after a state change; the element itself has nothing to redraw.
  virtual void redraw() {}
  // The bar the element belongs to, if any.
  virtual NavBarModel* owningBar() const { return nullptr; }
  bool isPressed() const { return pressed_; }

 protected:
  bool pressed_ = false;

 private:
  std::string name_;
  PixelRect area_;
  bool enabled_ = true;
};

// An element with a caption and a free value for its creator.
class NavBarCaptionedElement : public NavBarElement {
 public:
  explicit NavBarCaptionedElement(std::string name, std::string caption = {}, std::any value = {})
      : NavBarElement(std::move(name)), caption_(std::move(caption)), value_(std::move(value)) {}
  const std::string& caption() const { return caption_; }
  void caption(std::string caption) { caption_ = std::move(caption); }
  const std::any& value() const { return value_; }
  void value(std::any value) { value_ = std::move(value); }
  // A caption of blanks only counts as no caption.
  bool hasCaption() const;

 private:
  std::string caption_;
  std::any value_;
};

// One of the two scroll arrows of a header.
class NavBarArrow : public NavBarElement {
 public:
  NavBarArrow(std::string name, NavBarHeader* parent)
      : NavBarElement(std::move(name)), parent_(parent) {}
  NavBarModel* owningBar() const override;
  void redraw() override;
  // Changes the pressed look and redraws the arrow at once; a call that changes nothing draws
  // nothing.
  void setPressed(bool pressed);
  // An arrow whose name is not "_DOWN" is drawn as an up arrow.
  bool isUp() const { return elementName() != kDownArrow; }
  NavBarHeader* header() const { return parent_; }

 private:
  NavBarHeader* parent_;
};

// A group: a caption strip that owns its items, their scroll position and two arrows.
class NavBarHeader : public NavBarCaptionedElement {
 public:
  explicit NavBarHeader(std::string name, std::string caption = {}, std::any value = {},
                            int imageIndex = 0);
  ~NavBarHeader() override;

  // Appends an item (its name may repeat one already there) and returns it.
  NavBarItem& addItem(std::unique_ptr<NavBarItem> item);
  // The item at a 1-based position, or nullptr outside 1..itemCount.
  NavBarItem* itemAtPosition(std::uint32_t position) const;
  // The first item whose name equals the given one, or nullptr.
  NavBarItem* itemNamed(const std::string& name) const;
  int itemCount() const { return static_cast<int>(items_.size()); }
  // Gives every item the same gradient colour (the new style sets white).
  void setItemsGradientColor(Rgb c);

  // One item up or down; true when the position changed.
  bool scrollUp();
  bool scrollDown();

  int firstVisibleItem() const { return firstVisible_; }
  int firstVisibleItem(int v) { return firstVisible_ = v; }
  int lastVisibleItem() const { return lastVisible_; }
  int lastVisibleItem(int v) { return lastVisible_ = v; }
  bool upArrowShown() const { return upShown_; }
  bool upArrowShown(bool v) { return upShown_ = v; }
  bool downArrowShown() const { return downShown_; }
  bool downArrowShown(bool v) { return downShown_ = v; }
  NavBarArrow& upArrow() { return up_; }
  const NavBarArrow& upArrow() const { return up_; }
  NavBarArrow& downArrow() { return down_; }
  const NavBarArrow& downArrow() const { return down_; }
  bool setUpArrowArea(const PixelRect& r);
  bool setDownArrowArea(const PixelRect& r);

  // Text and hilite colours follow the desktop (button text, selection) until set.
  Rgb textColor() const;
  Rgb textColor(Rgb c);
  Rgb highlightColor() const;
  Rgb highlightColor(Rgb c);
  Rgb gradientColor() const { return gradient_; }
  Rgb gradientColor(Rgb c) { return gradient_ = c; }
  int imageIndex() const { return imageIndex_; }

  // The bar's drawing style; the standard style when the header belongs to no bar.
  Style style() const;
  // Whether this header is the bar's open one.
  bool isActive() const;

  // Shows or clears the pressed look and redraws the header at once.
  void setPressed(bool pressed);
  void redraw() override;
  NavBarModel* owningBar() const override { return bar_; }
  // Set by the bar when it takes the header.
  void attachTo(NavBarModel* bar) { bar_ = bar; }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<NavBarItem>>> items_;
  int firstVisible_ = -1;
  int lastVisible_ = -1;
  NavBarModel* bar_ = nullptr;
  bool upShown_ = false;
  bool downShown_ = false;
  NavBarArrow up_;
  NavBarArrow down_;
  std::optional<Rgb> textColor_;
  std::optional<Rgb> hiliteColor_;
  Rgb gradient_ = kHeaderGradient;
  int imageIndex_ = 0;
};

// One clickable entry of a group: an image from the bar's image list and a caption below it.
// Its name is the command that a click runs.
class NavBarItem : public NavBarCaptionedElement {
 public:
  NavBarItem(std::string name, std::string caption = {}, int imageIndex = 0, std::any value = {})
      : NavBarCaptionedElement(std::move(name), std::move(caption), std::move(value)), imageIndex_(imageIndex) {}

  NavBarHeader* header() const { return header_; }
  NavBarModel* owningBar() const override { return header_ ? header_->owningBar() : nullptr; }
  int imageIndex() const { return imageIndex_; }
  const PixelRect& labelArea() const { return label_; }
  const PixelRect& labelArea(const PixelRect& r) { return label_ = r; }
  Rgb gradientColor() const { return gradient_; }
  Rgb gradientColor(Rgb c) { return gradient_ = c; }

  // Height of image and label, as scrolling counts it.
  int totalHeight() const;
  // Inside the bar's item area, and on the image, the gap below it or the label.
  bool hitTest(Point p) const override;
  // Shows or clears the pressed look and redraws the item at once.
  void setPressed(bool pressed);
  // Redraws the item at once with or without the hot-tracking highlight.
  void setHighlighted(bool hilite);
  void redraw() override;
  // Set by the header that takes the item.
  void attachTo(NavBarHeader* header) { header_ = header; }

 private:
  int imageIndex_ = 0;
  NavBarHeader* header_ = nullptr;
  PixelRect label_;
  Rgb gradient_ = kWhite;
};

// The bar: its headers, their layout, hit tests, the mouse protocol and the styles.
class NavBarModel {
 public:
  explicit NavBarModel(BarHost* host = nullptr);
  ~NavBarModel();
  NavBarModel(const NavBarModel&) = delete;
  NavBarModel& operator=(const NavBarModel&) = delete;

  BarHost& host() const { return *host_; }

  // Properties. Setters repaint unless noted.
  const std::optional<ImageListInfo>& imageList() const { return imageList_; }
  void imageList(std::optional<ImageListInfo> list);
  const std::optional<ImageListInfo>& smallImageList() const { return smallImageList_; }
  void smallImageList(std::optional<ImageListInfo> list);
  Rgb backgroundColor() const { return background_; }
  void backgroundColor(Rgb c);
  // Stored without a repaint.
  Rgb highlightBackgroundColor() const { return hiliteBackground_; }
  void highlightBackgroundColor(Rgb c) { hiliteBackground_ = c; }
  const std::optional<Rgb>& itemsBackgroundColor() const { return itemsBackground_; }
  void itemsBackgroundColor(std::optional<Rgb> c);
  bool itemsBoxed() const { return itemsBoxed_; }
  void itemsBoxed(bool v);
  int itemSpacing() const { return itemSpacing_; }
  void itemSpacing(int v);
  int itemTopSpace() const { return itemTopSpace_; }
  void itemTopSpace(int v);
  int headerHeight() const { return headerHeight_; }
  // A negative height is ignored.
  void headerHeight(int v);
  const std::string& activeHeaderName() const { return activeHeader_; }
  // Opens another header and lays the bar out again; no repaint.
  void activeHeaderName(const std::string& name);
  int labelSpacing() const { return labelSpacing_; }
  int imageWidth() const { return imageList_ ? imageList_->width : 0; }
  int imageHeight() const { return imageList_ ? imageList_->height : 0; }
  int smallImageWidth() const { return smallImageList_ ? smallImageList_->width : 0; }
  int smallImageHeight() const { return smallImageList_ ? smallImageList_->height : 0; }
  int verticalItemSpace() const { return imageHeight() + itemSpacing_; }
  int horizontalItemSpace() const { return imageWidth(); }

  Style style() const { return style_; }
  // Applies a style: its colours and spacings, then a repaint. Returns the style in force.
  Style style(Style s);
  // Re-applies the current style, so that it reads the desktop colours again (after a theme
  // change).
  void reapplyStyle() { style(style_); }

  // Headers.
  NavBarHeader& addHeader(std::unique_ptr<NavBarHeader> header);
  // Inserts before the first header of the given name; appends when there is none.
  NavBarHeader& insertHeader(std::unique_ptr<NavBarHeader> header, const std::string& before);
  NavBarHeader* headerNamed(const std::string& name) const;
  NavBarHeader* activeHeader() const { return headerNamed(activeHeader_); }
  NavBarHeader* headerAtPoint(Point p) const;
  int headerCount() const { return static_cast<int>(headers_.size()); }
  NavBarHeader& header(int index) const { return *headers_.at(static_cast<std::size_t>(index)).second; }

  // Items.
  NavBarItem* itemAtPoint(Point p) const;
  // An item of the open header by name.
  NavBarItem* itemNamed(const std::string& name) const;
  // An item of any header by name, headers in order.
  NavBarItem* findItem(const std::string& name) const;
  // Gives the first item of that name, in any header, a new caption and repaints.
  void setItemCaption(const std::string& name, const std::string& caption);
  // Enables or disables the first item of that name in any header; false when there is none.
  bool setItemEnabled(const std::string& name, bool enabled);
  // The open header's item area, valid after a layout pass.
  PixelRect itemAreaRect() const { return inside_; }
  // y of the first header below the open one.
  int itemsBottom() const { return itemsBottom_; }

  // Layout.
  void layOut();
  void layOutItems();
  void layOutArrows();

  bool scrollUp();
  bool scrollDown();
  void redraw();

  // Mouse protocol; points are in client coordinates.
  void mouseButtonDown(Point p, MouseButton button, bool shift = false, bool ctrl = false);
  void mouseButtonUp(Point p, MouseButton button);
  void mouseDrag(Point p);
  void mouseMove(Point p);
  // The pointer left the bar: the hot item loses its highlight.
  void mouseLeave();

  const std::string& selectedItem() const { return selectedItem_; }
  const std::string& pressedHeader() const { return pressedHeader_; }
  const std::string& pressedItem() const { return pressedItem_; }
  const std::string& pressedArrow() const { return pressedArrow_; }
  const std::string& hotItem() const { return hotItem_; }

 private:
  void unhiliteHotItem();
  NavBarArrow* arrowNamed(const std::string& name) const;

  BarHost* host_;
  std::optional<ImageListInfo> imageList_;
  std::optional<ImageListInfo> smallImageList_;
  Rgb background_ = kStdBackground;
  Rgb hiliteBackground_;
  std::optional<Rgb> itemsBackground_;
  std::string activeHeader_;
  std::string selectedItem_;
  std::string pressedHeader_;
  std::string pressedItem_;
  std::string pressedArrow_;
  std::string hotItem_;
  std::vector<std::pair<std::string, std::unique_ptr<NavBarHeader>>> headers_;
  int headerHeight_ = 22;
  int itemsBottom_ = 0;
  int itemTopSpace_ = 5;
  int labelSpacing_ = 3;
  int itemSpacing_ = 6;
  PixelRect inside_;
  bool itemsBoxed_ = false;
  Style style_ = Style::Standard;
};

}  // namespace vexa::navbar
