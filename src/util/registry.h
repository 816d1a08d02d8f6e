#pragma once
// The registry wrapper: `RegistryAccess` reads and writes text and 32-bit number values under
// one root key and a working path, lists subkeys, creates and deletes keys and values, and keeps
// the error code of its last operation in LASTERROR (0 success, 2 a missing key or value, 5 a
// store that cannot be written, 234 a value too large for the asked type).
//
// A user program on Linux has no system registry, so each root key is kept in a profile file
// of its own in the Windows folder (platform/win/places.h), written through the profile layer:
// HKEY_LOCAL_MACHINE.INI, HKEY_CURRENT_USER.INI and so on. A key is a section named by its full
// path ("SOFTWARE\Vendor\App", compared ignoring case; the root key's own values are in the
// section "\"); every key above a created key exists as a section too. A value is an entry
// named by the value name ("@" for the default value, the empty name), its text tagged with
// its type:
//   sz:<text>        a string (REG_SZ)          dword:<8 hex digits>  a 32-bit number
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
inline constexpr std::uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr std::uint32_t HKEY_USERS = 0x80000003u;
inline constexpr std::uint32_t HKEY_CURRENT_CONFIG = 0x80000005u;
inline constexpr std::uint32_t HKEY_DYN_DATA = 0x80000006u;

// Value types as the registry numbers them.
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// The error codes the wrapper gives.
inline constexpr std::int32_t kRegOk = 0;
inline constexpr std::int32_t kRegNotFound = 2;
inline constexpr std::int32_t kRegAccessDenied = 5;
inline constexpr std::int32_t kRegMoreData = 234;

class RegistryAccess {
 public:
  RegistryAccess() = default;
  virtual ~RegistryAccess() = default;

  // Back to creation: no working path, LASTERROR 0, HKEY_LOCAL_MACHINE.
  RegistryAccess& INIT();

  const std::string& WORKING_SUBKEY() const { return workingSubkey_; }
  // Stores the path without blanks at its ends and without leading and trailing "\" (a lone
  // "\" stays).
  const std::string& WORKING_SUBKEY(std::string_view path);

  std::uint32_t HKEY() const { return hkey_; }
  // One of the six predefined roots is stored; anything else stores HKEY_LOCAL_MACHINE.
  virtual std::uint32_t HKEY(std::uint32_t root);

  std::int32_t LASTERROR() const { return lastError_; }
  std::int32_t LASTERROR(std::int32_t code) { return lastError_ = code; }

  // The relative subkey joined to WORKING_SUBKEY.
  std::string BUILD_FULL_SUBKEY(std::string_view relative) const;

  // A string value as written, blanks at its ends included ("" with LASTERROR 0 for a value of
  // another type).
  std::string GETSTRING(std::string_view relative, std::string_view valueName);
  // A 32-bit number value read as signed (0 for a value of another type, with LASTERROR 234
  // when its data is longer than 4 bytes).
  std::int32_t GETINT(std::string_view relative, std::string_view valueName);
  // Write a value, creating the key (and the keys above it) when needed; return LASTERROR.
  std::int32_t WRITESTRING(std::string_view relative, std::string_view valueName,
                           std::string_view text);
  std::int32_t WRITEINT(std::string_view relative, std::string_view valueName,
                        std::int32_t number);
  // The names of the key's direct subkeys (not its values), in the registry's order (by name,
  // case ignored).
  std::vector<std::string> GET_SUBKEY_VALUENAMES(std::string_view relative);
  std::int32_t CREATEKEY(std::string_view relative);
  std::int32_t CREATESUBKEY(std::string_view relative) { return CREATEKEY(relative); }
  std::int32_t DELETEVALUE(std::string_view relative, std::string_view valueName);
  std::int32_t DELETEVALUENAME(std::string_view relative, std::string_view valueName) {
    return DELETEVALUE(relative, valueName);
  }
  // Deletes a key without subkeys with its values; a key with subkeys, and the root itself,
  // give 5, as the registry refuses them.
  std::int32_t DELETESUBKEY(std::string_view relative);
  // Every write reaches the file at once: nothing to flush.
  std::int32_t FLUSH() { return lastError_ = kRegOk; }

 protected:
  std::uint32_t hkey_ = HKEY_LOCAL_MACHINE;

 private:
  std::string workingSubkey_;
  std::int32_t lastError_ = kRegOk;
};

// The three classes with a fixed root: writing HKEY leaves it.
class LocalMachineRegistry : public RegistryAccess {
 public:
  LocalMachineRegistry() { hkey_ = HKEY_LOCAL_MACHINE; }
  std::uint32_t HKEY(std::uint32_t) override { return hkey_; }
  using RegistryAccess::HKEY;
};

class CurrentUserRegistry : public RegistryAccess {
 public:
  CurrentUserRegistry() { hkey_ = HKEY_CURRENT_USER; }
  std::uint32_t HKEY(std::uint32_t) override { return hkey_; }
  using RegistryAccess::HKEY;
};

class ClassesRootRegistry : public RegistryAccess {
 public:
  ClassesRootRegistry() { hkey_ = HKEY_CLASSES_ROOT; }
  std::uint32_t HKEY(std::uint32_t) override { return hkey_; }
  using RegistryAccess::HKEY;
};

// The file that keeps a root key's store ("HKEY_LOCAL_MACHINE.INI", in the Windows folder).
std::string registryFileName(std::uint32_t root);

// The text of a string value of either string type (REG_SZ or REG_EXPAND_SZ) as stored, with
// its type; nothing when the key or value is missing or is of another type. For readers that,
// like the log folder's, take a path that may hold variables.
struct RegistryText {
  std::string text;
  std::uint32_t type = REG_SZ;
};
std::optional<RegistryText> readRegistryText(std::uint32_t root, std::string_view fullPath,
                                             std::string_view valueName);
// Whether the key exists in the store.
bool registryKeyExists(std::uint32_t root, std::string_view fullPath);

}  // namespace vexa
