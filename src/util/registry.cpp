/*
 * Keeps registry-style keys and values in one profile file per root key. Each public call joins
 * its relative path to the working path with fullSubkeyPath, splits the result into trimmed
 * components and builds a fresh Store for the current root. The Store turns a component list into
 * an escaped section name with sectionOf, and a value name into an entry name with entryOf, before
 * it calls the profile layer. Values are written with a type tag in front, and parseValue turns
 * the tag back into a type and data. Between calls, only the root, the working path and lastError
 * of a RegistryAccess are kept.
 */
#include "util/registry.h"

#include <algorithm>
#include <cstdio>

#include "platform/rt/strings.h"
#include "platform/win/profile.h"
#include "platform/win/wildcard.h"

namespace vexa {

namespace {

// Section that holds the root key's own values; sectionOf returns it for an empty component list.
constexpr std::string_view kRootSection = "\\";
// Entry name used for the empty value name; a real value named "@" is escaped to "%40", so the two
// never collide.
constexpr std::string_view kDefaultValueName = "@";

// Trims blanks, then trailing and leading "\" while more than one character is left.
std::string trimKeyPath(std::string_view path) {
  std::string s = rt::AllTrim(path);
  while (s.size() > 1 && s.back() == '\\') s.pop_back();
  while (s.size() > 1 && s.front() == '\\') s.erase(0, 1);
  return s;
}

// Control bytes, bytes outside ASCII, "%", "=" and "]" are escaped anywhere. Blanks and quotes are
// escaped only at either end, and "[", ";" and "@" only at the front.
bool mustEscape(unsigned char c, bool atEdge, bool atFront) {
  if (c < 0x20 || c >= 0x7F || c == '%' || c == '=' || c == ']') return true;
  if (atEdge && (c == ' ' || c == '"' || c == '\'')) return true;
  return atFront && (c == '[' || c == ';' || c == '@');
}

// A name or text in a form the profile layer keeps as it is.
std::string escape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // A one-character string is both first and last, so a lone blank is escaped to "%20".
    if (mustEscape(c, i == 0 || i + 1 == s.size(), i == 0)) {
      char hex[4];
      // "%%%02X" gives "%" and two upper-case hex digits, three characters plus the closing zero,
      // which fits in hex[4]; byte 10 becomes "%0A".
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Gives -1 for a character that is not a hex digit, and callers use that as the test.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only a "%" followed by two hex digits is decoded; any other "%" is copied as it stands.
    if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
      // Digits 4 and 1 give 4 * 16 + 1 = 65.
      out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The components of a full path; empty components are dropped.
std::vector<std::string> components(std::string_view fullPath) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= fullPath.size()) {
    std::size_t end = fullPath.find('\\', pos);
    if (end == std::string_view::npos) end = fullPath.size();
    const std::string part = rt::AllTrim(fullPath.substr(pos, end - pos));
    if (!part.empty()) parts.push_back(part);
    // After the last component, end is size(), so pos moves past size() and the loop ends.
    pos = end + 1;
  }
  return parts;
}

// A component never holds "\" because components splits on it, so the separators in the section
// name cannot be confused with the text. Example: ["Software", "My App"] gives "Software\My App",
// since the inner blank is not escaped.
std::string sectionOf(const std::vector<std::string>& parts) {
  if (parts.empty()) return std::string(kRootSection);
  std::string section;
  for (const auto& p : parts) {
    if (!section.empty()) section += '\\';
    section += escape(p);
  }
  return section;
}

std::string entryOf(std::string_view valueName) {
  return valueName.empty() ? std::string(kDefaultValueName) : escape(valueName);
}

struct StoredValue {
  std::uint32_t type = kRegString;
  std::string data;  // text of a string, the bytes of the others
};

// Stops at the first pair that is not hex; an odd last digit is dropped, so "0aff1" gives two
// bytes.
std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]);
    const int lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) break;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return bytes;
}

// The tags are tried in order and the first prefix that matches wins. An entry with no known tag
// becomes a string of its whole unescaped text.
StoredValue parseValue(std::string_view entry) {
  struct Tag {
    std::string_view prefix;
    std::uint32_t type;
  };
  static constexpr Tag kTags[] = {{"sz:", kRegString},
                                  {"expand_sz:", kRegExpandString},
                                  {"binary:", kRegBinary},
                                  {"dword:", kRegDword}};
  for (const auto& tag : kTags) {
    if (entry.substr(0, tag.prefix.size()) != tag.prefix) continue;
    const std::string_view payload = entry.substr(tag.prefix.size());
    StoredValue v{tag.type, {}};
    if (tag.type == kRegBinary) {
      v.data = fromHex(payload);
    } else if (tag.type == kRegDword) {
      std::uint32_t n = 0;
      // Reads hex digits up to the first other character. The unsigned 32-bit arithmetic keeps
      // only the low 32 bits, so digits beyond the eighth shift the earlier ones out.
      for (char c : payload) {
        if (hexDigit(c) < 0) break;
        n = n * 16 + static_cast<std::uint32_t>(hexDigit(c));
      }
      // "dword:0000002a" gives n = 42, stored as its four bytes in host order; readInt copies them
      // back the same way.
      v.data.assign(reinterpret_cast<const char*>(&n), sizeof n);
    } else {
      v.data = unescape(payload);
    }
    return v;
  }
  return {kRegString, unescape(entry)};
}

