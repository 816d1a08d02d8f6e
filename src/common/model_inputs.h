#pragma once
// The refusals of a requirement model's input check, worded alike in every model: each names
// the input (under the model's name), says what it means and what the model accepts, and
// counts NaN and infinity as outside every range.
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// A value outside [lo, hi]: "NLIVEWT (live weight) must lie between 100 and 800 kg; it is 50."
std::optional<std::string> valueOutside(std::string_view name, std::string_view meaning, double value, double lo,
                                        double hi, std::string_view unit = "");
// A value not above `floor`: "SBW (shrunk body weight) must be above 0 kg; it is 0."
std::optional<std::string> valueNotAbove(std::string_view name, std::string_view meaning, double value,
                                         double floor, std::string_view unit = "");
// A value below `floor` (or not a finite number): "... must be 0 or more; it is -1."
std::optional<std::string> valueBelow(std::string_view name, std::string_view meaning, double value,
                                      double floor, std::string_view unit = "");
// A whole number outside lo..hi: "ILACTNO (number of lactations) must be 1 to 3; it is 4."
std::optional<std::string> wholeOutside(std::string_view name, std::string_view meaning, int value, int lo, int hi);

}  // namespace vexa
