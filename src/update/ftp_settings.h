#pragma once
// The update window's settings file ZQVFTP.INI in the program folder: section [FTP], keys USER,
// PASSWORD, DIRECTORY, SERVER, PROXY, USEHTTP, read by the file's own reader (GETINISTRING)
// and written by the profile functions. The file is the user's alone (rw-------).
//
// The password is never stored readable: PASSWORD holds it sealed (libsodium secretbox, a
// fresh nonce each time) under a random key kept in ZQVFTP.KEY beside the settings (also
// rw-------), written as hex so that no character of it can cut the line. A value that does
// not open under the key reads as an empty password; an empty password stores nothing.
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
std::vector<std::string> GETFTPSETUP(const std::filesystem::path& file);
// Writes the six values in key order, creating the file (owner-only) when missing. False
// with nothing written when fewer than two values are given, or when a value could not be
// written (the values before it stand).
bool SETFTPSETUP(const std::filesystem::path& file, const std::vector<std::string>& values);

// Seals a password with the key beside `settingsFile` (made when missing); "" for an empty
// password, and "" when no key could be made.
std::string sealPassword(const std::string& password, const std::filesystem::path& settingsFile);
// Opens a sealed password; "" when it does not open.
std::string openPassword(const std::string& sealed, const std::filesystem::path& settingsFile);

// The settings as the window shows them.
struct FtpSettings {
  std::string user;
  std::string password;  // readable, as typed
  std::string directory = kDefaultRemoteFolder;
  std::string server;
  std::string proxy;
  bool useHttp = false;
};

// READSETUP: the saved values as saved; without a settings file, the window's defaults.
FtpSettings readFtpSettings(const std::filesystem::path& file);
// SAVESETUP: writes them (texts unchanged, the password sealed). False when the file could not
// be written.
bool saveFtpSettings(const std::filesystem::path& file, const FtpSettings& settings);

}  // namespace vexa::update
