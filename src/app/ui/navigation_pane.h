#pragma once
// NavigationPane, the navigation pane in the left pane of the main window: it holds the
// navigation bar, keeps it fitted to its own area with a margin of 2 pixels, and turns a click
// on an item into the main-window command the item names.
#include <QWidget>
#include <functional>
#include <string>

namespace vexa {

class NavigationBar;

class NavigationPane : public QWidget {
  Q_OBJECT

 public:
  using Command = std::function<void(const std::string&)>;

  // `command` runs a main-window command by name (it does nothing for an unknown name).
  NavigationPane(QWidget* owner, Command command);

  NavigationBar* navigationBar() const { return bar_; }

  // Fits the bar into the pane: at (2, 2), 4 pixels narrower and lower than the pane.
  void fitBarToPane();
  // A completed click on an enabled item.
  void navigationItemClicked(const std::string& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createNavigationBar();

  NavigationBar* bar_;
  Command command_;
};

}  // namespace vexa
