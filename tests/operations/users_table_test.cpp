// The users table: hashed passwords, the conversion of an old table with plain passwords, the
// login check and the in-memory index.
#include <gtest/gtest.h>

#include "operations/tables_fixture.h"
#include "operations/users_table.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::UserChange;

// Fixture for the users table, which lives in the program folder.
class UsersTable : public TablesTest {
 protected:
  fs::path file() const { return win::programFolder() / "KULLANICIID.DBF"; }

  // A table of the old layout: passwords as typed in a 20-character field.
  void oldTable(std::initializer_list<std::pair<const char*, const char*>> users) {
    fs::create_directories(win::programFolder());
    dbf::Table::create(file(), {{"KULL_ID", dbf::FieldType::Character, 20, 0},
                                {"PASSWORD", dbf::FieldType::Character, 20, 0}});
    // The table is opened exclusively so that records can be appended.
    dbf::Table t = dbf::Table::open(file(), dbf::OpenMode::Exclusive);
    for (const auto& [name, password] : users) {
      t.appendBlank();
      t.put("KULL_ID", name);
      t.put("PASSWORD", password);
    }
  }
};

TEST_F(UsersTable, OldTableIsConvertedWithEveryPasswordHashed) {
  // Covers a non-ASCII name, an empty password and a name given twice.
  oldTable({{"KWOB", "MV57"}, {"AYŞE", "GİZLİ"}, {"EMPTY", ""}, {"KWOB", "SECOND"}});
  ASSERT_TRUE(operations::checkPasswordTable());
  EXPECT_TRUE(prompter_.messages().empty());
  // The conversion leaves no temporary file next to the table.
  EXPECT_FALSE(fs::exists(fs::path(file()) += ".converting"));

  {
    dbf::Table t = dbf::Table::open(file(), dbf::OpenMode::ReadOnly);
    // The converted table has the new field layout and keeps all four records, duplicates
    // included.
    ASSERT_EQ(t.fields(), operations::usersTableFields());
    ASSERT_EQ(t.recCount(), 4);
    for (t.goTop(); !t.eof(); t.skip()) {
      const std::string pw = rt::AllTrim(t.getString("PASSWORD"));
      // Every non-empty password is now an Argon2id hash; an empty one stays empty.
      EXPECT_TRUE(pw.empty() || pw.rfind("$argon2id$", 0) == 0) << pw;
    }
  }
  // Names and passwords match whatever their case; upper-casing maps "i" to "İ", so "gizli"
  // matches the stored "GİZLİ" while "GIZLI" with a plain "I" does not.
  EXPECT_TRUE(operations::checkUserPassword("kwob", "mv57"));
  EXPECT_TRUE(operations::checkUserPassword("ayşe", "gizli"));
  EXPECT_FALSE(operations::checkUserPassword("AYŞE", "GIZLI"));
  // An empty password never logs in, even for a user whose stored password is empty.
  EXPECT_FALSE(operations::checkUserPassword("EMPTY", ""));
  EXPECT_FALSE(operations::checkUserPassword("NOBODY", "MV57"));
  // The index reaches only the first record of a name.
  EXPECT_FALSE(operations::checkUserPassword("KWOB", "SECOND"));
  // Names come back sorted, and the duplicate name appears only once.
  EXPECT_EQ(operations::userNames(), (std::vector<std::string>{"AYŞE", "EMPTY", "KWOB"}));
}

TEST_F(UsersTable, ConvertedTableIsLeftAloneAtTheNextStart) {
  oldTable({{"KWOB", "MV57"}});
  ASSERT_TRUE(operations::checkPasswordTable());
  // After one conversion a second check must leave the file byte for byte the same.
  const std::string converted = readFile(file());
  ASSERT_TRUE(operations::checkPasswordTable());
  EXPECT_EQ(readFile(file()), converted);
}

TEST_F(UsersTable, TableThatCannotBeReadStaysAsItWas) {
  fs::create_directories(win::programFolder());
  writeFile(file(), "not a table");
  // A file that is not a table makes the check fail with one message and is left unchanged.
  EXPECT_FALSE(operations::checkPasswordTable());
  EXPECT_EQ(readFile(file()), "not a table");
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages().front().rfind("Failed to open user data file:", 0), 0u);
}

TEST_F(UsersTable, UsersAreAddedAndChangedWithUniqueNames) {
  ASSERT_TRUE(operations::checkPasswordTable());
  EXPECT_EQ(operations::addUser("ali", "pw1"), UserChange::Done);
  // The name is trimmed and upper-cased before the uniqueness check, so " ALİ " clashes with
  // "ali".
  EXPECT_EQ(operations::addUser(" ALİ ", "x"), UserChange::NameTaken);
  EXPECT_EQ(operations::addUser("", "x"), UserChange::EmptyName);
  // Twenty-one characters are one more than the 20-character name field holds.
  EXPECT_EQ(operations::addUser("ABCDEFGHIJKLMNOPQRSTU", "x"), UserChange::NameTooLong);
  // A password of only spaces counts as empty.
  EXPECT_EQ(operations::addUser("VELİ", "  "), UserChange::EmptyPassword);
  EXPECT_EQ(operations::userNames(), (std::vector<std::string>{"ALİ", "KWOB"}));
  EXPECT_TRUE(operations::checkUserPassword("Ali", "PW1"));

  // A rename may not take another user's name, but renaming to one's own name in another case is
  // allowed.
  EXPECT_EQ(operations::changeUser("KWOB", "ali", "new"), UserChange::NameTaken);
  EXPECT_EQ(operations::changeUser("NOBODY", "X", "new"), UserChange::NoSuchUser);
  EXPECT_EQ(operations::changeUser("KWOB", "kwob", "new"), UserChange::Done);
  // The change replaces the password, so the old one stops working.
  EXPECT_FALSE(operations::checkUserPassword("KWOB", "MV57"));
  EXPECT_TRUE(operations::checkUserPassword("KWOB", "NEW"));
  EXPECT_EQ(operations::changeUser("KWOB", "BOSS", "new2"), UserChange::Done);
  EXPECT_EQ(operations::userNames(), (std::vector<std::string>{"ALİ", "BOSS"}));
}

TEST(PasswordHash, SaltedAndCheckedOnTheNormalisedText) {
  const std::string a = operations::hashPassword("mv57");
  const std::string b = operations::hashPassword("MV57");
  // Two hashes of passwords that are equal after normalising still differ because each has its own
  // salt.
  EXPECT_NE(a, b) << "every hash has its own salt";
  // A hash must fit the table's password field.
  EXPECT_LE(static_cast<int>(a.size()), operations::kPasswordFieldWidth);
  // Verification trims and ignores case, so " MV57" matches the hash of "mv57".
  EXPECT_TRUE(operations::verifyPassword(a, " MV57"));
  EXPECT_TRUE(operations::verifyPassword(b, "mv57 "));
  EXPECT_FALSE(operations::verifyPassword(a, "MV5"));
  EXPECT_FALSE(operations::verifyPassword("MV57", "MV57")) << "a stored plain text is no hash";
  // A blank password hashes to an empty string, the same as no password.
  EXPECT_EQ(operations::hashPassword("  "), "");
}

}  // namespace
}  // namespace vexa::test
