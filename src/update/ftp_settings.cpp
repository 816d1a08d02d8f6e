/*
 * Reads and writes the update window's FTP settings file and keeps its password sealed. Saving
 * creates the folder, seals the password with a key from loadKey bound to the server and user, and
 * then hands the six values to writeFtpSetupValues. That function merges them with the old file's
 * values and text through settingsText and replaces the file owner-only. Reading gets the values
 * through readSettingsFileValue and opens the password with the same key and binding. It falls
 * back to recognising the earlier secretbox form. The key file is only created while sealing,
 * never while opening.
 */
#include "update/ftp_settings.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/rt/numbers.h"
#include "platform/win/file_attributes.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "update/profile_functions.h"

namespace fs = std::filesystem;

namespace vexa::update {

namespace {

// The key order is the value order everywhere: index 0 is USER, 1 PASSWORD, 2 DIRECTORY, 3 SERVER,
// 4 PROXY and 5 USEHTTP.
constexpr const char* kKeys[] = {"USER", "PASSWORD", "DIRECTORY", "SERVER", "PROXY", "USEHTTP"};
constexpr unsigned kOwnerOnly = 0600;
// The first byte of a password sealed with its server and user (hex "02").
constexpr unsigned char kBoundSeal = 2;

// Narrows an existing file to its owner when group or others may touch it.
void narrow(const fs::path& file) {
  struct stat st {};
  // A file that stat cannot see (missing) is left alone. Masking with 0700 keeps the owner bits
  // and drops the group, other and special bits, so 0644 becomes 0600.
  if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
    ::chmod(file.c_str(), st.st_mode & 0700);
  }
}

// Replaces a file of secrets: owner-only from the first byte, also over a wider old file.
bool writeOwnerOnly(const fs::path& file, const std::string& bytes) {
  win::ReplaceOptions options;
  options.newMode = kOwnerOnly;
  options.forcedMode = kOwnerOnly;
  return win::replaceFile(
             file,
             [&](const fs::path& temp, std::string& why) {
               // The callback only fills the temporary file. A stream failure after the flush
               // reports "write failed" through why, and the return value of replaced() tells
               // whether the old file was replaced.
               std::ofstream out(temp, std::ios::binary | std::ios::trunc);
               out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
               out.flush();
               if (out) return true;
               why = "write failed";
               return false;
             },
             options)
      .replaced();
}

bool sodiumReady() {
  // sodium_init runs once per process; it returns 1 when already initialised, so only a negative
  // result means failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string toHex(const unsigned char* data, std::size_t size) {
  // sodium_bin2hex writes a closing zero byte, so one extra byte is made room for and then
  // dropped.
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), data, size);
  hex.pop_back();
  return hex;
}

bool fromHex(const std::string& hex, std::vector<unsigned char>& out) {
  out.assign(hex.size() / 2 + 1, 0);
  std::size_t length = 0;
  const char* end = nullptr;
  // No separator characters are allowed, and the parse must consume the whole text, so stray or
  // non-hex characters and an odd final digit all fail.
  if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, &end) != 0 ||
      end != hex.data() + hex.size()) {
    return false;
  }
  out.resize(length);
  return true;
}

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
// The one key serves both the current AEAD seal and the check for the earlier secretbox form.
static_assert(crypto_aead_xchacha20poly1305_ietf_KEYBYTES == crypto_secretbox_KEYBYTES);

// The key of the settings file; made (owner-only from its first byte) when `make` is set and
// there is none. False when there is no usable key.
bool loadKey(const fs::path& settingsFile, bool make, Key& key) {
  const fs::path keyFile = ftpKeyFile(settingsFile);
  if (!sodiumReady()) return false;
  if (win::fileExists(keyFile)) {
    narrow(keyFile);
    std::FILE* f = std::fopen(keyFile.c_str(), "rb");
    if (!f) return false;
    char buffer[256];
    // A valid key file holds 64 hex digits and a line end, so 256 bytes is enough; anything longer
    // fails the length check.
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    std::string text(buffer, n);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::vector<unsigned char> bytes;
    if (fromHex(text, bytes) && bytes.size() == key.size()) {
      std::copy(bytes.begin(), bytes.end(), key.begin());
      return true;
    }
  }
  // A missing or wrong-length key is replaced by a fresh random one only when make is set; a key
  // file that exists but cannot be opened fails in either case.
  if (!make) return false;
  randombytes_buf(key.data(), key.size());
  return writeOwnerOnly(keyFile, toHex(key.data(), key.size()) + "\n");
}

