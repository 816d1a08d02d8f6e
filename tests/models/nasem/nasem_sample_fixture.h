#pragma once
// What the tests of the evaluation window's plain state share: a fresh home with the data
// folder as the operation's, the sample-ration globals emptied before and after, the NASEM-2021
// library of a first start on request, a scripted prompter and the window state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/operation_state.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/nasem_sample.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "problem/sample_library.h"
#include "support/test_support.h"

namespace vexa::nasem::test {

class SampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    operation().problemFolder = win::dataFolder();
    std::filesystem::create_directories(win::dataFolder());
    clear();
  }
  void TearDown() override {
    sample.reset();
    clear();
    resetOperationState();
  }
  static void clear() {
    problem::sampleRation.clear();
    problem::sampleFeedMat.clear();
    problem::sampleAnimalDefined = false;
  }
  // The NASEM-2021 library and its definitions of a first start.
  static void writeLibrary() {
    using matrices::library::TableRole;
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), problem::MatrixKind::Nasem,
                                                      TableRole::Matrix));
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), problem::MatrixKind::Nasem,
                                                      TableRole::Definitions));
  }

  vexa::test::TempHome home;
  ScriptedPrompter prompter;
  std::unique_ptr<NasemSample> sample = std::make_unique<NasemSample>();
};

}  // namespace vexa::nasem::test
