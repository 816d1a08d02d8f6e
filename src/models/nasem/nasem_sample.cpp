#include "models/nasem/nasem_sample.h"

#include <algorithm>

#include "common/data_servers.h"
#include "common/files.h"
#include "common/operation_state.h"
#include "common/record_image.h"
#include "dialogs/picked_feeds.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/nsm_file.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/openers.h"
#include "problem/sample_library.h"
#include "version.h"

namespace vexa::nasem {

namespace fs = std::filesystem;

namespace {

const entry::SampleFileTexts kNsmTexts{".NSM",
                                       VEXA_PROGRAM_TITLE " Ration File (*.NSM)",
                                       VEXA_PROGRAM_NAME " Ration File (*.NSM)",
                                       "Save As...",
                                       " file is not an " VEXA_PROGRAM_TITLE " sample ration file...",
                                       kBuiltCaption};

}  // namespace

NasemSample::NasemSample() : files_(kNsmTexts, LVGCHANGE), caption(files_.caption) {
  files_.hooks.endCheck = [this] { paneLastCheck(); };
  files_.hooks.mayWrite = [] { return problem::sampleAnimalDefined; };
  files_.hooks.animalRecords = [this](const std::string& file, entry::SampleAnimalRecords& out) {
    return animalRecords(file, ration.dryMatterBasis, ADESCLINES, AANIMAL, out);
  };
  files_.hooks.read = [this](const entry::SampleFileContent& c) { readSampleProblem(c); };
  files_.hooks.readLibrary = [this](const std::function<void()>& endWait) { return READFMATERIAL(endWait); };
  files_.hooks.clear = [this] { clearSample(); };
  files_.hooks.afterClose = [this] {
    if (hooks.clearReport) hooks.clearReport();
    ration.dryMatterBasis = true;
  };
  files_.hooks.rebuild = [this] {
    if (hooks.rebuild) hooks.rebuild();
  };
  files_.hooks.askNewName = [this]() -> std::optional<std::string> {
    if (!hooks.askNewName) return std::nullopt;
    return hooks.askNewName();
  };
}

NasemSample::~NasemSample() = default;

void NasemSample::clearSample() {
  kept.forget();
  problem::sampleAnimalDefined = false;
  problem::sampleRation.clear();
  problem::sampleFeedMat.clear();
  ADESCLINES.clear();
  LVGCHANGE = false;
}

void NasemSample::paneLastCheck() {
  if (hooks.flushPane) hooks.flushPane();
  if (ration.rowsChanged) LVGCHANGE = true;
  ration.rowsChanged = false;
}

bool NasemSample::FILEOPEN() { return files_.FILEOPEN(); }

bool NasemSample::DOOPENFILE(const std::string& path, bool askUnsaved) {
  return files_.DOOPENFILE(path, askUnsaved);
}

void NasemSample::readSampleProblem(const entry::SampleFileContent& content) {
  kept.forget();
  const NsmContent c = nsmContent(content);
  problem::sampleRation = c.ration;
  ADESCLINES = c.lines;
  if (c.dmBase) {
    ration.dryMatterBasis = *c.dmBase;
  } else {
    ration.dryMatterBasis = true;
    LVGCHANGE = true;
  }
  problem::sampleAnimalDefined = !ADESCLINES.empty() && !c.values.empty();
  if (!c.values.empty()) {
    AANIMAL = {};
    for (std::size_t i = 0; i < AANIMAL.size() && i < c.values.size(); ++i) AANIMAL[i] = c.values[i];
  }
}

bool NasemSample::READFMATERIAL(const std::function<void()>& beforeTelling) {
  if (!problem::openNasemReferenceMatrix()) {
    problem::sampleFeedMat.clear();
    return false;
  }
  std::vector<ArrayRow>& rows = problem::sampleRation;
  const dialogs::RationLibraryMatch match =
      dialogs::matchRationRows(*problem::G_RMSRV, "FD_INDEX", "FD_NAME", rows);
  if (match.renamed) LVGCHANGE = true;
  ARECNOS.clear();
  for (long recNo : match.recNos) {
    if (recNo != 0) ARECNOS.push_back(recNo);
  }
  const std::vector<std::string> missing = dialogs::keepMatchedRows(match, rows);
  problem::closeServer(problem::G_RMSRV);
  if (!missing.empty() && beforeTelling) beforeTelling();
  dialogs::tellFeedsNotInLibrary(missing, "NASEMKUMAD.DBF");
  return true;
}

bool NasemSample::FILESAVE() { return files_.FILESAVE(); }

bool NasemSample::sampleFeedSave() { return files_.sampleFeedSave(); }

bool NasemSample::FILESAVEAS() { return files_.FILESAVEAS(); }

bool NasemSample::FILECLOSE() { return files_.FILECLOSE(); }

bool NasemSample::FILENEW2() { return files_.FILENEW(); }

bool NasemSample::DATAFILECREATE(const fs::path& path) {
  return entry::SampleFiles::DATAFILECREATE(path, nsmFields());
}

bool NasemSample::lastCheck() { return files_.closeWindow(); }

void NasemSample::defineAnimal(const AnimalDefinition& animal) {
  LVGCHANGE = true;
  AANIMAL = animal;
  ADESCLINES = descriptionLines(animal);
  problem::sampleAnimalDefined = true;
  ration.estimatesOutOfDate();
  kept.forget();
}

NasemMenuState NasemSample::SETMENU() const {
  NasemMenuState s;
  const bool animal = problem::sampleAnimalDefined;
  const bool rows = !problem::sampleRation.empty() || !problem::sampleFeedMat.empty();
  s.close = fileOpen();
  s.saveAs = fileOpen() && animal && !problem::sampleRation.empty();
  s.addFeed = animal || !ADESCLINES.empty();
  s.save = s.saveAs || s.addFeed;
  s.feedMatrix = rows;
  s.deleteFeed = rows;
  return s;
}

entry::RationPaneMenuState NasemSample::paneSETMENU() const {
  const bool rows = !problem::sampleRation.empty() || !problem::sampleFeedMat.empty();
  return entry::rationPaneMenuState(rows, true);
}

}  // namespace vexa::nasem
