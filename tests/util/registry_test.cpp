/*
 * Checks RegistryAccess and its three fixed-root subclasses, which keep registry keys and values
 * in one INI file per root key inside the Windows folder. An object holds a root key, a working
 * path that relative key paths are joined to, and the code of its last operation, which reads and
 * writes set. Values carry a type tag in the store, and reads check the stored type and the room a
 * number needs. Key paths and value names match without regard to case.
 */
#include "util/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/win/places.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

class Registry : public ::testing::Test {
 protected:
  TempHome home;
  // Each root's store is a file named after that root in the Windows folder.
  fs::path store(const char* name) { return win::windowsFolder() / name; }
};

}  // namespace

TEST(RegistryPaths, WorkingSubkeyAndFullSubkey) {
  RegistryAccess reg;
  struct Case {
    const char* working;
    const char* storedWorking;
    const char* relative;
    const char* full;
  };
  // workingPath trims spaces and backslashes from both ends, except that a path of backslashes
  // alone becomes one. fullSubkeyPath joins the trimmed relative path after the working path, and
  // an empty side leaves the other alone.
  const Case cases[] = {
      {"  \\SOFTWARE\\Vendor\\  ", "SOFTWARE\\Vendor", "", "SOFTWARE\\Vendor"},
      {"SOFTWARE\\Vendor", "SOFTWARE\\Vendor", "\\", "SOFTWARE\\Vendor"},
      {"SOFTWARE\\Vendor", "SOFTWARE\\Vendor", "   ", "SOFTWARE\\Vendor"},
      {"SOFTWARE\\Vendor", "SOFTWARE\\Vendor", "\\App\\", "SOFTWARE\\Vendor\\App"},
      {"SOFTWARE\\Vendor", "SOFTWARE\\Vendor", " App\\Sub ", "SOFTWARE\\Vendor\\App\\Sub"},
      {"", "", "App", "App"},
      {"", "", " \\App\\ ", "App"},
      {"\\", "\\", "", "\\"},
      {"\\\\\\", "\\", "", "\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reg.workingPath(c.working), c.storedWorking) << c.working;
    EXPECT_EQ(reg.fullSubkeyPath(c.relative), c.full) << c.working << " + " << c.relative;
  }
}

TEST(RegistryPaths, RootKeys) {
  RegistryAccess reg;
  EXPECT_EQ(reg.rootKey(), kLocalMachineKey);
  struct Case {
    std::uint32_t given, stored;
  };
  const Case cases[] = {{kUsersKey, kUsersKey},
                        {kClassesRootKey, kClassesRootKey},
                        {kCurrentConfigKey, kCurrentConfigKey},
                        {kDynDataKey, kDynDataKey},
                        {0x80000004u, kLocalMachineKey},
                        {kCurrentUserKey, kCurrentUserKey},
                        {12345u, kLocalMachineKey}};
  // A root key outside the known ones falls back to kLocalMachineKey.
  for (const auto& c : cases) EXPECT_EQ(reg.rootKey(c.given), c.stored) << std::hex << c.given;

  CurrentUserRegistry hkcu;
  // A subclass keeps its own root whatever it is given, also through a base reference.
  EXPECT_EQ(hkcu.rootKey(kUsersKey), kCurrentUserKey);
  EXPECT_EQ(hkcu.rootKey(), kCurrentUserKey);
  ClassesRootRegistry hkcr;
  EXPECT_EQ(hkcr.rootKey(kLocalMachineKey), kClassesRootKey);
  LocalMachineRegistry hklm;
  RegistryAccess& base = hklm;
  EXPECT_EQ(base.rootKey(kCurrentUserKey), kLocalMachineKey);
  base.workingPath("X");
  base.lastError(7);
  reg.resetToDefaults();
  EXPECT_EQ(reg.rootKey(), kLocalMachineKey);
  EXPECT_EQ(reg.workingPath(), "");
  EXPECT_EQ(reg.lastError(), 0);
}

TEST_F(Registry, WritesAndReadsValuesOfBothTypes) {
  CurrentUserRegistry reg;
  reg.workingPath("SOFTWARE\\Vendor");
  // Trailing spaces, an empty value name, the characters = % ] and newlines, and non-ASCII text
  // all go in and come back unchanged.
  EXPECT_EQ(reg.writeString("App", "Name", "Vexa  "), 0);
  EXPECT_EQ(reg.writeInt("App", "Count", -1), 0);
  EXPECT_EQ(reg.writeString("App", "", "default"), 0);
  EXPECT_EQ(reg.writeString("App", "odd=name%", " a=b ]\nc "), 0);
  EXPECT_EQ(reg.writeString("App", "Türkçe", "Çiğ şeker"), 0);

  // Another object of the same root, case of the path ignored.
  CurrentUserRegistry other;
  EXPECT_EQ(other.readString("software\\VENDOR\\app", "Name"), "Vexa  ");  // read back whole
  EXPECT_EQ(other.lastError(), 0);
  EXPECT_EQ(other.readInt("SOFTWARE\\Vendor\\App", "Count"), -1);  // stored 0xFFFFFFFF
  EXPECT_EQ(other.readString("SOFTWARE\\Vendor\\App", ""), "default");
  EXPECT_EQ(other.readString("SOFTWARE\\Vendor\\App", "odd=name%"), " a=b ]\nc ");
  EXPECT_EQ(other.readString("SOFTWARE\\Vendor\\App", "Türkçe"), "Çiğ şeker");
  EXPECT_TRUE(fs::exists(store("HKEY_CURRENT_USER.INI")));
  EXPECT_FALSE(fs::exists(store("HKEY_LOCAL_MACHINE.INI")));
  // Another root does not see them.
  LocalMachineRegistry hklm;
  EXPECT_EQ(hklm.readString("SOFTWARE\\Vendor\\App", "Name"), "");
  // A missing value gives an empty string and error 2.
  EXPECT_EQ(hklm.lastError(), 2);
}

TEST_F(Registry, ALongTextIsStoredWhole) {
  LocalMachineRegistry reg;
  const std::string text(3000, 'x');
  // The extra last character shows that nothing past 3000 is cut off.
  ASSERT_EQ(reg.writeString("Big", "Text", text + "y"), 0);
  EXPECT_EQ(reg.readString("Big", "Text"), text + "y");
}

TEST_F(Registry, ValuesOfOtherTypesAndMissingOnes) {
  // Each value in the store carries a type tag before a colon, and the [\] section is the root of
  // this store, reached with an empty key.
  writeFile(store("HKEY_LOCAL_MACHINE.INI"),
            "[\\]\nTop=sz:root value\n\n[Key]\nExpand=expand_sz:%SystemRoot%\nNum=dword:0000002a\n"
            "Short=sz:abc\nLong=sz:abcd\nBlob=binary:0102\nPlain=untagged text\n");
  LocalMachineRegistry reg;
  struct Case {
    const char* key;
    const char* name;
    const char* text;
    std::int32_t textError;
    std::int32_t number;
    std::int32_t numberError;
  };
  // readString returns text only for plain string values, untagged ones included, and an empty
  // string with no error for the other types. readInt reads a dword and otherwise succeeds with 0
  // only when the stored bytes fit in four, else it gives 234. A missing key or value gives 2 to
  // both calls.
  const Case cases[] = {
      {"Key", "Expand", "", 0, 0, 234},  // "%SystemRoot%" and its zero need 13 bytes
      {"Key", "Num", "", 0, 42, 0},
      {"Key", "Short", "abc", 0, 0, 0},     // 4 bytes fit the number's buffer
      {"Key", "Long", "abcd", 0, 0, 234},  // 5 do not
      {"Key", "Blob", "", 0, 0, 0},
      {"Key", "Plain", "untagged text", 0, 0, 234},
      {"Key", "Missing", "", 2, 0, 2},
      {"NoKey", "Num", "", 2, 0, 2},
      {"", "Top", "root value", 0, 0, 234},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reg.readString(c.key, c.name), c.text) << c.key << "/" << c.name;
    EXPECT_EQ(reg.lastError(), c.textError) << c.key << "/" << c.name;
    EXPECT_EQ(reg.readInt(c.key, c.name), c.number) << c.key << "/" << c.name;
    EXPECT_EQ(reg.lastError(), c.numberError) << c.key << "/" << c.name;
  }
  // readRegistryText also returns expandable text along with its type, and nothing for a number.
  const auto expand = readRegistryText(kLocalMachineKey, "KEY", "expand");
  ASSERT_TRUE(expand);
  EXPECT_EQ(expand->text, "%SystemRoot%");
  EXPECT_EQ(expand->type, kRegExpandString);
  EXPECT_FALSE(readRegistryText(kLocalMachineKey, "Key", "Num"));
}

