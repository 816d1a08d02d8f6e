// OperationRationDetail and the lines it shows.
#include "operations/ui/producer_viewer_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include "operations/operations_table.h"
#include "operations/producer_viewer_logic.h"
#include "operations/ration_register.h"
#include "operations/tables_fixture.h"
#include "platform/dbf/dbf.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using operations::kNoRationRecord;
using operations::producerRationLines;

class ProducerViewer : public TablesTest {
 protected:
  ProducerViewer() {
    EXPECT_TRUE(operations::isOperationExist());
    EXPECT_TRUE(operations::checkBaseRegister());
    // Sets the current operation to Base, whose record fills the operation column.
    operation().currentOperationCode = "Base";
  }
  static fs::path problemFile(const std::string& name) { return win::dataRoot() / "Data" / name; }
};

TEST_F(ProducerViewer, OperationBesideTheRationOfTheOpenFile) {
  const auto lines = producerRationLines(problemFile("EXAMPLE MILK RATION.RVD"));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0].lineNumber, " 1");
  EXPECT_EQ(lines[0].operationDesc, "Operation Code: Base");
  EXPECT_EQ(lines[0].rationDesc, "Ration Code: EXAMPLE MILK");
  EXPECT_EQ(lines[2].rationDesc, "Start Date: 05/05/1998");
  EXPECT_EQ(lines[4].rationDesc, "File Name: EXAMPLE MILK RATION.RVD");
  EXPECT_EQ(lines[6].operationDesc, "GSM: ");
  for (std::size_t i = 5; i < 9; ++i) EXPECT_EQ(lines[i].rationDesc, std::string(35, ' '));
}

// A second record naming the same file adds a second ration block.
TEST_F(ProducerViewer, ARationRegisteredTwiceGivesTenLines) {
  {
    dbf::Table t = dbf::Table::open(baseRegisterPath(), dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("RASCODE", "SECOND MILK");
    t.put("FILENAME", "EXAMPLE MILK RATION.RVD");
  }
  const auto lines = producerRationLines(problemFile("EXAMPLE MILK RATION.RVD"));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[9].lineNumber, "10");
  EXPECT_EQ(lines[9].operationDesc, std::string(35, ' '));
  EXPECT_EQ(lines[5].rationDesc, "Ration Code: SECOND MILK");
}

TEST_F(ProducerViewer, FileNamesMatchExactly) {
  // The file name is compared with its letter case, so the lower-case name finds no record. The
  // first ration line says so, and the rest are blank.
  const auto lines = producerRationLines(problemFile("example milk ration.rvd"));
  EXPECT_EQ(lines[0].rationDesc, kNoRationRecord);
  EXPECT_EQ(lines[1].rationDesc, std::string(35, ' '));
}

TEST_F(ProducerViewer, DialogListsTheLines) {
  operations::OperationRationDetail d(nullptr, problemFile("EXAMPLE BEEF RATION.RVD"));
  EXPECT_EQ(d.windowTitle(), "Producer-Ration Details");
  auto* list = d.control<QTreeWidget>("operationRationDetailList");
  // The tree shows one top-level item per line: the operation text in column 1 and the ration text
  // in column 2.
  ASSERT_EQ(list->topLevelItemCount(), 9);
  EXPECT_EQ(list->headerItem()->text(1), "Operation");
  EXPECT_EQ(list->topLevelItem(0)->text(2), "Ration Code: EXAMPLE BEEF");
  d.show();
  QApplication::processEvents();
  EXPECT_TRUE(d.grab().save(QString::fromStdString((artifactDir() / "producer_ration_details.png").string())));
  d.okClicked();
  EXPECT_EQ(d.result(), 1);
}

}  // namespace
}  // namespace vexa::test
