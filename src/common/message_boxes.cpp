/*
 * Sends each named box through the prompter's message call with one OK button and a fixed caption
 * and icon, and sounds the tones through its beep.
 */
#include "common/message_boxes.h"

#include <cmath>

#include "platform/prompt/prompter.h"

namespace vexa {

namespace {
void box(const std::string& caption, const std::string& text, MsgIcon icon) {
  prompter().message(caption, text, MsgButtons::Ok, icon);
}
}  // namespace

void showError(const std::string& text) { box("Error...", text, MsgIcon::Stop); }
void showError(const std::string& caption, const std::string& text) {
  box(caption, text, MsgIcon::Stop);
}
void showWarning(const std::string& text) { box("Warning...", text, MsgIcon::Warning); }
void showWarning(const std::string& caption, const std::string& text) {
  box(caption, text, MsgIcon::Warning);
}
void showMessage(const std::string& text) { box("Message...", text, MsgIcon::Information); }
void showWarningNoBeep(const std::string& text) { box("Warning...", text, MsgIcon::Warning); }

// Infinities and NaN get fixed words. Other values take to_chars' shortest text that reads back
// the same (0.1 -> "0.1", 1e20 -> "1e+20"), with negative zero shown as "0".
std::string numberAsText(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string s(buf, r.ptr);
  if (s == "-0") s = "0";
  return s;
}

void playErrorTone() { prompter().beep(); }

void playDoneTone() {
  // Four beeps in a row, where an error gets one.
  for (int i = 0; i < 4; ++i) prompter().beep();
}

}  // namespace vexa