TEST_F(Registry, SubkeysOfKeysWithNoneAndOfMissingKeys) {
  ClassesRootRegistry reg;
  reg.workingPath("Root");
  // Creating a deep path creates every key on the way, and writing a value creates its key.
  ASSERT_EQ(reg.createKey("b\\deep\\deeper"), 0);
  ASSERT_EQ(reg.createSubkey("A"), 0);
  ASSERT_EQ(reg.writeInt("c", "n", 1), 0);
  EXPECT_EQ(reg.listSubkeyNames(""), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_EQ(reg.lastError(), 0);
  // Only direct children are listed, not deeper ones.
  EXPECT_EQ(reg.listSubkeyNames("b"), (std::vector<std::string>{"deep"}));
  // Values are not subkeys.
  EXPECT_TRUE(reg.listSubkeyNames("c").empty());
  EXPECT_EQ(reg.lastError(), 0);
  EXPECT_TRUE(reg.listSubkeyNames("missing").empty());
  EXPECT_EQ(reg.lastError(), 2);
  // With an empty working path, the listing is of the store's top keys.
  reg.workingPath("");
  EXPECT_EQ(reg.listSubkeyNames(""), (std::vector<std::string>{"Root"}));
}

TEST_F(Registry, DeletesValuesAndKeys) {
  CurrentUserRegistry reg;
  ASSERT_EQ(reg.writeString("K\\Sub", "v", "1"), 0);
  ASSERT_EQ(reg.writeString("K", "w", "2"), 0);
  EXPECT_EQ(reg.deleteValue("K", "w"), 0);
  EXPECT_EQ(reg.readString("K", "w"), "");
  EXPECT_EQ(reg.lastError(), 2);
  EXPECT_EQ(reg.deleteValueName("K", "w"), 2);
  EXPECT_EQ(reg.deleteValue("Nothing", "w"), 2);
  // A key with subkeys cannot be deleted and gives 5; deleting a missing key or value gives 2.
  EXPECT_EQ(reg.deleteSubkey("K"), 5);  // it has a subkey
  EXPECT_EQ(reg.deleteSubkey("K\\Sub"), 0);
  EXPECT_EQ(reg.readString("K\\Sub", "v"), "");
  EXPECT_EQ(reg.lastError(), 2);
  EXPECT_EQ(reg.deleteSubkey("K"), 0);
  EXPECT_EQ(reg.deleteSubkey("K"), 2);
  // The empty path, with no working path set, is refused with 5 as well.
  EXPECT_EQ(reg.deleteSubkey(""), 5);
  EXPECT_EQ(reg.flush(), 0);
}

TEST_F(Registry, AReadOnlyStoreGivesFive) {
  LocalMachineRegistry reg;
  ASSERT_EQ(reg.writeString("K", "v", "1"), 0);
  const fs::path file = store("HKEY_LOCAL_MACHINE.INI");
  const std::string before = readFile(file);
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(reg.writeString("K", "v", "2"), 5);
  EXPECT_EQ(reg.lastError(), 5);
  EXPECT_EQ(reg.writeInt("New", "n", 3), 5);
  EXPECT_EQ(reg.createKey("Other"), 5);
  EXPECT_EQ(reg.deleteValue("K", "v"), 5);
  EXPECT_EQ(reg.readString("K", "v"), "1");
  EXPECT_EQ(readFile(file), before);
}
