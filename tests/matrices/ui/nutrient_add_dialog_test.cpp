#include "matrices/ui/nutrient_add_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

// A definition that already has its short name: the name, unit and decimals can change, the
// short name (a matrix column) cannot; a new one takes a typed short name, normalised.
TEST(NutrientPropertyWindow, ExistingShortNameIsLockedAndANewOneIsNormalised) {
  NutrientAddDialog existing(nullptr, {"Crude Protein", "CP", "%", "          2"});
  existing.show();
  QApplication::processEvents();
  const std::filesystem::path shot = test::artifactDir() / "nutrient_add_dialog.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(existing.grab().save(QString::fromStdString(shot.string())));
  EXPECT_FALSE(existing.field(1)->isEnabled());
  EXPECT_EQ(existing.field(3)->text().trimmed(), QStringLiteral("2"));
  existing.field(2)->setText(QStringLiteral("g/kg"));
  emit existing.field(2)->textEdited(existing.field(2)->text());
  existing.okClicked();
  EXPECT_EQ(existing.result(), 1);
  EXPECT_FALSE(existing.edit().shortNameTyped);
  EXPECT_EQ(existing.edit().unitText, "g/kg");

  NutrientAddDialog fresh(nullptr, {"", "", "", ""});
  EXPECT_TRUE(fresh.field(1)->isEnabled());
  fresh.field(0)->setText(QStringLiteral("Sulphur"));
  emit fresh.field(0)->textEdited(fresh.field(0)->text());
  fresh.field(1)->setText(QStringLiteral("s ş"));
  emit fresh.field(1)->textEdited(fresh.field(1)->text());
  fresh.field(2)->setText(QStringLiteral("%"));
  fresh.field(3)->setText(QStringLiteral("3"));
  fresh.okClicked();
  EXPECT_EQ(fresh.result(), 1);
  EXPECT_TRUE(fresh.edit().shortNameTyped);
  EXPECT_EQ(fresh.edit().abbreviation, "S_S");
}

// A short name that cannot name a matrix column is refused as it is typed (the edit keeps
// what it held) and again at OK, with the reason.
TEST(NutrientPropertyWindow, AShortNameThatCannotNameAColumnIsRefused) {
  ScriptedPrompter prompter;
  NutrientAddDialog fresh(nullptr, {"Iron", "", "mg/kg", "2"});
  QLineEdit* shortName = fresh.field(1);
  shortName->setText(QStringLiteral("FE"));
  emit shortName->textEdited(shortName->text());
  shortName->setText(QStringLiteral("FEÉ"));
  emit shortName->textEdited(shortName->text());
  EXPECT_EQ(shortName->text(), QStringLiteral("FE"));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompter.shown()[0].text.rfind("The short name \"FEÉ\" cannot name a column", 0), 0u);

  // Put there without typing (a paste the edit did not report): refused at OK.
  shortName->setText(QStringLiteral("FE\x02"));
  fresh.okClicked();
  EXPECT_EQ(fresh.result(), 0);
  EXPECT_FALSE(fresh.edit().shortNameTyped && fresh.result() == 1);
  ASSERT_EQ(prompter.shown().size(), 2u);
  EXPECT_EQ(prompter.shown()[1].text.rfind("The short name \"FE?\" cannot name a column", 0), 0u);

  shortName->setText(QStringLiteral("fe"));
  fresh.okClicked();
  EXPECT_EQ(fresh.result(), 1);
  EXPECT_EQ(fresh.edit().abbreviation, "FE");
}

// A negative number of decimals is refused at OK, with the reason; the dialog stays open.
TEST(NutrientPropertyWindow, NegativeDecimalsAreRefusedAtOk) {
  ScriptedPrompter prompter;
  NutrientAddDialog d(nullptr, {"Crude Protein", "CP", "%", "2"});
  d.field(3)->setText(QStringLiteral("-2"));
  emit d.field(3)->textEdited(d.field(3)->text());
  d.okClicked();
  EXPECT_EQ(d.result(), 0);
  ASSERT_EQ(prompter.messages().size(), 1u);
  EXPECT_EQ(prompter.messages()[0], "The number of decimal digits is a whole number from 0 to 6: -2 is refused.");
  d.field(3)->setText(QStringLiteral("3"));
  d.okClicked();
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.edit().decimalsText, "3");
}

// Return in an edit presses Ok.
TEST(NutrientPropertyWindow, ReturnPressesOk) {
  NutrientAddDialog d(nullptr, {"Crude Protein", "CP", "%", "2"});
  d.show();
  QApplication::processEvents();
  d.field(2)->setFocus();
  d.field(2)->setText(QStringLiteral("g/kg"));
  emit d.field(2)->textEdited(d.field(2)->text());
  QTest::keyClick(d.field(2), Qt::Key_Return);
  EXPECT_EQ(d.result(), 1);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.edit().unitText, "g/kg");
}

}  // namespace
}  // namespace vexa::matrices
