#include "common/ui/settings_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "common/program_folders.h"
#include "common/settings_store.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "support/test_support.h"
#include "platform/win/env_guard.h"

namespace vexa {
namespace {

class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    settings() = AppSettings{};
    programFolders().programFolderPath = win::programFolder();
    std::filesystem::create_directories(win::programFolder());
  }
  void TearDown() override { settings() = AppSettings{}; }

  static std::string stored(const char* field) {
    SettingsFile store(win::programFolder(), "Vexa_Qlv27E");
    const std::string value = store.readSetting(field);
    store.closeStore();
    return value;
  }
  static void click(ProgramSettingsDialog& d, const char* name) {
    d.findChild<QAbstractButton*>(QString::fromUtf8(name))->click();
  }
  static bool ticked(ProgramSettingsDialog& d, const char* name) {
    return d.findChild<QAbstractButton*>(QString::fromUtf8(name))->isChecked();
  }
  static QComboBox* combo(ProgramSettingsDialog& d, const char* name) {
    return d.findChild<QComboBox*>(QString::fromUtf8(name));
  }
  // Types into the mixer-capacity field and leaves it.
  static void typeCapacity(ProgramSettingsDialog& d, const QString& text) {
    QComboBox* mixer = combo(d, "mixerCapacityCombo");
    mixer->setEditText(text);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(mixer, &out);
  }

  test::TempHome home;
  ScriptedPrompter prompter;
};

// A fresh data root names no units and no viewer: the dialog shows the ones in force (a new
// problem's Kg and TL, the program's editor that shows the reports), not empty fields.
TEST_F(SettingsDialog, NewStoreShowsTheValuesInForce) {
  ProgramSettingsDialog d(nullptr);
  EXPECT_TRUE(ticked(d, "dataFileCheck"));
  EXPECT_FALSE(ticked(d, "readyMatrixCheck"));
  EXPECT_TRUE(ticked(d, "noSaveWindowSizeCheck"));
  EXPECT_TRUE(ticked(d, "noUpdateAtStartCheck"));
  EXPECT_EQ(combo(d, "weightUnitCombo")->currentText(), "Kg");
  EXPECT_EQ(combo(d, "currencyCombo")->currentText(), "TL");
  EXPECT_EQ(combo(d, "mixerCapacityCombo")->currentIndex(), -1);
  EXPECT_TRUE(ticked(d, "programEditorRadio"));
  SettingsChoices inForce;
  inForce.weightUnit = "Kg";
  inForce.currency = "TL";
  inForce.viewer = 1;
  EXPECT_EQ(d.choices(), inForce);
  EXPECT_EQ(combo(d, "currencyCombo")->count(), 4);
  EXPECT_EQ(combo(d, "currencyCombo")->itemText(0), "Krş");
  EXPECT_EQ(combo(d, "mixerCapacityCombo")->count(), 10);
  const auto shot = test::artifactDir() / "settings_dialog.png";
  std::filesystem::create_directories(shot.parent_path());
  EXPECT_TRUE(d.grab().save(QString::fromStdString(shot.string())));
}

TEST_F(SettingsDialog, PairsAreTwoWayChoices) {
  ProgramSettingsDialog d(nullptr);
  click(d, "readyMatrixCheck");
  EXPECT_TRUE(ticked(d, "readyMatrixCheck"));
  EXPECT_FALSE(ticked(d, "dataFileCheck"));
  click(d, "readyMatrixCheck");  // the ticked box of a pair stays ticked
  EXPECT_TRUE(ticked(d, "readyMatrixCheck"));
  click(d, "saveWindowSizeCheck");
  EXPECT_FALSE(ticked(d, "noSaveWindowSizeCheck"));
  EXPECT_TRUE(d.changed());
}

TEST_F(SettingsDialog, SaveWritesEveryGroup) {
  ProgramSettingsDialog d(nullptr);
  click(d, "readyMatrixCheck");
  click(d, "saveWindowSizeCheck");
  click(d, "updateAtStartCheck");
  click(d, "pdfRadio");
  click(d, "selectAllButton");
  combo(d, "weightUnitCombo")->setCurrentIndex(1);
  combo(d, "currencyCombo")->setCurrentIndex(3);
  typeCapacity(d, "4500");
  EXPECT_EQ(combo(d, "mixerCapacityCombo")->currentText(), "4500.00");
  d.okClicked();
  EXPECT_EQ(stored("ORrmdo"), "1");
  EXPECT_EQ(stored("ORSakla"), "1");
  EXPECT_EQ(stored("ORPrgUpd"), "1");
  EXPECT_EQ(stored("ORRapEd"), "5");
  EXPECT_EQ(stored("ORRapFor"), "1,2,3,4,5,6,");
  EXPECT_EQ(stored("ORAgrBir"), "Ton");
  EXPECT_EQ(stored("ORParBir"), "$");
  EXPECT_EQ(stored("ORMixCapa"), "4500.00");
  const AppSettings& s = settings();
  EXPECT_FALSE(s.useReadyMatrix);  // the data source changes at the next start
  EXPECT_TRUE(s.savePositionOnExit);
  EXPECT_TRUE(s.updateAtStart);
  EXPECT_TRUE(s.viewAsPdf);
  EXPECT_FALSE(s.viewInPad);
  EXPECT_TRUE(s.reportGroupLimits);
  EXPECT_EQ(s.mixerCapacity, "4500.00");
  EXPECT_EQ(d.result(), 1);
}

