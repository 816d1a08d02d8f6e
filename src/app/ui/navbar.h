#pragma once
// The painted navigation bar of the main window's left pane: a Qt widget around the plain bar
// (app/navbar/nav_bar_model.h). It paints group headers, the open group's items and the scroll
// arrows in the bar's style, feeds the bar its mouse events, and reports clicked items by
// command name through a signal and an optional handler. It follows the desktop palette: one
// second after the colours change it applies its style again.
//
// The keyboard reaches it too: it takes the focus by Tab; Up and Down move among the open
// group's items (the pane scrolls to keep the item in sight), Left and Right (or Page Up and
// Page Down) open the previous or next group, Enter or Space runs the item as a click does.
// A screen reader sees the groups as tabs and the items of each as list items
// (navbar_access.h).
#include <QIcon>
#include <QList>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/navbar/nav_bar_model.h"

class QPainter;

namespace vexa {

class NavigationBar : public QWidget, private navbar::BarHost {
  Q_OBJECT

 public:
  explicit NavigationBar(QWidget* parent = nullptr);
  ~NavigationBar() override;

  // The bar itself: headers, items, style, colours and spacings.
  navbar::NavBarModel& bar() { return *bar_; }
  const navbar::NavBarModel& bar() const { return *bar_; }

  // The pictures of items (and of headers without a small list); index n of an item or header
  // is icons[n - 1]. Every picture is drawn at the given size.
  void setImageList(QList<QIcon> icons, QSize size);
  void setSmallImageList(QList<QIcon> icons, QSize size);
  const QList<QIcon>& imageList() const { return images_; }

  // Enables or disables the first item of that command name in any group; false when no item
  // has the name.
  bool setItemEnabled(const std::string& name, bool enabled);

  // Called with the item's command name after a completed click on an enabled item, besides
  // the itemClicked signal.
  void setItemClickedHandler(std::function<void(const std::string&)> handler);

  // Applies the bar's style again, reading the desktop colours anew; runs from the one-shot
  // timer that a palette change starts.
  void reapplyStyle();
  bool themeRefreshPending() const { return themeTimer_.isActive(); }

  QSize sizeHint() const override;

  // The item of the open group that the keyboard stands on ("" for none).
  const std::string& focusItem() const { return focusItem_; }
  // Opens a group (as a click on its header does); false when it is missing or disabled.
  bool openGroup(const std::string& name);
  // Runs an item of the open group as a click does; false when it is missing or disabled.
  bool runItem(const std::string& name);

 signals:
  void headerChanged(const QString& name);
  void itemClicked(const QString& name);
  void itemChanged(const QString& name);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // BarHost
  navbar::Size clientSize() const override;
  void invalidate() override;
  void drawHeader(const navbar::NavBarHeader& h) override;
  void drawItem(const navbar::NavBarItem& item, bool hilite) override;
  void drawArrow(const navbar::NavBarArrow& arrow) override;
  navbar::Size measureLabel(const std::string& caption, int width) const override;
  navbar::Rgb systemColor(navbar::SysColor c) const override;
  navbar::Size arrowSize() const override;
  void notifyHeaderChanged(navbar::NavBarHeader& h) override;
  void notifyItemClicked(navbar::NavBarItem& item) override;
  void notifyItemChanged(navbar::NavBarItem& item) override;

  // Painting of the three looks.
  void paintHeader(QPainter& p, const navbar::NavBarHeader& h) const;
  void paintHeaderText(QPainter& p, const navbar::NavBarHeader& h) const;
  void paintHeaderImage(QPainter& p, const navbar::NavBarHeader& h) const;
  void paintItem(QPainter& p, const navbar::NavBarItem& item, bool hilite) const;
  void paintItemStandard(QPainter& p, const navbar::NavBarItem& item, bool hilite) const;
  void paintItemNew(QPainter& p, const navbar::NavBarItem& item, bool hilite) const;
  void paintItemFlat(QPainter& p, const navbar::NavBarItem& item, bool hilite) const;
  void paintArrow(QPainter& p, const navbar::NavBarArrow& arrow) const;
  // Keyboard moves: `delta` items down (up when negative) in the open group; `delta` groups on.
  void moveFocusItem(int delta);
  void openNeighbourGroup(int delta);
  // Tells a screen reader that the keyboard stands on another item.
  void announceFocusItem();
  // The icon of a 1-based image index, or a null icon.
  QIcon imageAt(int index) const;
  // The desktop colours the style reads, to tell a real palette change from a repeated one.
  QString paletteKey() const;

  std::unique_ptr<navbar::NavBarModel> bar_;
  QList<QIcon> images_;
  QSize imageSize_;
  QList<QIcon> smallImages_;
  QSize smallImageSize_;
  std::function<void(const std::string&)> clickHandler_;
  QTimer themeTimer_;
  QString appliedPalette_;
  std::string focusItem_;
};

}  // namespace vexa
