#pragma once
// Folder and file helpers: folder trees, listing by wildcard, and the two ways the program
// replaces a file on disk. A file is never rewritten in place: the new contents are written
// beside it under a temporary name and renamed over it when complete, so a failure at any
// point leaves the old file as it was.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::win {

// Creates the folder and every missing folder above it. True when it exists afterwards;
// otherwise false with the reason in *error.
bool createFolderTree(const std::filesystem::path& folder, std::string* error = nullptr);

// Files (not folders) in `folder` whose names match the wildcard ignoring case, as Windows
// lists them ("*.dbf" finds "A.DBF"; "*.*" finds every file), sorted by name, as full paths.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder,
                                             std::string_view pattern = "*");

// Replaces `target` with `bytes` (see above). A read-only target (no owner write bit) is
// refused, as on Windows. An existing file keeps its permission bits; a new
// one gets rw-r--r--. A symbolic link is followed and the file it points to is replaced.
bool writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error = nullptr);

// Copies `from` over `to` the same way; the copy keeps the source's permission bits and
// modification time, as a Windows file copy does.
bool copyFileAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                    std::string* error = nullptr);

}  // namespace vexa::win
