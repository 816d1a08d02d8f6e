// The settings store: created when missing, rebuilt when its layout differs, every setting
// round-trips, and the load at start.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "common/settings_store.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/test_support.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using dbf::FieldType;

// The layout as a table stores it: names in capitals.
std::vector<dbf::Field> storedLayout() {
  // The names are upper-cased byte by byte. The cast to unsigned char keeps bytes above 127 from
  // reaching toupper as negative values, which it does not accept.
  auto fields = SettingsFile::storeTableFields();
  for (auto& f : fields) {
    for (char& c : f.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return fields;
}

// SetUp resets the global settings() so each test starts from defaults. Each test gets its own
// temporary home folder and a prompter that records the messages shown.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override { settings() = AppSettings{}; }
  // The store is the base name given to SettingsFile with ".OSF" added, placed in the home folder.
  fs::path file() const { return home_.path() / "Vexa_Qlv27E.OSF"; }
  test::TempHome home_;
  ScriptedPrompter prompter_;
};

TEST_F(SettingsStore, CreatedWhenMissingWithOneRecordChoosingEveryReportSection) {
  // A missing store is created with one record. Only ORRapFor gets a value, "1,2,3,4,5,6,"; every
  // other setting is empty.
  SettingsFile store(home_.path(), "Vexa_Qlv27E");
  ASSERT_TRUE(store.opened());
  for (const auto& [field, value] : store.allSettings())
    EXPECT_EQ(value, field == "ORRapFor" ? "1,2,3,4,5,6," : "") << field;
  store.closeStore();
  {
    // After closeStore, the file on disk must hold the upper-cased layout and exactly one record.
    auto t = dbf::Table::open(file(), dbf::OpenMode::ReadOnly);
    EXPECT_EQ(t.fields(), storedLayout());
    EXPECT_EQ(t.recCount(), 1);
  }
  // loadSettings copies the stored values into settings(). The six entries in ORRapFor turn on all
  // six report flags, and the empty values leave the viewer flags off and the currency empty, with
  // no message shown.
  ASSERT_TRUE(loadSettings(home_.path()));
  EXPECT_FALSE(settings().useReadyMatrix);
  EXPECT_FALSE(settings().viewInPad);
  const AppSettings& s = settings();
  EXPECT_TRUE(s.reportSelectedFeeds && s.reportUnselectedFeeds && s.reportNutrientLimits && s.reportRatioLimits && s.reportFeedLimits && s.reportGroupLimits);
  EXPECT_EQ(settings().currencyUnit, "");
  EXPECT_TRUE(prompter_.messages().empty());

  // The sections are chosen only once: a store whose user cleared them keeps them cleared.
  {
    // Opening an existing store must not seed ORRapFor again, so clearing it here survives the
    // reload below.
    SettingsFile again(home_.path(), "Vexa_Qlv27E");
    ASSERT_TRUE(again.writeSetting("ORRapFor", ""));
    again.closeStore();
  }
  // Reset first, so the flag checked next can only come from the reload and not from the first
  // load.
  settings() = AppSettings{};
  ASSERT_TRUE(loadSettings(home_.path()));
  EXPECT_FALSE(settings().reportSelectedFeeds);
}

const std::vector<std::pair<std::string, std::string>> kEverySetting = {
    {"ORpath", ""},          {"ORrmdo", "1"},          {"ORScrPos", "10,20,1024,768"},
    {"ORSakla", "1"},        {"ORRapEd", "3"},         {"ORRapFor", "1,2,3,4,5,6,"},
    {"ORPrgUpd", "0"},       {"ORParBir", "Krş"},      {"ORAgrBir", "Ton"},
    {"ORMixCapa", "10000.00"}};

TEST_F(SettingsStore, EverySettingRoundTrips) {
  {
    SettingsFile store(home_.path(), "Vexa_Qlv27E");
    ASSERT_TRUE(store.opened());
    // An empty value is allowed to return false; only non-empty writes must succeed.
    for (const auto& [field, value] : kEverySetting) EXPECT_TRUE(store.writeSetting(field, value) || value.empty());
    store.closeStore();
  }
  SettingsFile store(home_.path(), "Vexa_Qlv27E");
  ASSERT_TRUE(store.opened());
  // allSettings returns the pairs in layout order, and the vector comparison checks that order as
  // well.
  EXPECT_EQ(store.allSettings(), kEverySetting);
  EXPECT_EQ(store.readSetting("orparbir"), "Krş");  // names match without regard to case
  // An unknown name reads as empty, and writing to it is refused.
  EXPECT_EQ(store.readSetting("NOSUCH"), "");
  EXPECT_FALSE(store.writeSetting("NOSUCH", "x"));
}

TEST_F(SettingsStore, ValueTooLongIsRefusedNotCut) {
  // ORParBir is narrower than "Türk lirası". The write fails, the old "TL" stays, and exactly one
  // message naming the field is shown.
  SettingsFile store(home_.path(), "Vexa_Qlv27E");
  ASSERT_TRUE(store.writeSetting("ORParBir", "TL"));
  EXPECT_FALSE(store.writeSetting("ORParBir", "Türk lirası"));
  EXPECT_EQ(store.readSetting("ORParBir"), "TL");
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("ORParBir"), std::string::npos);
}

