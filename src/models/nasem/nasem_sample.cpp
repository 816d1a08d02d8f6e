/*
 * NasemSample holds the sample ration's state and hands each file command to an entry::SampleFiles
 * member, which calls back through the hooks set in the constructor to commit pane edits, check
 * whether a write may go ahead, collect the animal records, read a file's content and library
 * rows, clear, and rebuild the window. Part of the state lives in the problem namespace:
 * sampleRation, sampleFeedMat and sampleAnimalDefined are shared there. clearSample,
 * readSampleProblem and defineAnimal each reset or set those values. The window's own hooks are
 * optional, and each call checks for them first.
 */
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

// The file texts for the ".NSM" kind, built from the program's title and name macros, with
// kBuiltCaption as the caption.
const entry::SampleFileTexts kNsmTexts{".NSM",
                                       VEXA_PROGRAM_TITLE " Ration File (*.NSM)",
                                       VEXA_PROGRAM_NAME " Ration File (*.NSM)",
                                       "Save As...",
                                       " file is not an " VEXA_PROGRAM_TITLE " sample ration file...",
                                       kBuiltCaption};

}  // namespace

// caption binds to files_.caption. This works only because files_ is declared before caption in
// the class, so it is built first.
NasemSample::NasemSample() : files_(kNsmTexts, hasUnsavedChanges), caption(files_.caption) {
  files_.hooks.commitPaneEdits = [this] { commitPaneEdits(); };
  // The flag is read when the write is tried, not when the hook is set. A save is therefore
  // refused while no animal is defined, and defineAnimal or readSampleProblem can lift that.
  files_.hooks.mayWrite = [] { return problem::sampleAnimalDefined; };
  files_.hooks.animalRecords = [this](const std::string& file, entry::SampleAnimalRecords& out) {
    // The dry-matter basis, description lines and animal values are read at the time of the call,
    // so the records follow the current state.
    return animalRecords(file, ration.dryMatterBasis, animalDescriptionLines, animalValues, out);
  };
  files_.hooks.read = [this](const entry::SampleFileContent& c) { readSampleProblem(c); };
  files_.hooks.readLibrary = [this](const std::function<void()>& endWait) { return readFeedLibraryRecords(endWait); };
  files_.hooks.clear = [this] { clearSample(); };
  // Resets the dry-matter basis to true, the same default readSampleProblem uses for a file that
  // gives none.
  files_.hooks.afterClose = [this] {
    if (hooks.clearReport) hooks.clearReport();
    ration.dryMatterBasis = true;
  };
  files_.hooks.rebuild = [this] {
    if (hooks.rebuild) hooks.rebuild();
  };
  // With no askNewName hook this returns nullopt, the same answer as a Cancel.
  files_.hooks.askNewName = [this]() -> std::optional<std::string> {
    if (!hooks.askNewName) return std::nullopt;
    return hooks.askNewName();
  };
}

NasemSample::~NasemSample() = default;

// animalValues is left as it was; only the description lines are emptied. With the animal flag
// also off, windowMenuState turns addFeed off. Clearing hasUnsavedChanges means a cleared sample
// is never asked about.
void NasemSample::clearSample() {
  kept.forget();
  problem::sampleAnimalDefined = false;
  problem::sampleRation.clear();
  problem::sampleFeedMat.clear();
  animalDescriptionLines.clear();
  hasUnsavedChanges = false;
}

void NasemSample::commitPaneEdits() {
  if (hooks.flushPane) hooks.flushPane();
  // flushPane runs first, so a pending cell edit can set rowsChanged before it is read. The flag
  // is then reset so the same edits are not counted twice.
  if (ration.rowsChanged) hasUnsavedChanges = true;
  ration.rowsChanged = false;
}

bool NasemSample::openFileFromDialog() { return files_.openFileFromDialog(); }

bool NasemSample::openFileAtPath(const std::string& path, bool askUnsaved) {
  return files_.openFileAtPath(path, askUnsaved);
}

