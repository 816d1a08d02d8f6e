#pragma once
// Small program-wide helpers: isEnterableFolder and copyWithoutElement. The third helper of the set, greying a
// window's Close command, is setSystemMenuCloseEnabled in util/ui/system_menu.h.
#include <cstdint>
#include <string_view>
#include <vector>

namespace vexa {

// True when the path names an existing folder that the process could enter. Unlike a test
// that changes the current folder and back, it leaves the process's current folder alone.
bool isEnterableFolder(std::string_view path);

// A copy of the array without the element at `position` (counted from 1); the array given is
// never changed. A position outside the array gives an unchanged copy.
template <class T>
std::vector<T> copyWithoutElement(const std::vector<T>& array, std::uint32_t position) {
  std::vector<T> copy(array);
  if (position >= 1 && position <= copy.size()) {
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(position - 1));
  }
  return copy;
}

}  // namespace vexa
