#pragma once
// convertOldFileOnOpen: the conversion of a problem file of a former version when it is opened. The
// file is read, written anew in the current layout and only then moved over the original, so
// a conversion that fails at any point leaves the original file as it was.
#include <filesystem>

namespace vexa::problem {

// Closes the open problem file and empties problemFileServer (nothing when no file is open).
void closeProblemFile();

// Converts the problem file, which the caller holds open as the active problem's file: the
// file is closed first (no problem is open afterwards) and converted in place. False, with a
// message naming the file, when it could not be read or written; the original is then
// unchanged.
bool convertOldFileOnOpen(const std::filesystem::path& file);

}  // namespace vexa::problem
