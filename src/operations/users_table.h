#pragma once
// The users table KULLANICIID.DBF in the program folder: one record per user, a user name and
// a password. Every operation is entered with the same users.
//
// Passwords are never stored as typed: PASSWORD holds a salted Argon2id hash (libsodium's
// crypto_pwhash_str with its interactive limits) of the password trimmed and upper-cased the
// Turkish way, in a field wide enough for it. A table of the old layout (a 20-character field
// with the plain password) is converted at start-up: it is rewritten beside itself with every
// password hashed and moved over the old file once complete.
//
// The index on KULL_ID of the old program is kept in memory (userIdx()): names in key order,
// only the first record of each name reachable.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa::operations {

inline constexpr const char* kUsersFile = "KULLANICIID.DBF";
inline constexpr int kUserNameWidth = 20;
// Width of the password field: room for any crypto_pwhash_str result.
inline constexpr int kPasswordFieldWidth = 128;
// The user every new table starts with.
inline constexpr const char* kDefaultUser = "KWOB";
inline constexpr const char* kDefaultPassword = "MV57";

std::filesystem::path usersTablePath();
// KULL_ID C20, PASSWORD C128.
std::vector<dbf::Field> usersTableFields();
// The in-memory index on KULL_ID (trimmed), unique.
dbf::IndexSpec userIdx();

// Creates the table with the default user. Shows why and returns false on failure.
bool createUsersTable();
// Start-up check: creates a missing table, and converts a table whose passwords are still
// plain. True when a table of the current layout exists afterwards.
bool checkPasswordTable();

// The hash stored for a password (normalised: trimmed, Turkish upper case). Empty for an empty
// password, which can never log on.
std::string hashPassword(std::string_view password);
// Whether `password` (normalised the same way) matches a stored hash.
bool verifyPassword(std::string_view storedHash, std::string_view password);

// User names (trimmed, not empty) in index order, as the login dialog lists them.
std::vector<std::string> userNames();
// The login check: the user's record found by name (trimmed, Turkish upper case) and the
// password checked against its hash. False for an unknown user, an empty password or a table
// that cannot be read.
bool checkUserPassword(std::string_view name, std::string_view password);

enum class UserChange { Done, EmptyName, NameTooLong, NameTaken, EmptyPassword, NoSuchUser, Failed };
// Adds a user (name stored in Turkish upper case). Names must be new and fit 20 characters.
UserChange addUser(std::string_view name, std::string_view password);
// Gives the user `currentName` a new name and password. The new name may be the user's own
// name, never another user's.
UserChange changeUser(std::string_view currentName, std::string_view newName, std::string_view newPassword);

}  // namespace vexa::operations
