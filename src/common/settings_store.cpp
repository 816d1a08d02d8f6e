/*
 * Manages the one-record settings table and the settings() values the program runs with. The
 * SettingsFile constructor creates the table if missing, opens it, rebuilds a table whose field
 * count differs, and makes sure record 1 exists, in that order. It clears opened_ at the first
 * step that fails. readSetting and writeSetting then act on the first record through the open
 * TableServer until closeStore. loadSettings opens the store, turns its text fields into the flags
 * and strings of settings(), and closes it.
 */
#include "common/settings_store.h"

#include <system_error>

#include "version.h"
#include "common/files.h"
#include "common/text_lists.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "common/data_servers.h"
#include "common/record_image.h"

namespace vexa {

namespace {


void storeError(const std::string& text) {
  // Every store error is shown through the prompter as a Stop message with only an OK button.
  prompter().message("Error...", text, MsgButtons::Ok, MsgIcon::Stop);
}

}  // namespace

AppSettings& settings() {
  // One AppSettings for the whole process, built on the first call.
  static AppSettings s;
  return s;
}

SettingsFile::SettingsFile(const std::filesystem::path& folder, const std::string& name)
    : path_(folder / (name + ".OSF")) {
  std::error_code ec;
  // Checked before creating, so that `created` later decides whether the default report sections
  // are written. An error from exists reads as false, so creation is then tried.
  const bool created = !std::filesystem::exists(path_, ec);
  if (created && !createStoreTable()) {
    opened_ = false;
    return;
  }
  if (!openStoreTable()) {
    opened_ = false;
    return;
  }
  // Only the field count is compared: a layout with the same count but different fields is not
  // rebuilt.
  if (server_->table().fieldCount() != static_cast<int>(storeTableFields().size()) && !rebuild()) {
    opened_ = false;
    return;
  }
  // An empty table gets one blank record. If it is still empty, the store is closed and treated as
  // not opened, since reads and writes use only the first record.
  if (server_->table().recCount() == 0) server_->appendBlankRecord();
  if (server_->table().recCount() == 0) {
    opened_ = false;
    closeStore();
    return;
  }
  // A new store chooses every report section, so that the first detail report shows the
  // feeds and nutrients of the ration rather than nothing.
  if (created) writeSetting("ORRapFor", "1,2,3,4,5,6,");
}

SettingsFile::~SettingsFile() = default;

bool SettingsFile::rebuild() {
  // The store of another layout: its settings go into a table of the current layout, written
  // beside the old one and moved over it once complete.
  try {
    // Only settings whose name and type survive in the current layout, and whose text fits the new
    // width, are kept.
    RecordImage image =
        withFields(loadImage(server_->table()), storeTableFields());
    // Exactly one record is kept: an empty old table gets a blank one, and any extra records are
    // dropped.
    if (image.records.empty()) image.appendBlank();
    image.records.resize(1);
    // The old table is closed and released before storeImage moves the new file over path_.
    server_->close();
    server_.reset();
    storeImage(path_, image);
  } catch (const std::exception&) {
    // On any failure the server is released, so the store counts as not opened; the constructor
    // then clears opened_.
    server_.reset();
    storeError(path_.filename().string() + " file could not be created...");
    return false;
  }
  // The rebuilt file is opened again, and the result decides whether the constructor goes on.
  return openStoreTable();
}

std::vector<dbf::Field> SettingsFile::storeTableFields() {
  using dbf::FieldType;
  // These widths limit what writeSetting accepts: ORRapFor takes at most 13 characters, and ORpath
  // takes 100.
  return {
      {"ORpath", FieldType::Character, 100, 0},  {"ORrmdo", FieldType::Character, 1, 0},
      {"ORScrPos", FieldType::Character, 20, 0}, {"ORSakla", FieldType::Character, 1, 0},
      {"ORRapEd", FieldType::Character, 1, 0},   {"ORRapFor", FieldType::Character, 13, 0},
      {"ORPrgUpd", FieldType::Character, 1, 0},  {"ORParBir", FieldType::Character, 8, 0},
      {"ORAgrBir", FieldType::Character, 8, 0},  {"ORMixCapa", FieldType::Character, 8, 0},
  };
}

bool SettingsFile::createStoreTable() {
  try {
    dbf::Table::create(path_, storeTableFields());
    return true;
  } catch (const std::exception&) {
    storeError(path_.filename().string() + " file could not be created...");
    return false;
  }
}

bool SettingsFile::openStoreTable() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) {
    storeError(path_.filename().string() + " file is not found..!");
    return false;
  }
  makeFileWritable(path_);
  server_ = std::make_unique<TableServer>(path_, /*shared=*/false);
  if (!server_->isOpen()) {
    storeError(path_.filename().string() + " file could not be opened! : " + server_->status());
    server_.reset();
    return false;
  }
  return true;
}

