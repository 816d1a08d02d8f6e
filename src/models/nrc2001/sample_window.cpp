#include "models/nrc2001/sample_window.h"

#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "problem/sample_library.h"

namespace vexa::nrc2001 {

bool SampleWindow::animalDescribed() const {
  return problem::G_ORNHAYTAN && !animal.ADESC.empty();
}

void SampleWindow::SONKONT() {
  if (hooks.flushPane) hooks.flushPane();
  if (!ration.GIRDEG) return;
  VGCHANGE = true;
  ration.GIRDEG = false;
}

bool SampleWindow::HAYTANIMLARI() {
  if (!hooks.describe) return false;
  AnimalInputs described = animal;
  if (!hooks.describe(described) || described.ADESC.empty()) return false;
  animal = std::move(described);
  VGCHANGE = true;
  problem::G_ORNHAYTAN = true;
  return true;
}

bool SampleWindow::PBTMDEGIS() {
  if (!animalDescribed()) {
    infoBox(kNoAnimalText, kTotalWarningCaption);
    return false;
  }
  if (problem::G_ORNYMMAT.empty()) {
    infoBox(kNoFeedSelectionText, kTotalWarningCaption);
    return false;
  }
  if (!hooks.askTotal) return false;
  const std::optional<std::string> total = hooks.askTotal();
  if (!total) return false;
  if (hooks.flushPane) hooks.flushPane();
  if (!ration.spreadTotal(rt::Val(*total))) return false;
  VGCHANGE = true;
  return true;
}

WindowMenuState SampleWindow::SETMENU() const {
  WindowMenuState s;
  const bool described = animalDescribed();
  if (fileOpen) {
    s.close = true;
    s.save = VGCHANGE && described;
    s.saveAs = described && !problem::G_ORNRAS.empty();
  }
  if (described) s.addFeed = s.save = true;
  if (!problem::G_ORNRAS.empty() || !problem::G_ORNYMMAT.empty()) {
    s.feedMatrix = s.deleteFeed = true;
  }
  return s;
}

PaneMenuState SampleWindow::paneSETMENU() const {
  PaneMenuState s;
  s.addFeed = animalDescribed();
  const bool rows = !problem::G_ORNRAS.empty() || !problem::G_ORNYMMAT.empty();
  s.cut = s.copy = s.paste = s.deleteFeed = rows;
  return s;
}

void SampleWindow::closeWindow() {
  SONKONT();
  problem::G_ORNRAS.clear();
  problem::G_ORNYMMAT.clear();
  animal.ADESC.clear();
}

}  // namespace vexa::nrc2001
