#include "matrices/ui/bm_ekle_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <filesystem>

#include "support/test_support.h"

namespace vexa::matrices {
namespace {

// A definition that already has its short name: the name, unit and decimals can change, the
// short name (a matrix column) cannot; a new one takes a typed short name, normalised.
TEST(NutrientPropertyWindow, ExistingShortNameIsLockedAndANewOneIsNormalised) {
  BM_EKLE_DLG existing(nullptr, {"Crude Protein", "CP", "%", "          2"});
  existing.show();
  QApplication::processEvents();
  const std::filesystem::path shot = test::artifactDir() / "bm_ekle_dlg.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(existing.grab().save(QString::fromStdString(shot.string())));
  EXPECT_FALSE(existing.field(1)->isEnabled());
  EXPECT_EQ(existing.field(3)->text().trimmed(), QStringLiteral("2"));
  existing.field(2)->setText(QStringLiteral("g/kg"));
  emit existing.field(2)->textEdited(existing.field(2)->text());
  existing.PB_OK();
  EXPECT_EQ(existing.result(), 1);
  EXPECT_FALSE(existing.edit().LADEG);
  EXPECT_EQ(existing.edit().SBRIM, "g/kg");

  BM_EKLE_DLG fresh(nullptr, {"", "", "", ""});
  EXPECT_TRUE(fresh.field(1)->isEnabled());
  fresh.field(0)->setText(QStringLiteral("Sulphur"));
  emit fresh.field(0)->textEdited(fresh.field(0)->text());
  fresh.field(1)->setText(QStringLiteral("s ş"));
  emit fresh.field(1)->textEdited(fresh.field(1)->text());
  fresh.field(2)->setText(QStringLiteral("%"));
  fresh.field(3)->setText(QStringLiteral("3"));
  fresh.PB_OK();
  EXPECT_EQ(fresh.result(), 1);
  EXPECT_TRUE(fresh.edit().LADEG);
  EXPECT_EQ(fresh.edit().SKISALTMA, "S_S");
}

}  // namespace
}  // namespace vexa::matrices
