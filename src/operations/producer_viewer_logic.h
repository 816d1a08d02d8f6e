#pragma once
// The lines of the producer and ration details viewer (OperationRationDetail): the current
// operation's record of the operations table beside the ration register records of the open
// problem file, one list line each.
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::operations {

struct ProducerRationLine {
  std::string lineNumber;      // line number, right-aligned in two characters
  std::string operationDesc;  // operation line, or 35 blanks
  std::string rationDesc;  // ration line, or 35 blanks
  bool operator==(const ProducerRationLine&) const = default;
};

inline constexpr int kViewerColumnWidth = 35;
inline constexpr const char* kNoRationRecord = "There is no record of this ration...";

// The nine lines of the operation whose trimmed code equals the current code exactly (labels
// only when no record has it); none when the operations table cannot be opened.
std::vector<std::string> operationLines();
// Five lines for each register record whose trimmed file name equals the file's name exactly
// (letter case counts); none when the register cannot be opened.
std::vector<std::string> rationLines(const std::filesystem::path& problemFile);
// The list: as many lines as the longer column, the shorter one filled with blanks; a ration
// column without lines holds kNoRationRecord. Lines longer than the column are kept whole.
std::vector<ProducerRationLine> producerRationLines(const std::filesystem::path& problemFile);

}  // namespace vexa::operations
