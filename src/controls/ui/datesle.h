#pragma once
// DATESLE: a date edit (RIGHTSLE with a date field) with the calendar button DATEPB at its
// right end and the context menu "&Today", "&Calendar...". It starts with the empty date and
// weeks from Sunday. DATEPB opens the calendar unless the edit is read-only.
#include "controls/ui/rightsle.h"
#include "controls/ui/wmbitmapbutton.h"
#include "platform/gui/control_host.h"

namespace vexa::controls {

class DATESLE;

class DATEPB : public WMBITMAPBUTTON {
  Q_OBJECT

 public:
  DATEPB(QWidget* parent, DATESLE* edit);
  DATESLE* OSLE;
};

class DATESLE : public RIGHTSLE, public gui::PlacedControl {
  Q_OBJECT

 public:
  explicit DATESLE(QWidget* parent = nullptr);
  // Puts the calendar button at the edit's right end (once the edit is placed).
  void attachButton();
  void afterPlacement() override { attachButton(); }
  DATEPB* button() const;
};

}  // namespace vexa::controls
