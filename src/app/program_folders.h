#pragma once
// The folders the start settles and the logon completes: the program folder, the data root
// and the data-file folder, the process search path at start and the id of the user who
// logged on. Read everywhere, written by the start and the login.
#include <filesystem>
#include <string>

namespace vexa::app {

struct ProgramFolders {
  std::filesystem::path G_PRGPATH;      // program folder: users table, settings store, help
  std::string G_PRGDRIVE;               // its drive: the text up to the first ":" (none here)
  std::filesystem::path G_SYSDATAPATH;  // data root "Vexa_Qlv27E SysData"
  std::string G_ENVPATH;                // PATH of the process at start
  std::string G_KULLID;                 // KULL_ID of the user who logged on, as stored
  // Where files named without a folder are looked for after the program folder: the program
  // folder, then the current operation's folder and its data-file folder.
  std::string searchPath;
};

ProgramFolders& programFolders();

}  // namespace vexa::app
