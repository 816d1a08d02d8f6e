#pragma once
// What the tests of the NRC-2001 evaluation window share: the program-wide sample ration emptied
// before and after each test, and the animal dialog's values by control name.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/data_servers.h"
#include "dialogs/picked_feeds.h"
#include "matrices/library/starting_tables.h"
#include "models/nrc2001/animal_description.h"
#include "models/nrc2001/animal_dialog.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/openers.h"
#include "problem/sample_library.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001::test {

inline void clearSample() {
  problem::sampleRation.clear();
  problem::sampleFeedMat.clear();
  problem::sampleFeedMatFields.clear();
  problem::sampleAnimalDefined = false;
}

// The starting NRC-2001 feed library written into `folder`; the feeds whose names hold each text
// (the first one each) appended to sampleFeedMat as the picker appends them, field names with them.
inline void pickLibraryFeeds(const std::filesystem::path& folder,
                             std::initializer_list<const char*> names) {
  std::string error;
  ASSERT_TRUE(matrices::library::writeStartingTable(folder, problem::MatrixKind::Nrc,
                                                    matrices::library::TableRole::Matrix, &error))
      << error;
  problem::referenceMatrixServer = std::make_unique<EncipheredTableServer>(folder / "ONRC01KUMAD.DBF", false, true);
  ASSERT_TRUE(problem::referenceMatrixServer->isOpen());
  dbf::Table& t = problem::referenceMatrixServer->table();
  std::vector<long> recNos;
  for (const char* part : names) {
    long found = 0;
    for (t.goTop(); !t.eof() && found == 0; t.skip()) {
      const std::string name = problem::referenceMatrixServer->readField("FEEDNAME").value_or(std::string());
      if (name.find(part) != std::string::npos) found = t.recNo();
    }
    ASSERT_NE(found, 0) << part;
    recNos.push_back(found);
  }
  dialogs::addFeedsToSampleRation(recNos);
  problem::closeServer(problem::referenceMatrixServer);
}

// The animal dialog's confirmed values as maps of control names.
class DialogValues : public AnimalDialogValues {
 public:
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, bool, std::less<>> ticks;
  std::string text(std::string_view control) const override {
    const auto it = texts.find(control);
    return it == texts.end() ? std::string() : it->second;
  }
  bool checked(std::string_view control) const override {
    const auto it = ticks.find(control);
    return it != ticks.end() && it->second;
  }
};

// Every entry of the three pages filled for an animal of the dialog's type ("Calf/Veal",
// "Breeding Heifer", "Dry Cow", "Lactating Cow"): not grazing, adult weight from the breed,
// milk protein as true protein.
inline DialogValues animalOf(const char* type) {
  DialogValues v;
  v.texts = {{ctl::animalTypeCombo, type},      {ctl::ageEdit, "48.00"},       {ctl::liveWeightEdit, "650.00"},
             {ctl::gestationDaysEdit, "0"},        {ctl::conditionScoreEdit, "3.00"},          {ctl::calvingAgeEdit, "24"},
             {ctl::calvingIntervalEdit, "13"},  {ctl::matureWeightEdit, "680"},        {ctl::calfBirthWeightEdit, "43"},
             {ctl::breedCombo, "Holstein"},   {ctl::temperatureEdit, "20"},          {ctl::previousTemperatureEdit, "20"},
             {ctl::windSpeedEdit, "5"},      {ctl::topographyCombo, "Hilly"},      {ctl::distanceEdit, "500"},
             {ctl::oneWayTripsEdit, "2"},        {ctl::coatConditionCombo, "Clean/Dry"}, {ctl::heatStressCombo, "None"},
             {ctl::hairDepthEdit, "1"},        {ctl::nightCoolingCombo, "Yes"},         {ctl::desiredGainEdit, "500"},
             {ctl::daysInMilkEdit, "100"},      {ctl::lactationNumberEdit, "2"},          {ctl::milkYieldEdit, "35.00"},
             {ctl::milkFatEdit, "3.50"},      {ctl::milkProteinEdit, "3.00"},   {ctl::lactoseEdit, "4.85"},
             {ctl::calfWeightEdit, "45.00"},       {ctl::calfTemperatureEdit, "15"}};
  v.ticks = {{ctl::matureWeightFromBreedCheck, true}, {ctl::trueProteinRadio, true}};
  return v;
}

// The animal dialog Nrc2001AnimalWindow answered as a user answers it: the type chosen, every field
// of animalOf(type) that takes input typed and left or chosen from its list, the boxes clicked
// to its ticks, then OK. The dialog comes with the evaluation window's caption.
inline ScriptedPrompter::ModalAction describeInDialog(const char* type) {
  return [type](ModalDialog& m) {
    auto& d = dynamic_cast<AnimalDialog&>(m);
    EXPECT_EQ(d.caption(), kAnimalDialogCaption);
    for (std::size_t i = 0; i < kDialogTypes.size(); ++i) {
      if (std::string_view(kDialogTypes[i]) != type) continue;
      d.select(ctl::animalTypeCombo, static_cast<int>(i) + 1);
      d.animalTypeChanged();
    }
    const DialogValues v = animalOf(type);
    for (const auto& [name, text] : v.texts) {
      if (name == ctl::animalTypeCombo || AnimalDialog::pageOf(name) == 0 || !d.takesInput(name)) {
        continue;
      }
      const DialogControl& c = d.control(name);
      if (c.items.empty()) {
        d.editChanged(name, text);
        d.editFocusChanged(name, false);
        continue;
      }
      for (std::size_t i = 0; i < c.items.size(); ++i) {
        if (c.items[i] == text) d.select(name, static_cast<int>(i) + 1);
      }
      if (name == ctl::breedCombo) d.breedChanged();
    }
    for (const auto& [name, on] : v.ticks) {
      if (AnimalDialog::pageOf(name) != 0 && d.takesInput(name) && d.control(name).checked != on) {
        d.buttonClicked(name);
      }
    }
    EXPECT_TRUE(d.okClicked()) << type;
    return d.result();
  };
}

}  // namespace vexa::nrc2001::test
