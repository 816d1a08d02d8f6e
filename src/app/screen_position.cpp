/*
 * Turns the main window's rectangle into the ORScrPos text and back, works out a first-start
 * placement, and reads or writes that text in the settings store of the program folder. Each store
 * access opens the store, does one read or write and closes it again.
 */
#include "app/screen_position.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "common/program_folders.h"
#include "version.h"
#include "common/settings_store.h"

namespace vexa::app {

namespace {

// Accepts only a decimal integer with optional blanks around it: "12x", "" or a value beyond int
// give nothing, because from_chars must succeed and stop exactly at the text's end.
std::optional<int> parseInt(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

// Splits at every comma, so "10,20,800,600" gives four numbers, while "10,20,800,600," ends in an
// empty piece and fails.
std::optional<Rect> parseScreenPosition(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const auto comma = text.find(',');
    const auto n = parseInt(text.substr(0, comma));
    if (!n) return std::nullopt;
    numbers.push_back(*n);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Left and top may still be negative here; only the size must be positive.
  if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// For example {-8,-8,1216,716} is saved as "0,0,1216,716".
std::string formatScreenPosition(const Rect& r) {
  return std::to_string(std::max(r.left, 0)) + "," + std::to_string(std::max(r.top, 0)) + "," +
         std::to_string(r.width) + "," + std::to_string(r.height);
}

// Area {0,0,1920,1040}: 1200x700 at left 13, top max(0, 1040-212-700) = 128. Area {0,0,1024,768}:
// width 1024, left min(13, 0) = 0, top max(0, -144) = 0.
Rect firstStartPlacement(const Rect& area) {
  const int width = std::min(kFirstStartWidth, area.width);
  const int height = std::min(kFirstStartHeight, area.height);
  const int left = std::min(area.left + 13, area.left + area.width - width);
  const int top = std::max(area.top, area.top + area.height - 212 - height);
  return {left, top, width, height};
}

std::optional<Rect> savedScreenPosition() {
  SettingsFile store(programFolders().programFolderPath, kProgramId);
  if (!store.opened()) return std::nullopt;
  const std::string text = store.readSetting("ORScrPos");
  store.closeStore();
  return parseScreenPosition(text);
}

bool saveScreenPosition(const Rect& r) {
  SettingsFile store(programFolders().programFolderPath, kProgramId);
  if (!store.opened()) return false;
  const bool ok = store.writeSetting("ORScrPos", formatScreenPosition(r));
  store.closeStore();
  return ok;
}

}  // namespace vexa::app
