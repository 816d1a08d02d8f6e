#pragma once
// The typing filter of the right-aligned numeric edit, without any widget: the edit's text is
// always a formatted, right-aligned number. Digits go into the integer part (the text shifts
// left) or are written into the decimals, the decimal point moves the caret into the decimals,
// "-" and "+" change the sign, Backspace and Delete remove one digit, and every change is
// formatted again. The first keystroke after the edit was entered (or after a double click)
// replaces the whole value.
#include <string>
#include <string_view>

namespace vexa::controls {

// How a numeric field is formatted: right-aligned in `length` characters with `decimals`
// digits after the point.
struct NumericField {
  int length = 11;
  int decimals = 2;
  // Where the quantity can be negative the filter keeps a leading minus; otherwise "-" is
  // refused as it is typed.
  bool negativeAllowed = true;
  char decimalSeparator = '.';
  char thousandsSeparator = ',';

  // The formatted text of a value; a value too wide for the field shows as asterisks.
  std::string transform(double value) const;
  // The value of a text: leading blanks, a sign followed by blanks, digits, the separator and
  // digits; reading stops at anything else ("" and "abc" are 0).
  double value(std::string_view text) const;
  // Formats a typed number: thousands separators go, the value read is multiplied by `sign`.
  std::string setField(std::string_view text, double sign = 1.0) const;
};

// The edit as the filter sees it. Positions count characters before them, from 0; the
// selection runs from selStart to selFinish (equal: a caret).
struct NumericEditState {
  std::string text;
  int selStart = 0;
  int selFinish = 0;
  bool replaceAll = true;     // the next keystroke replaces the whole value
  bool minusPending = false;  // "-" typed in replace mode: the next digit makes it negative
  bool readOnly = false;
  bool modified = false;      // the user changed the value
  bool valueChanged = false;  // set by every keystroke the filter handles
  bool beeped = false;        // the last keystroke was refused with a tone
  double value = 0.0;
};

// Key codes of the key-down messages the filter looks at.
enum NumericKey : int {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyRight = 39,
  kKeyDelete = 46,
};

// The filter for one key-down (`keyDown` true, `code` one of NumericKey) or one typed
// character (`keyDown` false, `code` the character). Returns true when the edit still has to
// handle the key itself (End, Home, Left and Right move the caret afterwards).
bool processNumericKey(const NumericField& field, NumericEditState& state, int code, bool keyDown);

// A double click: the whole text is selected and the next keystroke replaces it.
void selectAllForReplace(NumericEditState& state);

}  // namespace vexa::controls
