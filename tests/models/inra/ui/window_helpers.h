#pragma once
// What the INRA window tests do as a user: type into an edit and leave it, choose a list item,
// and keep a screenshot of the window in build/artifacts/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/requirement_models.h"
#include "dialogs/requirement_choices.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "models/inra/dairy_cow_dialog.h"
#include "platform/gui/dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

namespace vexa::inra::test {

// Takes every INRA model out of the requirement hooks, as a test found them.
inline void uninstallInraModels() {
  for (int k = static_cast<int>(RequirementModelKind::InraDairyCow); k <= static_cast<int>(RequirementModelKind::InraGoatGrowth);
       ++k)
    installRequirementModel(static_cast<RequirementModelKind>(k), {});
}

inline void snapshot(QWidget& w, const char* file) {
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString((vexa::test::artifactDir() / file).string())));
}

// Types into an edit as the user does, then leaves it.
inline void typeAndLeave(gui::Dialog& d, const char* name, const char* typed) {
  auto* edit = d.control<QLineEdit>(name);
  ASSERT_NE(edit, nullptr) << name;
  edit->clear();
  QTest::keyClicks(edit, typed);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &out);
}

// Chooses a list item as the user does.
inline void choose(gui::Dialog& d, const char* name, int item) {
  auto* list = d.control<QComboBox>(name);
  ASSERT_NE(list, nullptr) << name;
  list->setCurrentIndex(item);
  emit list->activated(item);
}

inline QString textOf(gui::Dialog& d, const char* name) { return d.control<QLineEdit>(name)->text(); }

// The animal-type window over the chooser: the kind's button (1 lactating cow ... 5 sheep,
// 6 goat) clicked on its circle, then OK.
inline ScriptedPrompter::ModalAction chooseKind(int kind) {
  return [kind](ModalDialog& d) {
    static const char* const kinds[] = {"lactatingCowRadio", "beefCowRadio", "growFinishCattleRadio", "cullCowRadio", "sheepRadio", "goatRadio"};
    dialogs::InraAnimalTypeDialog window(nullptr, dynamic_cast<dialogs::InraTypeChoice&>(d));
    window.show();
    QRadioButton* button = window.findChild<QRadioButton*>(kinds[kind - 1]);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    window.findChild<QPushButton*>("okButton")->click();
    return window.result();
  };
}

// A sheep or goat kind chooser answered by its first (1) or second (2) button.
inline ScriptedPrompter::ModalAction press(int button) {
  return [button](ModalDialog& d) { return dynamic_cast<dialogs::TwoButtonChoice&>(d).press(button); };
}

// The cow of the dairy cow's dialog after a weight of 650 kg, a milk yield and week 20 of
// lactation, typed and left as the user does.
inline void describeCow(DairyCowDescription& cow, const char* milk) {
  for (const auto& [edit, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"weightEdit", "650"}, {"milkYieldEdit", milk}, {"lactationWeekEdit", "20"}}) {
    cow.editChanged(edit, text);
    cow.leave(edit);
  }
}

// That cow's dialog, saved.
inline ScriptedPrompter::ModalAction saveCow(const char* milk) {
  return [milk](ModalDialog& d) {
    auto& cow = dynamic_cast<DairyCowDescription&>(d);
    describeCow(cow, milk);
    return cow.saveClicked() ? 1 : 0;
  };
}

}  // namespace vexa::inra::test