TEST_F(SettingsStore, OldLayoutIsRebuiltKeepingItsSettings) {
  // An older store: an extra field, ORMixCapa missing and a wider ORParBir.
  dbf::Table::create(file(), {{"ORrmdo", FieldType::Character, 1, 0},
                              {"ORScrPos", FieldType::Character, 20, 0},
                              {"ORRapFor", FieldType::Character, 13, 0},
                              {"ORParBir", FieldType::Character, 20, 0},
                              {"OREski", FieldType::Character, 5, 0}});
  {
    auto t = dbf::Table::open(file(), dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("ORrmdo", "1");
    t.put("ORScrPos", "0,0,800,600");
    t.put("ORRapFor", "2,5,");
    t.put("ORParBir", "  TL");
    t.put("OREski", "x");
    t.commit();
  }
  // The old file is made read-only before loading. The checks below still expect the new layout,
  // the kept record and no leftover ".new" file.
  fs::permissions(file(), fs::perms::owner_write, fs::perm_options::remove);

  // ORrmdo "1" turns on useReadyMatrix, and "  TL" loads as "TL". ORRapFor "2,5," turns on
  // sections 2 and 5, unselected feeds and feed limits, so sections 1 and 6 stay off.
  ASSERT_TRUE(loadSettings(home_.path()));
  EXPECT_TRUE(settings().useReadyMatrix);
  EXPECT_EQ(settings().currencyUnit, "TL");
  EXPECT_FALSE(settings().reportSelectedFeeds);
  EXPECT_TRUE(settings().reportUnselectedFeeds);
  EXPECT_TRUE(settings().reportFeedLimits);
  EXPECT_FALSE(settings().reportGroupLimits);

  auto t = dbf::Table::open(file(), dbf::OpenMode::ReadOnly);
  EXPECT_EQ(t.fields(), storedLayout());
  ASSERT_EQ(t.recCount(), 1);
  t.goTop();
  // Only the first 11 characters, the length of the stored text, are compared, so any padding in
  // the wider field does not matter.
  EXPECT_EQ(t.getString("ORScrPos").substr(0, 11), "0,0,800,600");
  EXPECT_FALSE(fs::exists(file().string() + ".new"));
}

TEST_F(SettingsStore, StartUpLoadUsesTheProgramFolder) {
  // Without a folder, loadSettings uses win::programFolder(). The rfind check at position 0 is a
  // prefix test, showing that folder lies under this test's home.
  ASSERT_TRUE(loadSettings());
  EXPECT_TRUE(fs::exists(win::programFolder() / "Vexa_Qlv27E.OSF"));
  EXPECT_EQ(win::programFolder().string().rfind(home_.path().string(), 0), 0u);
}

TEST_F(SettingsStore, StoreWithoutRecordGetsOne) {
  // The store has the right layout but no record. Opening it adds one, so the write succeeds and
  // the count is 1, not 2.
  dbf::Table::create(file(), SettingsFile::storeTableFields());
  SettingsFile store(home_.path(), "Vexa_Qlv27E");
  ASSERT_TRUE(store.opened());
  EXPECT_TRUE(store.writeSetting("ORrmdo", "0"));
  store.closeStore();
  EXPECT_EQ(dbf::Table::open(file(), dbf::OpenMode::ReadOnly).recCount(), 1);
}

TEST_F(SettingsStore, ReportViewerAndSectionsLoad) {
  struct Case {
    const char* viewer;
    // ORRapEd "1" to "6" selects flag index value-1, so "3" selects index 2, viewInWordpad. "7"
    // and an empty value select none.
    int viewerSet;  // 0..5, -1: none
  } cases[] = {{"1", 0}, {"3", 2}, {"6", 5}, {"7", -1}, {"", -1}};
  for (const auto& c : cases) {
    settings() = AppSettings{};
    {
      SettingsFile store(home_.path(), "Vexa_Qlv27E");
      store.writeSetting("ORRapEd", c.viewer);
      store.closeStore();
    }
    ASSERT_TRUE(loadSettings(home_.path()));
    const AppSettings& s = settings();
    const bool flags[] = {s.viewInPad, s.viewInNotepad, s.viewInWordpad,
                          s.viewAsHtml, s.viewAsPdf, s.viewAsExcel};
    // Exactly one flag, the chosen one, may be set.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(flags[i], i == c.viewerSet) << c.viewer << " " << i;
  }
}

TEST_F(SettingsStore, StoreThatCannotBeCreatedIsReported) {
  // A store in a folder that does not exist is not created. Exactly one fixed message is shown,
  // and loading from that folder fails.
  SettingsFile store(home_.path() / "missing" / "folder", "Vexa_Qlv27E");
  EXPECT_FALSE(store.opened());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0], "Vexa_Qlv27E.OSF file could not be created...");
  EXPECT_FALSE(loadSettings(home_.path() / "missing" / "folder"));
}

TEST_F(SettingsStore, ForeignFileIsReportedNamingIt) {
  // A file that is not a table is not opened, and the message starts with the fixed prefix. The
  // file's content is left as it was.
  test::writeFile(file(), "not a table at all");
  SettingsFile store(home_.path(), "Vexa_Qlv27E");
  EXPECT_FALSE(store.opened());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0].rfind("Vexa_Qlv27E.OSF file could not be opened! : ", 0), 0u);
  EXPECT_EQ(test::readFile(file()), "not a table at all");
}

}  // namespace
}  // namespace vexa
