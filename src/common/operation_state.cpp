#include "common/operation_state.h"

#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"
#include "platform/win/places.h"
#include "platform/win/wildcard.h"

namespace fs = std::filesystem;

namespace vexa {

namespace {

OperationState& state() {
  static OperationState s;
  return s;
}

}  // namespace

OperationState& operation() { return state(); }

std::string foldCase(std::string_view text) {
  return rt::toUtf8(win::foldCase(rt::toU32(rt::AllTrim(text))));
}

void resetOperationState() { state() = OperationState{}; }

fs::path sysDataPath() {
  const OperationState& s = state();
  return s.customDataRoot.empty() ? win::dataRoot() : s.customDataRoot;
}

fs::path currentFolder() {
  const OperationState& s = state();
  return s.operationPath.empty() ? sysDataPath() : s.operationPath;
}

fs::path currentDataFolder() {
  const OperationState& s = state();
  return s.problemFolder.empty() ? win::findFileNoCase(sysDataPath(), "Data") : s.problemFolder;
}

fs::path programPath() { return win::programFolder(); }

bool isSafeOperationCode(std::string_view code) {
  const std::string t = rt::AllTrim(code);
  if (t.empty() || t == "." || t == ".." || rt::Len(t) > kOperationCodeWidth) return false;
  for (char32_t c : rt::toU32(t)) {
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) return false;
    if (std::u32string_view(U"/\\:*?\"<>|").find(c) != std::u32string_view::npos) return false;
  }
  return true;
}

bool sameOperationCode(std::string_view a, std::string_view b) { return rt::sameKey(a, b); }

bool isBaseCode(std::string_view code) { return sameOperationCode(code, kBaseCode); }

std::optional<OperationFolders> operationFolders(std::string_view code) {
  if (!isSafeOperationCode(code)) return std::nullopt;
  const fs::path root = sysDataPath();
  OperationFolders f;
  f.folder = isBaseCode(code) ? root : win::findFileNoCase(root, fs::path("Isletme") / rt::AllTrim(code));
  f.dataFolder = win::findFileNoCase(f.folder, "Data");
  return f;
}

fs::path baseRegisterPath() { return win::findFileNoCase(sysDataPath(), kBaseRegisterFile); }

std::optional<fs::path> currentRegisterPath() {
  const OperationState& s = operation();
  if (!s.otherOperationsExist || s.currentOperationCode.empty() || isBaseCode(s.currentOperationCode)) return baseRegisterPath();
  if (!isSafeOperationCode(s.currentOperationCode)) return std::nullopt;
  return win::findFileNoCase(currentFolder(), rt::AllTrim(s.currentOperationCode) + ".DBF");
}

bool setCurrentOperation(std::string_view code) {
  const auto folders = operationFolders(code);
  if (!folders) return false;
  OperationState& s = state();
  s.currentOperationCode = rt::AllTrim(code);
  s.operationPath = folders->folder;
  s.problemFolder = folders->dataFolder;
  return true;
}

}  // namespace vexa
