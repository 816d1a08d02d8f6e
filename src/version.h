#pragma once
// The program's name and version, in one place. The macros exist so that constant tables
// (menus, captions, dialog templates) can join them into their literals at compile time;
// code uses the constants.
#define VEXA_PROGRAM_NAME "Vexa_Qlv"
#define VEXA_PROGRAM_VERSION "2.7E"
// Name and version as one word, as used for the instance lock, the settings store and folders.
#define VEXA_PROGRAM_ID "Vexa_Qlv27E"
// "Vexa_Qlv 2.7E", as captions and messages show it.
#define VEXA_PROGRAM_TITLE VEXA_PROGRAM_NAME " " VEXA_PROGRAM_VERSION

namespace vexa {
inline constexpr const char* kProgramName = VEXA_PROGRAM_NAME;
inline constexpr const char* kProgramVersion = VEXA_PROGRAM_VERSION;
inline constexpr const char* kProgramId = VEXA_PROGRAM_ID;
inline constexpr const char* kProgramTitle = VEXA_PROGRAM_TITLE;
}  // namespace vexa
