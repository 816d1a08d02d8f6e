#include "update/ftp_settings.h"

#include <sodium.h>

#include <array>
#include <system_error>

#include "platform/rt/numbers.h"
#include "platform/win/file_attributes.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "update/profile_functions.h"

namespace fs = std::filesystem;

namespace vexa::update {

namespace {

constexpr const char* kKeys[] = {"USER", "PASSWORD", "DIRECTORY", "SERVER", "PROXY", "USEHTTP"};

void ownerOnly(const fs::path& file) {
  std::error_code ec;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ec);
}

bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string toHex(const unsigned char* data, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), data, size);
  hex.pop_back();
  return hex;
}

bool fromHex(const std::string& hex, std::vector<unsigned char>& out) {
  out.assign(hex.size() / 2 + 1, 0);
  std::size_t length = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &length, &end) != 0 ||
      end != hex.data() + hex.size()) {
    return false;
  }
  out.resize(length);
  return true;
}

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The key of the settings file; made (and written owner-only) when `make` is set and there is
// none. False when there is no usable key.
bool loadKey(const fs::path& settingsFile, bool make, Key& key) {
  const fs::path keyFile = ftpKeyFile(settingsFile);
  if (!sodiumReady()) return false;
  std::string text;
  if (win::fileExists(keyFile)) {
    std::FILE* f = std::fopen(keyFile.c_str(), "rb");
    if (!f) return false;
    char buffer[256];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    text.assign(buffer, n);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::vector<unsigned char> bytes;
    if (fromHex(text, bytes) && bytes.size() == key.size()) {
      std::copy(bytes.begin(), bytes.end(), key.begin());
      return true;
    }
    if (!make) return false;
  }
  if (!make) return false;
  randombytes_buf(key.data(), key.size());
  if (!win::writeFileAtomic(keyFile, toHex(key.data(), key.size()) + "\n")) return false;
  ownerOnly(keyFile);
  return true;
}

}  // namespace

fs::path ftpSettingsFile() { return win::programFolder() / kFtpIni; }

fs::path ftpKeyFile(const fs::path& settingsFile) {
  return settingsFile.parent_path() / kFtpKeyFile;
}

std::vector<std::string> GETFTPSETUP(const fs::path& file) {
  std::vector<std::string> values;
  for (const char* key : kKeys) values.push_back(GETINISTRING(kFtpSection, key, file));
  return values;
}

bool SETFTPSETUP(const fs::path& file, const std::vector<std::string>& values) {
  if (values.size() < 2) return false;
  if (!win::fileExists(file)) {
    if (file.has_parent_path() && !win::createFolderTree(file.parent_path())) return false;
    if (!win::writeFileAtomic(file, "[FTP]")) return false;
  }
  ownerOnly(file);
  for (std::size_t i = 0; i < std::size(kKeys) && i < values.size(); ++i) {
    if (!SETINISTRING(kFtpSection, kKeys[i], file, values[i])) return false;
  }
  return true;
}

std::string sealPassword(const std::string& password, const fs::path& settingsFile) {
  if (password.empty()) return {};
  Key key;
  if (!loadKey(settingsFile, true, key)) return {};
  std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                 password.size());
  unsigned char* nonce = box.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                        nonce, key.data());
  return toHex(box.data(), box.size());
}

std::string openPassword(const std::string& sealed, const fs::path& settingsFile) {
  std::vector<unsigned char> box;
  if (sealed.empty() || !fromHex(sealed, box) ||
      box.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    return {};
  }
  Key key;
  if (!loadKey(settingsFile, false, key)) return {};
  std::string plain(box.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                 box.data() + crypto_secretbox_NONCEBYTES,
                                 box.size() - crypto_secretbox_NONCEBYTES, box.data(),
                                 key.data()) != 0) {
    return {};
  }
  return plain;
}

FtpSettings readFtpSettings(const fs::path& file) {
  FtpSettings s;
  if (!win::fileExists(file)) return s;
  const std::vector<std::string> v = GETFTPSETUP(file);
  s.user = v[0];
  s.password = openPassword(v[1], file);
  s.directory = v[2];
  s.server = v[3];
  s.proxy = v[4];
  s.useHttp = rt::Val(v[5]) > 0;
  return s;
}

bool saveFtpSettings(const fs::path& file, const FtpSettings& s) {
  if (file.has_parent_path() && !win::createFolderTree(file.parent_path())) return false;
  const std::string sealed = sealPassword(s.password, file);
  if (!s.password.empty() && sealed.empty()) return false;
  return SETFTPSETUP(file, {s.user, sealed, s.directory, s.server, s.proxy, s.useHttp ? "1" : "0"});
}

}  // namespace vexa::update
