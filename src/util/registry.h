#pragma once
// The registry wrapper: `RegistryAccess` reads and writes text and 32-bit number values under
// one root key and a working path, lists subkeys, creates and deletes keys and values, and keeps
// the error code of its last operation in lastError (0 success, 2 a missing key or value, 5 a
// store that cannot be written, 234 a value too large for the asked type).
//
// A user program on Linux has no system registry, so each root key is kept in a profile file
// of its own in the Windows folder (platform/win/places.h), written through the profile layer:
// HKEY_LOCAL_MACHINE.INI, HKEY_CURRENT_USER.INI and so on. A key is a section named by its full
// path ("SOFTWARE\Vendor\App", compared ignoring case; the root key's own values are in the
// section "\"); every key above a created key exists as a section too. A value is an entry
// named by the value name ("@" for the default value, the empty name), its text tagged with
// its type:
//   sz:<text>        a string (kRegString)          dword:<8 hex digits>  a 32-bit number
//   expand_sz:<text> a string with variables    binary:<hex digits>   bytes
// An entry without a known tag is read as a string of the whole text. Characters that a profile
// file cannot hold in a name or a value ("%", "=", "]", line breaks, blanks at the ends ...) and
// every byte outside ASCII (so no text can make the file look like another code page) are
// written as "%" and two hex digits. A text is stored and read whole, whatever its length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// The predefined root keys.
inline constexpr std::uint32_t kClassesRootKey = 0x80000000u;
inline constexpr std::uint32_t kCurrentUserKey = 0x80000001u;
inline constexpr std::uint32_t kLocalMachineKey = 0x80000002u;
inline constexpr std::uint32_t kUsersKey = 0x80000003u;
inline constexpr std::uint32_t kCurrentConfigKey = 0x80000005u;
inline constexpr std::uint32_t kDynDataKey = 0x80000006u;

// Value types as the registry numbers them.
inline constexpr std::uint32_t kRegString = 1;
inline constexpr std::uint32_t kRegExpandString = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// The error codes the wrapper gives.
inline constexpr std::int32_t kRegOk = 0;
inline constexpr std::int32_t kRegNotFound = 2;
inline constexpr std::int32_t kRegAccessDenied = 5;
inline constexpr std::int32_t kRegMoreData = 234;

class RegistryAccess {
 public:
  RegistryAccess() = default;
  virtual ~RegistryAccess() = default;

  // Back to creation: no working path, lastError 0, kLocalMachineKey.
  RegistryAccess& resetToDefaults();

  const std::string& workingPath() const { return workingSubkey_; }
  // Stores the path without blanks at its ends and without leading and trailing "\" (a lone
  // "\" stays).
  const std::string& workingPath(std::string_view path);

  std::uint32_t rootKey() const { return hkey_; }
  // One of the six predefined roots is stored; anything else stores kLocalMachineKey.
  virtual std::uint32_t rootKey(std::uint32_t root);

  std::int32_t lastError() const { return lastError_; }
  std::int32_t lastError(std::int32_t code) { return lastError_ = code; }

  // The relative subkey joined to workingPath.
  std::string fullSubkeyPath(std::string_view relative) const;

  // A string value as written, blanks at its ends included ("" with lastError 0 for a value of
  // another type).
  std::string readString(std::string_view relative, std::string_view valueName);
  // A 32-bit number value read as signed (0 for a value of another type, with lastError 234
  // when its data is longer than 4 bytes).
  std::int32_t readInt(std::string_view relative, std::string_view valueName);
  // Write a value, creating the key (and the keys above it) when needed; return lastError.
  std::int32_t writeString(std::string_view relative, std::string_view valueName,
                           std::string_view text);
  std::int32_t writeInt(std::string_view relative, std::string_view valueName,
                        std::int32_t number);
  // The names of the key's direct subkeys (not its values), in the registry's order (by name,
  // case ignored).
  std::vector<std::string> listSubkeyNames(std::string_view relative);
  std::int32_t createKey(std::string_view relative);
  std::int32_t createSubkey(std::string_view relative) { return createKey(relative); }
  std::int32_t deleteValue(std::string_view relative, std::string_view valueName);
  std::int32_t deleteValueName(std::string_view relative, std::string_view valueName) {
    return deleteValue(relative, valueName);
  }
  // Deletes a key without subkeys with its values; a key with subkeys, and the root itself,
  // give 5, as the registry refuses them.
  std::int32_t deleteSubkey(std::string_view relative);
  // Every write reaches the file at once: nothing to flush.
  std::int32_t flush() { return lastError_ = kRegOk; }

 protected:
  std::uint32_t hkey_ = kLocalMachineKey;

 private:
  std::string workingSubkey_;
  std::int32_t lastError_ = kRegOk;
};

// The three classes with a fixed root: writing rootKey leaves it.
class LocalMachineRegistry : public RegistryAccess {
 public:
  LocalMachineRegistry() { hkey_ = kLocalMachineKey; }
  std::uint32_t rootKey(std::uint32_t) override { return hkey_; }
  using RegistryAccess::rootKey;
};

class CurrentUserRegistry : public RegistryAccess {
 public:
  CurrentUserRegistry() { hkey_ = kCurrentUserKey; }
  std::uint32_t rootKey(std::uint32_t) override { return hkey_; }
  using RegistryAccess::rootKey;
};

class ClassesRootRegistry : public RegistryAccess {
 public:
  ClassesRootRegistry() { hkey_ = kClassesRootKey; }
  std::uint32_t rootKey(std::uint32_t) override { return hkey_; }
  using RegistryAccess::rootKey;
};

// The file that keeps a root key's store ("HKEY_LOCAL_MACHINE.INI", in the Windows folder).
std::string registryFileName(std::uint32_t root);

// The text of a string value of either string type (kRegString or kRegExpandString) as stored, with
// its type; nothing when the key or value is missing or is of another type. For readers that,
// like the log folder's, take a path that may hold variables.
struct RegistryText {
  std::string text;
  std::uint32_t type = kRegString;
};
std::optional<RegistryText> readRegistryText(std::uint32_t root, std::string_view fullPath,
                                             std::string_view valueName);
// Whether the key exists in the store.
bool registryKeyExists(std::uint32_t root, std::string_view fullPath);

}  // namespace vexa
