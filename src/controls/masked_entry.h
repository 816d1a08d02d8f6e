#pragma once
// The typing of the masked edit MaskedEdit, key by key, without a widget.
//
// Numeric entry ("N"): digits grouped by "," in threes, one decimal point (typed as "." or ",")
// with at most decimalPlaces decimals, at most integerDigits integer digits (more are cut from the
// right), a leading minus set by "-" and taken away by "+", the blank clearing the field.
//
// Date entry ("D"): the text has the shape of the mask "  .  .    " (day, month, year). Digits
// overwrite the character at the caret, which jumps over the points; Backspace blanks the digit
// before the caret; Delete (and a typed point) removes the digit at the caret and moves the
// following digits one place left. "+"/"D" and "-"/"d" step a day, "M"/"m" a month, "Y"/"y" a
// year, "*" writes today and the blank clears the date. The date keys write the mask's shape
// (DD.MM.YYYY), so digits, Backspace and Delete keep working on what they wrote.
#include <optional>
#include <string>

#include "platform/rt/dates.h"

namespace vexa::controls {

struct MaskedEditState {
  std::string text;
  int start = 0;   // selection start (the caret when equal to finish), from 0
  int finish = 0;
  // After a key: where the caret goes; nothing leaves it to the edit (the end of the text).
  std::optional<int> caret;
};

struct MaskedNumeric {
  int decimalPlaces = 0;
  int integerDigits = 0;
  int fieldWidth = 0;
  // setWidthAndDecimals: the width and decimals; one place goes to the point when there are decimals.
  void setWidthAndDecimals(int length = 10, int decimals = 0) {
    fieldWidth = length;
    integerDigits = length;
    decimalPlaces = decimals;
    if (decimals != 0) integerDigits = length - (decimals + 1);
  }
};

inline constexpr const char* kDateMask = "  .  .    ";
inline constexpr int kCharBackspace = 8;

// One key of a numeric edit: a typed character (`code`), or the Delete key (`deleteKey`).
void numericKey(const MaskedNumeric& field, MaskedEditState& state, int code, bool deleteKey);
// One key of a date edit. Returns false when the key has no effect (it is consumed all the
// same).
bool dateKey(MaskedEditState& state, int code, bool deleteKey);

// A caret position between the shown text (with separators) and the text without them.
int mapCaretPosition(const std::string& shown, int position, int base, bool toBuffer);

// The date moved by whole months, keeping its day when the target month has it, else that
// month's last day; the empty date stays empty.
rt::Date addMonthsKeepingDay(rt::Date date, int months);
// A date in the mask's shape ("dd.mm.yyyy"); the empty date gives the blank mask.
std::string maskedDateText(rt::Date d);

}  // namespace vexa::controls
