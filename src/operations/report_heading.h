#pragma once
// The heading lines of a solution report: on the left the current operation's record of the
// operations table, on the right the register record of the open problem file.
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::operations {

// Lines of exactly 81 characters: the left column padded or cut to 35, a blank, the right
// column padded or cut to 45. Empty when the operations table or the register cannot be opened.
std::vector<std::string> reportHeading(const std::filesystem::path& problemFile);
// The same for the open problem file (empty when no problem is open).
std::vector<std::string> producerDetail();

}  // namespace vexa::operations
