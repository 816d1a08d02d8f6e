/*
 * Converts between the program-wide AppSettings and the dialog's SettingsChoices, and writes each
 * group of settings to the settings store. A program-wide value is updated only where the store
 * accepted its write. Every writer opens and closes the store itself through withStore, so
 * saveChoices opens it once per group, in a fixed order. When the store cannot be opened, only
 * that group is lost, because the writers' results are not checked there.
 */
#include "common/ui/settings_dialog_model.h"
#include "version.h"

#include <functional>

#include "common/default_units.h"
#include "common/model_inputs.h"
#include "common/program_folders.h"
#include "common/number_text.h"
#include "common/settings_store.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

// Maps viewer numbers 1 to 6 to the six viewer flags, in the dialog's radio order. Any other
// number gives nullptr; the callers here only loop over 1 to 6 or check the range first.
bool* viewerFlag(AppSettings& s, int viewer) {
  bool* flags[] = {&s.viewInPad,  &s.viewInNotepad, &s.viewInWordpad,
                   &s.viewAsHtml, &s.viewAsPdf,     &s.viewAsExcel};
  return viewer >= 1 && viewer <= 6 ? flags[viewer - 1] : nullptr;
}

// The six report-section flags, in the order of SettingsChoices::sections and the dialog's
// kSections.
std::array<bool*, 6> sectionFlags(AppSettings& s) {
  return {&s.reportSelectedFeeds, &s.reportUnselectedFeeds, &s.reportNutrientLimits,
          &s.reportRatioLimits, &s.reportFeedLimits, &s.reportGroupLimits};
}

// Opens the store, runs the writes and closes it; false when the store cannot be opened.
bool withStore(const std::function<void(SettingsFile&)>& write) {
  SettingsFile store(programFolders().programFolderPath, kProgramId);
  if (!store.opened()) return false;
  write(store);
  store.closeStore();
  return true;
}

const char* flagText(bool on) { return on ? "1" : "0"; }

}  // namespace

// The first viewer flag that is set wins, and with none set the viewer is 1. The copy is needed
// because viewerFlag and sectionFlags take a non-const AppSettings; it is only read.
SettingsChoices choicesFromSettings(const AppSettings& s) {
  SettingsChoices c;
  c.readyMatrix = s.savedReadyMatrix;
  c.saveOnExit = s.savePositionOnExit;
  c.update = s.updateAtStart;
  c.weightUnit = s.weightUnit.empty() ? kDefaultWeightUnit : s.weightUnit;
  c.currency = s.currencyUnit.empty() ? kDefaultCurrency : s.currencyUnit;
  c.mixerCapacity = s.mixerCapacity;
  AppSettings copy = s;
  c.viewer = 1;
  for (int v = 1; v <= 6; ++v) {
    if (*viewerFlag(copy, v)) {
      c.viewer = v;
      break;
    }
  }
  const auto flags = sectionFlags(copy);
  for (std::size_t i = 0; i < flags.size(); ++i) c.sections[i] = *flags[i];
  return c;
}

// A blank text stays empty, so an empty field is never turned into a number.
std::string mixerCapacityText(std::string_view typed) {
  if (rt::IsBlank(typed)) return {};
  return rt::AllTrim(normalNumber(typed, 2));
}

std::optional<std::string> mixerCapacityRefusal(std::string_view typed) {
  static constexpr ModelInput kMixerCapacity{"mixerCapacityCombo", "Mixer Capacity", 1000, 10000};
  return refusedInput(kMixerCapacity, typed);
}

bool saveReadyMatrixChoice(bool readyMatrix) {
  return withStore([&](SettingsFile& st) {
    // The program-wide value follows only when writeSetting reports success, so it never differs
    // from what the store holds.
    if (st.writeSetting("ORrmdo", flagText(readyMatrix))) settings().savedReadyMatrix = readyMatrix;
  });
}

bool savePositionOnExitChoice(bool saveOnExit) {
  return withStore([&](SettingsFile& st) {
    if (st.writeSetting("ORSakla", flagText(saveOnExit))) settings().savePositionOnExit = saveOnExit;
  });
}

bool saveReportViewerChoice(int viewer) {
  // Only the store is written here; saveChoices sets the program-wide viewer flags itself.
  return withStore(
      [&](SettingsFile& st) { st.writeSetting("ORRapEd", std::to_string(viewer)); });
}

bool saveReportFormatChoice(std::string_view sections) {
  return withStore([&](SettingsFile& st) { st.writeSetting("ORRapFor", sections); });
}

bool saveUnits(std::string_view currency, std::string_view weightUnit,
                std::string_view mixerCapacity) {
  return withStore([&](SettingsFile& st) {
    AppSettings& s = settings();
    if (st.writeSetting("ORParBir", currency)) s.currencyUnit = currency;
    if (st.writeSetting("ORAgrBir", weightUnit)) s.weightUnit = weightUnit;
    if (st.writeSetting("ORMixCapa", mixerCapacity)) s.mixerCapacity = mixerCapacity;
  });
}

bool saveUpdateCheckChoice(bool update) {
  return withStore([&](SettingsFile& st) {
    if (st.writeSetting("ORPrgUpd", flagText(update))) settings().updateAtStart = update;
  });
}

// Sets the six program-wide section flags from the choices, then builds the text from the 1-based
// positions of the ticked sections. For example, {true,false,true,false,false,true} gives
// "1,3,6,", and no section ticked gives an empty string.
std::string checkReportFormat(const std::array<bool, 6>& sections) {
  std::string text;
  const auto flags = sectionFlags(settings());
  for (std::size_t i = 0; i < sections.size(); ++i) {
    *flags[i] = sections[i];
    if (sections[i]) text += std::to_string(i + 1) + ",";
  }
  return text;
}

// Viewer 0, meaning no radio ticked, writes no viewer and leaves the flags alone. Otherwise
// exactly the flag of the viewer that was saved is set, including after the fallback from 3 to 1.
void saveChoices(const SettingsChoices& c, bool hasWordPad) {
  saveReadyMatrixChoice(c.readyMatrix);
  savePositionOnExitChoice(c.saveOnExit);
  if (c.viewer >= 1 && c.viewer <= 6) {
    const int viewer = (c.viewer == 3 && !hasWordPad) ? 1 : c.viewer;
    saveReportViewerChoice(viewer);
    AppSettings& s = settings();
    for (int v = 1; v <= 6; ++v) *viewerFlag(s, v) = (v == viewer);
  }
  saveReportFormatChoice(checkReportFormat(c.sections));
  const AppSettings& s = settings();
  // With an empty currency in the settings, choosing kDefaultCurrency saves an empty text. Any
  // other choice, or a currency already set, is saved trimmed. Weight units follow the same rule.
  const auto unit = [](const std::string& chosen, const std::string& set, const char* shown) {
    const std::string u = rt::AllTrim(chosen);
    return set.empty() && u == shown ? std::string() : u;
  };
  saveUnits(unit(c.currency, s.currencyUnit, kDefaultCurrency),
            unit(c.weightUnit, s.weightUnit, kDefaultWeightUnit), rt::AllTrim(c.mixerCapacity));
  saveUpdateCheckChoice(c.update);
}

}  // namespace vexa
