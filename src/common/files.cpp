/*
 * Path-text helpers that split folder, stem and extension at the last "/" or "\" and at a
 * four-character extension, plus file operations over std::filesystem that report failure by their
 * return value instead of by exceptions. Deleting goes through present, which reads any status
 * error as absent, and it clears the read-only attribute before removing.
 */
#include "common/files.h"

#include <system_error>

#include "common/turkish_text.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "util/file_attributes.h"
#include "util/helpers.h"

namespace vexa {

namespace fs = std::filesystem;

namespace {

// Byte index of the last folder separator, or npos.
std::size_t lastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

// Uses symlink_status, so a link whose target is gone still counts as present; an error gives an
// unknown status, which exists reads as false.
bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

std::string fileExtension(std::string_view path) {
  const std::string extension = rt::Right(rt::AllTrim(path), 4);
  return (rt::Len(extension) == 4 && extension[0] == '.') ? extension : std::string();
}

std::string pathWithoutExtension(std::string_view path) {
  // The text comes back untrimmed when there is no extension; otherwise it is trimmed and cut by
  // 4, so "/data/a.rvd " -> "/data/a".
  if (fileExtension(path).empty()) return std::string(path);
  const std::string t = rt::AllTrim(path);
  return rt::Left(t, rt::Len(t) - 4);
}

std::string afterLastSeparator(std::string_view path) {
  const auto p = lastSeparator(path);
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string fileNameOf(const fs::path& file) { return file.filename().string(); }

std::string upperFileName(std::string_view name) { return rt::Upper(name); }

std::string sanitizeFileNameInPath(std::string_view path) {
  const std::string ext = fileExtension(path);
  const std::string base = pathWithoutExtension(path);
  const auto p = lastSeparator(base);
  // The folder keeps its closing separator, so it joins the name with nothing added: "/data/x:1"
  // gives folder "/data/" and name "x:1".
  const std::string folder = p == std::string::npos ? std::string() : base.substr(0, p + 1);
  const std::string name = p == std::string::npos ? base : base.substr(p + 1);
  return folder + upperFileName(sanitizeFileStem(name)) + ext;
}

std::string problemFileFolder(std::string_view problemFile) {
  const auto p = lastSeparator(problemFile);
  // Cut before the separator: "C:\Data\R.rvd" -> "C:\Data"; "" when the text has no separator.
  return p == std::string_view::npos ? std::string() : std::string(problemFile.substr(0, p));
}

std::string problemPathWithoutExtension(std::string_view problemFile) { return pathWithoutExtension(problemFile); }

std::string problemFileStem(std::string_view problemFile) {
  return afterLastSeparator(pathWithoutExtension(problemFile));
}

void makeFileWritable(const fs::path& file) {
  if (present(file)) FileAttributes(file.string()).clearReadOnly();
}

bool deleteExistingTableFile(const fs::path& file) {
  if (!present(file)) return false;
  makeFileWritable(file);
  std::error_code ec;
  // remove returns false when the file is already gone; ec catches a refused removal.
  return fs::remove(file, ec) && !ec;
}

// A missing file already counts as deleted.
bool deleteTableFile(const fs::path& file) { return !present(file) || deleteExistingTableFile(file); }

bool copyTableFile(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  // Checked first, so a folder or a missing source is refused before the target is touched.
  if (!fs::is_regular_file(source, ec)) return false;
  return win::copyFileAtomic(source, target);
}

bool isFolderUsable(const fs::path& folder) {
  if (folder.empty()) return false;
  if (isEnterableFolder(folder.string())) return true;
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec).lexically_normal();
  // lexically_normal keeps a trailing separator as an empty file name; dropping it makes the
  // parent of "/mnt/usb/new/" "/mnt/usb" rather than "/mnt/usb/new".
  if (p.filename().empty()) p = p.parent_path();  // a closing separator
  return isEnterableFolder(p.parent_path().string());
}

bool isSameFileName(std::string_view a, std::string_view b) {
  // Only the extension is compared in capitals; the text before it must match case and all, so
  // "a.rvd" and "a.RVD" match but "A.rvd" and "a.rvd" do not. Nothing is trimmed here.
  return rt::Upper(rt::Right(a, 4)) == rt::Upper(rt::Right(b, 4)) &&
         rt::Left(a, rt::Len(a) - 4) == rt::Left(b, rt::Len(b) - 4);
}

std::string windowsFolderText() { return win::windowsFolder().string(); }

std::string myDocumentsFolderText() { return win::myDocumentsFolder().string(); }

std::string specialFolderPath(int csidl) {
  switch (csidl) {
    case 0x05: return myDocumentsFolderText();
    case 0x24: return windowsFolderText();
    case 0x28: return win::homeFolder().string();
    default: return {};
  }
}

void restoreProgramFolder() {
  const fs::path program = win::programFolder();
  std::error_code ec;
  if (!fs::is_directory(program, ec)) return;
  // The current folder is set only when it differs, and every failure is ignored.
  if (fs::current_path(ec) != program) fs::current_path(program, ec);
}

}  // namespace vexa