// What the seal covers besides the password: the server and the user it belongs to, each
// ended by a zero byte so that no two pairs give the same text.
std::string boundTo(const std::string& server, const std::string& user) {
  // The zero bytes keep pairs apart: server "a" with user "bc" and server "ab" with user "c" give
  // different texts, so neither opens the other's seal.
  std::string ad = "ZQVFTP";
  ad += '\0';
  ad += server;
  ad += '\0';
  ad += user;
  ad += '\0';
  return ad;
}

// Gives "" when the file cannot be opened.
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  if (in) buffer << in.rdbuf();
  return buffer.str();
}

// The line (without its line end) starts a section: its first non-blank character is "[".
bool isSectionLine(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '[';
}

// The line sets one of the six keys of the settings.
bool isSettingLine(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  for (const char* key : kKeys) {
    const std::string entry = std::string(key) + "=";
    // Matches "KEY=" exactly and case-sensitively at the first non-blank character, so "USER = x"
    // or "user=x" counts as another line of the section and is kept.
    if (line.compare(first, entry.size(), entry) == 0) return true;
  }
  return false;
}

// The new file: section FTP first with the six values, then what else the old file held (its
// other sections, and lines of its own in section FTP), line ends CR LF.
std::string settingsText(const std::string& old, const std::vector<std::string>& values) {
  // The six values always come first, in key order, whatever order the old file had; values must
  // hold at least six entries.
  std::string head = "[FTP]\r\n";
  for (std::size_t i = 0; i < std::size(kKeys); ++i) head += std::string(kKeys[i]) + "=" + values[i] + "\r\n";
  std::string own, others;
  bool inFtp = false;
  std::istringstream lines(old);
  for (std::string line; std::getline(lines, line);) {
    // Old lines may end in LF or CR LF; both are rewritten with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (isSectionLine(line)) {
      const auto first = line.find_first_not_of(" \t");
      // Every "[FTP]" section of the old file is merged into the new one, and a header such as
      // "[ftp]" counts as another section. Lines before any section count as outside FTP.
      inFtp = line.compare(first, 5, "[FTP]") == 0;
      if (!inFtp) others += line + "\r\n";
      continue;
    }
    if (inFtp) {
      if (!isSettingLine(line) && !line.empty()) own += line + "\r\n";
    } else if (!line.empty() || !others.empty()) {
      others += line + "\r\n";
    }
  }
  return head + own + others;
}

}  // namespace

fs::path ftpSettingsFile() { return win::programFolder() / kFtpIni; }

fs::path ftpKeyFile(const fs::path& settingsFile) {
  return settingsFile.parent_path() / kFtpKeyFile;
}

std::vector<std::string> readFtpSetupValues(const fs::path& file) {
  std::vector<std::string> values;
  for (const char* key : kKeys) values.push_back(readSettingsFileValue(kFtpSection, key, file));
  return values;
}

bool writeFtpSetupValues(const fs::path& file, const std::vector<std::string>& values) {
  // values[1] (PASSWORD) must be present, so fewer than two values write nothing.
  if (values.size() < 2) return false;
  for (const std::string& v : values) {
    if (v.find_first_of("\r\n") != std::string::npos) return false;
  }
  if (file.has_parent_path() && !win::createFolderTree(file.parent_path())) return false;
  const bool exists = win::fileExists(file);
  // Given values overwrite the saved ones by position: two values change USER and PASSWORD and
  // keep the other four as saved, or "" for a new file.
  std::vector<std::string> all = exists ? readFtpSetupValues(file) : std::vector<std::string>(std::size(kKeys));
  for (std::size_t i = 0; i < all.size() && i < values.size(); ++i) all[i] = values[i];
  return writeOwnerOnly(file, settingsText(exists ? readWhole(file) : std::string(), all));
}

std::string sealPassword(const std::string& password, const fs::path& settingsFile,
                         const std::string& server, const std::string& user) {
  // An empty password returns before loadKey, so saving no password never creates a key file.
  if (password.empty()) return {};
  Key key;
  if (!loadKey(settingsFile, true, key)) return {};
  const std::string ad = boundTo(server, user);
  constexpr std::size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  // Layout: one format byte (2), the 24-byte nonce, then the cipher text with its 16-byte tag. An
  // 8-byte password gives 49 bytes, which is 98 hex digits.
  std::vector<unsigned char> box(1 + nonceBytes + password.size() +
                                 crypto_aead_xchacha20poly1305_ietf_ABYTES);
  box[0] = kBoundSeal;
  unsigned char* nonce = box.data() + 1;
  randombytes_buf(nonce, nonceBytes);
  unsigned long long sealedBytes = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(
      nonce + nonceBytes, &sealedBytes, reinterpret_cast<const unsigned char*>(password.data()),
      password.size(), reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr, nonce,
      key.data());
  return toHex(box.data(), 1 + nonceBytes + static_cast<std::size_t>(sealedBytes));
}

