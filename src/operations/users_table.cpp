/*
 * Keeps the users table and checks logons against it: start-up either creates the table with one
 * default user or rewrites an old table with hashed passwords, and every later call opens the
 * table for the length of one operation. Names and passwords go through the same normalisation
 * before they are hashed, verified or compared, so case and surrounding spaces never matter.
 * Lookups walk the records in index order and leave the table on the user found, which the add and
 * change operations then write to.
 */
#include "operations/users_table.h"

#include <sodium.h>

#include <functional>
#include <optional>
#include <system_error>
#include <utility>

#include "common/turkish_text.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "problem/openers.h"
#include "problem/matrix_tables.h"

namespace fs = std::filesystem;

namespace vexa::operations {

namespace {

// Prefix of every libsodium Argon2id hash string; a stored value without it is treated as a plain
// password.
constexpr std::string_view kHashPrefix = "$argon2id$";

// sodium_init returns 0 on success and 1 when already initialised, so both count as ready; the
// static makes it run once.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Names and passwords are compared trimmed and upper-cased the Turkish way.
std::string normalise(std::string_view text) { return upperTurkish(rt::AllTrim(text)); }

// rfind from position 0 is a prefix test on the trimmed value.
bool isHash(std::string_view stored) { return rt::AllTrim(stored).rfind(kHashPrefix, 0) == 0; }

// A table that still needs converting: a password field too narrow for a hash, or a password
// stored as typed.
bool needsConversion(dbf::Table& t) {
  // A position of 0 means the table has no PASSWORD field, which also forces conversion.
  const int pos = t.fieldPos("PASSWORD");
  if (pos == 0 || t.fields()[pos - 1].width < kPasswordFieldWidth) return true;
  for (t.goTop(); !t.eof(); t.skip()) {
    const std::string pw = t.getString(pos);
    // Deleted and blank records never force conversion; one plain password in any live record
    // does.
    if (!t.deleted() && !rt::IsBlank(pw) && !isHash(pw)) return true;
  }
  return false;
}

// Rewrites the table beside itself with hashed passwords and moves it over the old file. The old
// file stays as it was on every failure.
bool convertUsersTable(const fs::path& path) {
  // The users are read into memory inside the inner block so that the old table is closed before
  // the new file is moved over it.
  std::vector<std::pair<std::string, std::string>> users;  // (name, hash)
  {
    TableServer server(path, false, false);
    if (!server.status().empty()) {
      errorBox("Failed to open user data file:" + server.status());
      return false;
    }
    try {
      dbf::Table& t = server.table();
      // A table already of the current layout is left untouched and counts as success.
      if (!needsConversion(t)) return true;
      const int pos = t.fieldPos("PASSWORD");
      for (t.goTop(); !t.eof(); t.skip()) {
        if (t.deleted()) continue;
        const std::string pw = pos > 0 ? t.getString(pos) : std::string();
        // Existing hashes are kept as they are; a blank password hashes to an empty string and so
        // stays unable to log on; deleted records are dropped.
        users.emplace_back(t.getString("KULL_ID"), isHash(pw) ? rt::AllTrim(pw) : hashPassword(pw));
      }
    } catch (const dbf::DbfError& e) {
      errorBox(std::string("The user data file could not be converted: ") + e.what());
      return false;
    }
  }
  fs::path fresh = path;
  // The new table is built under a second name beside the old one, so a failed build or write
  // leaves the old file whole.
  fresh += ".converting";
  std::error_code ec;
  try {
    dbf::Table::create(fresh, usersTableFields());
    {
      dbf::Table t = dbf::Table::open(fresh, dbf::OpenMode::Exclusive);
      for (const auto& [name, hash] : users) {
        t.appendBlank();
        t.put("KULL_ID", rt::RTrim(name));
        t.put("PASSWORD", hash);
      }
      t.commit();
    }
    fs::rename(fresh, path, ec);
    // A failed rename is turned into a DbfError so that it takes the same path as the other
    // failures: the partial file is removed and the reason shown.
    if (ec) throw dbf::DbfError(path, ec.message());
  } catch (const dbf::DbfError& e) {
    fs::remove(fresh, ec);
    errorBox(std::string("The user data file could not be converted: ") + e.what());
    return false;
  }
  return true;
}

// Runs `work` on the users table opened through the plain data server; false when the table
// cannot be opened or a read or write fails.
template <class Work>
bool withUsersTable(Work&& work) {
  TableServer server(usersTablePath(), true, false);
  if (!server.status().empty()) {
    errorBox("Failed to open user data file: " + server.status());
    return false;
  }
  try {
    // The work's own true or false is passed back; a DbfError thrown inside it is shown and turns
    // into false.
    return work(server);
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    return false;
  }
}

// Moves to the record of a user (first of that name in index order); false when there is none.
bool seekUser(dbf::Table& t, std::string_view name) {
  const std::string wanted = normalise(name);
  // A name that is blank after trimming matches no user.
  if (wanted.empty()) return false;
  t.setIndex(userIdx());
  // The scan is linear and compares normalised names, so a stored name differing only in case or
  // spaces still matches; on true the table stays on that record.
  for (t.goTop(); !t.eof(); t.skip()) {
    if (!t.deleted() && normalise(t.getString("KULL_ID")) == wanted) return true;
  }
  return false;
}

std::optional<UserChange> checkNewName(std::string_view name) {
  const std::string n = normalise(name);
  if (n.empty()) return UserChange::EmptyName;
  // The length is measured after normalisation, the form in which the name is stored.
  if (rt::Len(n) > kUserNameWidth) return UserChange::NameTooLong;
  return std::nullopt;
}

}  // namespace

fs::path usersTablePath() { return problem::tablePath(programPath(), kUsersFile); }

std::vector<dbf::Field> usersTableFields() {
  return {{"KULL_ID", dbf::FieldType::Character, kUserNameWidth, 0},
          {"PASSWORD", dbf::FieldType::Character, kPasswordFieldWidth, 0}};
}

dbf::IndexSpec userIdx() {
  return {"KULL_ID", [](const std::string& key) { return rt::AllTrim(key); }, true};
}

std::string hashPassword(std::string_view password) {
  const std::string p = normalise(password);
  // An empty result stands both for an empty password and for a hashing failure; callers refuse to
  // store it.
  if (p.empty() || !sodiumReady()) return {};
  // crypto_pwhash_STRBYTES covers the longest hash string including its terminating NUL, which the
  // std::string conversion stops at.
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, p.data(), p.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return {};
  }
  return out;
}

