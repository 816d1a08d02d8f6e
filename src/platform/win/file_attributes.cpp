/*
 * Answers Windows-style attribute questions about a Linux path with one stat call per query,
 * through statPath, which treats an empty path like a failed stat. Read-only is the owner's write
 * bit, hidden is a leading dot and directory is a folder. setFileAttributes passes only the
 * read-only bit on to setReadOnly.
 */
#include "platform/win/file_attributes.h"

#include <sys/stat.h>

#include <cerrno>

namespace vexa::win {

namespace {

bool statPath(const std::filesystem::path& path, struct stat& st) {
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::uint32_t getFileAttributes(const std::filesystem::path& path) {
  struct stat st {};
  if (!statPath(path, st)) return kInvalidAttributes;
  std::uint32_t attributes = 0;
  if ((st.st_mode & S_IWUSR) == 0) attributes |= kAttrReadOnly;
  const std::string name = path.filename().string();
  // ".git" counts as hidden; "." is too short and ".." is excluded.
  if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= kAttrHidden;
  if (S_ISDIR(st.st_mode)) attributes |= kAttrDirectory;
  // A writable plain file has no bits set, so it reports kAttrNormal (0x80) instead of 0.
  return attributes == 0 ? kAttrNormal : attributes;
}

bool setFileAttributes(const std::filesystem::path& path, std::uint32_t attributes) {
  return setReadOnly(path, (attributes & kAttrReadOnly) != 0);
}

bool isReadOnly(const std::filesystem::path& path) {
  struct stat st {};
  return statPath(path, st) && (st.st_mode & S_IWUSR) == 0;
}

bool setReadOnly(const std::filesystem::path& path, bool readOnly) {
  struct stat st {};
  if (!statPath(path, st)) return false;
  // Masking keeps only the permission bits, so the file-type bits of st_mode never reach chmod.
  const mode_t mode = st.st_mode & 07777;
  const mode_t wanted = readOnly ? (mode & ~mode_t{S_IWUSR}) : (mode | S_IWUSR);
  // When the bit already has the wanted value, chmod is skipped and the call succeeds.
  if (wanted == mode) return true;
  return ::chmod(path.c_str(), wanted) == 0;
}

bool fileExists(const std::filesystem::path& path) {
  struct stat st {};
  return statPath(path, st) && !S_ISDIR(st.st_mode);
}

bool folderExists(const std::filesystem::path& path) {
  struct stat st {};
  return statPath(path, st) && S_ISDIR(st.st_mode);
}

std::optional<std::uintmax_t> fileSize(const std::filesystem::path& path) {
  struct stat st {};
  // A folder has no size here, so it gives nullopt just like a missing path.
  if (!statPath(path, st) || S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

std::optional<std::time_t> modificationTime(const std::filesystem::path& path) {
  struct stat st {};
  if (!statPath(path, st)) return std::nullopt;
  return st.st_mtime;
}

}  // namespace vexa::win
