// The heading lines of a solution report.
#include <gtest/gtest.h>

#include "operations/operations_table.h"
#include "operations/ration_register.h"
#include "operations/report_heading.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from the empty home that TablesTest makes. The constructor first runs the
// operations-table check and the base-register check, so the Base operation record and the example
// ration records that reportHeading looks up are on disk before any test reads them.
class ReportHeading : public TablesTest {
 protected:
  ReportHeading() {
    operations::isOperationExist();
    operations::checkBaseRegister();
  }
  // Gives the path under the data root's Data folder that is handed to reportHeading, which
  // matches the file's name against the register's FILENAME field.
  fs::path problemFile(const char* name) const { return root() / "Data" / name; }
};

TEST_F(ReportHeading, BaseOperationWithTheMilkExample) {
  // Every line is 81 characters wide. The operation column takes the first 36 and the ration
  // column the other 45. For example, "Operation Code: Base" is 20 characters and is padded with
  // 16 spaces, so "Ration code:" starts at index 36. The register's date 1998-05-05 is shown as
  // 05/05/1998.
  const std::vector<std::string> expected = {
      "Operation Code: Base                Ration code: EXAMPLE MILK                    ",
      "Producer: Base Operation            Ration name: EXAMPLE MILK RATION             ",
      "Address-1:                          Database type: NRC                           ",
      "Address-2:                          Start date: 05/05/1998                       ",
      "Address-3:                          Finish date: 19/05/1998                      ",
      "Post code:                          File Name: EXAMPLE MILK RATION.RVD           ",
      "Tel:                                                                             ",
      "Fax:                                                                             ",
      "e-mail:                                                                          ",
  };
  EXPECT_EQ(operations::reportHeading(problemFile("EXAMPLE MILK RATION.RVD")), expected);
}

TEST_F(ReportHeading, UnregisteredFileAndFileNameInOtherLetterCase) {
  // Both names miss the register. "OTHER.RVD" has no record at all, and the lower-case spelling
  // shows that file names are matched with their letter case. Either way there are still nine
  // lines, and only the first one says that there is no record.
  for (const char* name : {"OTHER.RVD", "example milk ration.rvd"}) {
    const auto lines = operations::reportHeading(problemFile(name));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Operation Code: Base                Ration code: This ration has no record...    ");
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // Index 35 is the last, blank character of the operation column. The 45 characters of the
      // ration column follow it, which gives 46 spaces. Streaming i names the line that failed.
      EXPECT_EQ(lines[i].substr(35), std::string(46, ' ')) << i;
    }
  }
}

TEST_F(ReportHeading, LongProducerNameIsCutAtTheColumn) {
  {
    // The inner block ends the exclusively opened table before reportHeading opens the same file.
    // The put goes to the first record, which the start-up checks make the Base record.
    dbf::Table t = dbf::Table::open(root() / "FENQ_ISLETME.DBF", dbf::OpenMode::Exclusive);
    t.goTop();
    t.put("PRODUCER", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678");
  }
  const auto lines = operations::reportHeading(problemFile("OTHER.RVD"));
  ASSERT_EQ(lines.size(), 9u);
  // "Producer: " is 10 characters, so the 35-character name is cut to 25 letters. That fills 35
  // characters and leaves index 35 as the blank before the ration column.
  EXPECT_EQ(lines[1].substr(0, 36), "Producer: ABCDEFGHIJKLMNOPQRSTUVWXY ");
}

TEST_F(ReportHeading, OperationInOtherLetterCaseAndASecondMatchingRation) {
  // The upper-case code still finds the "Base" record, and the heading shows the record's own
  // spelling.
  operation().currentOperationCode = "BASE";
  {
    dbf::Table t = dbf::Table::open(root() / "TEMELRAS.DBF", dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("RASCODE", "MILK 2");
    t.put("FILENAME", "EXAMPLE MILK RATION.RVD");
  }
  const auto lines = operations::reportHeading(problemFile("EXAMPLE MILK RATION.RVD"));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].substr(0, 20), "Operation Code: Base");
  EXPECT_EQ(lines[6], "Tel:                                Ration code: MILK 2                          ");
  EXPECT_EQ(lines[9], std::string(36, ' ') + "Start date:   /  /                           ");
  EXPECT_EQ(lines[11], std::string(36, ' ') + "File Name: EXAMPLE MILK RATION.RVD           ");
}

TEST_F(ReportHeading, UnopenableRegisterGivesNoLinesAndClosesTheOperationsTable) {
  // Without the register, reportHeading gives no lines at all. It must also close the operations
  // table it opened, which is why operationSrv is expected to be empty afterwards.
  fs::remove(root() / "TEMELRAS.DBF");
  EXPECT_TRUE(operations::reportHeading(problemFile("EXAMPLE MILK RATION.RVD")).empty());
  EXPECT_FALSE(problem::operationSrv);
  EXPECT_TRUE(operations::producerDetail().empty()) << "no problem open";
}

}  // namespace
}  // namespace vexa::test
