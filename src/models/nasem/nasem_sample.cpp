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

std::string nameOf(const fs::path& path) { return GETFILENAME(path.string()); }

bool endsInNsm(const std::string& path) {
  return rt::Len(path) > 3 && rt::Upper(rt::Right(path, 4)) == ".NSM";
}

// The file a path names on disk, whatever the letter case of its name there.
fs::path onDisk(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  return win::findFileNoCase(path.parent_path(), path.filename());
}

}  // namespace

NasemSample::NasemSample() = default;

NasemSample::~NasemSample() { closeServer(); }

fs::path NasemSample::openFile() const { return server_ ? server_->path() : fs::path(); }

void NasemSample::closeServer() {
  if (server_) server_->close();
  server_.reset();
}

void NasemSample::clearSample() {
  problem::G_ORNHAYTAN = false;
  problem::G_ORNRAS.clear();
  problem::G_ORNYMMAT.clear();
  ADESCLINES.clear();
  LVGCHANGE = false;
}

void NasemSample::paneSONKONT() {
  if (hooks.flushPane) hooks.flushPane();
  if (ration.GIRDEG) LVGCHANGE = true;
  ration.GIRDEG = false;
}

bool NasemSample::FILEOPEN() {
  FileRequest request;
  request.caption = "Open...";
  request.folder = currentDataFolder().string();
  request.fileName = "*.NSM";
  request.filters = {{std::string(kProgramTitle) + " Ration File (*.NSM)", "*.NSM *.nsm"}};
  const std::optional<std::string> chosen = prompter().openFile(request);
  if (!chosen || chosen->empty()) return false;
  return DOOPENFILE(*chosen);
}

bool NasemSample::DOOPENFILE(const std::string& path, bool askUnsaved) {
  if (path.empty()) return false;
  const std::string name = GETFILENAME(path);
  if (!endsInNsm(path)) {
    errorBox(name + " file is not an " + kProgramTitle + " sample ration file...");
    return false;
  }
  const fs::path file = onDisk(path);
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    errorBox(name + " file cannot be found...");
    return false;
  }
  if (server_) {
    if (fs::equivalent(server_->path(), file, ec)) return false;
    if (!FILECLOSE()) return false;
  } else if (askUnsaved) {
    paneSONKONT();
    // A ration not yet saved anywhere would be replaced by the file's without a trace.
    if (LVGCHANGE &&
        !saveBeforeLeaving("Active problem data has changed!\n\nDo you want to save to file?")) {
      return false;
    }
  }
  FACLEARRO(file);
  if (!DATAFOPEN(file)) return false;
  caption += " - " + nameOf(file);
  if (server_->table().recCount() > 0) {
    std::unique_ptr<Progress> alert =
        prompter().startProgress("Process message...", "File data is being read. Please wait!");
    ORNPRBOKU();
    const bool library = READFMATERIAL();
    if (alert) alert->close();
    if (!library) {
      // Without the library the rows have no dry matter or nutrients: the file is not taken.
      closeServer();
      clearSample();
      caption = kBuiltCaption;
      if (hooks.rebuild) hooks.rebuild();
      return false;
    }
  }
  if (hooks.rebuild) hooks.rebuild();
  return true;
}

bool NasemSample::DATAFOPEN(const fs::path& path) {
  closeServer();
  auto server = std::make_unique<DBSERVERR>(path, /*shared=*/false);
  if (!server->isOpen()) {
    errorBox(nameOf(path) + " data file could not be opened! : " + server->status());
    return false;
  }
  server_ = std::move(server);
  return true;
}

void NasemSample::ORNPRBOKU() {
  const NsmContent c = readNsm(loadImage(server_->table()));
  problem::G_ORNRAS = c.ration;
  ADESCLINES = c.lines;
  if (c.dmBase) {
    ration.DMBASE = *c.dmBase;
  } else {
    ration.DMBASE = true;
    LVGCHANGE = true;
  }
  problem::G_ORNHAYTAN = !ADESCLINES.empty() && !c.values.empty();
  if (!c.values.empty()) {
    AANIMAL = {};
    for (std::size_t i = 0; i < AANIMAL.size() && i < c.values.size(); ++i) AANIMAL[i] = c.values[i];
  }
}

