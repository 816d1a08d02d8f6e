#pragma once
// The ration-code list of the main window: the rations of the current operation's register as
// (display text, problem-file name) pairs, "< Ration code >" first, and the look-ups that go
// with it. The combo box that shows the list belongs to the main window.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::operations {

// (display text, value): the value is the problem file's name without folder.
using RationEntry = std::pair<std::string, std::string>;
inline constexpr const char* kNoRationEntry = "< Ration code >";

// The mark after the display text of a ration whose problem file was missing from the
// problem-file folder when the list was built.
inline constexpr const char* kMissingFileMark = "  (file missing)";

// Builds the list from the current register. On the way it removes, for good, the records
// without code or file name. A record whose problem file is missing stays in the register and
// is listed with kMissingFileMark (never while the folder is missing or cannot be read); it
// leaves the register only when the user agrees. Each code is listed once. Empty when the
// register cannot be opened.
std::vector<RationEntry> getRationCodeList();
// Whether an entry carries kMissingFileMark.
bool entryFileMissing(const RationEntry& entry);
// The ration code an entry shows ("" for the "< Ration code >" entry).
std::string entryCode(const RationEntry& entry);
// Display text of entry n: three blanks, n right-aligned in two characters, ".- ", the code.
std::string rationEntryText(int number, std::string_view code);
// The number the next appended entry gets: one above the last entry's, 1 for a list holding
// only the "< Ration code >" entry.
int nextRationNumber(const std::vector<RationEntry>& list);

// The ration code registered for a problem file (path or bare name; file names compared without
// regard to letter case, foldCase); empty when there is none or the register cannot be opened.
std::string findRationCode(std::string_view problemFile);
// Which entry of `list` (1-based) shows the ration of a problem file: 1 when the file has no
// ration code, 0 when no entry carries its code (the combo then stays as it is).
int rationEntryOfFile(const std::vector<RationEntry>& list, std::string_view problemFile);

}  // namespace vexa::operations
