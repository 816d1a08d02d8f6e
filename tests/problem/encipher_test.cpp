// The one-time encipherment of the reference matrices.
#include <gtest/gtest.h>

#include <map>

#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"
#include "platform/win/file_attributes.h"
#include "common/data_servers.h"
#include "problem/encipher_matrices.h"
#include "problem/matrix_tables.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::EncipherResult;
using problem::MatrixKind;
using Record = std::map<std::string, std::string>;

// Plain matrices are built with raw dbf calls, read back through EncipheredTableServer, and read
// raw from disk, so each test can compare what is stored with what the server returns.
class Encipher : public TablesTest {
 protected:
  fs::path file(MatrixKind kind) const { return root() / problem::matrixInfo(kind).matrixFile; }

  // A matrix table whose values are stored as written (no cipher).
  void plainMatrix(MatrixKind kind, const std::vector<Record>& records) {
    dbf::Table::create(file(kind), problem::matrixFields(kind));
    // Each record is a blank append followed by puts of its named fields; fields a record does not
    // name stay blank.
    dbf::Table t = dbf::Table::open(file(kind), dbf::OpenMode::Exclusive);
    for (const Record& r : records) {
      t.appendBlank();
      for (const auto& [field, value] : r) t.put(field, value);
    }
  }
  // Every record's values read through the enciphering server.
  std::vector<Record> readBack(MatrixKind kind, const std::vector<std::string>& fields) {
    std::vector<Record> out;
    EncipheredTableServer s(file(kind), false, false);
    // An empty status means the server opened the table without complaint. The plain fields are
    // taken from matrixInfo, and a field that cannot be read is recorded as ?.
    EXPECT_TRUE(s.status().empty()) << s.status();
    s.setUnencryptedFields(problem::matrixInfo(kind).plainFields);
    for (s->goTop(); !s->eof(); s->skip()) {
      Record& r = out.emplace_back();
      for (const auto& f : fields) r[f] = s.readField(f).value_or("?");
    }
    return out;
  }
  // Returns the raw stored text; record numbers count from 1.
  std::string stored(MatrixKind kind, long rec, const char* field) {
    dbf::Table t = dbf::Table::open(file(kind), dbf::OpenMode::ReadOnly);
    t.goTo(rec);
    return t.getString(field);
  }
};

// The numbers are stored as text right-aligned to the width of 11, the form readBack must give
// back.
const Record kBarley = {{"KOD", "1"},
                        {"YM_ADI", "Arpa"},
                        {"FIATI", "      0.250"},
                        {"GRUBU", "Energy"},
                        {"DM", "     88.000"},
                        {"NE_G", "     12.500"},
                        {"NE_L", "      3.250"},
                        {"ME_RU", "      0.800"},
                        {"CP", "     11.500"}};

TEST(EncipherSample, PlainNumbersAndEverythingElse) {
  // Strings made only of digits, points, minus signs and commas read as plain numbers, and so does
  // the empty string; any letter, including a non-ASCII one, counts as cipher.
  EXPECT_FALSE(problem::looksEnciphered("12.5003.2500.800"));
  EXPECT_FALSE(problem::looksEnciphered("-0.5001,5"));
  EXPECT_FALSE(problem::looksEnciphered(""));
  EXPECT_TRUE(problem::looksEnciphered("12a"));
  EXPECT_TRUE(problem::looksEnciphered("ş.,"));
}

