/*
 * Checks the file helpers in two groups. Text helpers take paths apart and rewrite them:
 * extension, name without extension, last component, and the upper-cased, sanitised file name.
 * Disk helpers work inside a throwaway home built by test::TempHome: deleting and copying table
 * files, clearing a read-only flag, testing whether a folder can be used, finding the documents
 * and system folders, and going back to the program folder. Each disk test makes its own TempHome,
 * so the files it writes lie under that home.
 */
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
      {fileExtension("/data/Ration.rvd"), ".rvd"},
      {fileExtension("C:\\Data\\Ration.rvd"), ".rvd"},
      {fileExtension("/data/Report.html"), ""},
      {fileExtension("/data/Ration"), ""},
      {fileExtension("/data/Yağ.rvd  "), ".rvd"},
      {pathWithoutExtension("/data/Ration.rvd"), "/data/Ration"},
      {pathWithoutExtension("/data/Ration"), "/data/Ration"},
      {pathWithoutExtension("/data/Süt.rvd"), "/data/Süt"},
      {afterLastSeparator("/data/Ration.rvd"), "Ration.rvd"},
      {afterLastSeparator("C:\\Data\\Ration.rvd"), "Ration.rvd"},
      {afterLastSeparator("Ration.rvd"), "Ration.rvd"},
      {fileNameOf(fs::path("/op/TEMELRAS.DBF")), "TEMELRAS.DBF"},
      {sanitizeFileNameInPath("/data/süt inek:1.rvd"), "/data/SÜT INEK_1.rvd"},
      {sanitizeFileNameInPath("C:\\Data\\süt inek:1.rvd"), "C:\\Data\\SÜT INEK_1.rvd"},
      {sanitizeFileNameInPath("/data/ration1.rvd"), "/data/RATION1.rvd"},
      {upperFileName("ration1.rvd"), "RATION1.RVD"},
      {upperFileName("ılık işçi çğöşü"), "ILIK IŞÇI ÇĞÖŞÜ"},
      {sanitizeFileNameInPath("yem.rvd"), "YEM.rvd"},
      {sanitizeFileNameInPath("/Yem Dosya/a.b.cd"), "/Yem Dosya/A_B_CD"},  // ".cd" is no extension
      {problemFileFolder("/home/u/Data/İnek 1.RVD"), "/home/u/Data"},
      {problemPathWithoutExtension("/home/u/Data/İnek 1.RVD"), "/home/u/Data/İnek 1"},
      {problemFileStem("/home/u/Data/İnek 1.RVD"), "İnek 1"},
  };
  // Every case compares the helper's result with its expected text.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_TRUE(isSameFileName("/a/B.rvd", "/a/B.RVD"));
  // Names that differ only in the extension's case count as the same file, but a difference in the
  // name's own case does not.
  EXPECT_FALSE(isSameFileName("/a/B.rvd", "/a/b.rvd"));
}

TEST(Files, DeleteClearsReadOnlyAndToleratesMissingFiles) {
  test::TempHome home;
  const fs::path table = home.path() / "MATKUMAD7.DBF";
  test::writeFile(table, "data");
  // The table is made read-only, yet deleteTableFile must still remove it.
  fs::permissions(table, fs::perms::owner_read);
  EXPECT_TRUE(deleteTableFile(table));
  EXPECT_FALSE(fs::exists(table));
  // Deleting a file that is already gone reports success, whereas deleteExistingTableFile reports
  // false for it.
  EXPECT_TRUE(deleteTableFile(table));    // already gone
  EXPECT_FALSE(deleteExistingTableFile(table));  // ...which deleteExistingTableFile reports
}

TEST(Files, FaclearroMakesAFileWritable) {
  test::TempHome home;
  const fs::path f = home.path() / "a.dbf";
  test::writeFile(f, "x");
  fs::permissions(f, fs::perms::owner_read);
  makeFileWritable(f);
  EXPECT_NE(fs::status(f).permissions() & fs::perms::owner_write, fs::perms::none);
  // A missing file is passed on purpose; the call must not throw or create the file.
  makeFileWritable(home.path() / "missing.dbf");  // no error
}

TEST(Files, CopyReplacesTheTargetOnlyWhenComplete) {
  test::TempHome home;
  const fs::path src = home.path() / "src.dbf";
  const fs::path dst = home.path() / "out" / "dst.dbf";
  // With no source, the copy fails and no target file appears.
  EXPECT_FALSE(copyTableFile(src, dst));  // missing source creates nothing
  EXPECT_FALSE(fs::exists(dst));
  test::writeFile(src, "new contents");
  test::writeFile(dst, "old");
  EXPECT_TRUE(copyTableFile(src, dst));
  EXPECT_EQ(test::readFile(dst), "new contents");
  // The target's folder holds exactly one entry, so no temporary file is left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dst.parent_path()), fs::directory_iterator()), 1);
  // A read-only target is refused and kept, as a Windows copy does; cleared, it is replaced.
  test::writeFile(src, "newer");
  // Once the target is read-only, the copy is refused and the old contents stay. After
  // makeFileWritable, the same copy succeeds.
  fs::permissions(dst, fs::perms::owner_read);
  EXPECT_FALSE(copyTableFile(src, dst));
  EXPECT_EQ(test::readFile(dst), "new contents");
  makeFileWritable(dst);
  EXPECT_TRUE(copyTableFile(src, dst));
  EXPECT_EQ(test::readFile(dst), "newer");
}

TEST(Files, DriveReadyMeansTheFolderOrItsParentExists) {
  test::TempHome home;
  EXPECT_TRUE(isFolderUsable(home.path()));
  EXPECT_TRUE(isFolderUsable(home.path() / "RMD_YedE"));
  // A trailing separator is accepted. RMD_YedE does not exist, but its parent, the home, does.
  EXPECT_TRUE(isFolderUsable(home.path().string() + "/RMD_YedE/"));
  EXPECT_FALSE(isFolderUsable(home.path() / "no" / "such"));
  // An empty path is never usable.
  EXPECT_FALSE(isFolderUsable(""));
}

TEST(Files, SystemFoldersLieUnderTheHome) {
  test::TempHome home;
  const std::string docs = myDocumentsFolderText();
  // The rfind at position 0 is a prefix test: the documents folder must start with the temporary
  // home's path.
  EXPECT_EQ(docs.rfind(home.path().string(), 0), 0u) << docs;
  EXPECT_EQ(specialFolderPath(5), docs);
  EXPECT_EQ(specialFolderPath(0x24), windowsFolderText());
  EXPECT_EQ(windowsFolderText().rfind(home.path().string(), 0), 0u);
  // An id with no known folder gives an empty text.
  EXPECT_EQ(specialFolderPath(12345), "");
}

TEST(Files, OrdefaultsReturnsToTheProgramFolder) {
  test::TempHome home;
  const fs::path before = fs::current_path();
  // The program folder does not exist yet, so the working directory stays where it was.
  restoreProgramFolder();  // no program folder yet: stays
  EXPECT_EQ(fs::current_path(), before);
  fs::create_directories(vexa::win::programFolder());
  restoreProgramFolder();
  // The folder is made canonical because current_path returns the resolved path.
  EXPECT_EQ(fs::current_path(), fs::canonical(vexa::win::programFolder()));
  // The working directory is put back so that later tests start where they expect.
  fs::current_path(before);
}
