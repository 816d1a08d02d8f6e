#pragma once
// The current operation (farm) and the folders that follow from it.
//
// The base operation, code "Base", works in the data root; every other operation in the data
// root's "Isletme" folder under its code. Each has a "Data" folder for its problem files. The
// login makes an operation current; until then the base operation is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

inline constexpr const char* kBaseCode = "Base";
// Width of the operation code in the operations table.
inline constexpr int kOperationCodeWidth = 15;

struct OperationState {
  std::string currentOperationCode;               // code of the current operation, trimmed
  std::filesystem::path operationPath;    // its folder (reference tables, its ration register)
  std::filesystem::path problemFolder;   // its problem-file folder
  bool otherOperationsExist = false;              // operations other than the base one exist
  std::string currentUserId;               // the logged-on user
  // The data root; empty means the places' data root ("Vexa_Qlv27E SysData" in My Documents).
  std::filesystem::path customDataRoot;
};

OperationState& operation();
// Back to the state at program start: the base operation current, no user, no other
// operations known.
void resetOperationState();

// The data root (customDataRoot, or the places' one when that is not set).
std::filesystem::path sysDataPath();
// The current operation's folder (operationPath, or the data root before any operation is set).
std::filesystem::path currentFolder();
// The current operation's problem-file folder (problemFolder, or the data root's "Data").
std::filesystem::path currentDataFolder();
// The program folder (users table, settings store).
std::filesystem::path programPath();

// Whether a code can name an operation and its folder: not empty after trimming, at most 15
// characters, and a plain folder name ("/", "\", ".", "..", control characters and the
// characters Windows refuses in names are not).
bool isSafeOperationCode(std::string_view code);
// Text folded for a comparison without regard to letter case, as a Windows disk compares names
// (the same folding that finds files on disk): trimmed, letters folded, and the four Turkish i
// forms (i, I, ı, İ) as one letter. A key for comparisons only, never shown.
std::string foldCase(std::string_view text);

// Operation codes compare trimmed and without regard to letter case: on a Windows disk "F1" and
// "f1" name the same folder, so they are one code. The dotted and dotless i count as one letter.
bool sameOperationCode(std::string_view a, std::string_view b);
bool isBaseCode(std::string_view code);

struct OperationFolders {
  std::filesystem::path folder;      // reference tables and ration register
  std::filesystem::path dataFolder;  // problem files
};
// Folders of an operation: the data root for "Base", else data root/Isletme/<code>; an existing
// folder is found ignoring letter case. nullopt for a code that is not a safe folder name.
std::optional<OperationFolders> operationFolders(std::string_view code);

// The ration registers: the base operation's in the data root, every other operation's in its
// own folder under its code.
inline constexpr const char* kBaseRegisterFile = "TEMELRAS.DBF";

// The base register's path (found ignoring letter case).
std::filesystem::path baseRegisterPath();
// The current operation's register by the location rule; nullopt when the current code cannot
// name a file.
std::optional<std::filesystem::path> currentRegisterPath();

// Makes an operation current: currentOperationCode (trimmed), operationPath and problemFolder. False, and nothing
// changed, for a code that is not a safe folder name.
bool setCurrentOperation(std::string_view code);

}  // namespace vexa