bool verifyPassword(std::string_view storedHash, std::string_view password) {
  const std::string p = normalise(password);
  const std::string h = rt::AllTrim(storedHash);
  // A plain, blank or otherwise unhashed stored value never verifies.
  if (p.empty() || !isHash(h) || !sodiumReady()) return false;
  return crypto_pwhash_str_verify(h.c_str(), p.data(), p.size()) == 0;
}

bool createUsersTable() {
  const fs::path path = programPath() / kUsersFile;
  win::createFolderTree(path.parent_path());
  const std::function<void(TableServer&)> fill = [](TableServer& server) {
    const std::string hash = hashPassword(kDefaultPassword);
    // Throwing here makes the table creation report a failure instead of storing a user without a
    // hash.
    if (hash.empty()) throw dbf::DbfError(server.path(), "the password could not be hashed");
    server->put("KULL_ID", kDefaultUser);
    server->put("PASSWORD", hash);
  };
  return problem::createTableWithRecord<TableServer>(
      path, usersTableFields(), fill,
      {"Failed to create user data file...", "Failed to open user data file: ",
       "Adding record to user database failed...", true, true});
}

bool checkPasswordTable() {
  const fs::path path = usersTablePath();
  std::error_code ec;
  // With the error_code overload a failed existence check does not throw; it is taken as a missing
  // table.
  if (!fs::exists(path, ec)) return createUsersTable();
  return convertUsersTable(path);
}

std::vector<std::string> userNames() {
  std::vector<std::string> names;
  // The result of withUsersTable is not checked: when the table cannot be read the list holds
  // whatever was collected, possibly nothing.
  withUsersTable([&names](TableServer& server) {
    dbf::Table& t = server.table();
    t.setIndex(userIdx());
    for (t.goTop(); !t.eof(); t.skip()) {
      std::string n = rt::AllTrim(t.getString("KULL_ID"));
      if (!t.deleted() && !n.empty()) names.push_back(std::move(n));
    }
    return true;
  });
  return names;
}

bool checkUserPassword(std::string_view name, std::string_view password) {
  // A blank password is refused before the table is opened.
  if (rt::IsBlank(password)) return false;
  std::string stored;
  const bool found = withUsersTable([&](TableServer& server) {
    if (!seekUser(server.table(), name)) return false;
    stored = server->getString("PASSWORD");
    return true;
  });
  return found && verifyPassword(stored, password);
}

UserChange addUser(std::string_view name, std::string_view password) {
  if (auto bad = checkNewName(name)) return *bad;
  if (rt::IsBlank(password)) return UserChange::EmptyPassword;
  UserChange result = UserChange::Failed;
  withUsersTable([&](TableServer& server) {
    if (seekUser(server.table(), name)) {
      // Returning false only stops the work; result already says why.
      result = UserChange::NameTaken;
      return false;
    }
    // Hashing takes a noticeable moment, so it comes after the cheap checks.
    const std::string hash = hashPassword(password);
    if (hash.empty() || !server.appendBlankRecord()) return false;
    // The name is stored normalised, so later lookups and the list show it in Turkish upper case.
    server->put("KULL_ID", normalise(name));
    server->put("PASSWORD", hash);
    server->commit();
    result = UserChange::Done;
    return true;
  });
  return result;
}

UserChange changeUser(std::string_view currentName, std::string_view newName, std::string_view newPassword) {
  if (auto bad = checkNewName(newName)) return *bad;
  if (rt::IsBlank(newPassword)) return UserChange::EmptyPassword;
  UserChange result = UserChange::Failed;
  withUsersTable([&](TableServer& server) {
    dbf::Table& t = server.table();
    // The taken check is skipped when the new name is the user's own name after normalisation, so
    // a user can keep the name and change only the password.
    if (normalise(newName) != normalise(currentName) && seekUser(t, newName)) {
      result = UserChange::NameTaken;
      return false;
    }
    // This seek comes last because seekUser moves the table; the put calls below then write into
    // the current user's record.
    if (!seekUser(t, currentName)) {
      result = UserChange::NoSuchUser;
      return false;
    }
    const std::string hash = hashPassword(newPassword);
    if (hash.empty()) return false;
    t.put("KULL_ID", normalise(newName));
    t.put("PASSWORD", hash);
    t.commit();
    result = UserChange::Done;
    return true;
  });
  return result;
}

}  // namespace vexa::operations
