#pragma once
// What the settings dialog shows and what its Save writes, without the dialog: the choices
// read from the program-wide settings, and the writers that put each group of settings into
// the settings store and the program-wide values.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

struct AppSettings;

// The lists of the three combo boxes.
inline constexpr std::array<const char*, 2> kWeightUnits = {"Kg", "Ton"};
inline constexpr std::array<const char*, 4> kCurrencies = {"Krş", "TL", "Cent", "$"};
inline constexpr std::array<const char*, 10> kMixerCapacities = {
    "1000.00", "2000.00", "3000.00", "4000.00", "5000.00",
    "6000.00", "7000.00", "8000.00", "9000.00", "10000.00"};

// The dialog's choices.
struct SettingsChoices {
  bool readyMatrix = false;  // "Ready Matrix" (else "Data File"), as last saved
  bool saveOnExit = false;   // "Save" (else "Don't Save")
  bool update = false;       // "Update" (else "Don't Update")
  std::string weightUnit;
  std::string currency;
  std::string mixerCapacity;
  int viewer = 0;  // 1 Vexa Editor, 2 NotePad, 3 WordPad, 4 Html, 5 PDF, 6 Excel; 0 none
  // Feeds in the solution, feeds not in it, nutrient limits, nutrient ratios, feed limits,
  // feed groups.
  std::array<bool, 6> sections{};

  bool operator==(const SettingsChoices&) const = default;
};

// The choices as they are in force: a weight unit or currency the settings leave empty shows
// the one a new problem takes (kDefaultWeightUnit, kDefaultCurrency), no viewer chosen shows
// the program's editor, which then shows the reports.
SettingsChoices choicesFromSettings(const AppSettings& s);

// A typed mixer capacity as the field keeps it: two decimals, without blanks; empty stays
// empty ("4500" -> "4500.00", "2,5" -> "2.50").
std::string mixerCapacityText(std::string_view typed);
// Why a mixer capacity is refused: outside the range the list offers, 1000 to 10000 (the
// message names "Mixer Capacity" and the range); nothing for a capacity in it or an empty field.
std::optional<std::string> mixerCapacityRefusal(std::string_view typed);

// The store writers. Each opens the settings store in the program folder, stops at once when
// it cannot be opened (after the store's own message), writes its fields and closes it.
// ORrmdo and the saved choice the dialog shows; useReadyMatrix keeps its value until restart.
bool saveReadyMatrixChoice(bool readyMatrix);
bool savePositionOnExitChoice(bool saveOnExit);      // ORSakla and savePositionOnExit
bool saveReportViewerChoice(int viewer);        // ORRapEd
bool saveReportFormatChoice(std::string_view sections);  // ORRapFor
// ORParBir, ORAgrBir, ORMixCapa and currencyUnit, weightUnit, mixerCapacity. A value that the store
// refuses (too wide for its field) is not taken over in the program either.
bool saveUnits(std::string_view currency, std::string_view weightUnit,
                std::string_view mixerCapacity);
bool saveUpdateCheckChoice(bool update);  // ORPrgUpd and updateAtStart

// The report-section text of the six choices ("1,2,...," of the chosen ones) after setting the
// six program-wide section values.
std::string checkReportFormat(const std::array<bool, 6>& sections);

// Save of the dialog: the groups in order, each with its own writer. `hasWordPad` tells
// whether the WordPad viewer exists; without it viewer 3 is saved as 1. A weight unit or
// currency the settings leave empty stays empty while the choice is the default it showed, so
// that the report parameters keep taking a problem's own units.
void saveChoices(const SettingsChoices& c, bool hasWordPad);

}  // namespace vexa