bool NasemSample::READFMATERIAL() {
  if (!problem::NASRMDFOPEN()) {
    problem::G_ORNYMMAT.clear();
    return false;
  }
  CRYPTDBSERVER& library = *problem::G_RMSRV;
  dbf::Table& t = library.table();
  std::vector<ArrayRow>& rows = problem::G_ORNRAS;
  ARECNOS.assign(rows.size(), 0);
  std::size_t found = 0;
  for (t.goTop(); !t.eof() && found < rows.size(); t.skip()) {
    const double index = t.getNumber("FD_INDEX");
    const std::string libraryName = library.FIELDGET("FD_NAME").value_or(std::string());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const double code = std::holds_alternative<double>(rows[r][0]) ? std::get<double>(rows[r][0])
                                                                      : 0.0;
      if (code != index) continue;
      // A feed listed twice keeps both rows.
      if (ARECNOS[r] == 0) ++found;
      ARECNOS[r] = t.recNo();
      std::string& name = std::get<std::string>(rows[r][1]);
      if (rt::Left(name, 20) != rt::Left(libraryName, 20)) {
        name = rt::PadR(libraryName, 35);
        LVGCHANGE = true;
      }
    }
  }
  std::vector<ArrayRow> kept;
  std::vector<long> recNos;
  std::vector<std::string> missing;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (ARECNOS[r] == 0) {
      missing.push_back(rt::AllTrim(std::get<std::string>(rows[r][1])));
      continue;
    }
    kept.push_back(rows[r]);
    recNos.push_back(ARECNOS[r]);
  }
  problem::G_ORNYMMAT.clear();
  dialogs::OMAT_YMEKLE(recNos);
  problem::closeServer(problem::G_RMSRV);
  rows = std::move(kept);
  ARECNOS = recNos;
  if (!missing.empty()) {
    LVGCHANGE = true;
    std::string list;
    for (const std::string& m : missing) list += "\n" + m;
    infoBox("These feed ingredients are no longer in the NASEMKUMAD.DBF feed library and were "
            "left out of the ration:" + list,
            "Warning...");
  }
  return true;
}

bool NasemSample::saveBeforeLeaving(const std::string& question) {
  if (!LVGCHANGE) return true;
  if (!askYesNo(question, "Warning...")) return true;
  return FILESAVE();
}

bool NasemSample::FILESAVE() {
  paneSONKONT();
  if (!LVGCHANGE) return true;
  if (!server_) {
    FILENEW2();
    return !LVGCHANGE;
  }
  if (!problem::G_ORNHAYTAN) {
    infoBox(kNoAnimalDefinitionText, "Warning...");
    return false;
  }
  return ORNYMKAYDI();
}

bool NasemSample::ORNYMKAYDI() {
  if (!server_) return false;
  const fs::path path = server_->path();
  const std::string name = nameOf(path);
  AnimalRecords animal;
  if (auto error = animalRecords(name, ration.DMBASE, ADESCLINES, AANIMAL, animal)) {
    errorBox(*error);
    return false;
  }
  try {
    RecordImage image = loadImage(server_->table());
    writeNsm(image, problem::G_ORNRAS, animal, !ADESCLINES.empty());
    closeServer();
    storeImage(path, image);
  } catch (const std::exception& e) {
    errorBox("Could not save " + name + ":\r\n\r\n" + e.what() +
             "\r\n\r\nThe file keeps its previous contents.");
    if (!server_) DATAFOPEN(path);
    return false;
  }
  if (!DATAFOPEN(path)) return false;
  LVGCHANGE = false;
  return true;
}

