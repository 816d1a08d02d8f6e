#pragma once
// RIGHTSLE: a single-line edit that, given a numeric field, keeps its text a formatted,
// right-aligned number as the user types (see controls/numeric_entry.h). Without a field it is
// a plain edit. The base of the path edit.
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "controls/numeric_entry.h"

namespace vexa::controls {

class RIGHTSLE : public QLineEdit {
  Q_OBJECT

 public:
  explicit RIGHTSLE(QWidget* parent = nullptr);

  // Makes the edit numeric (or plain again with nullopt); the text is formatted at once.
  void setNumericField(std::optional<NumericField> field);
  const std::optional<NumericField>& numericField() const { return field_; }
  // The value of a numeric edit.
  double value() const;
  void setValue(double v);
  // The value padded with leading zeros to the edit's text length.
  QString ZEROPAD() const;

  // The next keystroke replaces the whole value.
  bool LREPLACEALL = true;
  // "-" typed in replace mode: the next digit makes the number negative.
  bool LMINUSPENDING = false;
  bool LALIGNCALENDARLEFT = true;
  // First day of the week from the locale: 2 Monday, 1 Sunday, 0 other.
  unsigned FIRSTDAYOFTHEWEEK = 0;
  // The button a subclass places beside the edit.
  QPointer<QWidget> OBUTTON;

  void ENABLE();
  void DISABLE();
  // The tone of a refused keystroke.
  void INVALIDACTION();

 signals:
  // A keystroke changed the value (the value-changed mark).
  void valueEdited();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Runs the filter for one key; true when the edit still has to handle it.
  bool filter(int code, bool keyDown);

  std::optional<NumericField> field_;
};

}  // namespace vexa::controls
