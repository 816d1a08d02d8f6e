#pragma once
// IconPushButton: a push button that paints itself: a push frame, an icon at its left edge (one
// for released, one for pressed, one for disabled) and its caption centred in the room right of
// the icon, embossed grey when disabled, with a dotted focus rectangle while it has the focus.
// The layout comes from controls/icon_button_layout.h. OkIconButton, CancelIconButton,
// NoIconButton and HelpIconButton are the same button with their three icons assigned.
#include <QIcon>
#include <QPushButton>
#include <optional>

#include "controls/icon_button_layout.h"

namespace vexa::controls {

class IconPushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit IconPushButton(QWidget* parent = nullptr, const QString& caption = {});

  // Assigning the up or the down icon while the other is unset sets both, so a button with one
  // icon shows it in both states. Each returns the icon now held in its own place. A repaint is
  // asked only once the button was painted and only for the icon now visible.
  const QIcon& setIconUp(const QIcon& icon);
  const QIcon& setIconDown(const QIcon& icon);
  const QIcon& setIconDisabled(const QIcon& icon);
  const std::optional<QIcon>& iconUp() const { return up_; }
  const std::optional<QIcon>& iconDown() const { return down_; }
  const std::optional<QIcon>& iconDisabled() const { return disabled_; }

  // The caption colour as 0x00BBGGRR; 0 means the system's button text colour. No repaint.
  unsigned setTextColour(unsigned colour) { return textColour_ = colour; }
  // Distance of the icon from the left edge in pixels. No repaint.
  int setLeftIconBorder(int pixels) { return leftIconBorder_ = pixels; }
  void disable();
  void enable();

  bool isPressed() const { return pressed_; }
  bool focusHeld() const { return hasFocus_; }
  bool isDisabled() const { return !isEnabled(); }
  bool neverDrawn() const { return neverDrawn_; }
  // How many repaints the button asked for (the state changes that show).
  int repaintRequests() const { return repaints_; }

  // The layout of the button as it stands.
  IconButtonLayout layout() const;

 protected:
  // Up, down and disabled icons in that order, as the ready buttons take them.
  void setIcons(const QIcon& up, const QIcon& down, const QIcon& disabled);
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void repaint_();
  void setPressed(bool pressed);

  std::optional<QIcon> up_;
  std::optional<QIcon> down_;
  std::optional<QIcon> disabled_;
  bool pressed_ = false;
  int leftIconBorder_ = 4;
  bool hasFocus_ = false;
  unsigned textColour_ = 0;
  bool neverDrawn_ = true;
  int repaints_ = 0;
};

class OkIconButton : public IconPushButton {
  Q_OBJECT
 public:
  explicit OkIconButton(QWidget* parent = nullptr, const QString& caption = {});
};

class CancelIconButton : public IconPushButton {
  Q_OBJECT
 public:
  explicit CancelIconButton(QWidget* parent = nullptr, const QString& caption = {});
};

class NoIconButton : public IconPushButton {
  Q_OBJECT
 public:
  explicit NoIconButton(QWidget* parent = nullptr, const QString& caption = {});
};

class HelpIconButton : public IconPushButton {
  Q_OBJECT
 public:
  explicit HelpIconButton(QWidget* parent = nullptr, const QString& caption = {});
};

}  // namespace vexa::controls
