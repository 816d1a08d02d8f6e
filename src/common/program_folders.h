#pragma once
// The program folder and the search path that the start settles (the current operation, its
// folders and the logged-on user are the operation state of common/operation_state.h).
#include <filesystem>
#include <string>

namespace vexa {

struct ProgramFolders {
  std::filesystem::path programFolderPath;      // program folder: users table, settings store, help
  std::string programDrive;               // its drive: the text up to the first ":" (none here)
  std::string startPathVariable;                // PATH of the process at start
  // Where files named without a folder are looked for: set at start, replaced by the login.
  std::string searchPath;
};

ProgramFolders& programFolders();

}  // namespace vexa