std::string SettingsFile::readSetting(std::string_view field) {
  if (!server_ || !server_->isOpen()) return {};
  dbf::Table& t = server_->table();
  const int pos = t.fieldPos(field);
  // fieldPos counts from 1, so 0 means the table has no such field.
  if (pos == 0 || t.recCount() == 0) return {};
  t.goTop();
  return rt::AllTrim(t.getString(pos));
}

bool SettingsFile::writeSetting(std::string_view field, std::string_view value) {
  if (!server_ || !server_->isOpen()) return false;
  dbf::Table& t = server_->table();
  const int pos = t.fieldPos(field);
  if (pos == 0 || t.recCount() == 0) return false;
  // pos counts from 1, while fields() is indexed from 0.
  const int width = t.fields()[static_cast<std::size_t>(pos - 1)].width;
  // The length is checked here, so a value that is too long is refused with a message before
  // anything is put.
  if (rt::Len(value) > width) {
    storeError("The setting " + std::string(field) + " holds at most " + std::to_string(width) +
               " characters: \"" + std::string(value) + "\" was not saved.");
    return false;
  }
  t.goTop();
  t.put(pos, value);
  return true;
}

std::vector<std::string> SettingsFile::readSettings(const std::vector<std::string>& fields) {
  std::vector<std::string> values;
  values.reserve(fields.size());
  for (const auto& f : fields) values.push_back(readSetting(f));
  return values;
}

bool SettingsFile::writeSettings(const std::vector<std::string>& fields,
                             const std::vector<std::string>& values) {
  bool ok = true;
  for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    // writeSetting is called before the && so that every pair is written, even after a failure.
    // Entries beyond the shorter of the two lists are ignored.
    ok = writeSetting(fields[i], values[i]) && ok;
  }
  return ok;
}

std::vector<std::pair<std::string, std::string>> SettingsFile::allSettings() {
  std::vector<std::pair<std::string, std::string>> table;
  // The names come from the layout, so a field the open table lacks reads as "".
  for (const auto& f : storeTableFields()) table.emplace_back(f.name, readSetting(f.name));
  return table;
}

void SettingsFile::closeStore() {
  if (server_) server_->close();
  server_.reset();
}

bool loadSettings() {
  std::error_code ec;
  // An error creating the folder is ignored; a missing folder then shows up when the store fails
  // to open.
  std::filesystem::create_directories(win::programFolder(), ec);
  return loadSettings(win::programFolder());
}

bool loadSettings(const std::filesystem::path& programFolder) {
  SettingsFile store(programFolder, kProgramId);
  if (!store.opened()) return false;
  AppSettings& s = settings();
  s.useReadyMatrix = store.readSetting("ORrmdo") == "1";
  // Both copies start from the stored value.
  s.savedReadyMatrix = s.useReadyMatrix;
  s.savePositionOnExit = store.readSetting("ORSakla") == "1";
  s.currencyUnit = store.readSetting("ORParBir");
  s.weightUnit = store.readSetting("ORAgrBir");
  s.mixerCapacity = store.readSetting("ORMixCapa");
  bool* viewers[] = {&s.viewInPad,  &s.viewInNotepad, &s.viewInWordpad,
                     &s.viewAsHtml, &s.viewAsPdf,     &s.viewAsExcel};
  const std::string viewer = store.readSetting("ORRapEd");
  // A digit from 1 to 6 sets exactly one of the six viewers and clears the rest ("3" selects
  // viewInWordpad). Any other value leaves all six as they were.
  if (viewer.size() == 1 && viewer[0] >= '1' && viewer[0] <= '6') {
    for (int i = 0; i < 6; ++i) *viewers[i] = (i == viewer[0] - '1');
  }
  bool* sections[] = {&s.reportSelectedFeeds, &s.reportUnselectedFeeds, &s.reportNutrientLimits,
                      &s.reportRatioLimits, &s.reportFeedLimits, &s.reportGroupLimits};
  for (const auto& piece : splitAtSeparator(store.readSetting("ORRapFor"), ",")) {
    const std::string n = rt::AllTrim(piece);
    // Each digit from 1 to 6 turns its section on, and sections are never turned off here: "2,5,"
    // selects unselected feeds and feed limits.
    if (n.size() == 1 && n[0] >= '1' && n[0] <= '6') *sections[n[0] - '1'] = true;
  }
  s.updateAtStart = store.readSetting("ORPrgUpd") == "1";
  // Commits and closes the table before the store object goes out of scope.
  store.closeStore();
  return true;
}

}  // namespace vexa
