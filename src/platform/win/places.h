#pragma once
// The folders the program works in. The Windows program used My Documents, its own program
// folder, the Windows folder and two folders on drive C:; here each one maps to a folder in the
// user's home. When VEXA_HOME is set, every place lies under it instead (tests point it at a
// temporary folder). The variables are read on every call, so a change takes effect at once.
//
//   My Documents     $VEXA_HOME/Documents, else $XDG_DOCUMENTS_DIR (environment, then
//                    user-dirs.dirs), else ~/Documents
//   program folder   <home>/.local/share/Vexa_Qlv27E   (users table, settings store, ZQVFTP.INI)
//   Windows folder   <home>/.config                    (VEXA.INI)
//   C:\Vexa_TData    <home>/Vexa_TData
//   C:\Zqv-Setup     <home>/Zqv-Setup
//
// Without VEXA_HOME, <home> is $HOME and the program and Windows folders follow
// $XDG_DATA_HOME and $XDG_CONFIG_HOME when those are set to absolute paths.
#include <filesystem>
#include <string_view>

namespace vexa::win {

// $VEXA_HOME when set (and not empty), else the user's home folder.
std::filesystem::path homeFolder();
// True when VEXA_HOME is set: every place lies under it.
bool homeOverridden();

std::filesystem::path myDocumentsFolder();
std::filesystem::path programFolder();
std::filesystem::path windowsFolder();
std::filesystem::path tDataFolder();  // C:\Vexa_TData
std::filesystem::path setupFolder();  // C:\Zqv-Setup

// Data root "Vexa_Qlv27E SysData" under My Documents and its fixed sub-folders.
std::filesystem::path dataRoot();
std::filesystem::path dataFolder();      // "Data": problem files of the base operation
std::filesystem::path tempDataFolder();  // "Temp_Data": scratch tables and reports
std::filesystem::path htmlOutFolder();   // "Html_Out"
std::filesystem::path excelOutFolder();  // "Excel_Out"
std::filesystem::path pdfOutFolder();    // "PDF_Out"
std::filesystem::path logoInFolder();    // "Logo_In"
std::filesystem::path operationsFolder();   // "Isletme": one folder per operation

// Folder of the running executable, where read-only resources lie beside it.
std::filesystem::path resourceFolder();

// The file in `folder` whose name equals `name` ignoring case, so that a data folder copied
// from Windows with "matkumad7.dbf" serves MATKUMAD7.DBF. An exact match wins; among several
// case variants the first in name order is taken. `name` may hold sub-folders ("Data/A.RVD"),
// each matched the same way. When nothing matches, folder / name is returned as given.
std::filesystem::path findFileNoCase(const std::filesystem::path& folder,
                                     const std::filesystem::path& name);

}  // namespace vexa::win
