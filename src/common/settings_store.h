#pragma once
// The settings store "Vexa_Qlv27E.OSF": a one-record table in the program folder, one text
// field per setting, values in plain text. SettingsFile creates, opens, rebuilds, reads and
// writes it; a store object lives for one user action and is closed with closeStore.
//
// While the program runs the settings live in settings(), loaded once at start (loadSettings)
// and changed by the settings dialog.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dbf/dbf.h"

namespace vexa {

class TableServer;

// The settings in use.
struct AppSettings {
  bool useReadyMatrix = false;  // formula data source: true "Ready Matrix", false "Data File"
  // The formula data source as last saved (ORrmdo). useReadyMatrix keeps the source the program
  // started with; a saved change takes effect at the next start, and the settings dialog shows
  // the saved choice.
  bool savedReadyMatrix = false;
  bool savePositionOnExit = false;   // save the main-window position on exit
  std::string currencyUnit;   // currency
  std::string weightUnit;   // weight unit
  std::string mixerCapacity;    // mixer capacity
  // Report viewer: at most one is true.
  bool viewInPad = false, viewInNotepad = false, viewInWordpad = false,
       viewAsHtml = false, viewAsPdf = false, viewAsExcel = false;
  // Report sections: selected feeds, unselected feeds, nutrient, ratio, feed and group limits.
  bool reportSelectedFeeds = false, reportUnselectedFeeds = false, reportNutrientLimits = false, reportRatioLimits = false,
       reportFeedLimits = false, reportGroupLimits = false;
  bool updateAtStart = false;  // check for a program update at start
};

AppSettings& settings();

class SettingsFile {
 public:
  // Opens the store `name`.OSF in `folder`, creating it when missing and rebuilding it when its
  // number of fields differs from the layout (settings whose field survives are kept).
  SettingsFile(const std::filesystem::path& folder, const std::string& name);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // True when the table was opened with its record (it stays true after closeStore).
  bool opened() const { return opened_; }

  // The value of a field, trimmed; "" when empty or when the table has no such field.
  std::string readSetting(std::string_view field);
  // Puts a value into a field of the record; a field the table lacks is ignored. A value longer
  // than its field is refused with a message and changes nothing (false). The value reaches
  // the disk with closeStore.
  bool writeSetting(std::string_view field, std::string_view value);
  std::vector<std::string> readSettings(const std::vector<std::string>& fields);
  bool writeSettings(const std::vector<std::string>& fields, const std::vector<std::string>& values);
  // (field name, value) of every field of the layout, in layout order.
  std::vector<std::pair<std::string, std::string>> allSettings();
  // Commits and closes the table.
  void closeStore();

  static std::vector<dbf::Field> storeTableFields();
  bool createStoreTable();
  bool openStoreTable();

  const std::filesystem::path& path() const { return path_; }

 private:
  bool rebuild();

  bool opened_ = true;
  std::filesystem::path path_;
  std::unique_ptr<TableServer> server_;
};

// Loads the settings at start from the store "Vexa_Qlv27E.OSF" in the program folder (or in
// `programFolder`); false when the store cannot be opened (the start cannot go on).
bool loadSettings();
bool loadSettings(const std::filesystem::path& programFolder);

}  // namespace vexa