// The size of a value's data as the registry counts it (a string with its closing zero).
std::size_t dataSize(const StoredValue& v) {
  // "abc" as a string counts 4 and a dword counts 4; readInt gives 234 for anything above 4.
  return v.type == kRegString || v.type == kRegExpandString ? v.data.size() + 1 : v.data.size();
}

// Holds only the file name of one root; every method reads or writes that file through the profile
// layer.
class Store {
 public:
  explicit Store(std::uint32_t root) : file_(registryFileName(root)) {}

  bool keyExists(const std::vector<std::string>& parts) const {
    // The root key, an empty list, always exists. Other keys are found by comparing section names
    // with case ignored.
    if (parts.empty()) return true;
    const std::string section = sectionOf(parts);
    for (const auto& s : win::profileSections(file_)) {
      if (win::equalsNoCase(s, section)) return true;
    }
    return false;
  }

  // Creates the key and every key above it.
  bool createKey(const std::vector<std::string>& parts) const {
    // The path grows one component at a time, so "A\B\C" adds "A", then "A\B", then "A\B\C". It
    // stops at the first failure and leaves the sections already added.
    std::vector<std::string> path;
    for (const auto& p : parts) {
      path.push_back(p);
      if (!win::addProfileSection(sectionOf(path), file_)) return false;
    }
    return parts.empty() ? win::addProfileSection(kRootSection, file_) : true;
  }

  std::optional<StoredValue> value(const std::vector<std::string>& parts,
                                   std::string_view valueName) const {
    // Does not check that the key exists; callers call keyExists first.
    const auto entry = win::findProfileString(sectionOf(parts), entryOf(valueName), file_);
    if (!entry) return std::nullopt;
    return parseValue(*entry);
  }

  bool writeValue(const std::vector<std::string>& parts, std::string_view valueName,
                  const std::string& tagged) const {
    // tagged already carries the type prefix and the escaped text.
    return win::writeProfileString(sectionOf(parts), entryOf(valueName), tagged, file_);
  }

  bool deleteValue(const std::vector<std::string>& parts, std::string_view valueName) const {
    return win::deleteProfileKey(sectionOf(parts), entryOf(valueName), file_);
  }

  bool deleteKey(const std::vector<std::string>& parts) const {
    return win::deleteProfileSection(sectionOf(parts), file_);
  }

  // Names of the direct subkeys.
  std::vector<std::string> subkeys(const std::vector<std::string>& parts) const {
    // The root uses an empty prefix, so every section without a "\" is one of its subkeys. For
    // ["A"], the prefix is "A\".
    const std::string prefix = parts.empty() ? std::string() : sectionOf(parts) + "\\";
    std::vector<std::string> names;
    for (const auto& s : win::profileSections(file_)) {
      // Sections no longer than the prefix, the key's own section among them, are skipped.
      if (s == kRootSection || s.size() <= prefix.size()) continue;
      if (!win::equalsNoCase(s.substr(0, prefix.size()), prefix)) continue;
      const std::string rest = s.substr(prefix.size());
      // A remaining "\" marks a deeper key: "A\B\C" is not listed under "A".
      if (rest.find('\\') != std::string::npos) continue;
      names.push_back(unescape(rest));
    }
    // The upper-case comparison ignores case, and stable_sort keeps file order for names that
    // differ only in case.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return rt::Upper(a) < rt::Upper(b);
    });
    return names;
  }

 private:
  std::string file_;
};

}  // namespace

std::string registryFileName(std::uint32_t root) {
  switch (root) {
    // Any root not listed here, kLocalMachineKey among them, maps to the local machine file.
    case kClassesRootKey: return "HKEY_CLASSES_ROOT.INI";
    case kCurrentUserKey: return "HKEY_CURRENT_USER.INI";
    case kUsersKey: return "HKEY_USERS.INI";
    case kCurrentConfigKey: return "HKEY_CURRENT_CONFIG.INI";
    case kDynDataKey: return "HKEY_DYN_DATA.INI";
    default: return "HKEY_LOCAL_MACHINE.INI";
  }
}

// Uses no RegistryAccess state and records no error code; both string types pass, and every other
// type gives nothing.
std::optional<RegistryText> readRegistryText(std::uint32_t root, std::string_view fullPath,
                                             std::string_view valueName) {
  const Store store(root);
  const auto parts = components(fullPath);
  if (!store.keyExists(parts)) return std::nullopt;
  const auto v = store.value(parts, valueName);
  if (!v || (v->type != kRegString && v->type != kRegExpandString)) return std::nullopt;
  return RegistryText{v->data, v->type};
}

bool registryKeyExists(std::uint32_t root, std::string_view fullPath) {
  return Store(root).keyExists(components(fullPath));
}