OpenedPassword openPassword(const std::string& sealed, const fs::path& settingsFile,
                            const std::string& server, const std::string& user) {
  OpenedPassword out;
  if (sealed.empty()) return out;
  out.state = PasswordState::Refused;
  std::vector<unsigned char> box;
  Key key;
  // Opening never makes a key (make is false), so a missing key file gives Refused.
  if (!fromHex(sealed, box) || !loadKey(settingsFile, false, key)) return out;
  constexpr std::size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  constexpr std::size_t tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
  // The format byte and the minimum length are checked first. A failed decryption, from another
  // server, user or key or from damage, falls through to the earlier-form check.
  if (box.size() >= 1 + nonceBytes + tagBytes && box[0] == kBoundSeal) {
    const std::string ad = boundTo(server, user);
    std::string plain(box.size() - 1 - nonceBytes - tagBytes, '\0');
    unsigned long long plainBytes = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(plain.data()), &plainBytes, nullptr,
            box.data() + 1 + nonceBytes, box.size() - 1 - nonceBytes,
            reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), box.data() + 1,
            key.data()) == 0) {
      plain.resize(static_cast<std::size_t>(plainBytes));
      out.password = std::move(plain);
      out.state = PasswordState::Opened;
      return out;
    }
  }
  // An earlier version sealed the password alone (secretbox): it is recognised, never opened,
  // since nothing tells which server it was meant for.
  if (box.size() >= crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    // The earlier form is nonce, then MAC and cipher text from the first byte, with no format
    // byte. When it opens, the plain text is wiped and only the state Earlier is kept.
    std::vector<unsigned char> plain(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES);
    if (crypto_secretbox_open_easy(plain.data(), box.data() + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, box.data(),
                                   key.data()) == 0) {
      sodium_memzero(plain.data(), plain.size());
      out.state = PasswordState::Earlier;
    }
  }
  return out;
}

std::string passwordNotice(PasswordState state) {
  switch (state) {
    case PasswordState::Earlier:
      return "The saved password was stored by an earlier version of the program, without the "
             "server it belongs to.\nPlease type the password again and save the settings.";
    case PasswordState::Refused:
      return "The saved password does not belong to this server and user, or could not be "
             "read.\nPlease type the password again and save the settings.";
    case PasswordState::None:
    case PasswordState::Opened:
      break;
  }
  return {};
}

FtpSettings readFtpSettings(const fs::path& file) {
  FtpSettings s;
  // Without a file, every field keeps its default, including the directory "public_html".
  if (!win::fileExists(file)) return s;
  const std::vector<std::string> v = readFtpSetupValues(file);
  s.user = v[0];
  s.directory = v[2];
  s.server = v[3];
  s.proxy = v[4];
  // USEHTTP is on for any value rt::Val reads as positive, such as "1" or "2"; "" is off.
  s.useHttp = rt::Val(v[5]) > 0;
  // The password is opened with the server and user read from the same file, so editing either in
  // the file makes it Refused.
  const OpenedPassword opened = openPassword(v[1], file, s.server, s.user);
  s.password = opened.password;
  s.passwordState = opened.state;
  return s;
}

bool saveFtpSettings(const fs::path& file, const FtpSettings& s) {
  // The folder is made before sealing because sealPassword may write the key file into it.
  if (file.has_parent_path() && !win::createFolderTree(file.parent_path())) return false;
  for (const std::string* text : {&s.user, &s.directory, &s.server, &s.proxy}) {
    if (text->find_first_of("\r\n") != std::string::npos) return false;
  }
  // Sealing runs before the write, so a new key file can exist even when the settings write then
  // fails.
  const std::string sealed = sealPassword(s.password, file, s.server, s.user);
  // A password that could not be sealed fails the save rather than storing it empty.
  if (!s.password.empty() && sealed.empty()) return false;
  return writeFtpSetupValues(file, {s.user, sealed, s.directory, s.server, s.proxy, s.useHttp ? "1" : "0"});
}

void narrowFtpFiles(const fs::path& settingsFile) {
  narrow(settingsFile);
  narrow(ftpKeyFile(settingsFile));
}

}  // namespace vexa::update
