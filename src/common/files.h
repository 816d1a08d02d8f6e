#pragma once
// File-name, folder and file helpers. Path texts are UTF-8; both "/" and "\" separate folders
// (names written by the Windows program carry "\"). An extension is "." followed by exactly
// three characters (".RVD", ".DBF", ".TXT"); ".html" or ".c" are not recognised as one.
// None of these functions shows a message.
#include <filesystem>
#include <string>
#include <string_view>

namespace vexa {

// The trimmed path's last 4 characters when they start with "."; "" otherwise.
// "/data/Ration.rvd" -> ".rvd"; "/data/Report.html" -> "".
std::string fileExtension(std::string_view path);
// The path without its extension (folder kept); the path unchanged when it has none.
std::string pathWithoutExtension(std::string_view path);
// The part after the last folder separator; the whole text when there is none.
std::string afterLastSeparator(std::string_view path);
// File name and extension of a path, without folder ("TEMELRAS.DBF").
std::string fileNameOf(const std::filesystem::path& file);
// A file name upper-cased as file names are: every letter in capitals, with "i" and "ı" both
// giving "I" ("ration1.rvd" -> "RATION1.RVD", "süt inek" -> "SÜT INEK"). Names shown in grids
// and reports keep the Turkish rule (upperTurkish); a file name must not, or "ration1" would become
// "RATİON1", a name that no other program writes or finds.
std::string upperFileName(std::string_view name);
// The path with its file name made safe (sanitizeFileStem) and upper-cased as a file name; folder and
// extension keep their case: "/data/süt inek:1.rvd" -> "/data/SÜT INEK_1.rvd".
std::string sanitizeFileNameInPath(std::string_view path);

// Names around the open problem data file, whose full path the caller passes:
// its folder without a closing separator; the full path without extension (reports of the
// problem are written to this + ".TXT"); the file name without folder and extension.
std::string problemFileFolder(std::string_view problemFile);
std::string problemPathWithoutExtension(std::string_view problemFile);
std::string problemFileStem(std::string_view problemFile);

// Deletes a table file after making it writable; true when it was deleted or did not exist.
bool deleteTableFile(const std::filesystem::path& file);
// The same, but false when the file does not exist.
bool deleteExistingTableFile(const std::filesystem::path& file);
// Makes a file's attributes normal, that is writable for its owner again (FileAttributes);
// nothing happens, and nothing is reported, when the file is missing or cannot be changed.
void makeFileWritable(const std::filesystem::path& file);
// Copies a table file over the target: the copy is written beside the target and moved over
// it only when complete, so a failure leaves the old target as it was. False when the source
// is not found or the copy fails; a read-only target is refused, as a Windows copy refuses it.
bool copyTableFile(const std::filesystem::path& source, const std::filesystem::path& target);
// Whether a folder can be used: it exists, or the folder that would hold it exists, and can
// be entered. (Stands in for "is the drive of this path ready"; a removable medium that is
// not mounted leaves no folder there.)
bool isFolderUsable(const std::filesystem::path& folder);
// True when the two paths have the same extension (compared in capitals) and the same text
// before it.
bool isSameFileName(std::string_view a, std::string_view b);

// Folders of the system (see platform/win/places.h for where each one lies):
// the folder that stands for the Windows folder (where VEXA.INI is kept), without a closing
// separator;
std::string windowsFolderText();
// the user's My Documents folder;
std::string myDocumentsFolderText();
// a special folder by its Windows number: 5 (personal documents) gives My Documents,
// 0x24 (the Windows folder) windowsFolderText, 0x28 (the user's profile) the home folder; any
// other number gives "".
std::string specialFolderPath(int csidl);
// Puts the current folder back on the program folder (after a file dialog or an external
// program has run); nothing happens when that folder does not exist.
void restoreProgramFolder();

}  // namespace vexa
