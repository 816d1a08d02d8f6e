#include "controls/numeric_entry.h"

#include <algorithm>

#include "platform/rt/numbers.h"

namespace vexa::controls {

std::string NumericField::transform(double v) const {
  // The program's one rounding and formatter: half away from zero, never "-0.00".
  std::string s = rt::Str(v, std::max(1, length), std::max(0, decimals));
  std::replace(s.begin(), s.end(), '.', decimalSeparator);
  return s;
}

double NumericField::value(std::string_view t) const {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  double sign = 1.0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') sign = -1.0;
    ++i;
    while (i < t.size() && t[i] == ' ') ++i;
  }
  double v = 0.0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') v = v * 10.0 + (t[i++] - '0');
  if (i < t.size() && t[i] == decimalSeparator) {
    ++i;
    double scale = 0.1;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      v += (t[i++] - '0') * scale;
      scale /= 10.0;
    }
  }
  return sign * v;
}

std::string NumericField::setField(std::string_view text, double sign) const {
  std::string t(text);
  if (t.find(thousandsSeparator) != std::string::npos && thousandsSeparator != decimalSeparator) {
    t.erase(std::remove(t.begin(), t.end(), thousandsSeparator), t.end());
  }
  return transform(value(t) * sign);
}

void selectAllForReplace(NumericEditState& state) {
  state.selStart = 0;
  state.selFinish = static_cast<int>(state.text.size());
  state.replaceAll = true;
}

