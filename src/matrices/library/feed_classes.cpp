#include "matrices/library/feed_classes.h"

#include <stdexcept>

namespace vexa::matrices::library {

namespace {

// Published names longer than 30 characters and the shorter names used where a field is
// narrower than the published name. Each short name is unique among all feed names.
struct ShortName {
  const char* published;
  const char* shorter;
};
const ShortName kShortNames[] = {
    {"Calf grower 14CP (Fed to calves only)", "Calf grower 14CP, calves only"},
    {"Calf grower 16CP (Fed to calves only)", "Calf grower 16CP, calves only"},
    {"Calf starter 18CP high starch (Fed to calves only)", "Calf starter 18CP high starch"},
    {"Calf starter 18CP low starch (Fed to calves only)", "Calf starter 18CP low starch"},
    {"Calf starter 22CP high starch (Fed to calves only)", "Calf starter 22CP high starch"},
    {"Calf starter 22CP med starch (Fed to calves only)", "Calf starter 22CP med starch"},
    {"Candy (not chocolate) byproduct", "Candy (not chocolate) byprod"},
    {"Fruit and vegetable byprod, wet", "Fruit and vegetable byprod wet"},
    {"Grain screenings, source unknwn", "Grain screenings, unknown src"},
    {"Grass lg mixt, leg., hay, immtr", "Grass lg mixt, leg. hay, immtr"},
    {"Rye annual silage, mid-maturity", "Rye annual silage, mid-mtr"},
    {"Sorghum forage silage, immature", "Sorghum forage silage, immtr"},
    {"Sudangrass silage, mid-maturity", "Sudangrass silage, mid-mtr"},
};

struct ClassRow {
  const char* category;  // as published (both spellings of a category that the library has)
  const char* type;
  const char* nrcCategory;
  const char* energyClass;
  bool forage;           // forage description from the dry matter, else "Concentrate"
};
const ClassRow kClasses[] = {
    {"Grain Crop Forage", "Forage", "Grain Crop Forage", "Forage", true},
    {"Grass/Legume Forage", "Forage", "Grass/Legume Forage", "Forage", true},
    {"Pasture", "Forage", "Pasture", "Forage", true},
    {"Plant Protein", "Forage", "Plant Protein", "Forage", true},
    {"Plant Protein", "Concentrate", "Plant Protein", "Concentrate", false},
    {"Energy Source", "Concentrate", "Energy Source", "Concentrate", false},
    {"By-Product/Other", "Concentrate", "By-Product/Other", "Concentrate", false},
    {"By-product/Other", "Concentrate", "By-Product/Other", "Concentrate", false},
    {"Sugar/Sugar Alcohol", "Concentrate", "Sugar/Sugar Alcohol", "Concentrate", false},
    {"Animal Protein", "Concentrate", "Animal Protein", "Animal Protein", false},
    {"Fat Supplement", "Concentrate", "Fat Supplement", "Fat", false},
    {"Fatty Acid Supplement", "Concentrate", "Fat Supplement", "Fatty Acid", false},
    {"Calf Liquid Feed", "Concentrate", "Calf Feed - Milk", "Concentrate", false},
    {"Vitamin/Mineral", "Concentrate", "Vitamin/Mineral", "Concentrate", false},
    {"Additive", "Concentrate", "Additive", "Concentrate", false},
};

const ClassRow& classRow(std::string_view category, std::string_view type) {
  for (const ClassRow& row : kClasses) {
    if (category == row.category && type == row.type) return row;
  }
  throw std::out_of_range("no feed class for category \"" + std::string(category) + "\", type \"" +
                          std::string(type) + "\"");
}

}  // namespace

std::string fittedFeedName(std::string_view published, int width) {
  if (static_cast<int>(published.size()) <= width) return std::string(published);
  for (const ShortName& s : kShortNames) {
    if (published == s.published && static_cast<int>(std::string_view(s.shorter).size()) <= width)
      return s.shorter;
  }
  throw std::out_of_range("no shorter name of at most " + std::to_string(width) +
                          " characters for \"" + std::string(published) + "\"");
}

NrcClass nrcClass(std::string_view category, std::string_view type, double dryMatter) {
  const ClassRow& row = classRow(category, type);
  NrcClass c{row.nrcCategory, row.energyClass, "Concentrate"};
  if (row.forage) c.forageDesc = dryMatter < kWetForageDm ? "Wet" : "Dry";
  return c;
}

std::string programGroup(std::string_view category, std::string_view type, std::string_view name) {
  const ClassRow& row = classRow(category, type);
  if (row.forage) return "Roughage";
  if (category == "Vitamin/Mineral") return name.substr(0, 3) == "Vit" ? "Vitamin" : "Mineral";
  return "Concentrate";
}

bool calculatorFits(std::string_view category) {
  for (const char* unfit : {"Vitamin/Mineral", "Additive", "Fat Supplement", "Fatty Acid Supplement",
                            "Calf Liquid Feed"}) {
    if (category == unfit) return false;
  }
  return true;
}

}  // namespace vexa::matrices::library
