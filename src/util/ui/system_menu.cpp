#include "util/ui/system_menu.h"

#include <QWidget>

namespace vexa {

void setSystemMenuCloseEnabled(QWidget* window, bool enable) {
  if (!window) return;
  if (systemMenuCloseEnabled(window) == enable) return;
  const bool visible = window->isVisible();
  // Qt honours the close-box hint only for a window whose frame buttons are customised.
  Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint;
  flags.setFlag(Qt::WindowCloseButtonHint, enable);
  window->setWindowFlags(flags);  // hides the window
  if (visible) window->show();
}

bool systemMenuCloseEnabled(const QWidget* window) {
  if (!window) return false;
  const Qt::WindowFlags flags = window->windowFlags();
  return !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
}

}  // namespace vexa