namespace {

bool isNavigation(int code) {
  return code == kKeyEnd || code == kKeyHome || code == kKeyLeft || code == kKeyRight ||
         code == kKeyTab;
}

std::string ltrim(const std::string& s) {
  const auto p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}

// One keystroke of the filter (the steps below follow the order in which the edit applies
// them).
void processNum(const NumericField& f, NumericEditState& st, int code, bool keyDown) {
  const char sep = f.decimalSeparator;
  const int n = std::max(0, f.decimals);
  const char ch = static_cast<char>(code);
  int selStart = std::clamp(st.selStart, 0, static_cast<int>(st.text.size()));
  int selFinish = std::clamp(st.selFinish, selStart, static_cast<int>(st.text.size()));
  std::string text = st.text;
  int newCaret = selStart;
  bool apply = true;
  bool selectionConsumed = false;
  std::string newText;
  bool produced = false;

  // Text that does not hold the separator yet (never formatted) is replaced as a whole, with
  // the caret in the integer part.
  const bool unformatted = n > 0 && text.find(sep) == std::string::npos;
  if (unformatted) st.replaceAll = true;

  // 1. Is the caret in the decimals (the separator stands before it)?
  bool inDecimals = false;
  if (n > 0 && !unformatted) {
    const auto p = text.find(sep);
    const int firstDecimalIndex = p == std::string::npos ? 0 : static_cast<int>(p) + 1;
    inDecimals = firstDecimalIndex < selStart + 1;
  }

  // 2. A partial selection is removed first.
  if (selStart != selFinish && !st.replaceAll) {
    if (selStart == 0 && selFinish == static_cast<int>(text.size())) {
      st.replaceAll = true;
    } else {
      text.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selFinish - selStart));
      newCaret = selStart;
    }
    if ((keyDown && (code == kKeyDelete || code == kKeyBackspace)) || !keyDown) {
      selectionConsumed = true;
    }
  }

  // 3. A navigation key collapses the selection before the edit moves the caret.
  if (keyDown && isNavigation(code) && (st.replaceAll || selStart != selFinish)) {
    text = st.text;
    st.replaceAll = false;
    selectionConsumed = false;
    const auto p = text.find(sep);
    selStart = (n > 0 && p != std::string::npos) ? static_cast<int>(p) : selFinish;
    newCaret = selStart;
    inDecimals = false;
  }

  // 4. Integer part and decimals.
  std::string intPart;
  std::string decPart;
  int decPos = 0;
  if (n > 0) {
    const auto p = text.find(sep);
    if (text.empty() || p == std::string::npos) {
      intPart = "0";
      decPart = "0";
    } else {
      intPart = text.substr(0, p);
      decPart = text.substr(p + 1);
    }
    if (inDecimals) decPos = selStart - static_cast<int>(intPart.size());
  } else {
    intPart = text;
  }
  const std::string zeros(static_cast<std::size_t>(n), '0');
  auto joined = [&](const std::string& i, const std::string& d) {
    return n > 0 ? i + sep + d.substr(0, static_cast<std::size_t>(n)) : i;
  };
  auto caretBeforeSeparator = [&](const std::string& t) {
    const auto p = t.find(sep);
    return (n > 0 && p != std::string::npos) ? static_cast<int>(p) : static_cast<int>(t.size());
  };

  if (st.replaceAll) {
    // 5. Replace mode: the keystroke gives the new value.
    const bool negativeRefused = ch == '-' && !keyDown && !f.negativeAllowed;
    if (negativeRefused) {
      apply = false;
      st.beeped = true;
    } else if (ch == sep && (!keyDown || code == kKeyDelete)) {
      if (inDecimals && n > 0) {
        apply = false;
      } else {
        inDecimals = true;
        intPart = "0";
        decPart = zeros;
      }
    } else if (ch == '-' && !keyDown) {
      // What is typed is the number entered: it starts in the integer part, wherever the
      // caret stood in the old value.
      st.minusPending = true;
      inDecimals = false;
      intPart = "0";
      decPart = zeros;
    } else {
      inDecimals = false;
      st.minusPending = false;
      intPart = std::string(1, ch);
      decPart = zeros;
    }
    if (apply) {
      newText = f.setField(n > 0 ? intPart + sep + decPart : intPart + sep);
      produced = true;
      st.replaceAll = false;
      if (n == 0) {
        newCaret = static_cast<int>(newText.size());
      } else {
        newCaret = caretBeforeSeparator(newText) + (inDecimals ? 1 : 0);
      }
    }
  } else if (keyDown && (code == kKeyBackspace || code == kKeyDelete)) {
    // 6.1 Backspace and Delete remove the character before the caret; a removed selection is
    // the whole effect of the key.
    if (!selectionConsumed) {
      if (inDecimals) {
        const int p = decPos - 1;
        if (p <= 1) {
          if (!decPart.empty()) decPart.erase(0, 1);
        } else if (p <= static_cast<int>(decPart.size())) {
          decPart.erase(static_cast<std::size_t>(p - 1), 1);
          decPart += std::string(static_cast<std::size_t>(std::max(0, n - 1)), '0');
        }
        newCaret = selStart - 1;
      } else if (selStart > 0 && selStart <= static_cast<int>(intPart.size())) {
        intPart.erase(static_cast<std::size_t>(selStart - 1), 1);
        newCaret = selStart;
      }
      newText = f.setField(joined(intPart, decPart));
      produced = true;
      if (f.value(newText) == 0.0) newCaret = caretBeforeSeparator(newText);
    }
  } else if (keyDown && isNavigation(code)) {
    // 6.2 The edit moves the caret afterwards.
  } else if (!keyDown && ch == '-' && text.find('-') == std::string::npos) {
    // 6.3 The value becomes negative; a zero cannot show its sign, so the digits typed next
    // make the number negative.
    if (f.negativeAllowed) {
      newText = f.setField("-" + joined(intPart, decPart));
      produced = true;
      if (f.value(newText) == 0.0) st.minusPending = true;
    } else {
      st.beeped = true;
    }
  } else if (!keyDown && ch == '+' && (text.find('-') != std::string::npos || st.minusPending)) {
    // 6.4 The value becomes positive.
    st.minusPending = false;
    newText = f.setField(joined(intPart, decPart), text.find('-') != std::string::npos ? -1.0 : 1.0);
    produced = true;
  } else if (!keyDown && ch == sep) {
    // 6.5 The separator moves the caret from the integer part one place to the right.
    if (!inDecimals && n > 0) newCaret = selStart + 1;
  } else if (!keyDown && ch >= '0' && ch <= '9') {
    const std::string sign = st.minusPending ? "-" : "";
    if (inDecimals) {
      // A digit in the decimals is written at the caret; the ones after it are dropped.
      if (decPos <= 1) {
        decPart = std::string(1, ch) + decPart;
      } else {
        decPart = decPart.substr(0, static_cast<std::size_t>(decPos - 1)) + ch;
      }
      newText = f.setField(sign + joined(intPart, decPart));
      produced = true;
      // "-0.05": the sign waits for the first digit that is not zero.
      if (f.value(newText) != 0.0) st.minusPending = false;
      if (!selectionConsumed) newCaret = selStart + 1;
    } else {
      // A digit in the integer part is inserted at the caret; one typed in the leading
      // blanks goes before the first digit. A full field refuses it with a tone.
      int ip = std::min(selStart, static_cast<int>(intPart.size()));
      if (ip > 0 && intPart[static_cast<std::size_t>(ip - 1)] == ' ') {
        const auto first = intPart.find_first_not_of(' ');
        ip = first == std::string::npos ? std::max(0, static_cast<int>(intPart.size()) - 1)
                                        : static_cast<int>(first);
        newCaret = ip;
      }
      const std::string used = joined(ltrim(intPart), decPart);
      if (static_cast<int>(used.size()) < f.length) {
        intPart.insert(static_cast<std::size_t>(ip), 1, ch);
      } else {
        st.beeped = true;
      }
      std::string all = joined(intPart, decPart);
      if (static_cast<int>(all.size()) > f.length) all = all.substr(all.size() - static_cast<std::size_t>(f.length));
      newText = f.setField(sign + all);
      produced = true;
      if (f.value(newText) != 0.0) st.minusPending = false;
      st.modified = true;
    }
  }

  // A removed selection with nothing typed in its place leaves the rest formatted.
  if (!produced && selectionConsumed) {
    newText = f.setField(text);
    produced = true;
  }
  // 7. The edit takes the working text, its value and the caret.
  st.text = produced ? newText : text;
  st.value = f.value(st.text);
  st.valueChanged = true;
  newCaret = std::clamp(newCaret, 0, static_cast<int>(st.text.size()));
  st.selStart = st.selFinish = newCaret;
}

}  // namespace

bool processNumericKey(const NumericField& field, NumericEditState& state, int code, bool keyDown) {
  state.beeped = false;
  if (keyDown) {
    if (code == kKeyBackspace || code == kKeyDelete) {
      if (!state.readOnly) processNum(field, state, code, true);
      return false;
    }
    if (code == kKeyEnd || code == kKeyHome || code == kKeyLeft || code == kKeyRight) {
      processNum(field, state, code, true);
      return true;
    }
    return true;
  }
  // A typed comma is the decimal point (numbers are stored with a point).
  if (code == ',' && field.decimalSeparator == '.') code = '.';
  if (!state.readOnly) processNum(field, state, code, false);
  return false;
}

}  // namespace vexa::controls
