#pragma once
// What the requirement hand-over tests share: a problem saved into a file of its own, the
// hand-over run on it, then the file read back into a fresh active problem; a scripted prompter
// that answers the question; and the installed models removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/data_servers.h"
#include "common/requirement_models.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/scripted_prompter.h"
#include "problem/active_problem.h"
#include "problem/problem_fixture.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "support/test_support.h"

namespace vexa::entry::test {

namespace fs = std::filesystem;

// A problem with these nutrients, none with a fixed value or a limit, and `feeds` feeds.
inline problem::ActiveProblem problemWithNutrients(const std::vector<std::string>& names,
                                                   int feeds) {
  problem::ActiveProblem p =
      problem::fixture::sampleProblem(feeds, static_cast<int>(names.size()), 0, 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    p.nutrientNames[i] = names[i];
    problem::Row& row = p.nutrientEntry[i];
    row[problem::nutrientCell::NAME] = problem::fixture::pad(names[i], 15);
    row[problem::nutrientCell::FIXED] = row[problem::nutrientCell::LOWER] = row[problem::nutrientCell::UPPER] =
        problem::fixture::kBlank;
  }
  return p;
}

class HandoverTest : public ::testing::Test {
 protected:
  void SetUp() override { problem::activeProblem() = problem::ActiveProblem{}; }
  void TearDown() override {
    for (auto kind : {RequirementModelKind::NrcDairy1989, RequirementModelKind::NrcDairy2001,
                      RequirementModelKind::NrcBeef2000, RequirementModelKind::InraDairyCow}) {
      installRequirementModel(kind, {});
    }
    problem::activeProblem() = problem::ActiveProblem{};
  }

  // Makes `p` the active problem, stored in a new file of its own (every section written, the
  // changed flags cleared as after a save).
  void openSaved(const problem::ActiveProblem& p) {
    file_ = home_.path() / "HANDOVER.RVD";
    fs::remove(file_);
    dbf::Table::create(file_, problem::rvdLayoutFields());
    problem::activeProblem() = p;
    problem::activeProblem().setAllChanged();
    attach();
    save();
  }
  // Writes the changed sections of the active problem into its file.
  void save() {
    problem::ProblemWriter writer;
    ASSERT_TRUE(writer.succeeded()) << writer.errorText();
    EXPECT_FALSE(problem::activeProblem().anyChanged());
  }
  // Saves, closes and reads the file back into an empty active problem.
  problem::ActiveProblem saveAndReopen() {
    save();
    problem::activeProblem().reset();
    attach();
    problem::ProblemReader reader;
    EXPECT_EQ(reader.readStatus, 1) << reader.errorText;
    return problem::activeProblem();
  }

  vexa::test::TempHome home_;
  ScriptedPrompter prompter_;
  fs::path file_;

 private:
  void attach() {
    problem::activeProblem().problemFileServer = std::make_shared<TableServer>(file_, /*shared=*/true);
    ASSERT_TRUE(problem::activeProblem().problemFileServer->isOpen());
  }
};

}  // namespace vexa::entry::test
