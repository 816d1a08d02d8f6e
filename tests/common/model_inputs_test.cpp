/*
 * Checks the helpers that turn a typed text or a value into either no message or a sentence naming
 * the input, its accepted range and what was given. The tests go from the raw range checks, to
 * reading a typed text as one plain number, to refusals of ModelInput records, and then to the
 * search of a table of them, where a callback decides which inputs the animal uses. Later cases
 * cover how a field's text is shaped while typing and on leaving, and how negative needs in
 * requirement rows are handed over as zero with one note each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/model_inputs.h"
#include "common/requirement_row.h"
#include "platform/rt/strings.h"

using namespace vexa;

namespace {

TEST(ModelInputs, RefusalsNameTheInputAndWhatIsAccepted) {
  // The unit argument carries its own leading space: " kg" makes "800 kg", and leaving it out
  // gives the bare number.
  EXPECT_EQ(valueOutside("NLIVEWT", "live weight", 50, 100, 800, " kg"),
            "NLIVEWT (live weight) must lie between 100 and 800 kg; it is 50.");
  // Both bounds are inclusive, so 1.05 against an upper bound of 1.05 is not refused. A NaN fails
  // the range and is told as "not a number", not as digits.
  EXPECT_EQ(valueOutside("NENERGYCONC", "energy", 1.05, 0.95, 1.05), std::nullopt);
  EXPECT_EQ(valueOutside("NENERGYCONC", "energy", std::nan(""), 0.95, 1.05),
            "NENERGYCONC (energy) must lie between 0.95 and 1.05; it is not a number.");
  // valueNotAbove is strict, so 0 against a bound of 0 is refused. An infinity is also told as
  // "not a number".
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", 0, 0, " kg"), "SBW (shrunk body weight) must be above 0 kg; it is 0.");
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", INFINITY, 0), "SBW (shrunk body weight) must be above 0; it is not a number.");
  EXPECT_EQ(valueNotAbove("SBW", "shrunk body weight", 0.25, 0), std::nullopt);
  // valueBelow accepts the bound itself, so 0 against 0 passes below.
  EXPECT_EQ(valueBelow("T", "wind", -1.5, 0, " km/h"), "T (wind) must be 0 km/h or more; it is -1.5.");
  EXPECT_EQ(valueBelow("T", "wind", 0, 0), std::nullopt);
  // The whole-number check uses the wording "must be 1 to 3". Its upper bound is inclusive, as the
  // 3 that passes below shows.
  EXPECT_EQ(wholeOutside("ILACTNO", "number of lactations", 4, 1, 3),
            "ILACTNO (number of lactations) must be 1 to 3; it is 4.");
  EXPECT_EQ(wholeOutside("ILACTNO", "number of lactations", 3, 1, 3), std::nullopt);
}

// What typed texts read as: a minus is kept, anything that is not one plain number is nothing.
TEST(ModelInputs, TypedTextsReadAsOnePlainNumberOrNothing) {
  // A comma reads as a decimal point. A lone sign or point reads as nothing. A sign anywhere but
  // the front, a doubled sign, a second point or an exponent makes the whole text unreadable,
  // never a partial number.
  const struct {
    const char* typed;
    std::optional<double> value;
  } cases[] = {
      {"650", 650},  {" -650 ", -650}, {"+3.5", 3.5},     {"2,5", 2.5},    {".5", 0.5},
      {"7.", 7},     {"", {}},         {"   ", {}},      {"-", {}},       {".", {}},
      {"12-5", {}},  {"650-", {}},     {"1.2.3", {}},     {"abc", {}},     {"***********", {}},
      {"--3", {}},   {"1e5", {}},
  };
  // The streamed text puts the failing case, in quotes, into the test output.
  for (const auto& c : cases) EXPECT_EQ(readTypedNumber(c.typed), c.value) << '"' << c.typed << '"';
}

// The arguments are the control name, the label, the lower and upper bound and the unit. kMilk's
// minimum of 0 and kTemperature's of -40 go with minusAllowed being false and true at the end of
// the next test.
constexpr ModelInput kMilk{"milkProductionEdit", "Milk production", 0, 100, "kg/d"};
constexpr ModelInput kTemperature{"temperatureEdit", "Temperature", -40, 45, "°C"};

TEST(ModelInputs, ARefusalNamesTheFieldItsRangeAndWhatWasTyped) {
  const struct {
    const ModelInput& input;
    const char* typed;
    std::optional<std::string> message;
  } cases[] = {
      {kMilk, "-650", "Milk production must lie between 0 and 100 kg/d; it is -650."},
      {kMilk, "100.01", "Milk production must lie between 0 and 100 kg/d; it is 100.01."},
      {kMilk, "12-5", "Milk production must be a number between 0 and 100 kg/d; \"12-5\" is not a number."},
      {kMilk, "100", std::nullopt},
      {kMilk, "0", std::nullopt},
      {kMilk, "  ", std::nullopt},
      {kTemperature, "-20", std::nullopt},
      {kTemperature, "-40.5", "Temperature must lie between -40 and 45 °C; it is -40.5."},
      {kTemperature, "60", "Temperature must lie between -40 and 45 °C; it is 60."},
  };
  // refusedInput lets a blank text pass, unlike refusedRequiredInput further on. An unreadable
  // text gets the quoted "is not a number" wording. A readable one outside the inclusive range
  // gets "must lie between".
  for (const auto& c : cases) EXPECT_EQ(refusedInput(c.input, c.typed), c.message) << c.typed;
  EXPECT_FALSE(kMilk.minusAllowed());
  EXPECT_TRUE(kTemperature.minusAllowed());
}

// A field the animal needs is refused empty, and the message says it is empty; a value is
// told as the number it reads as, never as the "0.00" a field left shows.
TEST(ModelInputs, ARequiredFieldIsRefusedEmptyAndNeverReadAsZero) {
  constexpr ModelInput kWeight{"bodyWeightEdit", "Body Weight", 20, 1200, "kg"};
  // No unit is given here, so the score's messages end the range at "5" with no suffix.
  constexpr ModelInput kScore{"conditionScoreEdit", "Condition Score", 1, 5};
  const struct {
    const ModelInput& input;
    const char* typed;
    std::optional<std::string> message;
  } cases[] = {
      {kWeight, "", "Body Weight must lie between 20 and 1200 kg; it is empty."},
      {kWeight, "           ", "Body Weight must lie between 20 and 1200 kg; it is empty."},
      {kWeight, "0", "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {kWeight, "       0.00", "Body Weight must lie between 20 and 1200 kg; it is 0."},
      {kWeight, "     19.50", "Body Weight must lie between 20 and 1200 kg; it is 19.5."},
      {kWeight, "650", std::nullopt},
      {kScore, "", "Condition Score must lie between 1 and 5; it is empty."},
      {kMilk, "", "Milk production must lie between 0 and 100 kg/d; it is empty."},
      {kMilk, "0.00", std::nullopt},
  };
  // A blank text is refused as "empty". A readable one is told as the number it reads as: "
  // 0.00" becomes 0 and "19.50" becomes 19.5. For kMilk, whose range starts at 0, "0.00" passes.
  for (const auto& c : cases) EXPECT_EQ(refusedRequiredInput(c.input, c.typed), c.message) << '"' << c.typed << '"';
  const ModelInput table[] = {kMilk, kWeight};
  // emptyInputRefusal finds the control in the table and words its range. For a control not in the
  // table, the given label is used with "must be filled in".
  EXPECT_EQ(emptyInputRefusal(table, "bodyWeightEdit"), "Body Weight must lie between 20 and 1200 kg; it is empty.");
  EXPECT_EQ(emptyInputRefusal(table, "CB_BREED", "Breed"), "Breed must be filled in.");
  // zeroInputRefusal excludes the lower end ("above 0 and up to 10") and puts the given context
  // before the value.
  EXPECT_EQ(zeroInputRefusal({"oneWayTripsEdit", "One-Way Trips", 0, 10, "a day"}, "for a grazing cow"),
            "One-Way Trips must lie above 0 and up to 10 a day for a grazing cow; it is 0.");
}

TEST(ModelInputs, TheFirstRefusedInputSkipsTheInputsTheAnimalDoesNotUse) {
  // The table is walked in order. An input whose text the callback reports as absent is skipped
  // entirely.
  const ModelInput table[] = {kMilk, kTemperature, {"SLE_CBW", "Calf birth weight", 15, 70, "kg"}};
  // Temperature's "60" is out of range but must never be reported, because the callback below
  // hides that input.
  std::map<std::string, std::string> texts{{"milkProductionEdit", "35"}, {"temperatureEdit", "60"}, {"SLE_CBW", "0"}};
  const auto textOf = [&](const ModelInput& i) -> std::optional<std::string> {
    if (std::string_view(i.control) == "temperatureEdit") return std::nullopt;  // not used by this animal
    // Every control the callback does not skip has an entry in texts, so at() finds it.
    return texts.at(i.control);
  };
  // Milk's 35 passes, so the first refusal is the calf birth weight of 0.
  const std::optional<InputRefusal> r = firstRefusedInput(table, textOf);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->control, "SLE_CBW");
  EXPECT_EQ(r->message, "Calf birth weight must lie between 15 and 70 kg; it is 0.");
  texts["SLE_CBW"] = "40";
  EXPECT_EQ(firstRefusedInput(table, textOf), std::nullopt);
  // findInput returns a pointer into the table itself, or nullptr when no control matches.
  EXPECT_EQ(findInput(table, "temperatureEdit"), &table[1]);
  EXPECT_EQ(findInput(table, "SLE_NONE"), nullptr);
}

TEST(ModelInputs, TypingKeepsTheMinusAndLeavingKeepsWhatItCannotRead) {
  // While typing, the minus is kept, a comma becomes a point, and trailing non-number characters
  // such as "kg" are dropped.
  EXPECT_EQ(modelTyping("-650"), "-650");
  EXPECT_EQ(modelTyping("-4,5kg"), "-4.5");
  // On leaving, a readable text is padded to the field width and given at least the set decimals.
  // An unreadable text, like "650-", stays exactly as typed, and an empty one becomes 11 spaces.
  EXPECT_EQ(rt::AllTrim(modelLeaving("-650", 2)), "-650.00");
  EXPECT_EQ(rt::AllTrim(modelLeaving("35", 2)), "35.00");
  EXPECT_EQ(modelLeaving("650-", 2), "650-");
  EXPECT_EQ(modelLeaving("12-5", 2), "12-5");
  EXPECT_EQ(modelLeaving("", 2), std::string(11, ' '));
  // Too wide for the edit: kept as typed, so OK refuses the number the user sees.
  EXPECT_EQ(modelLeaving("999999999999", 2), "999999999999");
}

// A field left keeps every decimal typed: its decimals are the least it shows, never a cut
// (the beef dialog's desired gain of 1.37 kg/day at one decimal stayed 1.3).
TEST(ModelInputs, LeavingKeepsEveryTypedDecimal) {
  struct Case {
    const char* typed;
    unsigned decimals;
    const char* shown;
  };
  // The decimals are a minimum, not a cut. "1.3" at 3 is padded to "1.300", while typed trailing
  // zeros beyond the minimum go: "28.490" at 1 is "28.49" and "650.00" at 0 is "650".
  for (const Case& c : {Case{"1.37", 1, "1.37"}, Case{"1.3", 3, "1.300"}, Case{"-0.125", 2, "-0.125"},
                        Case{"1,37", 1, "1.37"}, Case{"0.12345678", 2, "0.12345678"},
                        Case{"12345.123456", 2, "12345.123456"}, Case{"650.00", 0, "650"},
                        Case{"28.490", 1, "28.49"}, Case{"2,50", 1, "2.5"}, Case{"7.", 0, "7"}}) {
    SCOPED_TRACE(c.typed);
    const std::string left = modelLeaving(c.typed, c.decimals);
    EXPECT_EQ(rt::AllTrim(left), c.shown);
    // The padded text must read back as the same value as what was typed, so leaving a field never
    // changes the number.
    EXPECT_EQ(readTypedNumber(left), readTypedNumber(c.typed)) << "the value read is the value typed";
  }
}

// A whole-number input refuses a fraction by name rather than having it cut; its whole numbers,
// however typed, pass.
TEST(ModelInputs, AWholeNumberInputRefusesAFraction) {
  // The sixth argument, true, marks the input as taking whole numbers only.
  constexpr ModelInput kTrips{"oneWayTripsEdit", "One-Way Trips", 0, 10, "a day", true};
  // A fraction is reported with the whole-number wording even when it also falls below the range,
  // as -0.5 does.
  EXPECT_EQ(refusedInput(kTrips, "2.5"), "One-Way Trips takes a whole number, no decimals, between 0 and 10 a day; it is 2.5.");
  EXPECT_EQ(refusedInput(kTrips, "-0.5"), "One-Way Trips takes a whole number, no decimals, between 0 and 10 a day; it is -0.5.");
  // A text with a whole value passes however it is written, so "2.0" and "2,00" are accepted.
  for (const char* whole : {"2", "2.0", "2,00", "0", "10"}) EXPECT_EQ(refusedInput(kTrips, whole), std::nullopt) << whole;
  EXPECT_EQ(refusedInput(kTrips, "11"), "One-Way Trips must lie between 0 and 10 a day; it is 11.");
  EXPECT_EQ(refusedInput(kMilk, "2.5"), std::nullopt) << "a measure takes its fraction";
}

TEST(NegativeNeeds, ANeedBelowZeroIsHandedOverAsZeroWithANote) {
  // A negative need is clamped to 0, a non-negative one passes unchanged, and a NaN passes through
  // as NaN.
  EXPECT_EQ(handedOverNeed(-480.4), 0.0);
  EXPECT_EQ(handedOverNeed(0.0), 0.0);
  EXPECT_EQ(handedOverNeed(12.5), 12.5);
  EXPECT_TRUE(std::isnan(handedOverNeed(std::nan(""))));
  // The value is told rounded at the given decimals: -480.4 at 0 is -480 and -2.374 at 2 is -2.37.
  // The optional reason is added in parentheses, and a value of 0 or above gives no note.
  EXPECT_EQ(belowZeroNote("RUP", "g/Day", -480.4, 0, "microbial protein covers the RUP need"),
            "RUP: the model's value is -480 g/Day, below 0; handed over as 0 (microbial protein covers the RUP need).");
  EXPECT_EQ(belowZeroNote("NE_M", "Mcal/Day", -2.374, 2), "NE_M: the model's value is -2.37 Mcal/Day, below 0; handed over as 0.");
  EXPECT_EQ(belowZeroNote("RUP", "g/Day", 0, 0), std::nullopt);
  EXPECT_EQ(belowZeroNote("RUP", "g/Day", 15, 0), std::nullopt);
}

TEST(NegativeNeeds, BuiltRowsHandOverNoNegativeNeedAndSayWhich) {
  // Cell 2 holds a fixed value and cell 3 a lower limit; makeRequirementRow takes cells 2, 3 and 4
  // in order.
  std::vector<RequirementRow> rows = {
      fixedValueRow("DMI", "Kg/Day", "      8.420"),
      lowerLimitRow("NE_M", "Mcal/Day", "     -2.370"),
      lowerLimitRow("RUP", "g/Day", "   -480.000"),
      lowerLimitRow("CP", "g/Day", "    950.000"),
      makeRequirementRow("DCAD", "mEq/Day", blankRequirementCell(), "   -100.000", "    100.000"),
      makeRequirementRow("ODD", "g/Day", "     -1.500", blankRequirementCell(), blankRequirementCell()),
  };
  // zeroNegativeNeeds rewrites each negative need cell in place to "      0.000". It returns one
  // note per rewritten row, in row order. The RUP note gets its microbial-protein reason without
  // the caller giving it.
  const std::vector<std::string> notes = zeroNegativeNeeds(rows);
  EXPECT_EQ(notes, (std::vector<std::string>{
                       "NE_M: the model's value is -2.37 Mcal/Day, below 0; handed over as 0.",
                       "RUP: the model's value is -480 g/Day, below 0; handed over as 0 (microbial protein covers the RUP need).",
                       "ODD: the model's value is -1.5 g/Day, below 0; handed over as 0."}));
  EXPECT_EQ(rows[1][3], "      0.000");
  EXPECT_EQ(rows[2][3], "      0.000");
  EXPECT_EQ(rows[5][2], "      0.000");
  EXPECT_EQ(rows[0][2], "      8.420");
  EXPECT_EQ(rows[3][3], "    950.000");
  EXPECT_EQ(rows[4][3], "   -100.000") << "a DCAD is no need";
  // Each rewritten row must still pass the row shape check.
  for (const RequirementRow& row : rows) EXPECT_EQ(requirementRowShapeError(row), std::nullopt);
}

}  // namespace
