/*
 * Paints the padlock and login pictures with QPainter at whatever size their labels have, and
 * switches the two padlock labels of a dialog. installPadlocks draws both pictures once.
 * showPadlock then shows one and hides the other, and isPadlockOpen reads which one is showing.
 */
#include "operations/ui/padlock.h"
#include "version.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/gui/control_access.h"

namespace vexa {

QPixmap padlockPicture(bool open, QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  // The body spans 12% to 88% of the width and 45% to 95% of the height; on a 20 by 20 picture
  // that is x 2.4 to 17.6 and y 9 to 19.
  const QRectF body(w * 0.12, h * 0.45, w * 0.76, h * 0.5);
  // The shackle: an arch over the body, lifted and turned aside when open.
  QPainterPath shackle;
  const qreal left = w * 0.28;
  const qreal right = w * 0.72;
  const qreal lift = open ? h * 0.12 : 0.0;
  shackle.moveTo(left, h * 0.47 - (open ? lift : 0));
  shackle.lineTo(left, h * 0.3 - lift);
  // The arc's box has its centre line at h*0.3 - lift, where the left leg ends, and sweeping -180
  // degrees from 180 draws the top half from left to right. When closed, the right leg then comes
  // down to h*0.47, just inside the body's top at h*0.45. When open, that leg is left off and the
  // whole arch rises by 12% of the height.
  shackle.arcTo(QRectF(left, h * 0.05 - lift, right - left, h * 0.5), 180, -180);
  if (!open) shackle.lineTo(right, h * 0.47);
  // The stroke is at least 2 pixels wide, and a tenth of the width once the width exceeds 20.
  p.setPen(QPen(QColor(110, 110, 120), std::max(2.0, w * 0.1), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  const QColor base = open ? QColor(60, 150, 60) : QColor(200, 150, 30);
  g.setColorAt(0, base.lighter(140));
  g.setColorAt(1, base.darker(120));
  p.setPen(QPen(base.darker(170), 1));
  p.setBrush(g);
  p.drawRoundedRect(body, w * 0.08, w * 0.08);
  p.setBrush(QColor(40, 40, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(w * 0.5, body.center().y() - h * 0.04), w * 0.07, w * 0.07);
  return pm;
}

QPixmap loginPicture(QSize size) {
  QPixmap pm(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = size.width();
  const int h = size.height();
  // Sky over a green pasture with a low hill line.
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(120, 170, 220));
  sky.setColorAt(0.6, QColor(200, 225, 240));
  p.fillRect(pm.rect(), sky);
  QPainterPath hills;
  hills.moveTo(0, h * 0.62);
  hills.cubicTo(w * 0.25, h * 0.5, w * 0.45, h * 0.7, w * 0.7, h * 0.58);
  hills.cubicTo(w * 0.85, h * 0.52, w * 0.95, h * 0.56, w, h * 0.55);
  hills.lineTo(w, h);
  hills.lineTo(0, h);
  hills.closeSubpath();
  QLinearGradient grass(0, h * 0.5, 0, h);
  grass.setColorAt(0, QColor(110, 170, 80));
  grass.setColorAt(1, QColor(50, 110, 40));
  p.fillPath(hills, grass);
  QRadialGradient sun(w * 0.82, h * 0.2, h * 0.12);
  sun.setColorAt(0, QColor(255, 250, 200));
  sun.setColorAt(1, QColor(255, 250, 200, 0));
  p.setBrush(sun);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(w * 0.82, h * 0.2), h * 0.12, h * 0.12);
  QFont f(QStringLiteral("DejaVu Serif"));
  // The title is an eighth of the picture's height, with a minimum of 12 pixels; a 284-pixel-high
  // picture gives 35 pixels.
  f.setPixelSize(std::max(12, h / 8));
  f.setBold(true);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(QColor(0, 80, 40));
  p.drawText(QRect(0, h / 8, w, h / 4), Qt::AlignCenter, QString::fromUtf8(kProgramTitle));
  return pm;
}

void installPadlocks(gui::ControlAccess& dialog) {
  for (const bool open : {false, true}) {
    auto* lock = dialog.control<QLabel>(open ? QStringLiteral("unlockedPicture")
                                             : QStringLiteral("lockedPicture"));
    if (lock) lock->setPixmap(padlockPicture(open, lock->size()));
  }
}

void showPadlock(gui::ControlAccess& dialog, bool open) {
  if (QWidget* w = dialog.control(QStringLiteral("unlockedPicture"))) w->setVisible(open);
  if (QWidget* w = dialog.control(QStringLiteral("lockedPicture"))) w->setVisible(!open);
}

bool isPadlockOpen(const gui::ControlAccess& dialog) {
  const QWidget* open = dialog.control(QStringLiteral("unlockedPicture"));
  // isHidden is used rather than isVisible, so the answer follows showPadlock even before the
  // dialog itself is shown.
  return open && !open->isHidden();
}

}  // namespace vexa
