#pragma once
// The update window's settings file ZQVFTP.INI in the program folder: section [FTP], keys USER,
// PASSWORD, DIRECTORY, SERVER, PROXY, USEHTTP, read by the file's own reader (readSettingsFileValue).
// The file is written whole: the new contents go to an owner-only file beside it that is
// flushed and renamed over the old one, so a save cut short leaves the old settings or the new
// ones, never a mix. The file is the user's alone (rw-------), narrowed by every save.
//
// The password is never stored readable: PASSWORD holds it sealed (libsodium XChaCha20-Poly1305,
// a fresh nonce each time) under a random key kept in ZQVFTP.KEY beside the settings (also
// rw-------, from its first byte), written as hex so that no character of it can cut the line.
// The seal covers the server address and the user name saved beside it: a password opens only
// for the server and user it was stored with, so it can never be sent to another server. A
// password sealed by an earlier version (without its server) or for another server is not
// opened; the window asks for it again (passwordNotice). An empty password stores nothing.
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::update {

inline constexpr const char* kFtpIni = "ZQVFTP.INI";
inline constexpr const char* kFtpKeyFile = "ZQVFTP.KEY";
inline constexpr const char* kFtpSection = "FTP";
// The remote folder of a window that has no settings yet.
inline constexpr const char* kDefaultRemoteFolder = "public_html";

// The settings file and its key file in the program folder.
std::filesystem::path ftpSettingsFile();
std::filesystem::path ftpKeyFile(const std::filesystem::path& settingsFile);

// The six values of section FTP in key order (USER, PASSWORD, DIRECTORY, SERVER, PROXY,
// USEHTTP); a missing key gives "". The password comes back sealed.
std::vector<std::string> readFtpSetupValues(const std::filesystem::path& file);
// Writes the values in key order over the saved ones, the whole file at once (other sections
// and keys of the file stay), creating it owner-only when missing. False with nothing written
// when fewer than two values are given, when a value holds a line break (it could not be read
// back), or when the file could not be written.
bool writeFtpSetupValues(const std::filesystem::path& file, const std::vector<std::string>& values);

// Seals a password for one server and user with the key beside `settingsFile` (made when
// missing); "" for an empty password, and "" when no key could be made.
std::string sealPassword(const std::string& password, const std::filesystem::path& settingsFile,
                         const std::string& server, const std::string& user);

// What became of the saved password on reading.
enum class PasswordState {
  None,     // nothing was saved
  Opened,   // opened for the server and user saved with it
  Earlier,  // sealed by an earlier version, without its server: not opened
  Refused,  // sealed for another server or user, under another key, or damaged: not opened
};

struct OpenedPassword {
  std::string password;  // "" unless Opened
  PasswordState state = PasswordState::None;
};
// Opens a sealed password for the server and user it must belong to.
OpenedPassword openPassword(const std::string& sealed, const std::filesystem::path& settingsFile,
                            const std::string& server, const std::string& user);

// The settings as the window shows them.
struct FtpSettings {
  std::string user;
  std::string password;  // readable, as typed
  std::string directory = kDefaultRemoteFolder;
  std::string server;
  std::string proxy;
  bool useHttp = false;
  PasswordState passwordState = PasswordState::None;  // of a read
};

// The message that asks for the password again after a read that could not open it; "" when
// there is nothing to tell.
std::string passwordNotice(PasswordState state);

// loadSettings: the saved values as saved; without a settings file, the window's defaults.
FtpSettings readFtpSettings(const std::filesystem::path& file);
// saveFtpSettings: writes them (texts unchanged, the password sealed for the server and user). False
// when the file could not be written or a text holds a line break.
bool saveFtpSettings(const std::filesystem::path& file, const FtpSettings& settings);

// Narrows the settings file and its key file to their owner when they are wider (start-up).
void narrowFtpFiles(const std::filesystem::path& settingsFile);

}  // namespace vexa::update
