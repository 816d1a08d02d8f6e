#pragma once
// The message boxes of the whole program, each a modal box with one OK button, a fixed icon
// and a caption, shown through the prompter; and the two tones.
//   showError   "Error..."    stop icon
//   showWarning     "Warning..."  exclamation icon   showWarningNoBeep  "Warning..."  exclamation icon
//   showMessage      "Message..."  information icon
// Only an absent caption takes the default; an empty caption stays empty.
// These are thin wrappers over the prompter for the names the design uses; new code shows its
// boxes with errorBox, warningBox and infoBox (platform/prompt/prompter.h).
#include <charconv>
#include <string>
#include <type_traits>

namespace vexa {

void showError(const std::string& text);
void showError(const std::string& caption, const std::string& text);
void showWarning(const std::string& text);
void showWarning(const std::string& caption, const std::string& text);
void showMessage(const std::string& text);
void showWarningNoBeep(const std::string& text);

// The decimal text of a number as showMessage shows it: 5 -> "5", 2.5 -> "2.5".
std::string numberAsText(double value);

// showMessage of a number shows its decimal text.
template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
void showMessage(T value) {
  showMessage(numberAsText(static_cast<double>(value)));
}

// The tone of a refused value or a failed check.
void playErrorTone();
// The tone of a finished job.
void playDoneTone();

}  // namespace vexa
