#pragma once
// Folder and file helpers: folder trees, listing by wildcard, and the two ways the program
// replaces a file on disk. A file is never rewritten in place: the new contents are written
// beside it under a temporary name and renamed over it when complete, so a failure at any
// point leaves the old file as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::win {

// Creates the folder and every missing folder above it. True when it exists afterwards;
// otherwise false with the reason in *error.
bool createFolderTree(const std::filesystem::path& folder, std::string* error = nullptr);

// Files (not folders) in `folder` whose names match the wildcard ignoring case, as Windows
// lists them ("*.dbf" finds "A.DBF"; "*.*" finds every file), sorted by name, as full paths.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder,
                                             std::string_view pattern = "*");

// What tells one version of a file from another: its size and modification time (and the file
// on disk it is). A file that is not there has the empty identity.
struct FileIdentity {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity fileIdentity(const std::filesystem::path& file);

enum class ReplaceStatus {
  Replaced,  // the new contents stand in the file
  Declined,  // the file changed since it was read and the caller chose not to overwrite it
  Failed,    // nothing was replaced: the file keeps its previous contents
};

struct ReplaceResult {
  ReplaceStatus status = ReplaceStatus::Failed;
  FileIdentity identity;  // of the file after a replacement
  std::string error;      // the reason of a failure, naming the file
  bool replaced() const { return status == ReplaceStatus::Replaced; }
};

struct ReplaceOptions {
  // The identity of the file as it was read. When the file on disk is another version at the
  // time of the save (another program saved it meanwhile), `confirmOverwrite` is asked; without
  // it, or when it answers false, nothing is written (Declined). Null: no check.
  const FileIdentity* expected = nullptr;
  std::function<bool()> confirmOverwrite;
  // Permission bits of a file that does not exist yet.
  unsigned newMode = 0644;
  // When not 0: the permission bits of the replaced file whatever the old one had (a file of
  // secrets is narrowed by its next save). The temporary file is owner-only from its first byte.
  unsigned forcedMode = 0;
};

// The system's reason in a failure text: the path prefixes ("/x/A.RVD: ") that each layer
// put before it are left out, so that a message naming the file says the reason once.
std::string failureReason(std::string_view message);

// The message of a save that failed: the file by name and folder, the reason, and what is
// true of the file afterwards: `kept` (e.g. "The file keeps its previous contents.") while the
// file is still there, else that its folder cannot be found, else that nothing was written.
std::string saveFailureText(const std::filesystem::path& file, std::string_view error,
                            std::string_view kept = "The file keeps its previous contents.");

// The scratch folder a writer by path may keep beside its temporary file: the temporary path
// with this suffix. It is a leftover like the temporary file when the program is killed.
inline constexpr const char* kScratchSuffix = ".d";

// The one way the program replaces a file. `write` fills the new contents into `temp`, a file
// of a unique name beside `target`, created exclusively (it may write it by path or replace it
// at that path, and may use temp + kScratchSuffix as a scratch folder); false with the reason in
// `why` is a failure. Meanwhile the target is held
// under an exclusive lock that every replacement of the same file takes, so two programs saving
// one file take turns and never mix their contents; the identity check (see ReplaceOptions) is
// made under that lock. The complete file is flushed and renamed over the target, keeping its
// permission bits. Temporary files left by an interrupted replacement of the same target are
// removed first. A read-only target is refused, as on Windows; a symbolic link is followed.
// The temporary file's name carries this program's process id, so that what a killed save of a
// file that did not exist yet left is known as litter once that program no longer runs.
ReplaceResult replaceFile(const std::filesystem::path& target,
                          const std::function<bool(const std::filesystem::path& temp, std::string& why)>& write,
                          const ReplaceOptions& options = {});

// Removes what interrupted replacements left in `folder` (temporary files and scratch folders
// beside any file there), each target's under its replacement lock (waiting for a replacement
// running now). True when everything left could be removed.
bool removeReplacementLeftovers(const std::filesystem::path& folder);

// A folder for the scratch files of one piece of work of this program alone, inside `parent`:
// ".scratch-<process id>", created when missing (empty path when it cannot be). Two programs
// working at once never share scratch files; the work removes the folder when it is done, and
// what a killed program left goes with removeLitter.
std::filesystem::path ownScratchFolder(const std::filesystem::path& parent);

// Removes the litter of `folder` that no running program owns: scratch folders of programs
// that no longer run (ownScratchFolder), what interrupted replacements
// left beside a file there (a file whose replacement is running now is passed over), the
// temporary files of killed first saves of files that are not there (their writer is gone), and what
// interrupted copy groups left (settleCopyGroups). Every replacement does it on its folder once
// its file is in place; the program calls it at start on the folders it saves into. True when
// nothing is left.
bool removeLitter(const std::filesystem::path& folder);

// How long a replacement waits for another one of the same file before it gives up (30 s;
// tests shorten it). Returns the previous value.
int setReplaceLockWaitMs(int ms);

// Replaces `target` with `bytes` (see above). A read-only target (no owner write bit) is
// refused, as on Windows. An existing file keeps its permission bits; a new
// one gets rw-r--r--. A symbolic link is followed and the file it points to is replaced.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error = nullptr);

// Copies `from` over `to` the same way; the copy keeps the source's permission bits and
// modification time, as a Windows file copy does.
bool copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::string* error = nullptr);

// Copies several files over their targets, all in one folder, as one change: each copy is first
// written completely beside its target; only when every copy is on disk is a journal written
// that names them, then the copies are renamed over their targets and the journal removed. A
// failure while the copies are written removes them and leaves every target as it was. An
// interruption after the journal (the program killed between two renames) is completed by
// settleCopyGroups, which the program calls on a folder before it uses or copies such files
// again. The copies keep their sources' permission bits and modification times.
// *failed, when given, is set to the position of the copy that failed (copies.size() when the
// failure came after every copy was written).
bool copyFilesTogether(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& copies,
                       std::string* error = nullptr, std::size_t* failed = nullptr);

// Finishes what an interrupted copyFilesTogether left in `folder`: a group whose journal is
// there is completed (its remaining copies renamed over their targets); copies without a
// journal, journals never completed and name reservations are removed, leaving their targets
// as they were. Never mixes a group. The files of a group that a running program is writing now
// (its process id is in their names) are left alone. True when nothing was left or everything
// could be settled.
bool settleCopyGroups(const std::filesystem::path& folder, std::string* error = nullptr);

// For tests: called with the number of targets replaced so far, after each rename of a group;
// an exception thrown here stands for the program being killed at that point.
void setCopyGroupHook(std::function<void(int renamed)> hook);

}  // namespace vexa::win
