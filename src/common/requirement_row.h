#pragma once
// The requirement row every requirement model hands to a nutrient window: five texts, the
// nutrient name padded to 15 characters, the unit padded to 11, then the fixed value, the lower
// limit and the upper limit, each either 11 blanks or an 11-character number text. The window
// copies the three value cells unchanged into the nutrient of the same (trimmed) name.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/number_cells.h"

namespace vexa {

using RequirementRow = std::array<std::string, 5>;

inline constexpr int kRequirementNameWidth = 15;
inline constexpr int kRequirementUnitWidth = 11;
inline constexpr int kRequirementCellWidth = 11;

// The 11 blanks of a value cell without a value.
std::string blankRequirementCell();

// A value cell as a model gives it to its row: a ready text (11 blanks, or a cell written
// already), or a value with the form the model prints it in (W/D) and the cell's decimals. The
// row writes a value by its place (numberCell): a fixed value rounded to the nearest, a lower
// limit upwards and an upper limit downwards, so that no limit is below the need nor above the
// cap it stands for; a limit that this would move more than kLimitTolerance (2 %) from its value
// keeps the decimals it needs to stay within it. A row whose lower limit would then pass its
// upper one (a need and a cap closer than the printed decimals) keeps the cell's decimals for both.
class RequirementCell {
 public:
  RequirementCell(std::string text) : text_(std::move(text)) {}  // NOLINT: a ready text is a cell
  RequirementCell(const char* text) : text_(text) {}             // NOLINT
  static RequirementCell of(double value, int width, int decimals, int cellDecimals = 3);

  // The cell's text rounded as `rounding` says; a ready text as it is.
  std::string text(CellRounding rounding) const;
  // The same with the cell's own decimals in place of the printed ones.
  std::string fullText(CellRounding rounding) const;
  bool isValue() const { return form_.has_value(); }

 private:
  struct Form {
    double value;
    int width, decimals, cellDecimals;
  };
  std::string text_;
  std::optional<Form> form_;
};

// How far a limit may lie from its need, as a share of the need: a limit rounded further away
// at its printed decimals keeps more of them, up to kMostLimitDecimals.
inline constexpr double kLimitTolerance = 0.02;
inline constexpr int kMostLimitDecimals = 6;

// The value cell W/D->N of a value (RequirementCell::of).
RequirementCell requirementCell(double value, int width, int decimals, int cellDecimals = 3);

// A row from a name, a unit and three cells; the name and unit are padded with blanks.
RequirementRow makeRequirementRow(std::string_view name, std::string_view unit, const RequirementCell& fixed,
                                  const RequirementCell& lower, const RequirementCell& upper);
// The rows of one value: a fixed value, a lower limit, or none at all.
RequirementRow fixedValueRow(std::string_view name, std::string_view unit, const RequirementCell& cell);
RequirementRow lowerLimitRow(std::string_view name, std::string_view unit, const RequirementCell& cell);
RequirementRow emptyRequirementRow(std::string_view name, std::string_view unit);

// An animal that must not be overfed (a breeding or pregnant heifer, a bull, a dry cow) takes
// its energy need as a band: from the need to kEnergyCapShare above it, so that the cheapest
// ration cannot carry energy far past the need (a gain the heifer must not make, a dry cow put
// into condition). `need` is the need as its cell is printed (width, decimals).
inline constexpr double kEnergyCapShare = 0.10;
RequirementRow energyBandRow(std::string_view name, std::string_view unit, double need, int width, int decimals);
// The line the hand-over's question adds for the band rows named in `names` that `rows` hold:
// "The energy is handed over as a band from the need to 10 % above it, as this animal must not
// be overfed: NE_G 4.570 to 5.020 Mcal/Day." Empty when there is none.
std::string energyBandNote(const std::vector<RequirementRow>& rows, std::initializer_list<std::string_view> names);

// What is wrong with a row's shape, or nothing: name 15 characters, unit 11, each value cell
// 11 blanks or an 11-character right-aligned number with "." as decimal point. Every model's
// tests run their rows through it.
std::optional<std::string> requirementRowShapeError(const RequirementRow& row);

// A need a model computes below 0 (the microbial protein covers the RUP need, the heat of a
// hot month covers maintenance) is handed over as 0: a lower limit of 0, never a negative
// one. Every model builds its rows' values through `handedOverNeed` and puts `belowZeroNote`
// into its report for each need that was below 0. A value that is not a number stays as it is
// (the model's own checks refuse it).
double handedOverNeed(double computed);
// Nothing when `computed` is not below 0; otherwise the report's note, e.g. for ("RUP", "g/Day",
// -480.4, 0, "microbial protein covers the RUP need"):
// "RUP: the model's value is -480 g/Day, below 0; handed over as 0 (microbial protein covers
// the RUP need)." `why` may be empty, and the parenthesis is then left out.
std::optional<std::string> belowZeroNote(std::string_view need, std::string_view unit, double computed,
                                         int decimals, std::string_view why = "");

// The same rule over built rows, for a model's hand-over and its report alike: every fixed value
// and lower limit below 0 becomes 0 (with the cell's decimals); the rows named in `signedRows`
// (quantities that are no need, such as a DCAD) keep theirs. Returns one note per need that was
// below 0, worded by belowZeroNote with the value as its cell held it; the RUP's says that the
// microbial protein covers the need.
std::vector<std::string> zeroNegativeNeeds(std::vector<RequirementRow>& rows,
                                           std::initializer_list<std::string_view> signedRows = {"DCAD"});

// What a model that builds requirement rows leaves for the nutrient window: the success flag,
// the rows, the animal-description lines and the requirement-system tag the problem keeps
// (empty for a model that sets none). `note` says why a run built no rows, or in report mode
// why it wrote no report.
struct RequirementResult {
  bool decimalsChanged = false;
  std::vector<RequirementRow> requirementTable;
  std::vector<std::string> animalDescriptionLines;
  std::string modelTag;
  std::string note;
  // The net-energy value of the beef model, which the nutrient window keeps for the optimizer;
  // nothing for every other model.
  std::optional<double> beefNetEnergy;
  // One note per need the model computed below 0 that the rows hand over as 0
  // (zeroNegativeNeeds); the model's report prints them.
  std::vector<std::string> needNotes;
  // A line the hand-over's question adds (energyBandNote); empty for none.
  std::string handoverNote;
  // Report mode: the report file the run wrote, empty when it wrote none (`note` says why, or
  // nothing when the user cancelled). The caller shows it in the chosen viewer.
  std::string reportFile;
};

}  // namespace vexa
