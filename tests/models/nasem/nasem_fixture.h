#pragma once
// Test support of the NASEM model: the NASEM 2021 feed library CSV read into model feed rows,
// the readable ration fixtures of data/, and small hand-made inputs.
//
// The CSV names a few columns differently from the model's short names (Fd_Category for
// Fd_Categry, Fd_CPARU for Fd_CPARU_A ...); the loader renames the value columns by the
// NASEM-2021 matrix's column table (matrices/library/columns.h), the one place that holds the
// correspondence.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "models/nasem/nasem_input.h"

namespace vexa::nasem::test {

struct FeedLibrary {
  std::vector<std::string> shortNames;  // model short names of the numeric columns
  std::map<std::string, NasemFeedRow> byName;
};

// data/nasem2021_feed_library.csv of the source tree.
const FeedLibrary& nasemFeedLibrary();
FeedLibrary loadFeedLibrary(const std::filesystem::path& csv);

// A ration fixture (tests/models/nasem/data/<name>): the animal, the intake and the feeds with
// shares and prices, the feeds taken from the library by name.
NasemInput loadRation(const std::string& name);

// The short names the model reads, each once, and a feed row giving `values` for some of them
// (everything else 0): for tests of single equations through the whole model.
std::vector<std::string> minimalShortNames();
NasemFeedRow makeFeed(const std::string& name, const std::string& category, double conc,
                      const std::map<std::string, double>& values);
// A lactating cow of 600 kg on the given feeds (shares as given, prices 0).
NasemInput makeInput(std::vector<NasemFeedRow> feeds, std::vector<double> shares,
                     double intake = 20);

}  // namespace vexa::nasem::test
