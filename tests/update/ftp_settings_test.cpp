// The update window's settings file: its own reader, the writer, the sealed password.
#include "update/ftp_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "support/test_support.h"
#include "update/profile_functions.h"
#include "update/startup_check.h"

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
      {"a bracket inside a value ends nothing", "[FTP]\r\nSERVER=[::1]:21\r\nUSER=anna\r\n", "anna"},
      {"the key inside another value is no key", "[FTP]\r\nDIRECTORY=a/USER=eve\r\nUSER=anna\r\n", "anna"},
      {"the header inside a value is no header", "[X]\r\nA=[FTP]\r\nUSER=eve\r\n[FTP]\r\nUSER=anna\r\n", "anna"},
      {"blanks before the key", "[FTP]\r\n  USER=anna\r\n", "anna"},
  };
  for (const auto& c : cases) {
    test::writeFile(file, c.text);
    EXPECT_EQ(readSettingsFileValue("FTP", "USER", file), c.user) << c.name;
  }
  EXPECT_EQ(findSectionSetting("A=1\r\nB=2", "B  ", "d"), "2");
  EXPECT_EQ(findSectionSetting("A=B=1\r\n", "B", "d"), "d");
  EXPECT_EQ(findSectionSetting("A=1", "C", "d"), "d");
  EXPECT_EQ(readSettingsFileValue("FTP", "USER", home.path() / "none.ini"), "");
}

TEST(FtpSettings, WriterNeedsTwoValuesAndKeepsTheFileToItsOwner) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  EXPECT_FALSE(writeFtpSetupValues(file, {"only one"}));
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(writeFtpSetupValues(file, {"u", "", "public_html", "host", "", "0"}));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(readFtpSetupValues(file), (std::vector<std::string>{"u", "", "public_html", "host", "", "0"}));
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
    const std::string stored = readFtpSetupValues(file)[1];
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
  EXPECT_EQ(readFtpSetupValues(file)[1], "");
  // USEHTTP: a leading number above 0 ticks it.
  for (const auto& [value, ticked] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"0", false}, {"", false}, {"yes", false}, {"2x", true}}) {
    ASSERT_TRUE(setProfileString("FTP", "USEHTTP", file, value));
    EXPECT_EQ(readFtpSettings(file).useHttp, ticked) << value;
  }
}

FtpSettings settingsOf(const std::string& server, const std::string& user, const std::string& password) {
  FtpSettings s;
  s.server = server;
  s.user = user;
  s.password = password;
  s.directory = "updates/" + user;
  s.proxy = "";
  s.useHttp = false;
  return s;
}

bool sameSettings(const FtpSettings& a, const FtpSettings& b) {
  return a.server == b.server && a.user == b.user && a.password == b.password &&
         a.directory == b.directory && a.proxy == b.proxy && a.useHttp == b.useHttp;
}

unsigned modeOf(const fs::path& file) {
  struct stat st {};
  return ::lstat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every text field read back as saved, whatever it holds; a line break cannot be held and is
// refused with the file left as it was.
TEST(FtpSettings, EveryTextReadsBackAsSaved) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  const struct {
    const char* name;
    FtpSettings settings;
  } cases[] = {
      {"IPv6 server", settingsOf("ftps://[2001:db8::7]:2121", "anna", "pw")},
      {"IPv6 server without scheme", settingsOf("[::1]:21", "anna", "pw")},
      {"IPv6 proxy", [] { auto s = settingsOf("ftps://a.example.org", "anna", "pw"); s.proxy = "http://[::1]:3128"; return s; }()},
      {"folder holding SERVER=", [] { auto s = settingsOf("ftps://a.example.org", "anna", "pw"); s.directory = "x/SERVER=ftps://evil.example"; return s; }()},
      {"folder holding a header", [] { auto s = settingsOf("ftps://a.example.org", "anna", "pw"); s.directory = "[FTP]"; return s; }()},
      {"user holding PASSWORD=", settingsOf("ftps://a.example.org", "PASSWORD=00", "pw")},
      {"blanks at both ends", settingsOf(" ftps://a.example.org ", " anna ", " pw ")},
      {"Turkish letters", settingsOf("ftps://güncelleme.example.org", "şükrü", "İğdır")},
      {"empty texts", [] { auto s = settingsOf("", "", ""); s.directory = ""; s.useHttp = true; return s; }()},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(saveFtpSettings(file, c.settings)) << c.name;
    const FtpSettings back = readFtpSettings(file);
    EXPECT_TRUE(sameSettings(back, c.settings))
        << c.name << ": " << back.server << "|" << back.user << "|" << back.directory << "|" << back.proxy;
  }
  const std::string before = test::readFile(file);
  for (const char* text : {"a\nb", "a\rb"}) {
    auto s = settingsOf("ftps://a.example.org", "anna", "pw");
    s.directory = text;
    EXPECT_FALSE(saveFtpSettings(file, s));
    s = settingsOf(text, "anna", "pw");
    EXPECT_FALSE(saveFtpSettings(file, s));
  }
  EXPECT_EQ(test::readFile(file), before);
}

