#pragma once
// File attributes in Windows terms, mapped onto a Linux file:
//  - read-only is the owner's write permission bit and nothing else: setting read-only clears
//    only that bit, clearing read-only sets only that bit; group and other bits are never
//    touched;
//  - hidden is reported for a name with a leading dot; it cannot be set or cleared (that would
//    rename the file), so a request to change it is ignored;
//  - directory is reported for a folder; archive, system, temporary and the other Windows bits
//    have no counterpart and are never reported; a request to set them is ignored;
//  - normal (0x80) is reported when none of the above applies.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>

namespace vexa::win {

inline constexpr std::uint32_t kAttrReadOnly = 0x1;
inline constexpr std::uint32_t kAttrHidden = 0x2;
inline constexpr std::uint32_t kAttrSystem = 0x4;
inline constexpr std::uint32_t kAttrDirectory = 0x10;
inline constexpr std::uint32_t kAttrArchive = 0x20;
inline constexpr std::uint32_t kAttrNormal = 0x80;
inline constexpr std::uint32_t kInvalidAttributes = 0xFFFFFFFF;

// The attribute number of a file or folder; kInvalidAttributes when it cannot be read.
std::uint32_t getFileAttributes(const std::filesystem::path& path);
// Applies the read-only bit of `attributes` (other bits are ignored, see above). False when the
// file is missing or its permissions cannot be changed.
bool setFileAttributes(const std::filesystem::path& path, std::uint32_t attributes);

bool isReadOnly(const std::filesystem::path& path);
bool setReadOnly(const std::filesystem::path& path, bool readOnly);

// True for an existing file that is not a folder.
bool fileExists(const std::filesystem::path& path);
bool folderExists(const std::filesystem::path& path);
std::optional<std::uintmax_t> fileSize(const std::filesystem::path& path);
// Time of the last change of the contents, in seconds since 1970.
std::optional<std::time_t> modificationTime(const std::filesystem::path& path);

}  // namespace vexa::win
