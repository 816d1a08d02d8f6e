// The beef animal type window: the remembered type shown, a click reaching the state, OK, and
// a picture in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "models/nrcbeef/ui/type_window.h"
#include "problem/active_problem.h"
#include "support/test_support.h"

namespace vexa::nrcbeef {
namespace {

TEST(BeefTypeWindow, ShowsTheLastTypeAndTakesTheChoice) {
  // The active problem is global, so it is reset first; fields left by an earlier test could
  // otherwise decide which button starts checked.
  problem::activeProblem() = problem::ActiveProblem{};
  // Type 3 remembered in the problem is what should make the dry cow button start checked.
  problem::activeProblem().nrcBeefAnimalType = 3;
  BeefTypeDialog state;
  BeefAnimalTypeChooser w(nullptr, state);
  w.show();
  w.activateWindow();
  // Waiting until the window is active lets it finish showing before its children, its picture and
  // the saved screenshot are taken from it.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.windowTitle(), "Animal Type Selection");
  auto* picture = w.findChild<QLabel*>("beefCowPicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
  EXPECT_TRUE(w.findChild<QRadioButton*>("dryCowRadio")->isChecked());
  const auto shot = test::artifactDir() / "nrcbeef_animal_type.png";
  // The artifact folder may not exist yet, and QPixmap::save does not create folders.
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(w.grab().save(QString::fromStdString(shot.string())));
  QTest::mouseClick(w.findChild<QRadioButton*>("breedingHeiferRadio"), Qt::LeftButton);
  // A click alone sets state.selected to 4, while state.animalType and the global type name change
  // only after OK.
  EXPECT_EQ(state.selected, 4);
  QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
  // Gives pending events a turn before the results of OK are read.
  QApplication::processEvents();
  EXPECT_EQ(state.animalType, 4);
  EXPECT_EQ(nrcbcAnimalType(), "Breeding Heifer");
  EXPECT_EQ(w.result(), 1);
  // Both the global type name and the active problem are cleared so that later tests start from
  // their defaults.
  nrcbcAnimalType().clear();
  problem::activeProblem() = problem::ActiveProblem{};
}

}  // namespace
}  // namespace vexa::nrcbeef