RegistryAccess& RegistryAccess::resetToDefaults() {
  workingSubkey_.clear();
  lastError_ = kRegOk;
  hkey_ = kLocalMachineKey;
  return *this;
}

const std::string& RegistryAccess::workingPath(std::string_view path) {
  return workingSubkey_ = trimKeyPath(path);
}

// The stored root decides which file every later call of this object opens.
std::uint32_t RegistryAccess::rootKey(std::uint32_t root) {
  switch (root) {
    case kClassesRootKey:
    case kCurrentUserKey:
    case kLocalMachineKey:
    case kUsersKey:
    case kCurrentConfigKey:
    case kDynDataKey: hkey_ = root; break;
    default: hkey_ = kLocalMachineKey;
  }
  return hkey_;
}

std::string RegistryAccess::fullSubkeyPath(std::string_view relative) const {
  // Example: working path "Software\App" and relative "\Sub\" give "Software\App\Sub"; a blank or
  // lone "\" relative gives the working path alone.
  std::string rel = trimKeyPath(relative);
  if (rel == "\\") rel.clear();
  if (rel.empty()) return workingSubkey_;
  if (workingSubkey_.empty()) return rel;
  return workingSubkey_ + "\\" + rel;
}

std::string RegistryAccess::readString(std::string_view relative, std::string_view valueName) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  // A missing key or value gives 2. A value that is there but not kRegString, an expand string
  // included, gives "" with 0.
  if (!store.keyExists(parts)) return lastError(kRegNotFound), std::string();
  const auto v = store.value(parts, valueName);
  if (!v) return lastError(kRegNotFound), std::string();
  lastError(kRegOk);
  return v->type == kRegString ? v->data : std::string();
}

std::int32_t RegistryAccess::readInt(std::string_view relative, std::string_view valueName) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  if (!store.keyExists(parts)) return lastError(kRegNotFound), 0;
  const auto v = store.value(parts, valueName);
  if (!v) return lastError(kRegNotFound), 0;
  // The size is checked before the type, so a 4-character string gives 234, while a 3-character
  // string gives 0 with lastError 0.
  if (dataSize(*v) > 4) return lastError(kRegMoreData), 0;
  lastError(kRegOk);
  if (v->type != kRegDword) return 0;
  std::uint32_t n = 0;
  // Copies at most 4 bytes; a dword from parseValue always holds exactly 4.
  std::copy(v->data.begin(), v->data.end(), reinterpret_cast<char*>(&n));
  return static_cast<std::int32_t>(n);
}

std::int32_t RegistryAccess::writeString(std::string_view relative, std::string_view valueName,
                                          std::string_view text) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  // The key chain is created first, so the section exists before the entry is written; either
  // failure becomes 5.
  if (!store.createKey(parts) || !store.writeValue(parts, valueName, "sz:" + escape(text))) {
    return lastError(kRegAccessDenied);
  }
  return lastError(kRegOk);
}

std::int32_t RegistryAccess::writeInt(std::string_view relative, std::string_view valueName,
                                       std::int32_t number) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  char hex[16];
  // The number is written as 8 hex digits of its unsigned form: -1 becomes "ffffffff" and reads
  // back as -1.
  std::snprintf(hex, sizeof hex, "%08x", static_cast<std::uint32_t>(number));
  if (!store.createKey(parts) || !store.writeValue(parts, valueName, std::string("dword:") + hex)) {
    return lastError(kRegAccessDenied);
  }
  return lastError(kRegOk);
}

std::vector<std::string> RegistryAccess::listSubkeyNames(std::string_view relative) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  if (!store.keyExists(parts)) return lastError(kRegNotFound), std::vector<std::string>{};
  lastError(kRegOk);
  return store.subkeys(parts);
}

std::int32_t RegistryAccess::createKey(std::string_view relative) {
  const Store store(hkey_);
  return lastError(store.createKey(components(fullSubkeyPath(relative))) ? kRegOk
                                                                             : kRegAccessDenied);
}

std::int32_t RegistryAccess::deleteValue(std::string_view relative, std::string_view valueName) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  // Checking first makes a missing key or value give 2, whatever the profile delete would answer.
  if (!store.keyExists(parts) || !store.value(parts, valueName)) return lastError(kRegNotFound);
  return lastError(store.deleteValue(parts, valueName) ? kRegOk : kRegAccessDenied);
}

std::int32_t RegistryAccess::deleteSubkey(std::string_view relative) {
  const Store store(hkey_);
  const auto parts = components(fullSubkeyPath(relative));
  // The root is refused before the existence check, since keyExists is always true for it.
  if (parts.empty()) return lastError(kRegAccessDenied);
  if (!store.keyExists(parts)) return lastError(kRegNotFound);
  // The subkey check comes before the delete, so no subkey section is left behind without its
  // parent.
  if (!store.subkeys(parts).empty()) return lastError(kRegAccessDenied);
  return lastError(store.deleteKey(parts) ? kRegOk : kRegAccessDenied);
}

}  // namespace vexa
