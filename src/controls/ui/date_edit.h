#pragma once
// DateEdit: a date edit (FormattedEdit with a date field) with the calendar button CalendarButton at its
// right end and the context menu "&Today", "&Calendar...". It starts with the empty date and
// weeks from Sunday. CalendarButton opens the calendar unless the edit is read-only.
#include "controls/ui/formatted_edit.h"
#include "controls/ui/picture_button.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class DateEdit;

class CalendarButton : public PictureButton {
  Q_OBJECT

 public:
  CalendarButton(QWidget* parent, DateEdit* edit);
  DateEdit* ownerEdit;
};

class DateEdit : public FormattedEdit, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit DateEdit(QWidget* parent = nullptr);
  // Puts the calendar button at the edit's right end (once the edit is placed).
  void attachButton();
  void afterPlacement() override { attachButton(); }
  CalendarButton* button() const;
};

}  // namespace vexa::controls