// The units shown in force are not written by a Save of another change: the settings keep
// naming none, so the report parameters go on taking a problem's own units. A unit chosen
// apart from them is written, and shown when the dialog opens again.
TEST_F(SettingsDialog, UnitsShownInForceStayUnsetUntilChosen) {
  {
    ProgramSettingsDialog d(nullptr);
    click(d, "saveWindowSizeCheck");
    d.okClicked();
  }
  EXPECT_EQ(stored("ORSakla"), "1");
  EXPECT_EQ(stored("ORAgrBir"), "");
  EXPECT_EQ(stored("ORParBir"), "");
  EXPECT_EQ(stored("ORRapEd"), "1");
  EXPECT_EQ(settings().weightUnit, "");
  {
    ProgramSettingsDialog d(nullptr);
    EXPECT_TRUE(ticked(d, "saveWindowSizeCheck"));
    click(d, "saveWindowSizeCheck");  // a change, so that Save writes
    combo(d, "weightUnitCombo")->setCurrentIndex(1);
    d.okClicked();
  }
  EXPECT_EQ(stored("ORAgrBir"), "Ton");
  EXPECT_EQ(stored("ORParBir"), "");
  ProgramSettingsDialog again(nullptr);
  EXPECT_EQ(combo(again, "weightUnitCombo")->currentText(), "Ton");
  click(again, "saveWindowSizeCheck");
  combo(again, "weightUnitCombo")->setCurrentIndex(0);
  again.okClicked();
  EXPECT_EQ(stored("ORAgrBir"), "Kg");
}

TEST_F(SettingsDialog, TypedCapacityOutsideTheListSurvivesTheNextSave) {
  {
    ProgramSettingsDialog d(nullptr);
    typeCapacity(d, "7250");
    click(d, "nutrientLimitsCheck");
    d.okClicked();
  }
  ASSERT_EQ(stored("ORMixCapa"), "7250.00");
  ProgramSettingsDialog again(nullptr);
  EXPECT_EQ(combo(again, "mixerCapacityCombo")->currentText(), "7250.00");
  click(again, "feedGroupsCheck");
  again.okClicked();
  EXPECT_EQ(stored("ORMixCapa"), "7250.00");
  EXPECT_EQ(stored("ORRapFor"), "3,6,");
}

// A capacity typed on its own is a change: Save writes it, as it writes a chosen one.
TEST_F(SettingsDialog, ATypedCapacityAloneIsSaved) {
  ProgramSettingsDialog d(nullptr);
  QComboBox* mixer = combo(d, "mixerCapacityCombo");
  QTest::keyClicks(mixer->lineEdit(), QStringLiteral("2500,5"));
  EXPECT_TRUE(d.changed());
  d.okClicked();  // without leaving the field
  EXPECT_EQ(stored("ORMixCapa"), "2500.50");
  EXPECT_EQ(settings().mixerCapacity, "2500.50");
  EXPECT_EQ(d.result(), 1);
  EXPECT_TRUE(prompter.messages().empty());
}

// A capacity outside the range the list offers is refused where it is typed, naming the field,
// and Save writes nothing while the field holds it.
TEST_F(SettingsDialog, CapacityOutsideTheOfferedRangeIsRefused) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"-5", "-5.00"}, {"999.99", "999.99"}, {"12345", "12345.00"}, {"123456789", "123456789.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::size_t before = prompter.messages().size();
    ProgramSettingsDialog d(nullptr);
    d.show();
    click(d, "saveWindowSizeCheck");
    typeCapacity(d, QString::fromUtf8(c.typed));
    QApplication::processEvents();
    EXPECT_EQ(combo(d, "mixerCapacityCombo")->currentText().toStdString(), c.shown);
    const std::string refusal = std::string("Mixer Capacity must lie between 1000 and 10000; it is ") + c.typed + ".";
    ASSERT_EQ(prompter.messages().size(), before + 1);
    EXPECT_EQ(prompter.messages().back(), refusal);
    d.okClicked();
    ASSERT_EQ(prompter.messages().size(), before + 2);
    EXPECT_EQ(prompter.messages().back(), refusal);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    EXPECT_EQ(stored("ORMixCapa"), "");
    EXPECT_EQ(stored("ORSakla"), "");
    EXPECT_EQ(settings().mixerCapacity, "");
    // Closing by the title bar with Yes refuses the same way and keeps the dialog open.
    prompter.answer(Answer::Yes);
    d.close();
    EXPECT_TRUE(d.isVisible());
    d.cancelClicked();
  }
}

