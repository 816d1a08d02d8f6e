/*
 * Cuts text into pieces in two ways and spreads words over lines. splitAtSeparator cuts at a
 * separator text of any length. splitAfterSeparators tidies the text, asks separatorPositions for
 * 1-based positions counted over code points (not UTF-8 bytes) and cuts after each one with
 * rt::SubStr. spreadWordsOverLines takes those pieces and joins them into a fixed number of lines.
 */
#include "common/text_lists.h"

#include <algorithm>

#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"

namespace vexa {

std::vector<std::string> splitAtSeparator(std::string_view text, std::string_view separator) {
  std::vector<std::string> out;
  // With an empty separator there is nothing to find, so the whole text is one piece, or none when
  // it is blank.
  if (separator.empty()) {
    if (!rt::AllTrim(text).empty()) out.emplace_back(text);
    return out;
  }
  for (;;) {
    const auto p = text.find(separator);
    if (p == std::string_view::npos) {
      // Only the piece after the last separator is tested for blankness; "a,b," leaves "" here,
      // which is dropped, while inner empty pieces were already kept.
      if (!rt::AllTrim(text).empty()) out.emplace_back(text);
      return out;
    }
    out.emplace_back(text.substr(0, p));
    text.remove_prefix(p + separator.size());
  }
}

std::vector<int> separatorPositions(std::string_view text, std::string_view separators) {
  const std::u32string seps = rt::toU32(separators);
  std::vector<int> out;
  const std::u32string chars = rt::toU32(text);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    // Adding 1 makes positions 1-based, as rt::SubStr expects.
    if (seps.find(chars[i]) != std::u32string::npos) out.push_back(static_cast<int>(i) + 1);
  }
  return out;
}

std::vector<std::string> splitAfterSeparators(std::string_view text,
                                               std::string_view separators) {
  std::string t = rt::AllTrim(text);
  t = rt::StrTran(t, "  ", " ");
  t = rt::StrTran(t, ", ", ",");
  t = rt::StrTran(t, " ,", ",");
  // A point followed by a comma becomes one point, so it yields one cut instead of two.
  t = rt::StrTran(t, ".,", ".");
  const std::vector<int> positions = separatorPositions(t, separators);
  std::vector<std::string> out;
  if (positions.empty()) return out;
  int from = 1;
  for (int p : positions) {
    // The piece runs from `from` through the separator at p, so its length is p - from + 1. With
    // "Corn silage,dry" and " ,", positions are 5 and 12, giving SubStr(1,5) "Corn " and
    // SubStr(6,7) "silage,", with "dry" left for the rest.
    out.push_back(rt::SubStr(t, from, p - from + 1));
    from = p + 1;
  }
  std::string rest = rt::SubStr(t, from);
  if (!rest.empty()) out.push_back(std::move(rest));
  return out;
}

std::vector<std::string> spreadWordsOverLines(const std::vector<std::string>& words, int lines) {
  const int count = static_cast<int>(words.size());
  if (count < 2 || lines < 2 || lines > count) return {};
  std::vector<std::string> out(static_cast<std::size_t>(lines));
  const int per = count / lines;
  auto append = [&](std::string& line, int w, bool skipEmpty) {
    const std::string& word = words[static_cast<std::size_t>(w)];
    if (skipEmpty && word.empty()) return;
    line += word;
    // Every word except the very last one gets a trailing blank, even one already ending in a
    // blank, which is why "Corn " becomes "Corn  ".
    if (w != count - 1) line += ' ';
  };
  for (int l = 0; l < lines; ++l) {
    for (int w = l * per; w < (l + 1) * per; ++w) append(out[static_cast<std::size_t>(l)], w, true);
  }
  // The leftover words go to the last line with skipEmpty false, so an empty leftover still adds
  // its blank.
  for (int w = lines * per; w < count; ++w) append(out.back(), w, false);
  return out;
}

}  // namespace vexa
