#pragma once
// Joining a folder chosen in a folder browser with the file name the path edit appends.
#include <string>

namespace vexa::controls {

// The folder alone when the name is empty; otherwise the folder, a separator (none when the
// folder already ends in one) and the name.
std::string joinFolderAndName(const std::string& folder, const std::string& name);

}  // namespace vexa::controls