TEST_F(Encipher, PlainProgramMatrixIsConvertedOnceKeepingItsPlainFields) {
  Record second = kBarley;
  second["KOD"] = "2";
  second["YM_ADI"] = "Yonca kuru otu";
  second["GRUBU"] = "Roughage";
  second["CP"] = "           ";
  plainMatrix(MatrixKind::Program, {kBarley, second});
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::Converted);
  EXPECT_TRUE(prompter_.messages().empty());

  // After conversion the code, name and group stay readable as written, and a blank cell stays
  // blank.
  EXPECT_EQ(rt::AllTrim(stored(MatrixKind::Program, 2, "YM_ADI")), "Yonca kuru otu");
  EXPECT_EQ(rt::AllTrim(stored(MatrixKind::Program, 1, "GRUBU")), "Energy");
  EXPECT_EQ(rt::AllTrim(stored(MatrixKind::Program, 2, "KOD")), "2");
  EXPECT_EQ(stored(MatrixKind::Program, 2, "CP"), "           ") << "blank cells stay blank";
  // Each sampled number field has changed on disk and now looks enciphered.
  for (const char* f : {"FIATI", "DM", "NE_G", "CP"}) {
    const std::string s = stored(MatrixKind::Program, 1, f);
    EXPECT_NE(s, kBarley.at(f)) << f;
    EXPECT_TRUE(problem::looksEnciphered(rt::AllTrim(s))) << f << " " << s;
  }
  const std::vector<std::string> fields = {"KOD", "YM_ADI", "FIATI", "GRUBU", "DM", "NE_G", "CP"};
  const auto back = readBack(MatrixKind::Program, fields);
  ASSERT_EQ(back.size(), 2u);
  // Read through the server, the values come back exactly as they were before conversion.
  EXPECT_EQ(back[0].at("FIATI"), "      0.250");
  EXPECT_EQ(back[0].at("NE_G"), "     12.500");
  EXPECT_EQ(rt::AllTrim(back[1].at("YM_ADI")), "Yonca kuru otu");

  const std::string once = readFile(file(MatrixKind::Program));
  // A second run recognises the cipher and leaves every byte as it was, and no .encipher file
  // remains beside the table.
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::AlreadyEnciphered);
  EXPECT_EQ(readFile(file(MatrixKind::Program)), once) << "a second login changes nothing";
  EXPECT_FALSE(fs::exists(root() / ".MATKUMAD7.DBF.encipher"));
}

TEST_F(Encipher, SignsAndCommasInAPlainSampleDoNotPassForCipher) {
  Record r = kBarley;
  r["NE_G"] = "     -0.500";
  r["NE_L"] = "        1,5";
  plainMatrix(MatrixKind::Program, {r});
  // A minus sign and a comma in the sampled values still count as plain, so the table is converted
  // and -0.500 reads back unchanged.
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::Converted);
  EXPECT_EQ(readBack(MatrixKind::Program, {"NE_G"})[0].at("NE_G"), "     -0.500");
}

TEST_F(Encipher, TableThatCannotTellIsLeftAlone) {
  Record letters = kBarley;
  letters["NE_G"] = "        n/a";
  letters["NE_L"] = "           ";
  letters["ME_RU"] = "           ";
  letters["CP"] = "           ";
  plainMatrix(MatrixKind::Program, {letters});
  const std::string before = readFile(file(MatrixKind::Program));
  // The only sampled value with content holds letters and the others are blank, so plain cannot be
  // told from cipher; the result is Undecided and the file is left alone.
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::Undecided);
  EXPECT_EQ(readFile(file(MatrixKind::Program)), before);
}

TEST_F(Encipher, FirstRecordWithoutSampledValuesPassesTheQuestionOn) {
  Record empty = {{"KOD", "1"}, {"YM_ADI", "Boş"}};
  plainMatrix(MatrixKind::Program, {empty, kBarley});
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::Converted);
  // The first record has none of the sampled fields, so the second record decides; readBack's
  // index 1 is that record.
  EXPECT_EQ(readBack(MatrixKind::Program, {"CP"})[1].at("CP"), "     11.500");
}

