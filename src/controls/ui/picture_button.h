#pragma once
// PictureButton: a push button that draws itself from two pictures, one released and one
// pressed, with no caption and no frame of its own; the picture is drawn at its own size from
// the top-left corner and cut at the button's edge, never stretched. In two-state mode a click
// presses it and the next click releases it.
#include <QAbstractButton>
#include <QPixmap>

#include "controls/bitmap_button_state.h"

namespace vexa::controls {

class PictureButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit PictureButton(QWidget* parent = nullptr);

  QPixmap upPicture;
  QPixmap downPicture;

  bool drawnDown() const { return state_.down; }
  bool twoState() const { return state_.twoState; }
  void setTwoState(bool on) { state_.twoState = on; }
  bool inState() const { return state_.inState; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setPressed(bool pressed);

  BitmapButtonState state_;
};

}  // namespace vexa::controls