void NasemSample::readSampleProblem(const entry::SampleFileContent& content) {
  kept.forget();
  const NsmContent c = nsmContent(content);
  problem::sampleRation = c.ration;
  animalDescriptionLines = c.lines;
  if (c.dmBase) {
    ration.dryMatterBasis = *c.dmBase;
  } else {
    ration.dryMatterBasis = true;
    // A file without a dry-matter basis gets true and is marked changed, so closing or opening
    // over it asks first.
    hasUnsavedChanges = true;
  }
  // The animal counts as defined only when the file gave both description lines and values.
  problem::sampleAnimalDefined = !animalDescriptionLines.empty() && !c.values.empty();
  if (!c.values.empty()) {
    // animalValues is reset before the copy, so entries beyond a short value list keep their
    // defaults. The copy stops at the shorter of the two lengths. When the file has no values, the
    // earlier animal's values stay.
    animalValues = {};
    for (std::size_t i = 0; i < animalValues.size() && i < c.values.size(); ++i) animalValues[i] = c.values[i];
  }
}

bool NasemSample::readFeedLibraryRecords(const std::function<void()>& beforeTelling) {
  // If the reference matrix cannot be opened, the feed matrix is emptied and the ration rows are
  // left unmatched.
  if (!problem::openNasemReferenceMatrix()) {
    problem::sampleFeedMat.clear();
    return false;
  }
  std::vector<ArrayRow>& rows = problem::sampleRation;
  const dialogs::RationLibraryMatch match =
      dialogs::matchRationRows(*problem::referenceMatrixServer, "FD_INDEX", "FD_NAME", rows);
  // A row renamed to the library's name makes the ration differ from the file, so the sample is
  // marked changed.
  if (match.renamed) hasUnsavedChanges = true;
  libraryRecordNumbers.clear();
  for (long recNo : match.recNos) {
    // Only nonzero record numbers are kept, in row order.
    if (recNo != 0) libraryRecordNumbers.push_back(recNo);
  }
  const std::vector<std::string> missing = dialogs::keepMatchedRows(match, rows);
  // The server is closed before the user is told about dropped feeds. beforeTelling runs only when
  // some were dropped. The result is true even then.
  problem::closeServer(problem::referenceMatrixServer);
  if (!missing.empty() && beforeTelling) beforeTelling();
  dialogs::tellFeedsNotInLibrary(missing, "NASEMKUMAD.DBF");
  return true;
}

bool NasemSample::saveFile() { return files_.saveFile(); }

bool NasemSample::writeOpenFile() { return files_.writeOpenFile(); }

bool NasemSample::saveFileAs() { return files_.saveFileAs(); }

bool NasemSample::closeFile() { return files_.closeFile(); }

bool NasemSample::startNewNsmFile() { return files_.startNewFile(); }

bool NasemSample::createDataFile(const fs::path& path) {
  return entry::SampleFiles::createDataFile(path, nsmFields());
}

bool NasemSample::closeWindow() { return files_.closeWindow(); }

void NasemSample::defineAnimal(const AnimalDefinition& animal) {
  hasUnsavedChanges = true;
  animalValues = animal;
  animalDescriptionLines = descriptionLines(animal);
  problem::sampleAnimalDefined = true;
  ration.estimatesOutOfDate();
  kept.forget();
}

NasemMenuState NasemSample::windowMenuState() const {
  NasemMenuState s;
  const bool animal = problem::sampleAnimalDefined;
  const bool rows = !problem::sampleRation.empty() || !problem::sampleFeedMat.empty();
  s.close = isFileOpen();
  // saveAs needs an open file, a defined animal and ration rows. For example, with no file open
  // and an animal defined, close and saveAs are off, and save is on through addFeed.
  s.saveAs = isFileOpen() && animal && !problem::sampleRation.empty();
  s.addFeed = animal || !animalDescriptionLines.empty();
  s.save = s.saveAs || s.addFeed;
  s.feedMatrix = rows;
  s.deleteFeed = rows;
  return s;
}

entry::RationPaneMenuState NasemSample::paneSETMENU() const {
  // Rows in either the ration or the feed matrix count.
  const bool rows = !problem::sampleRation.empty() || !problem::sampleFeedMat.empty();
  return entry::rationPaneMenuState(rows, true);
}

}  // namespace vexa::nasem