TEST(FtpSettings, OtherLinesOfTheFileStay) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  test::writeFile(file, "[FTP]\r\nUSER=old\r\n; a comment\r\nTIMEOUT=30\r\n[OTHER]\r\nX=1\r\n");
  ASSERT_TRUE(saveFtpSettings(file, settingsOf("ftps://a.example.org", "anna", "pw")));
  const std::string text = test::readFile(file);
  EXPECT_NE(text.find("; a comment\r\nTIMEOUT=30\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[OTHER]\r\nX=1\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("old"), std::string::npos) << text;
  EXPECT_EQ(readSettingsFileValue("OTHER", "X", file), "1");
  EXPECT_EQ(readFtpSettings(file).user, "anna");
}

TEST(FtpSettings, APasswordOpensOnlyForTheServerAndUserItWasSavedFor) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  ASSERT_TRUE(saveFtpSettings(file, settingsOf("ftps://a.example.org", "anna", "secret of A")));
  const std::string sealed = readFtpSetupValues(file)[1];
  const OpenedPassword own = openPassword(sealed, file, "ftps://a.example.org", "anna");
  EXPECT_EQ(own.state, PasswordState::Opened);
  EXPECT_EQ(own.password, "secret of A");
  const struct {
    const char* server;
    const char* user;
  } others[] = {{"ftps://b.example.org", "anna"},
                {"ftps://a.example.org", "bob"},
                {"ftps://a.example.org:990", "anna"},
                {"ftps://a.example.organna", ""},  // the pair's texts run together alike
                {"", ""}};
  for (const auto& o : others) {
    const OpenedPassword opened = openPassword(sealed, file, o.server, o.user);
    EXPECT_EQ(opened.state, PasswordState::Refused) << o.server << " " << o.user;
    EXPECT_EQ(opened.password, "") << o.server << " " << o.user;
  }
  // Server B's address beside server A's password, as a save cut short between two keys used
  // to leave it: the password is not opened, and the window asks for it again.
  ASSERT_TRUE(writeFtpSetupValues(file, {"anna", sealed, "updates", "ftps://b.example.org", "", "0"}));
  const FtpSettings mixed = readFtpSettings(file);
  EXPECT_EQ(mixed.password, "");
  EXPECT_EQ(mixed.passwordState, PasswordState::Refused);
  EXPECT_FALSE(passwordNotice(mixed.passwordState).empty());
  EXPECT_TRUE(passwordNotice(PasswordState::Opened).empty());
}