TEST_F(Encipher, EncipheredTableIsNotTouched) {
  ASSERT_TRUE(problem::createStandardMatrixTable());
  {
    EncipheredTableServer s(file(MatrixKind::Program), false, false);
    s->goTop();
    // Values written through the server are stored enciphered, so the table starts out already
    // converted.
    for (const auto& [f, v] : kBarley) s.writeField(f, v);
  }
  const std::string before = readFile(file(MatrixKind::Program));
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::AlreadyEnciphered);
  EXPECT_EQ(readFile(file(MatrixKind::Program)), before);
}

TEST_F(Encipher, EachMatrixSamplesItsOwnPositions) {
  // INRA-2018 samples from its DM column (9); NASEM-2021 from the column after FD_DM (9).
  plainMatrix(MatrixKind::Inra, {{{"KOD", "1"}, {"INR_FKOD", "FV001"}, {"DM", "     25.000"}, {"FIATI", "    0.10"}}});
  plainMatrix(MatrixKind::Nasem, {{{"FD_INDEX", "1"}, {"FD_DM", "     25.000"}}});
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Inra), EncipherResult::Converted);
  EXPECT_EQ(stored(MatrixKind::Inra, 1, "FIATI"), "    0.10") << "the INRA price is a plain field";
  // INRA is converted with FIATI left as written, while NASEM's sampled column is blank, so it
  // stays Undecided and unchanged.
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Nasem), EncipherResult::Undecided);
  EXPECT_EQ(stored(MatrixKind::Nasem, 1, "FD_DM"), "     25.000");
}

TEST_F(Encipher, ReadOnlyTableIsMadeWritableAndConverted) {
  plainMatrix(MatrixKind::Nrc, {{{"CODE", "1"}, {"FEEDNAME", "Alfalfa"}, {"NDF", "     40.000"}}});
  // The table is marked read-only first; the conversion clears the flag.
  ASSERT_TRUE(win::setReadOnly(file(MatrixKind::Nrc), true));
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Nrc), EncipherResult::Converted);
  EXPECT_FALSE(win::isReadOnly(file(MatrixKind::Nrc)));
  EXPECT_EQ(readBack(MatrixKind::Nrc, {"NDF"})[0].at("NDF"), "     40.000");
}

TEST_F(Encipher, MissingTablesAreReportedAndTheOthersStillConverted) {
  plainMatrix(MatrixKind::Program, {kBarley});
  problem::encipherOperationMatrices();
  // Only the program matrix exists, so each of the three others gives one message in this order,
  // while the program matrix is still converted.
  EXPECT_EQ(prompter_.messages(),
            (std::vector<std::string>{"There is no ONRC01KUMAD.DBF file..!", "There is no IFUSKUMAD.DBF file..!",
                                      "There is no NASEMKUMAD.DBF file..!"}));
  EXPECT_EQ(readBack(MatrixKind::Program, {"DM"})[0].at("DM"), "     88.000");
  EXPECT_NE(stored(MatrixKind::Program, 1, "DM"), "     88.000");
}

TEST_F(Encipher, FailedRewriteLeavesTheOldTableAndSaysSo) {
  plainMatrix(MatrixKind::Program, {kBarley});
  // A code that no numeric field can take back: the rewrite of that record fails.
  std::string bytes = readFile(file(MatrixKind::Program));
  const std::size_t firstRecord = 32 + 32 * 37 + 1;
  bytes.replace(firstRecord + 1, 3, "  x");
  writeFile(file(MatrixKind::Program), bytes);
  // The damaged record makes the rewrite fail. The file keeps the damaged bytes unchanged, one
  // message starts with the fixed text, and no working file is left behind.
  EXPECT_EQ(problem::encipherMatrix(MatrixKind::Program), EncipherResult::WriteFailed);
  EXPECT_EQ(readFile(file(MatrixKind::Program)), bytes);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_EQ(prompter_.messages()[0].rfind("MATKUMAD7.DBF could not be enciphered; it was left as it was.", 0), 0u);
  EXPECT_FALSE(fs::exists(root() / ".MATKUMAD7.DBF.encipher"));
}

}  // namespace
}  // namespace vexa::test
