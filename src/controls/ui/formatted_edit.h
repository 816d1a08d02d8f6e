#pragma once
// FormattedEdit: a single-line edit that, given a numeric field, keeps its text a formatted,
// right-aligned number as the user types (see controls/numeric_entry.h). Given a date field, its
// text is a date (dd/mm/yyyy): the keypad's + and - step a day (the main keyboard's + and - are
// swallowed, with a tone when the text is no date), a left double click or the command
// "&Calendar..." opens the calendar dialog below the edit, "&Today" writes today; a read-only
// edit changes by none of them. Without a field it is a plain edit. The base of the path, date
// and search edits.
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <optional>

#include "controls/numeric_entry.h"
#include "platform/rt/dates.h"

namespace vexa::controls {

class FormattedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit FormattedEdit(QWidget* parent = nullptr);

  // Makes the edit numeric (or plain again with nullopt); the text is formatted at once.
  void setNumericField(std::optional<NumericField> field);
  const std::optional<NumericField>& numericField() const { return field_; }
  // Makes the edit a date edit (or a plain one again).
  void setDateField(bool on);
  bool dateField() const { return dateField_; }
  // The date of a date edit's text (the empty date when it is none), and the text of a date.
  rt::Date dateValue() const;
  void setDateValue(rt::Date d);
  // The commands of the date edit's context menu.
  static constexpr int kCommandToday = 7754;
  static constexpr int kCommandCalendar = 7755;
  void runDateMenuCommand(int id);
  // Keypad plus (true) or minus (false) on a date edit: the date a day on or back.
  void stepDateByKeypad(bool plus);
  // Opens the calendar dialog under the edit; a chosen date becomes the value. The focus comes
  // back to the edit.
  FormattedEdit& showCalendar();
  // The context menu of a date edit (the edit keeps it).
  void setDateContextMenu(QMenu* menu) { dateMenu_ = menu; }
  QMenu* dateContextMenu() const { return dateMenu_; }

  // The value of a numeric edit.
  double value() const;
  void setValue(double v);
  // The value padded with leading zeros to the edit's text length.
  QString zeroPaddedText() const;

  // The next keystroke replaces the whole value.
  bool replaceOnNextKey = true;
  // "-" typed in replace mode: the next digit makes the number negative.
  bool minusPending = false;
  bool alignCalendarLeft = true;
  // First day of the week from the locale: 2 Monday, 1 Sunday, 0 other.
  unsigned firstDayOfWeek = 0;
  // The button a subclass places beside the edit.
  QPointer<QWidget> sideButton;

  void enable();
  void disable();
  // The tone of a refused keystroke.
  void beepRefusedKey();

 signals:
  // A keystroke changed the value (the value-changed mark).
  void valueEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The date edit's part of a key; true when it took the key.
  bool dateKey(QKeyEvent* event);
  void dateEdited();

  // Runs the filter for one key; true when the edit still has to handle it.
  bool filter(int code, bool keyDown);

  std::optional<NumericField> field_;
  bool dateField_ = false;
  QPointer<QMenu> dateMenu_;
};

}  // namespace vexa::controls
