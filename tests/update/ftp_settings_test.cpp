// The update window's settings file: its own reader, the writer, the sealed password.
#include "update/ftp_settings.h"

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "update/profile_functions.h"

namespace vexa::update {
namespace {

namespace fs = std::filesystem;

TEST(FtpSettings, OwnReaderRules) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  const struct {
    const char* name;
    const char* text;
    const char* user;
  } cases[] = {
      {"plain", "[FTP]\r\nUSER=anna\r\nSERVER=x\r\n", "anna"},
      {"line feeds only", "[FTP]\nUSER=anna\n", "anna"},
      {"lower-case header is missing", "[ftp]\r\nUSER=anna\r\n", ""},
      {"lower-case key is missing", "[FTP]\r\nuser=anna\r\n", ""},
      {"blank before =", "[FTP]\r\nUSER =anna\r\n", ""},
      {"empty value", "[FTP]\r\nUSER=\r\nSERVER=x\r\n", ""},
      {"value kept unchanged", "[FTP]\r\nUSER= anna b \r\n", " anna b "},
      {"end of file ends the value", "[FTP]\r\nUSER=anna", "anna"},
      {"the next section ends", "[FTP]\r\nSERVER=x\r\n[OTHER]\r\nUSER=anna\r\n", ""},
  };
  for (const auto& c : cases) {
    test::writeFile(file, c.text);
    EXPECT_EQ(GETINISTRING("FTP", "USER", file), c.user) << c.name;
  }
  EXPECT_EQ(GETSECTIONSETTING("A=1\r\nB=2", "B  ", "d"), "2");
  EXPECT_EQ(GETSECTIONSETTING("A=1", "C", "d"), "d");
  EXPECT_EQ(GETINISTRING("FTP", "USER", home.path() / "none.ini"), "");
}

TEST(FtpSettings, WriterNeedsTwoValuesAndKeepsTheFileToItsOwner) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  EXPECT_FALSE(SETFTPSETUP(file, {"only one"}));
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(SETFTPSETUP(file, {"u", "", "public_html", "host", "", "0"}));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(GETFTPSETUP(file), (std::vector<std::string>{"u", "", "public_html", "host", "", "0"}));
  EXPECT_EQ(test::readFile(file).rfind("[FTP]", 0), 0u);
}

TEST(FtpSettings, SavedValuesComeBackAsSavedWithTheirPasswordSealed) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  // No settings file: the window's defaults.
  const FtpSettings none = readFtpSettings(file);
  EXPECT_EQ(none.directory, "public_html");
  EXPECT_TRUE(none.server.empty() && none.user.empty() && none.password.empty());

  for (const std::string password : {"pa\r\nss", "[FTP]", "a=b", "şifre", "x"}) {
    FtpSettings s;
    s.user = "güncel";
    s.password = password;
    s.directory = "updates/new";
    s.server = "ftps://updates.example.org";
    s.proxy = "proxy:8080";
    s.useHttp = true;
    ASSERT_TRUE(saveFtpSettings(file, s));
    const std::string stored = GETFTPSETUP(file)[1];
    EXPECT_EQ(stored.find(password), std::string::npos) << "the password is not stored readable";
    EXPECT_EQ(stored.find_first_not_of("0123456789abcdef"), std::string::npos) << stored;
    const FtpSettings back = readFtpSettings(file);
    EXPECT_EQ(back.password, password);
    EXPECT_EQ(back.user, "güncel");
    EXPECT_EQ(back.directory, "updates/new");
    EXPECT_EQ(back.server, "ftps://updates.example.org");
    EXPECT_EQ(back.proxy, "proxy:8080");
    EXPECT_TRUE(back.useHttp);
  }
  EXPECT_EQ(fs::status(ftpKeyFile(file)).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Another key (or a damaged value) opens nothing.
  test::writeFile(ftpKeyFile(file), std::string(64, '0') + "\n");
  EXPECT_EQ(readFtpSettings(file).password, "");
  // An empty password stores nothing.
  FtpSettings empty;
  empty.server = "h";
  ASSERT_TRUE(saveFtpSettings(file, empty));
  EXPECT_EQ(GETFTPSETUP(file)[1], "");
  // USEHTTP: a leading number above 0 ticks it.
  for (const auto& [value, ticked] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"2x", true}}) {
    ASSERT_TRUE(SETINISTRING("FTP", "USEHTTP", file, value));
    EXPECT_EQ(readFtpSettings(file).useHttp, ticked) << value;
  }
}

}  // namespace
}  // namespace vexa::update
