#include <gtest/gtest.h>

#include <filesystem>

#include "common/files.h"
#include "platform/win/places.h"
#include "support/test_support.h"

using namespace vexa;
namespace fs = std::filesystem;

TEST(Files, PathTexts) {
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {SFILEEXT("/data/Ration.rvd"), ".rvd"},
      {SFILEEXT("C:\\Data\\Ration.rvd"), ".rvd"},
      {SFILEEXT("/data/Report.html"), ""},
      {SFILEEXT("/data/Ration"), ""},
      {SFILEEXT("/data/Yağ.rvd  "), ".rvd"},
      {SFILEBASE("/data/Ration.rvd"), "/data/Ration"},
      {SFILEBASE("/data/Ration"), "/data/Ration"},
      {SFILEBASE("/data/Süt.rvd"), "/data/Süt"},
      {GETFILENAME("/data/Ration.rvd"), "Ration.rvd"},
      {GETFILENAME("C:\\Data\\Ration.rvd"), "Ration.rvd"},
      {GETFILENAME("Ration.rvd"), "Ration.rvd"},
      {GETFILENAME2(fs::path("/op/TEMELRAS.DBF")), "TEMELRAS.DBF"},
      {SCHARFROMBASE("/data/süt inek:1.rvd"), "/data/SÜT INEK_1.rvd"},
      {SCHARFROMBASE("C:\\Data\\süt inek:1.rvd"), "C:\\Data\\SÜT INEK_1.rvd"},
      {SCHARFROMBASE("/data/ration1.rvd"), "/data/RATION1.rvd"},
      {upperFileName("ration1.rvd"), "RATION1.RVD"},
      {upperFileName("ılık işçi çğöşü"), "ILIK IŞÇI ÇĞÖŞÜ"},
      {SCHARFROMBASE("yem.rvd"), "YEM.rvd"},
      {SCHARFROMBASE("/Yem Dosya/a.b.cd"), "/Yem Dosya/A_B_CD"},  // ".cd" is no extension
      {PROBFILEDIR("/home/u/Data/İnek 1.RVD"), "/home/u/Data"},
      {PROBFILEBASE("/home/u/Data/İnek 1.RVD"), "/home/u/Data/İnek 1"},
      {PROBFILENAME("/home/u/Data/İnek 1.RVD"), "İnek 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_TRUE(ISSAMEFILE("/a/B.rvd", "/a/B.RVD"));
  EXPECT_FALSE(ISSAMEFILE("/a/B.rvd", "/a/b.rvd"));
}

TEST(Files, DeleteClearsReadOnlyAndToleratesMissingFiles) {
  test::TempHome home;
  const fs::path table = home.path() / "MATKUMAD7.DBF";
  test::writeFile(table, "data");
  fs::permissions(table, fs::perms::owner_read);
  EXPECT_TRUE(SFDELETE(table));
  EXPECT_FALSE(fs::exists(table));
  EXPECT_TRUE(SFDELETE(table));    // already gone
  EXPECT_FALSE(SFDELETEX(table));  // ...which SFDELETEX reports
}

TEST(Files, FaclearroMakesAFileWritable) {
  test::TempHome home;
  const fs::path f = home.path() / "a.dbf";
  test::writeFile(f, "x");
  fs::permissions(f, fs::perms::owner_read);
  FACLEARRO(f);
  EXPECT_NE(fs::status(f).permissions() & fs::perms::owner_write, fs::perms::none);
  FACLEARRO(home.path() / "missing.dbf");  // no error
}

TEST(Files, CopyReplacesTheTargetOnlyWhenComplete) {
  test::TempHome home;
  const fs::path src = home.path() / "src.dbf";
  const fs::path dst = home.path() / "out" / "dst.dbf";
  EXPECT_FALSE(SFCOPY(src, dst));  // missing source creates nothing
  EXPECT_FALSE(fs::exists(dst));
  test::writeFile(src, "new contents");
  test::writeFile(dst, "old");
  EXPECT_TRUE(SFCOPY(src, dst));
  EXPECT_EQ(test::readFile(dst), "new contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dst.parent_path()), fs::directory_iterator()), 1);
  // A read-only target is refused and kept, as a Windows copy does; cleared, it is replaced.
  test::writeFile(src, "newer");
  fs::permissions(dst, fs::perms::owner_read);
  EXPECT_FALSE(SFCOPY(src, dst));
  EXPECT_EQ(test::readFile(dst), "new contents");
  FACLEARRO(dst);
  EXPECT_TRUE(SFCOPY(src, dst));
  EXPECT_EQ(test::readFile(dst), "newer");
}

TEST(Files, DriveReadyMeansTheFolderOrItsParentExists) {
  test::TempHome home;
  EXPECT_TRUE(ISDRIVEREADY(home.path()));
  EXPECT_TRUE(ISDRIVEREADY(home.path() / "RMD_YedE"));
  EXPECT_TRUE(ISDRIVEREADY(home.path().string() + "/RMD_YedE/"));
  EXPECT_FALSE(ISDRIVEREADY(home.path() / "no" / "such"));
  EXPECT_FALSE(ISDRIVEREADY(""));
}

TEST(Files, SystemFoldersLieUnderTheHome) {
  test::TempHome home;
  const std::string docs = MYDOCUMENTJQ();
  EXPECT_EQ(docs.rfind(home.path().string(), 0), 0u) << docs;
  EXPECT_EQ(VLTGETFOLDERPATH(5), docs);
  EXPECT_EQ(VLTGETFOLDERPATH(0x24), GETWINDOWSDIR());
  EXPECT_EQ(GETWINDOWSDIR().rfind(home.path().string(), 0), 0u);
  EXPECT_EQ(VLTGETFOLDERPATH(12345), "");
}

TEST(Files, OrdefaultsReturnsToTheProgramFolder) {
  test::TempHome home;
  const fs::path before = fs::current_path();
  ORDEFAULTS();  // no program folder yet: stays
  EXPECT_EQ(fs::current_path(), before);
  fs::create_directories(vexa::win::programFolder());
  ORDEFAULTS();
  EXPECT_EQ(fs::current_path(), fs::canonical(vexa::win::programFolder()));
  fs::current_path(before);
}
