/*
 * Tests of where the program's folders lie. With VEXA_HOME set, every place is fixed below it
 * whatever the XDG variables say. Without it, places fall back to HOME and follow XDG_CONFIG_HOME,
 * XDG_DATA_HOME and the documents setting, taken from the environment or from user-dirs.dirs. The
 * output and data folders hang off a root inside the documents folder. The file also checks the
 * executable's folder and the case-insensitive file lookup findFileNoCase.
 */
#include "platform/win/places.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "env_guard.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::EnvGuard;
using vexa::test::TempHome;
using vexa::test::writeFile;

TEST(Places, EveryPlaceLiesUnderVexaHome) {
  TempHome home;
  EnvGuard env;
  // The desktop's own settings must not pull a place out of VEXA_HOME.
  env.set("XDG_DOCUMENTS_DIR", "/elsewhere/Docs")
      .set("XDG_CONFIG_HOME", "/elsewhere/config")
      .set("XDG_DATA_HOME", "/elsewhere/data")
      .set("XDG_RUNTIME_DIR", "/elsewhere/run");
  const fs::path h = home.path();
  EXPECT_EQ(win::homeFolder(), h);
  EXPECT_EQ(win::myDocumentsFolder(), h / "Documents");
  EXPECT_EQ(win::programFolder(), h / ".local/share/Vexa_Qlv27E");
  EXPECT_EQ(win::windowsFolder(), h / ".config");
  EXPECT_EQ(win::tDataFolder(), h / "Vexa_TData");
  EXPECT_EQ(win::setupFolder(), h / "Zqv-Setup");
  // dataRoot lies inside the documents folder, and each data and output folder is one level below
  // it.
  const fs::path root = h / "Documents" / "Vexa_Qlv27E SysData";
  EXPECT_EQ(win::dataRoot(), root);
  EXPECT_EQ(win::dataFolder(), root / "Data");
  EXPECT_EQ(win::tempDataFolder(), root / "Temp_Data");
  EXPECT_EQ(win::htmlOutFolder(), root / "Html_Out");
  EXPECT_EQ(win::excelOutFolder(), root / "Excel_Out");
  EXPECT_EQ(win::pdfOutFolder(), root / "PDF_Out");
  EXPECT_EQ(win::logoInFolder(), root / "Logo_In");
  EXPECT_EQ(win::operationsFolder(), root / "Isletme");
}

// Places are worked out again on each call, so a change of VEXA_HOME shows at once.
TEST(Places, FollowVexaHomeWhenItChanges) {
  EnvGuard env;
  env.set("VEXA_HOME", "/first");
  EXPECT_EQ(win::windowsFolder(), fs::path("/first/.config"));
  env.set("VEXA_HOME", "/second");
  EXPECT_EQ(win::windowsFolder(), fs::path("/second/.config"));
  EXPECT_EQ(win::tDataFolder(), fs::path("/second/Vexa_TData"));
}

class PlacesWithoutVexaHome : public ::testing::Test {
 protected:
  void SetUp() override {
    env.unset("VEXA_HOME")
        .set("HOME", home.path().string())
        .unset("XDG_DOCUMENTS_DIR")
        .unset("XDG_CONFIG_HOME")
        .unset("XDG_DATA_HOME");
  }
  // Members are built in declaration order before SetUp runs, so SetUp's environment changes come
  // last and hold for the test.
  TempHome home;  // only a temporary folder here: VEXA_HOME is cleared again below
  EnvGuard env;
};

TEST_F(PlacesWithoutVexaHome, FallBackToTheHomeFolder) {
  const fs::path h = home.path();
  EXPECT_EQ(win::homeFolder(), h);
  EXPECT_EQ(win::myDocumentsFolder(), h / "Documents");
  EXPECT_EQ(win::programFolder(), h / ".local/share/Vexa_Qlv27E");
  EXPECT_EQ(win::windowsFolder(), h / ".config");
  EXPECT_EQ(win::tDataFolder(), h / "Vexa_TData");
}

TEST_F(PlacesWithoutVexaHome, DocumentsFollowTheXdgSettings) {
  const fs::path h = home.path();
  // The file's "$HOME" is read as the HOME folder, and only the documents line matters here.
  writeFile(h / ".config/user-dirs.dirs",
            "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
  EXPECT_EQ(win::myDocumentsFolder(), h / "Belgeler");
  EXPECT_EQ(win::dataRoot(), h / "Belgeler" / "Vexa_Qlv27E SysData");

  // The environment variable takes precedence over the documents line in user-dirs.dirs.
  env.set("XDG_DOCUMENTS_DIR", "/srv/docs");
  EXPECT_EQ(win::myDocumentsFolder(), fs::path("/srv/docs"));

  // A relative value is not a valid XDG setting and is passed over.
  env.set("XDG_DOCUMENTS_DIR", "docs");
  EXPECT_EQ(win::myDocumentsFolder(), h / "Belgeler");

  // "$HOME/" switches the folder off: the default is used.
  env.unset("XDG_DOCUMENTS_DIR");
  writeFile(h / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(win::myDocumentsFolder(), h / "Documents");
}

TEST_F(PlacesWithoutVexaHome, ConfigAndDataFollowXdgVariables) {
  // windowsFolder is XDG_CONFIG_HOME itself, while programFolder is a subfolder of XDG_DATA_HOME.
  env.set("XDG_CONFIG_HOME", "/srv/cfg").set("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(win::windowsFolder(), fs::path("/srv/cfg"));
  EXPECT_EQ(win::programFolder(), fs::path("/srv/data/Vexa_Qlv27E"));
}

TEST(Places, ResourceFolderIsTheExecutablesFolder) {
  // /proc/self/exe links to the running executable, so its parent is the test binary's folder.
  EXPECT_EQ(win::resourceFolder(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST(FindFileNoCase, FindsAFileWhoseNameDiffersInCaseOnly) {
  TempHome home;
  const fs::path d = home.path();
  writeFile(d / "matkumad7.dbf", "x");
  writeFile(d / "DATA" / "Ornek Rasyon.rvd", "x");
  writeFile(d / "şeker.dbf", "x");
  // Each part of the path is matched without case, folder names and Turkish letters included.
  EXPECT_EQ(win::findFileNoCase(d, "MATKUMAD7.DBF"), d / "matkumad7.dbf");
  EXPECT_EQ(win::findFileNoCase(d, "data/ORNEK RASYON.RVD"), d / "DATA" / "Ornek Rasyon.rvd");
  EXPECT_EQ(win::findFileNoCase(d, "ŞEKER.DBF"), d / "şeker.dbf");
  // Nothing matches: the path as given.
  EXPECT_EQ(win::findFileNoCase(d, "NONE.DBF"), d / "NONE.DBF");
  EXPECT_EQ(win::findFileNoCase(d, "matkumad7.dbf.bak"), d / "matkumad7.dbf.bak");
}

// An exact name wins. Otherwise the first case variant in byte order is taken: for "A.dbf", the
// candidates "A.DBF", "a.DBF" and "a.dbf" sort with the upper-case name first, so "A.DBF" is
// returned.
TEST(FindFileNoCase, ExactNameWinsAndCaseVariantsPickTheFirstByName) {
  TempHome home;
  const fs::path d = home.path();
  writeFile(d / "a.dbf", "1");
  writeFile(d / "A.DBF", "2");
  writeFile(d / "a.DBF", "3");
  EXPECT_EQ(win::findFileNoCase(d, "a.DBF"), d / "a.DBF");
  EXPECT_EQ(win::findFileNoCase(d, "A.dbf"), d / "A.DBF");
}
