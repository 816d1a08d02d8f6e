/*
 * Draws a focusable button as one of two pixmaps. The pressed and released signals keep state_ in
 * step and repaint, and paintEvent draws HBITMAPDOWN when state_.down is set, otherwise HBITMAPUP.
 */
#include "controls/ui/wmbitmapbutton.h"

#include <QPainter>

namespace vexa::controls {

WMBITMAPBUTTON::WMBITMAPBUTTON(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::pressed, this, [this] { setPressed(true); });
  connect(this, &QAbstractButton::released, this, [this] { setPressed(false); });
}

void WMBITMAPBUTTON::setPressed(bool pressed) {
  state_.setPressed(pressed);
  update();
}

QSize WMBITMAPBUTTON::sizeHint() const {
  // The size follows the up image, else the down image; with neither loaded it falls back to 22 by
  // 21.
  const QPixmap& pm = HBITMAPUP.isNull() ? HBITMAPDOWN : HBITMAPUP;
  return pm.isNull() ? QSize(22, 21) : pm.deviceIndependentSize().toSize();
}

void WMBITMAPBUTTON::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QPixmap& pm = state_.down ? HBITMAPDOWN : HBITMAPUP;
  // A null pixmap draws nothing, which leaves the button blank.
  if (!pm.isNull()) painter.drawPixmap(QPoint(0, 0), pm);
}

}  // namespace vexa::controls
