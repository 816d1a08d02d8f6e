#pragma once
// MaskedEdit: a single-line edit that formats its text key by key (controls/masked_entry.h): type
// "N" a number with grouped digits (after setWidthAndDecimals), "D" a date in the mask "  .  .    ", any
// other type a plain edit. Text reaches a masked edit only through its keys: no pasting.
#include <QLineEdit>
#include <string>

#include "controls/masked_entry.h"

namespace vexa::controls {

class MaskedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit MaskedEdit(QWidget* parent = nullptr, const std::string& type = "N");

  void entryType(const std::string& type) { type_ = type; }
  const std::string& entryType() const { return type_; }
  bool setWidthAndDecimals(int length = 10, int decimals = 0) {
    field_.setWidthAndDecimals(length, decimals);
    return true;
  }
  // The last formatted text without its separators.
  const std::string& unformattedText() const { return buffer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string type_;
  MaskedNumeric field_;
  std::string buffer_;
};

}  // namespace vexa::controls