// A password sealed alone by the earlier version: recognised, never opened (nothing tells which
// server it belongs to), and asked for again.
TEST(FtpSettings, APasswordOfTheEarlierFormatIsAskedForAgain) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  ASSERT_TRUE(saveFtpSettings(file, settingsOf("ftps://a.example.org", "anna", "new")));
  std::string keyHex = test::readFile(ftpKeyFile(file));
  keyHex.resize(crypto_secretbox_KEYBYTES * 2);
  unsigned char key[crypto_secretbox_KEYBYTES];
  ASSERT_EQ(sodium_hex2bin(key, sizeof key, keyHex.data(), keyHex.size(), nullptr, nullptr, nullptr), 0);
  const std::string old = "old secret";
  std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + old.size());
  randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(old.data()), old.size(), box.data(), key);
  std::string hex(box.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
  hex.pop_back();
  ASSERT_TRUE(writeFtpSetupValues(file, {"anna", hex}));
  const FtpSettings back = readFtpSettings(file);
  EXPECT_EQ(back.passwordState, PasswordState::Earlier);
  EXPECT_EQ(back.password, "");
  EXPECT_EQ(back.server, "ftps://a.example.org");
  EXPECT_NE(passwordNotice(back.passwordState).find("type the password again"), std::string::npos);
}

// The settings save killed at random points, 100 times, a third of them on the very first save
// (the key file made then): the settings are always one whole save, never a mix, and no file
// of the folder is ever open to group or others.
TEST(FtpSettings, ASaveKilledAnywhereLeavesOneWholeSettingsAndOwnerOnlyFiles) {
  test::TempHome home;
  const fs::path folder = home.path() / "prog";
  const fs::path file = folder / "ZQVFTP.INI";
  const FtpSettings a = settingsOf("ftps://a.example.org", "anna", "secret of A");
  const FtpSettings b = settingsOf("ftps://[2001:db8::2]:990", "bob", "secret of B");
  std::mt19937 random(71);
  for (int round = 0; round < 100; ++round) {
    const bool first = round % 3 == 0;
    if (first) fs::remove_all(folder);
    int saved[2];
    ASSERT_EQ(::pipe(saved), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(saved[0]);
      for (unsigned i = static_cast<unsigned>(round);; ++i) {
        saveFtpSettings(file, i % 2 ? a : b);
        if (saved[1] >= 0) {
          // One save is complete: from here on the kill falls on a later one.
          (void)!::write(saved[1], "s", 1);
          ::close(saved[1]);
          saved[1] = -1;
        }
      }
    }
    ::close(saved[1]);
    // The first save of a fresh folder is killed anywhere; the others after a complete save.
    char done = 0;
    if (!first) ASSERT_EQ(::read(saved[0], &done, 1), 1);
    ::close(saved[0]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, first ? 60000 : 30000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      EXPECT_EQ(modeOf(entry.path()) & 077, 0u) << entry.path() << " round " << round;
    }
    if (first && !fs::exists(file)) continue;  // killed before the first save was complete
    ASSERT_TRUE(fs::exists(file)) << "round " << round;
    const FtpSettings back = readFtpSettings(file);
    EXPECT_EQ(back.passwordState, PasswordState::Opened) << "round " << round;
    EXPECT_TRUE(sameSettings(back, a) || sameSettings(back, b))
        << "round " << round << ": " << back.server << " " << back.user << " " << back.password;
  }
}

TEST(FtpSettings, WiderFilesAreNarrowedAtStartAndBySaves) {
  test::TempHome home;
  const fs::path file = home.path() / "ZQVFTP.INI";
  ASSERT_TRUE(saveFtpSettings(file, settingsOf("ftps://a.example.org", "anna", "pw")));
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(modeOf(ftpKeyFile(file)), 0600u);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  fs::permissions(ftpKeyFile(file), fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::others_read);
  narrowFtpFiles(file);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(modeOf(ftpKeyFile(file)), 0600u);
  fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::add);
  ASSERT_TRUE(saveFtpSettings(file, settingsOf("ftps://a.example.org", "anna", "pw")));
  EXPECT_EQ(modeOf(file), 0600u);
}

TEST(FtpSettings, SameServerComparesHostAndPortOnly) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {{"https://Updates.Example.org/", "updates.example.org", true},
               {"https://updates.example.org/x/y", "ftps://updates.example.org", true},
               {"https://updates.example.org:8443", "https://updates.example.org", false},
               {"https://[::1]:8443/", "[::1]:8443", true},
               {"https://evil.example/updates.example.org", "updates.example.org", false},
               {"", "", false}};
  for (const auto& c : cases) EXPECT_EQ(sameServer(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace vexa::update
