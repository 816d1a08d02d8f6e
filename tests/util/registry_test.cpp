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
    EXPECT_EQ(reg.WORKING_SUBKEY(c.working), c.storedWorking) << c.working;
    EXPECT_EQ(reg.BUILD_FULL_SUBKEY(c.relative), c.full) << c.working << " + " << c.relative;
  }
}

TEST(RegistryPaths, RootKeys) {
  RegistryAccess reg;
  EXPECT_EQ(reg.HKEY(), HKEY_LOCAL_MACHINE);
  struct Case {
    std::uint32_t given, stored;
  };
  const Case cases[] = {{HKEY_USERS, HKEY_USERS},
                        {HKEY_CLASSES_ROOT, HKEY_CLASSES_ROOT},
                        {HKEY_CURRENT_CONFIG, HKEY_CURRENT_CONFIG},
                        {HKEY_DYN_DATA, HKEY_DYN_DATA},
                        {0x80000004u, HKEY_LOCAL_MACHINE},
                        {HKEY_CURRENT_USER, HKEY_CURRENT_USER},
                        {12345u, HKEY_LOCAL_MACHINE}};
  for (const auto& c : cases) EXPECT_EQ(reg.HKEY(c.given), c.stored) << std::hex << c.given;

  CurrentUserRegistry hkcu;
  EXPECT_EQ(hkcu.HKEY(HKEY_USERS), HKEY_CURRENT_USER);
  EXPECT_EQ(hkcu.HKEY(), HKEY_CURRENT_USER);
  ClassesRootRegistry hkcr;
  EXPECT_EQ(hkcr.HKEY(HKEY_LOCAL_MACHINE), HKEY_CLASSES_ROOT);
  LocalMachineRegistry hklm;
  RegistryAccess& base = hklm;
  EXPECT_EQ(base.HKEY(HKEY_CURRENT_USER), HKEY_LOCAL_MACHINE);
  base.WORKING_SUBKEY("X");
  base.LASTERROR(7);
  reg.INIT();
  EXPECT_EQ(reg.HKEY(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(reg.WORKING_SUBKEY(), "");
  EXPECT_EQ(reg.LASTERROR(), 0);
}

TEST_F(Registry, WritesAndReadsValuesOfBothTypes) {
  CurrentUserRegistry reg;
  reg.WORKING_SUBKEY("SOFTWARE\\Vendor");
  EXPECT_EQ(reg.WRITESTRING("App", "Name", "Vexa  "), 0);
  EXPECT_EQ(reg.WRITEINT("App", "Count", -1), 0);
  EXPECT_EQ(reg.WRITESTRING("App", "", "default"), 0);
  EXPECT_EQ(reg.WRITESTRING("App", "odd=name%", " a=b ]\nc "), 0);
  EXPECT_EQ(reg.WRITESTRING("App", "Türkçe", "Çiğ şeker"), 0);

  // Another object of the same root, case of the path ignored.
  CurrentUserRegistry other;
  EXPECT_EQ(other.GETSTRING("software\\VENDOR\\app", "Name"), "Vexa  ");  // read back whole
  EXPECT_EQ(other.LASTERROR(), 0);
  EXPECT_EQ(other.GETINT("SOFTWARE\\Vendor\\App", "Count"), -1);  // stored 0xFFFFFFFF
  EXPECT_EQ(other.GETSTRING("SOFTWARE\\Vendor\\App", ""), "default");
  EXPECT_EQ(other.GETSTRING("SOFTWARE\\Vendor\\App", "odd=name%"), " a=b ]\nc ");
  EXPECT_EQ(other.GETSTRING("SOFTWARE\\Vendor\\App", "Türkçe"), "Çiğ şeker");
  EXPECT_TRUE(fs::exists(store("HKEY_CURRENT_USER.INI")));
  EXPECT_FALSE(fs::exists(store("HKEY_LOCAL_MACHINE.INI")));
  // Another root does not see them.
  LocalMachineRegistry hklm;
  EXPECT_EQ(hklm.GETSTRING("SOFTWARE\\Vendor\\App", "Name"), "");
  EXPECT_EQ(hklm.LASTERROR(), 2);
}

TEST_F(Registry, ALongTextIsStoredWhole) {
  LocalMachineRegistry reg;
  const std::string text(3000, 'x');
  ASSERT_EQ(reg.WRITESTRING("Big", "Text", text + "y"), 0);
  EXPECT_EQ(reg.GETSTRING("Big", "Text"), text + "y");
}

TEST_F(Registry, ValuesOfOtherTypesAndMissingOnes) {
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
    EXPECT_EQ(reg.GETSTRING(c.key, c.name), c.text) << c.key << "/" << c.name;
    EXPECT_EQ(reg.LASTERROR(), c.textError) << c.key << "/" << c.name;
    EXPECT_EQ(reg.GETINT(c.key, c.name), c.number) << c.key << "/" << c.name;
    EXPECT_EQ(reg.LASTERROR(), c.numberError) << c.key << "/" << c.name;
  }
  const auto expand = readRegistryText(HKEY_LOCAL_MACHINE, "KEY", "expand");
  ASSERT_TRUE(expand);
  EXPECT_EQ(expand->text, "%SystemRoot%");
  EXPECT_EQ(expand->type, REG_EXPAND_SZ);
  EXPECT_FALSE(readRegistryText(HKEY_LOCAL_MACHINE, "Key", "Num"));
}

TEST_F(Registry, SubkeysOfKeysWithNoneAndOfMissingKeys) {
  ClassesRootRegistry reg;
  reg.WORKING_SUBKEY("Root");
  ASSERT_EQ(reg.CREATEKEY("b\\deep\\deeper"), 0);
  ASSERT_EQ(reg.CREATESUBKEY("A"), 0);
  ASSERT_EQ(reg.WRITEINT("c", "n", 1), 0);
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES(""), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_EQ(reg.LASTERROR(), 0);
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES("b"), (std::vector<std::string>{"deep"}));
  // Values are not subkeys.
  EXPECT_TRUE(reg.GET_SUBKEY_VALUENAMES("c").empty());
  EXPECT_EQ(reg.LASTERROR(), 0);
  EXPECT_TRUE(reg.GET_SUBKEY_VALUENAMES("missing").empty());
  EXPECT_EQ(reg.LASTERROR(), 2);
  reg.WORKING_SUBKEY("");
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES(""), (std::vector<std::string>{"Root"}));
}

