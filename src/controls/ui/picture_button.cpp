/*
 * Follows the pressed and released signals into the shared button state and repaints, draws the
 * picture of the state it is shown in, and takes its size hint from its pictures.
 */
#include "controls/ui/picture_button.h"

#include <QPainter>

namespace vexa::controls {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Press and release are passed to state_, which decides the drawn state, including the toggling
  // of two-state mode.
  connect(this, &QAbstractButton::pressed, this, [this] { setPressed(true); });
  connect(this, &QAbstractButton::released, this, [this] { setPressed(false); });
}

void PictureButton::setPressed(bool pressed) {
  state_.setPressed(pressed);
  update();
}

QSize PictureButton::sizeHint() const {
  const QPixmap& pm = upPicture.isNull() ? downPicture : upPicture;
  // The size of the up picture, else of the down one, else 22 by 21 when neither is set.
  return pm.isNull() ? QSize(22, 21) : pm.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QPixmap& pm = state_.down ? downPicture : upPicture;
  // A null picture for the drawn state leaves the button blank.
  if (!pm.isNull()) painter.drawPixmap(QPoint(0, 0), pm);
}

}  // namespace vexa::controls
