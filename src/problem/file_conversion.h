#pragma once
// convertOldFileOnOpen: the conversion of a problem file of a former version when it is opened. The
// file is read, written anew in the current layout and only then moved over the original, so
// a conversion that fails at any point leaves the original file as it was.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace vexa {
class TableServer;
}

namespace vexa::problem {

// Closes the open problem file and empties problemFileServer (nothing when no file is open).
// The problem it held ends: problemOpening() changes.
void closeProblemFile();

// The same problem in another file: Save As closes the open file and makes `server` the
// problem's file, while problemOpening() stays (what belongs to the problem follows it).
void moveProblemFile(std::shared_ptr<TableServer> server);

// The number of the opening of the problem open now: it changes each time a problem file is
// closed, never when a save or Save As gives the same problem a new file handle. What belongs
// to one problem for as long as it is open (the solve rounds of the needs handed over to it)
// keeps this number instead of the file handle.
std::uint64_t problemOpening();

// Converts the problem file, which the caller holds open as the active problem's file: the
// file is closed first (no problem is open afterwards) and converted in place. False, with a
// message naming the file, when it could not be read or written; the original is then
// unchanged.
bool convertOldFileOnOpen(const std::filesystem::path& file);

}  // namespace vexa::problem
