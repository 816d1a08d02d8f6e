#pragma once
// Small helpers shared by the array server's own source files (rows, fields, imports and
// exports); not for other code.
#include <filesystem>
#include <string>

#include "platform/arrays/array_server.h"

namespace vexa::arrays {

// Value `i` of a row; no value for a row that a caller left short.
inline const ArrayValue& cellOf(const ArrayRow& row, std::size_t i) {
  static const ArrayValue nil;
  return i < row.size() ? row[i] : nil;
}

// A message that names the file it is about.
inline std::string fileMessage(const std::filesystem::path& file, const std::string& what) {
  return file.string() + ": " + what;
}

}  // namespace vexa::arrays