// "Ready Matrix" saved is what the dialog shows when it opens again, so that the next Save
// keeps it; the running program keeps its source until the next start.
TEST_F(SettingsDialog, SavedReadyMatrixIsShownAndKept) {
  {
    ProgramSettingsDialog d(nullptr);
    click(d, "readyMatrixCheck");
    d.okClicked();
  }
  ASSERT_EQ(stored("ORrmdo"), "1");
  EXPECT_FALSE(settings().useReadyMatrix);
  {
    ProgramSettingsDialog again(nullptr);
    EXPECT_TRUE(ticked(again, "readyMatrixCheck"));
    EXPECT_FALSE(ticked(again, "dataFileCheck"));
    click(again, "saveWindowSizeCheck");
    again.okClicked();
  }
  EXPECT_EQ(stored("ORrmdo"), "1");
  EXPECT_EQ(stored("ORSakla"), "1");
  // After a restart (the store read again) the program uses it, and the dialog still shows it.
  settings() = AppSettings{};
  ASSERT_TRUE(loadSettings(win::programFolder()));
  EXPECT_TRUE(settings().useReadyMatrix);
  ProgramSettingsDialog restarted(nullptr);
  EXPECT_TRUE(ticked(restarted, "readyMatrixCheck"));
}

TEST_F(SettingsDialog, DeselectAllWritesNoSections) {
  settings().reportSelectedFeeds = settings().reportNutrientLimits = true;
  ProgramSettingsDialog d(nullptr);
  EXPECT_TRUE(ticked(d, "feedsInSolutionCheck"));
  click(d, "deselectAllButton");
  d.okClicked();
  EXPECT_EQ(stored("ORRapFor"), "");
  EXPECT_FALSE(settings().reportSelectedFeeds);
  EXPECT_FALSE(settings().reportNutrientLimits);
}

TEST_F(SettingsDialog, TitleBarCloseAsksAfterAChangeCancelNever) {
  {
    ProgramSettingsDialog d(nullptr);
    click(d, "saveWindowSizeCheck");
    prompter.answer(Answer::No);
    d.close();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], "The selection has been made..!\n\nDo you want to save?");
    EXPECT_EQ(stored("ORSakla"), "");
  }
  {
    ProgramSettingsDialog d(nullptr);
    click(d, "saveWindowSizeCheck");
    prompter.answer(Answer::Yes);
    d.close();
    EXPECT_EQ(stored("ORSakla"), "1");
  }
  ProgramSettingsDialog d(nullptr);
  click(d, "noSaveWindowSizeCheck");
  d.cancelClicked();
  EXPECT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(stored("ORSakla"), "1");
}

// The Notepad and WordPad choices are named for what they open on this desktop, and stored as
// they always were.
TEST_F(SettingsDialog, ViewerRadiosAreOneGroup) {
  settings().viewInNotepad = true;
  ProgramSettingsDialog d(nullptr);
  EXPECT_EQ(d.findChild<QAbstractButton*>(QStringLiteral("textEditorRadio"))->text(), "Text Editor");
  EXPECT_EQ(d.findChild<QAbstractButton*>(QStringLiteral("wordProcessorRadio"))->text(), "Word Processor");
  EXPECT_TRUE(ticked(d, "textEditorRadio"));
  click(d, "excelRadio");
  EXPECT_FALSE(ticked(d, "textEditorRadio"));
  EXPECT_EQ(d.choices().viewer, 6);
}

TEST_F(SettingsDialog, WordPadMissingChoosesTheVexaEditor) {
  // WordPad stands for the desktop's word processor, else its text editor: none is set and
  // none is on the path.
  test::EnvGuard env;
  env.unset("VISUAL").unset("EDITOR").set("PATH", home.path().string());
  ProgramSettingsDialog d(nullptr);
  click(d, "wordProcessorRadio");
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.shown()[0].caption, "Message...");
  EXPECT_EQ(prompter.shown()[0].text,
            "WordPad is not on your system!\nLet's select the Vexa Editor instead of him....");
  EXPECT_TRUE(ticked(d, "programEditorRadio"));
  EXPECT_FALSE(ticked(d, "wordProcessorRadio"));
  d.okClicked();
  EXPECT_EQ(stored("ORRapEd"), "1");
  EXPECT_TRUE(settings().viewInPad);
}

}  // namespace
}  // namespace vexa
