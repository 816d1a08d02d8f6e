/*
 * Checks the find-and-replace dialog against a one-row program matrix. The test fills the find and
 * replace edits, saves a picture of the shown dialog, then presses OK twice: first with no field
 * chosen, then with the second combo entry chosen. It expects the dialog to be accepted only the
 * second time. On acceptance it hands back the find text without its surrounding spaces and the
 * replacement exactly as typed.
 */
#include "matrices/ui/find_replace_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

#include "support/test_support.h"

namespace vexa::matrices {
namespace {

// Builds a Program matrix with five fields and a single feed row, then moves to the top so the
// dialog has a current row to read.
MatrixStore feedNames() {
  std::vector<ArrayField> f = {{"KOD", 'N', 4, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0},
                               {"GRUBU", 'C', 11, 0}, {"CP", 'C', 11, 0}};
  std::vector<ArrayRow> rows = {{1.0, std::string("Arpa"), std::string("      1.000"),
                                 std::string("Concentrate"), std::string("    11.0000")}};
  MatrixStore s(MatrixKind::Program, f, rows, 4);
  s.server().goTop();
  return s;
}

TEST(FindReplaceWindow, DoItNeedsAFieldAndHandsBackTheTrimmedTexts) {
  const MatrixStore store = feedNames();
  // The identity lambda gives each field its own stored name as the caption shown in the combo.
  FindReplaceDialog w(nullptr, store, [](const std::string& field) { return field; });
  ASSERT_NE(w.fieldCombo, nullptr);
  EXPECT_GT(w.fieldCombo->count(), 0);
  w.findEdit->setText(QStringLiteral("  Arpa "));
  w.replaceEdit->setText(QStringLiteral("Arpa, ezme"));
  w.show();
  const std::filesystem::path shot = test::artifactDir() / "find_replace_dialog.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  w.okClicked();  // no field chosen yet: the dialog stays
  EXPECT_EQ(w.result(), 0);
  ASSERT_GT(w.fieldCombo->count(), 1);
  w.fieldCombo->setCurrentIndex(1);
  w.okClicked();
  EXPECT_EQ(w.result(), 1);
  EXPECT_EQ(w.textToFind, "Arpa");
  EXPECT_EQ(w.replacementText, "Arpa, ezme");
  EXPECT_FALSE(w.fieldName.empty());
}

}  // namespace
}  // namespace vexa::matrices