TEST_F(Registry, DeletesValuesAndKeys) {
  CurrentUserRegistry reg;
  ASSERT_EQ(reg.WRITESTRING("K\\Sub", "v", "1"), 0);
  ASSERT_EQ(reg.WRITESTRING("K", "w", "2"), 0);
  EXPECT_EQ(reg.DELETEVALUE("K", "w"), 0);
  EXPECT_EQ(reg.GETSTRING("K", "w"), "");
  EXPECT_EQ(reg.LASTERROR(), 2);
  EXPECT_EQ(reg.DELETEVALUENAME("K", "w"), 2);
  EXPECT_EQ(reg.DELETEVALUE("Nothing", "w"), 2);
  EXPECT_EQ(reg.DELETESUBKEY("K"), 5);  // it has a subkey
  EXPECT_EQ(reg.DELETESUBKEY("K\\Sub"), 0);
  EXPECT_EQ(reg.GETSTRING("K\\Sub", "v"), "");
  EXPECT_EQ(reg.LASTERROR(), 2);
  EXPECT_EQ(reg.DELETESUBKEY("K"), 0);
  EXPECT_EQ(reg.DELETESUBKEY("K"), 2);
  EXPECT_EQ(reg.DELETESUBKEY(""), 5);
  EXPECT_EQ(reg.FLUSH(), 0);
}

TEST_F(Registry, AReadOnlyStoreGivesFive) {
  LocalMachineRegistry reg;
  ASSERT_EQ(reg.WRITESTRING("K", "v", "1"), 0);
  const fs::path file = store("HKEY_LOCAL_MACHINE.INI");
  const std::string before = readFile(file);
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(reg.WRITESTRING("K", "v", "2"), 5);
  EXPECT_EQ(reg.LASTERROR(), 5);
  EXPECT_EQ(reg.WRITEINT("New", "n", 3), 5);
  EXPECT_EQ(reg.CREATEKEY("Other"), 5);
  EXPECT_EQ(reg.DELETEVALUE("K", "v"), 5);
  EXPECT_EQ(reg.GETSTRING("K", "v"), "1");
  EXPECT_EQ(readFile(file), before);
}