bool NasemSample::FILESAVEAS() {
  FileRequest request;
  request.caption = "Save As...";
  request.folder = currentDataFolder().string();
  request.fileName = openFile().string();
  request.filters = {{"Vexa_Qlv Ration File (*.NSM)", "*.NSM *.nsm"}};
  const std::optional<std::string> chosen = prompter().saveFile(request);
  if (!chosen || chosen->empty()) return false;
  const std::string target = saveAsSamplePath(*chosen);
  if (target.empty()) {
    prompter().status("No valid filename entered...");
    return false;
  }
  const fs::path newPath(target);
  std::error_code ec;
  if (server_ && fs::exists(newPath, ec) && fs::equivalent(newPath, server_->path(), ec)) {
    prompter().status("Attempt to save open file onto itself...");
    return false;
  }
  if (fs::exists(newPath, ec) &&
      prompter().message("Warning...", nameOf(newPath) + " file available!\n\nOverwrite?",
                         MsgButtons::YesNo, MsgIcon::Stop) != Answer::Yes) {
    return false;
  }
  paneSONKONT();
  if (LVGCHANGE) {
    // Nothing that can be written: the open file stays the window's file.
    if (!problem::G_ORNHAYTAN) {
      infoBox(kNoAnimalDefinitionText, "Warning...");
      return false;
    }
    AnimalRecords animal;
    if (auto error = animalRecords(nameOf(newPath), ration.DMBASE, ADESCLINES, AANIMAL, animal)) {
      errorBox(*error);
      return false;
    }
    // The new file is written complete before the window takes it as its file.
    RecordImage image;
    image.fields = nsmFields();
    writeNsm(image, problem::G_ORNRAS, animal, !ADESCLINES.empty());
    try {
      storeImage(newPath, image);
    } catch (const std::exception& e) {
      errorBox(nameOf(newPath) + " file could not be created...\r\n\r\n" + e.what());
      return false;
    }
    if (!DATAFOPEN(newPath)) return false;
    LVGCHANGE = false;
    caption = std::string(kProgramTitle) + " - " + newPath.string();
    return true;
  }
  const fs::path old = openFile();
  closeServer();
  if (!SFCOPY(old, newPath)) {
    errorBox("Error while saving to file!");
    if (!old.empty()) DATAFOPEN(old);
    return false;
  }
  prompter().status("File saved successfully...");
  return DOOPENFILE(newPath.string(), false);
}

bool NasemSample::FILECLOSE() {
  paneSONKONT();
  if (LVGCHANGE && !saveBeforeLeaving("The data in the " + nameOf(openFile()) +
                                      " file has changed...\n\nDo you want to save?")) {
    return false;
  }
  clearSample();
  closeServer();
  if (hooks.clearReport) hooks.clearReport();
  caption = kClosedCaption;
  ration.DMBASE = true;
  if (hooks.rebuild) hooks.rebuild();
  return true;
}

bool NasemSample::FILENEW2() {
  if (!hooks.askNewName) return false;
  const std::optional<std::string> typed = hooks.askNewName();
  if (!typed) return false;
  if (typed->empty()) return true;
  const fs::path path = currentDataFolder() / newSampleFileName(*typed);
  std::error_code ec;
  const fs::path existing = onDisk(path);
  if (fs::exists(existing, ec)) {
    if (!askYesNo(nameOf(existing) + " file available!\n\nShould it be written on?", "Warning...")) {
      return false;
    }
    // The open file itself: the window keeps its ration and animal and writes them anew.
    if (server_ && fs::equivalent(server_->path(), existing, ec)) closeServer();
  }
  const fs::path target = fs::exists(existing, ec) ? existing : path;
  if (!DATAFILECREATE(target)) {
    warningBox("File could not be created...", "Warning...");
    return false;
  }
  if (!DOOPENFILE(target.string(), false)) return false;
  if (problem::G_ORNHAYTAN) return ORNYMKAYDI();
  return true;
}

bool NasemSample::DATAFILECREATE(const fs::path& path) {
  try {
    dbf::Table::create(path, nsmFields());
  } catch (const std::exception&) {
    errorBox(nameOf(path) + " file could not be created...");
    return false;
  }
  return true;
}

bool NasemSample::SONKONT() {
  paneSONKONT();
  const std::string question =
      server_ ? "Data about the file " + nameOf(openFile()) +
                    " has changed...\n\nDo you want to save?"
              : std::string("Active problem data has changed!\n\nDo you want to save to file?");
  if (LVGCHANGE && !saveBeforeLeaving(question)) return false;
  clearSample();
  closeServer();
  return true;
}

void NasemSample::defineAnimal(const AnimalDefinition& animal) {
  LVGCHANGE = true;
  AANIMAL = animal;
  ADESCLINES = descriptionLines(animal);
  problem::G_ORNHAYTAN = true;
  ration.estimatesOutOfDate();
}

NasemMenuState NasemSample::SETMENU() const {
  NasemMenuState s;
  const bool animal = problem::G_ORNHAYTAN;
  const bool rows = !problem::G_ORNRAS.empty() || !problem::G_ORNYMMAT.empty();
  s.close = server_ != nullptr;
  s.saveAs = server_ && animal && !problem::G_ORNRAS.empty();
  s.addFeed = animal || !ADESCLINES.empty();
  s.save = s.saveAs || s.addFeed;
  s.feedMatrix = rows;
  s.deleteFeed = rows;
  return s;
}

}  // namespace vexa::nasem
