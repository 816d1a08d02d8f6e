/*
 * Builds whole-evaluation inputs from the NRC-2001 library table. SetUp writes the starting table
 * into a temporary home, opens it through an EncipheredTableServer and converts every record into
 * all_. ration() then copies the first row matching each name part, sets its fed dry matter and
 * adds that to DMI. The four animal builders each pair such a ration with an animal array. SetUp
 * must have run before any builder, since ration() only searches all_.
 */
#pragma once
// Rations of feeds of the NRC-2001 library as the first start writes it, for whole
// evaluations: a lactating cow on ten feeds, a dry cow, a pregnant heifer and a calf on milk
// replacer with starter.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/data_servers.h"
#include "matrices/library/starting_tables.h"
#include "models/nrc2001/evaluation.h"
#include "support/test_support.h"
#include "evaluation_feeds.h"

namespace vexa::nrc2001::test {

class LibraryRations : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(matrices::library::writeStartingTable(home_.path(), problem::MatrixKind::Nrc,
                                                      matrices::library::TableRole::Matrix, &error))
        << error;
    server_ = std::make_unique<EncipheredTableServer>(home_.path() / "ONRC01KUMAD.DBF", false, true);
    ASSERT_TRUE(server_->isOpen()) << server_->status();
    dbf::Table& t = server_->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      // A record that fails to convert stops SetUp with the reader's error, so all_ holds every
      // record in table order.
      RationRowRead read = rationRowFromRecord(*server_, 1, 0.25);
      ASSERT_TRUE(read.row.has_value()) << read.error;
      all_.push_back(*read.row);
    }
  }
  // The ration of the named feeds (the first feed whose name holds each part) at their kg DM.
  EvalInput ration(std::initializer_list<std::pair<const char*, float>> feeds) {
    EvalInput in;
    for (const auto& [part, dm] : feeds) {
      const RationRow* found = nullptr;
      for (const RationRow& r : all_)
        if (r.FEEDNAME.find(part) != std::string::npos) {
          found = &r;
          break;
        }
      // A missing part fails the test, but the loop goes on, so the ration and DMI simply lack
      // that feed.
      if (!found) {
        ADD_FAILURE() << "no feed named " << part;
        continue;
      }
      in.ration.push_back(*found);
      // Only the copy's DMFED is overwritten; all_ keeps the library values.
      in.ration.back()[ration::DMFED] = dm;
      // DMI is the sum of the given amounts. The lactating cow totals 20.5 kg, the dry cow 12, the
      // heifer 10 and the calf 1.1.
      in.DMI += dm;
    }
    return in;
  }
  EvalInput lactatingCow() {
    EvalInput in = ration({{"Corn silage", 7}, {"Barley hay", 3}, {"Corn grain", 4}, {"Soybean meal", 2.5f},
                           {"Barley grain", 1}, {"Cottonseed", 1}, {"Beet pulp", 1}, {"Rice bran", 0.5f},
                           {"Limestone", 0.2f}, {"Molasses", 0.3f}});
    in.animal = adultArray(kLactatingCow, 650);
    return in;
  }
  EvalInput dryCow() {
    EvalInput in = ration({{"Corn silage", 5}, {"Barley hay", 5}, {"Soybean meal", 1}, {"Corn grain", 1}});
    in.animal = adultArray(kDryCow, 700);
    // These string entries replace what adultArray put at items 1 and 3.
    in.animal[1] = std::string("60");
    in.animal[3] = std::string("250");
    return in;
  }
  EvalInput pregnantHeifer() {
    EvalInput in = ration({{"Corn silage", 4}, {"Barley hay", 4}, {"Soybean meal", 0.8f}, {"Corn grain", 1.2f}});
    in.animal = adultArray(kReplacementHeifer, 450);
    in.animal[1] = std::string("19");
    in.animal[3] = std::string("150");
    return in;
  }
  EvalInput calf() {
    EvalInput in = ration({{"Milk replacer 20 CP 20 fat", 0.6f}, {"Calf starter 18CP", 0.5f}});
    in.animal = calfArray("60", "15", "600");
    return in;
  }
  std::vector<RationRow> all_;
  // home_ is declared before server_, so server_ is destroyed first and closes the table before
  // the temporary home goes.
  vexa::test::TempHome home_;
  std::unique_ptr<EncipheredTableServer> server_;
};

}  // namespace vexa::nrc2001::test
