#include "app/ui/navigation_pane.h"

#include "app/ui/navbar.h"
#include "app/ui/navbar_contents.h"

namespace vexa {

NavigationPane::NavigationPane(QWidget* owner, Command command)
    : QWidget(owner), command_(std::move(command)) {
  setObjectName(QStringLiteral("NavigationPane"));
  bar_ = new NavigationBar(this);
  bar_->setObjectName(QStringLiteral("navigationBar"));
  // The keyboard reaches the pane in its bar.
  setFocusProxy(bar_);
  bar_->setItemClickedHandler([this](const std::string& name) { navigationItemClicked(name); });
  createNavigationBar();
}

void NavigationPane::createNavigationBar() {
  fillNavigationBar(*bar_);
  fitBarToPane();
}

void NavigationPane::fitBarToPane() {
  bar_->setGeometry(2, 2, std::max(0, width() - 4), std::max(0, height() - 4));
  bar_->update();
}

void NavigationPane::navigationItemClicked(const std::string& name) {
  // The command runs after the click has been handled: it may hide or rebuild this pane.
  if (command_) {
    QMetaObject::invokeMethod(
        this, [this, name] {
          if (command_) command_(name);
        },
        Qt::QueuedConnection);
  }
}

void NavigationPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitBarToPane();
}

}  // namespace vexa
