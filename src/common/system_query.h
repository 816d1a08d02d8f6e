#pragma once
// Queries of the running system. The Windows program asked Windows about its version, its
// 32/64-bit layer and its regional settings; on Linux these have fixed answers, kept so that
// callers read as before.
#include <string>

namespace vexa {

// Whether the program runs as a 32-bit process on a 64-bit system. The program is built
// natively for the machine it runs on, so there is no such layer: false.
bool is32BitOn64BitSystem();
// Whether the system is Windows 98 / Windows ME: false.
bool isWindows98();
bool isWindowsMe();
// The login name of the user running the program ($USER when the account has no entry);
// "" when neither is known.
std::string loginName();
// Whether the regional settings suit the program. The Windows program needed the Turkish code
// page as the system's; this program keeps its own text handling (UTF-8 inside, CP1254 in
// the tables) whatever the locale, so the answer is always true and nothing is shown.
bool regionalSettingsSuit();

}  // namespace vexa
