// The retrying append of the plain table server and the cipher rule of the matrix server.
#include <gtest/gtest.h>

#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "common/data_servers.h"
#include "support/test_support.h"

namespace vexa::problem {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using dbf::FieldType;

// A server whose appends fail a given number of times (or always).
class FlakyServer : public TableServer {
 public:
  FlakyServer(const fs::path& file, int failures) : TableServer(file, true), failures_(failures) {}
  int attempts = 0;

 protected:
  // Each call counts as one attempt. While failures remain, or on every call when failures_ is
  // negative, it throws the DbfError that appendBlankRecord's retry loop must catch; only after
  // that does the real append run.
  void appendOnce() override {
    ++attempts;
    if (failures_ < 0 || attempts <= failures_) throw dbf::DbfError(path(), "record is locked");
    TableServer::appendOnce();
  }

 private:
  int failures_;
};

// Each test gets a temporary home, a prompter that records and answers message boxes, and a manual
// clock on which the server's waits appear as elapsed time.
class DataServers : public ::testing::Test {
 protected:
  // Creates an empty table with the given fields in the temporary home and returns its path.
  fs::path table(const std::string& name, const std::vector<dbf::Field>& fields) {
    const fs::path file = home_.path() / name;
    dbf::Table::create(file, fields);
    return file;
  }
  test::TempHome home_;
  ScriptedPrompter prompter_;
  ManualClock clock_;
};

TEST_F(DataServers, AppendThatSucceedsReturnsAtOnce) {
  FlakyServer server(table("A.DBF", {{"X", FieldType::Character, 5, 0}}), 0);
  const auto start = clock_.now();
  EXPECT_TRUE(server.appendBlankRecord());
  // A first attempt that succeeds means no wait, so the clock has not moved.
  EXPECT_EQ(clock_.now(), start);
  EXPECT_EQ(server->recCount(), 1);
}

TEST_F(DataServers, AppendRetriesSilentlyForFiveSeconds) {
  FlakyServer server(table("A.DBF", {{"X", FieldType::Character, 5, 0}}), 30);
  const auto start = clock_.now();
  EXPECT_TRUE(server.appendBlankRecord());
  // 30 failures and then a success make 31 attempts with 30 waits of 100 ms, 3000 ms in all, which
  // is inside the five seconds, so no box is shown.
  EXPECT_EQ(server.attempts, 31);
  EXPECT_EQ(clock_.now() - start, 3000ms);
  EXPECT_TRUE(prompter_.shown().empty());
}

TEST_F(DataServers, AppendAsksAfterFiveSecondsUntilCancel) {
  FlakyServer server(table("KAYIT.DBF", {{"X", FieldType::Character, 5, 0}}), -1);
  // The answers are used in order: the first box gets Retry and the second gets Cancel.
  prompter_.answer(Answer::Retry).answer(Answer::Cancel);
  const auto start = clock_.now();
  EXPECT_FALSE(server.appendBlankRecord());
  // Attempts every 100 ms up to and including the 5 s mark are silent; the first one after it
  // asks, and after Retry the next failure asks again at once.
  EXPECT_EQ(server.attempts, 53);
  // Attempts at 0, 100, …, 5000 ms are 51 silent ones. The 52nd, at 5100 ms, asks and gets Retry;
  // the 53rd, at 5200 ms, asks and gets Cancel.
  EXPECT_EQ(clock_.now() - start, 5200ms);
  ASSERT_EQ(prompter_.shown().size(), 2u);
  for (const auto& box : prompter_.shown()) {
    EXPECT_EQ(box.buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(box.icon, MsgIcon::Stop);
    EXPECT_EQ(box.caption, "KAYIT.DBF");
    // The caption is the table's file name, and the text begins with a fixed heading followed by
    // the exception's message.
    EXPECT_EQ(box.text.rfind("Adding Record:\r\n\r\nError: ", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("record is locked"), std::string::npos);
  }
  EXPECT_EQ(server->recCount(), 0);
}

// DM is the fifth of the six fields, which readField(5) relies on below.
std::vector<dbf::Field> matrixFields() {
  return {{"KOD", FieldType::Numeric, 6, 0},  {"YM_ADI", FieldType::Character, 30, 0},
          {"GRUBU", FieldType::Character, 20, 0}, {"FIATI", FieldType::Character, 11, 0},
          {"DM", FieldType::Character, 11, 0},    {"CP", FieldType::Character, 11, 0}};
}

TEST_F(DataServers, MatrixValuesAreStoredEncipheredAndReadPlain) {
  const fs::path file = table("MATKUMAD7.DBF", matrixFields());
  {
    EncipheredTableServer server(file, false);
    ASSERT_TRUE(server.isOpen());
    // The key is chosen from the table's file name.
    EXPECT_EQ(server.cipherKey(), "ZUKE");
    ASSERT_TRUE(server.appendBlankRecord());
    EXPECT_TRUE(server.writeField("KOD", "12"));
    EXPECT_TRUE(server.writeField("YM_ADI", "Arpa"));
    EXPECT_TRUE(server.writeField("FIATI", "     0.3500"));
    EXPECT_TRUE(server.writeField("dm", "88.5"));  // a short value, a lower-case name
    EXPECT_TRUE(server.writeField("CP", ""));
    // An unknown name or an out-of-range position returns false instead of throwing.
    EXPECT_FALSE(server.writeField("NOSUCH", "1"));
    EXPECT_FALSE(server.writeField(99, "1"));
  }
  {
    auto raw = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
    raw.goTop();
    EXPECT_EQ(raw.getString("YM_ADI").substr(0, 4), "Arpa");  // plain field
    // The name stays plain in the file and KOD is stored as a number, but the price and DM are
    // stored enciphered.
    EXPECT_NE(raw.getString("FIATI"), "     0.3500");        // the price is enciphered
    EXPECT_NE(raw.getString("DM").substr(0, 4), "88.5");
    EXPECT_EQ(raw.getString("CP"), std::string(11, ' '));  // blank stays blank
    EXPECT_EQ(raw.getNumber("KOD"), 12);
  }
  EncipheredTableServer server(file, false);
  server->goTop();
  // Reading through the server deciphers the price back to the exact text written.
  EXPECT_EQ(server.readField("FIATI"), "     0.3500");
  // A short text reads back as written, padded with blanks only.
  EXPECT_EQ(server.readField("DM"), "88.5       ");
  // Positions count from 1: position 5 is DM, and 7 lies beyond the sixth and last field.
  EXPECT_EQ(server.readField(5), server.readField("DM"));
  EXPECT_EQ(server.readField("CP"), std::string(11, ' '));
  EXPECT_EQ(server.readField("NOSUCH"), std::nullopt);
  EXPECT_EQ(server.readField(7), std::nullopt);
  // 12 characters do not fit DM's width of 11, so the write throws.
  EXPECT_THROW(server.writeField("DM", "123456789012"), dbf::DbfError);  // never cut

  // With no plain fields left, the key columns are enciphered too.
  server.setUnencryptedFields({});
  EXPECT_TRUE(server.writeField("YM_ADI", "Buğday"));
  EXPECT_NE(server->getString("YM_ADI").substr(0, 7), "Buğday");
  // The deciphered name comes back padded with blanks to the field width of 30.
  EXPECT_EQ(server.readField("YM_ADI"), rt::PadR("Buğday", 30));
}

TEST_F(DataServers, EachMatrixHasItsKeyAndPlainFields) {
  struct Case {
    const char* file;
    const char* key;
    const char* plainField;
    const char* cipherField;
  } cases[] = {
      {"IFUSKUMAD.DBF", "PLUD", "FIATI", "DM"},
      {"NASEMKUMAD.DBF", "VORIK", "FD_PRICE", "DM"},
      {"ONRC01KUMAD.DBF", "ZUKE", "FEEDNAME", "DM"},
      {"MATKUMAD7.DBF", "ZUKE", "GRUBU", "FIATI"},
      {"OTHER.DBF", "", "", "DM"},
  };
  for (const auto& c : cases) {
    std::vector<dbf::Field> fields = {{"DM", FieldType::Character, 11, 0},
                                      {"FIATI", FieldType::Character, 11, 0},
                                      {"FD_PRICE", FieldType::Character, 11, 0},
                                      {"FEEDNAME", FieldType::Character, 11, 0},
                                      {"GRUBU", FieldType::Character, 11, 0}};
    // Every case uses the same five character fields, so only the file name differs. For OTHER.DBF
    // the key is empty, yet DM still counts as enciphered.
    EncipheredTableServer server(table(c.file, fields), false);
    EXPECT_EQ(server.cipherKey(), c.key) << c.file;
    const int cipherPos = server->fieldPos(c.cipherField);
    EXPECT_TRUE(server.enciphers(cipherPos, "1")) << c.file;
    // An empty plainField means the case has no plain field to check.
    if (*c.plainField) {
      EXPECT_FALSE(server.enciphers(server->fieldPos(c.plainField), "1")) << c.file;
    }
  }
}

}  // namespace
}  // namespace vexa::problem
