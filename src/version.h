#pragma once
// The program's name and version, in one place.
namespace vexa {
inline constexpr const char* kProgramName = "Vexa_Qlv";
inline constexpr const char* kProgramVersion = "2.7E";
// Name and version as one word, as used for the instance lock, the settings store and folders.
inline constexpr const char* kProgramId = "Vexa_Qlv27E";
}  // namespace vexa
