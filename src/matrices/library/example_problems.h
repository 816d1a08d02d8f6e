#pragma once
// The four example problems that the base ration register lists ("EXAMPLE MILK RATION.RVD" ...):
// least-cost rations of the standard nutrient system for a milking cow, a heifer, a beef animal
// and a bull, over feeds of the starting program matrix, with example prices and limits. They
// are examples of the program's use, not feeding advice.
#include <filesystem>
#include <string>
#include <vector>

#include "problem/active_problem.h"

namespace vexa::matrices::library {

struct ExampleProblem {
  std::string fileName;  // "EXAMPLE MILK RATION.RVD"
  problem::ActiveProblem problem;
};

// The four problems, built from the starting program matrix (feed values converted into the
// nutrients' daily units as the problem takes them from the matrix).
std::vector<ExampleProblem> exampleProblems();

// Writes each example file that is missing from `folder` (a file of that name in any letter
// case is never replaced). Returns the files written; *error collects why one could not be.
std::vector<std::filesystem::path> writeExampleProblems(const std::filesystem::path& folder,
                                                        std::string* error = nullptr);

}  // namespace vexa::matrices::library
