#pragma once
// The add-feed picker answered as a user does in its window: "All" chosen in the group list,
// the named feeds ticked, "Add... " pressed; the add-nutrient picker likewise: the named
// nutrients ticked, "Add" pressed. Modal actions for a ScriptedPrompter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/pickers.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"

namespace vexa::test {

inline ScriptedPrompter::ModalAction pickFeeds(dialogs::FeedPicker::Mode mode,
                                               std::vector<std::string> names) {
  return [mode, names](ModalDialog& m) {
    auto& picker = dynamic_cast<dialogs::FeedPicker&>(m);
    EXPECT_EQ(picker.mode(), mode);
    picker.fillGroupFeedList("All");
    ArrayServer& list = *picker.list();
    const int name = list.fieldPos("YMNAME");
    for (const std::string& wanted : names) {
      for (long r = 1; r <= list.recCount(); ++r) {
        if (rt::AllTrim(std::get<std::string>(list.valueAt(r, name))) == wanted) picker.toggle(r);
      }
    }
    picker.addClicked();
    return picker.dialogResult();
  };
}

inline ScriptedPrompter::ModalAction pickNutrients(std::vector<std::string> names) {
  return [names](ModalDialog& d) {
    auto& picker = dynamic_cast<dialogs::NutrientPicker&>(d);
    ArrayServer& list = *picker.list();
    for (const std::string& wanted : names) {
      for (long r = 1; r <= list.recCount(); ++r) {
        if (rt::AllTrim(std::get<std::string>(list.valueAt(r, list.fieldPos("BMNAME")))) == wanted) picker.toggle(r);
      }
    }
    picker.addClicked();
    return picker.dialogResult;
  };
}

}  // namespace vexa::test
