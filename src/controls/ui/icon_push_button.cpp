/*
 * Push button drawn by hand. It keeps up, down and disabled icons, plus pressed and focus flags.
 * paintEvent passes those into iconButtonLayout through layout(). The result gives the frame, the
 * icon to draw, the icon and text rectangles, and the outline and emboss flags. Every state change
 * goes through repaint_, which counts repaints and schedules an update. The Ok, Cancel, No and
 * Help subclasses only install fixed icon sets.
 */
#include "controls/ui/icon_push_button.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "platform/gui/icons.h"

namespace vexa::controls {

namespace {

// Turns a rectangle with exclusive right and bottom edges into position and size: {left 2, top 3,
// right 12, bottom 13} gives QRect(2, 3, 10, 10).
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The low byte is red, the next green, the third blue: 0x0000FF gives pure red, 0xFF0000 pure
// blue.
QColor fromColorRef(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

IconPushButton::IconPushButton(QWidget* parent, const QString& caption)
    : QPushButton(caption, parent) {
  // The pressed and released signals drive pressed_, which layout() and the icon setters read.
  connect(this, &QAbstractButton::pressed, this, [this] { setPressed(true); });
  connect(this, &QAbstractButton::released, this, [this] { setPressed(false); });
}

void IconPushButton::repaint_() {
  ++repaints_;
  update();
}

void IconPushButton::setPressed(bool pressed) {
  // An unchanged state causes no repaint.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  repaint_();
}

const QIcon& IconPushButton::setIconUp(const QIcon& icon) {
  up_ = icon;
  // Whichever of up and down is set first fills the other too, so the setters keep up_ and down_
  // both set or both empty.
  if (!down_) down_ = icon;
  // Repaints only when the up icon is the one showing; before the first paint nothing is drawn
  // yet, and that first paint uses the new icon anyway.
  if (!neverDrawn_ && !pressed_ && !isDisabled()) repaint_();
  return *up_;
}

const QIcon& IconPushButton::setIconDown(const QIcon& icon) {
  down_ = icon;
  if (!up_) up_ = icon;
  if (!neverDrawn_ && pressed_ && !isDisabled()) repaint_();
  return *down_;
}

const QIcon& IconPushButton::setIconDisabled(const QIcon& icon) {
  disabled_ = icon;
  // The new icon shows at once only when the button is disabled.
  if (!neverDrawn_ && isDisabled()) repaint_();
  return *disabled_;
}

void IconPushButton::disable() { setEnabled(false); }

void IconPushButton::enable() { setEnabled(true); }

void IconPushButton::changeEvent(QEvent* event) {
  // Enabling or disabling changes the icon and the text style, so the button is redrawn.
  if (event->type() == QEvent::EnabledChange) repaint_();
  QPushButton::changeEvent(event);
}

void IconPushButton::focusInEvent(QFocusEvent* event) {
  // The base handler runs before the flag is set; the repaint then draws the focus rectangle.
  QPushButton::focusInEvent(event);
  hasFocus_ = true;
  repaint_();
}

void IconPushButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  hasFocus_ = false;
  repaint_();
}

IconButtonLayout IconPushButton::layout() const {
  IconButtonState s;
  s.width = width();
  s.height = height();
  s.pressed = pressed_;
  s.focused = hasFocus_;
  s.disabled = isDisabled();
  s.hasUpIcon = up_.has_value();
  s.hasDisabledIcon = disabled_.has_value();
  s.leftIconBorder = leftIconBorder_;
  return iconButtonLayout(s);
}

void IconPushButton::paintEvent(QPaintEvent*) {
  // Once the button has painted, later icon changes repaint it.
  neverDrawn_ = false;
  const IconButtonLayout l = layout();
  const QPalette& pal = palette();
  QPainter painter(this);

  if (l.outline) {
    // A pen width of 0 draws a one-pixel cosmetic line in the button text colour.
    painter.setPen(QPen(pal.color(QPalette::ButtonText), 0));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
  }
  QStyleOptionButton frame;
  frame.initFrom(this);
  frame.rect = toQRect(l.frame);
  // The style's own focus mark is removed because the focus rectangle is drawn below around the
  // text; the layout decides between a sunken and a raised frame.
  frame.state = (frame.state & ~QStyle::State_HasFocus) |
                (l.framePushed ? QStyle::State_Sunken : QStyle::State_Raised);
  style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &painter, this);

  const QIcon* icon = nullptr;
  switch (l.icon) {
    // Up and Down are both present whenever hasUpIcon is true, because the setters fill up_ and
    // down_ together.
    case ButtonIcon::Up: icon = &*up_; break;
    case ButtonIcon::Down: icon = &*down_; break;
    case ButtonIcon::Disabled: icon = &*disabled_; break;
    case ButtonIcon::None: break;
  }
  if (icon && l.iconSize > 0) {
    icon->paint(&painter, QRect(l.iconX, l.iconY, l.iconSize, l.iconSize));
  }

  const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
  QRect textRect = toQRect(l.text);
  if (l.embossed) {
    painter.setPen(pal.color(QPalette::Light));
    // Emboss: a light copy shifted one pixel right and down, then the dark text on top.
    painter.drawText(textRect.translated(1, 1), flags, text());
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawText(textRect, flags, text());
  } else {
    const QColor system = pal.color(QPalette::ButtonText);
    // A textColour_ of 0 means the system button text colour; any positive value is read as a
    // packed red-green-blue colour.
    painter.setPen(textColour_ > 0 ? fromColorRef(textColour_) : system);
    painter.drawText(textRect, flags, text());
  }
  if (hasFocus_) {
    // The dotted focus rectangle, in the button text colour.
    painter.setPen(QPen(pal.color(QPalette::ButtonText), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The -1 adjustment keeps the dotted rectangle inside the text rectangle.
    painter.drawRect(textRect.adjusted(0, 0, -1, -1));
  }
}

void IconPushButton::setIcons(const QIcon& up, const QIcon& down, const QIcon& disabled) {
  // setIconUp also fills down_, then setIconDown replaces it, so each of the three icons ends up
  // as passed.
  setIconUp(up);
  setIconDown(down);
  setIconDisabled(disabled);
}

OkIconButton::OkIconButton(QWidget* parent, const QString& caption)
    : IconPushButton(parent, caption) {
  setIcons(gui::OkReleasedIcon(), gui::OkPressedIcon(), gui::OkDisabledIcon());
}

CancelIconButton::CancelIconButton(QWidget* parent, const QString& caption)
    : IconPushButton(parent, caption) {
  setIcons(gui::CancelReleasedIcon(), gui::CancelPressedIcon(), gui::CancelDisabledIcon());
}

NoIconButton::NoIconButton(QWidget* parent, const QString& caption)
    : IconPushButton(parent, caption) {
  setIcons(gui::NoReleasedIcon(), gui::NoPressedIcon(), gui::NoDisabledIcon());
}

HelpIconButton::HelpIconButton(QWidget* parent, const QString& caption)
    : IconPushButton(parent, caption) {
  setIcons(gui::HelpReleasedIcon(), gui::HelpPressedIcon(), gui::HelpDisabledIcon());
}

}  // namespace vexa::controls
