#include "entry/ui/ratio_window.h"

#include <QApplication>
#include <QPushButton>

#include <array>

#include "common/ui/child_commands.h"
#include "common/ui/grid_clipboard.h"
#include "entry/feed_rules.h"
#include "optimizer/available_ration.h"
#include "optimizer/fenq_optimizer.h"
#include "platform/arrays/barrayserver.h"
#include "platform/gui/commands.h"
#include "platform/gui/icons.h"
#include "platform/grid/gridmodel.h"
#include "platform/win/external_programs.h"
#include "problem/active_problem.h"

namespace vexa::entry {

namespace {

using problem::activeProblem;
using gui::MenuKind;

constexpr gui::TemplateSpec kLayout{kRatioWindowName, "Nutrient Ratio Data Entry", 713, 251};

constexpr std::array kControls = {
    gui::ControlSpec{101, "PBDURUM", gui::Kind::PushButton, "", 172, 7, 28, 26},
    gui::ControlSpec{102, "SLE_COZUM_MAL", gui::Kind::Edit, "", 4, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{103, "SLE_OCOZUM_MAL", gui::Kind::Edit, "", 60, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{104, "SLE_COZUM_FARKI", gui::Kind::Edit, "", 116, 7, 53, 11, gui::kReadOnly},
    gui::ControlSpec{105, "SLE_KCOZUM_MAL", gui::Kind::Edit, "", 60, 22, 53, 11, gui::kReadOnly},
    gui::ControlSpec{106, "SLE_KCOZUM_FARKI", gui::Kind::Edit, "", 116, 22, 53, 11,
                     gui::kReadOnly},
    gui::ControlSpec{107, "SLE_MCOZUM_MAL", gui::Kind::Edit, "", 204, 7, 53, 10, gui::kReadOnly},
    gui::ControlSpec{108, "SLE_MCOZ_FARKI", gui::Kind::Edit, "", 204, 22, 53, 11, gui::kReadOnly},
};

struct Tip {
  const char* control;
  const char* text;
};
constexpr std::array kTips = {
    Tip{"SLE_COZUM_MAL", "Solution Cost"},
    Tip{"SLE_OCOZUM_MAL", "Previous solution cost"},
    Tip{"SLE_COZUM_FARKI", "Solution-previous solution cost difference"},
    Tip{"SLE_KCOZUM_MAL", "Saved solution cost"},
    Tip{"SLE_KCOZUM_FARKI", "Solution-saved solution cost difference"},
    Tip{"SLE_MCOZUM_MAL", "Available solution cost"},
    Tip{"SLE_MCOZ_FARKI", "Solution-available solution cost difference"},
};

// The window's menu BMO_GIRMENU, its toolbar and keys.
constexpr std::array kMenu = {
    gui::MenuItemSpec{MenuKind::Popup, 0, 9498, "&Window", "", "", "Arrange child window"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9499, "&Cascade", "", "WINDOWCASCADE",
                      "Arrange window as cascade"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9500, "&Tiled...", "", "WINDOWTILE",
                      "Arrange window as tiled"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9502, "Clo&se...", "", "CLOSE", "Close window"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9503, "&Edit", "", "", "Writing process"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9504, "&Cut...", "Ctrl+X", "CUT",
                      "copy to clipboard and delete"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9505, "Co&py", "Ctrl+C", "COPY", "Panoya kopyala"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9506, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9508, "&Add Ratio", "", "PBEKLE", "Add new ratio"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9509, "&Delete Ratio", "", "PBSIL",
                      "Delete selected ratio"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9510, "&Tools", "", ""},
    gui::MenuItemSpec{MenuKind::Item, 1, 9511, "&Solution", "", "PBCOZUM", "Ask for solution..."},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9513, "&Calculator", "", "WIN_HESMAK",
                      "Call windows calculator"},
    gui::MenuItemSpec{MenuKind::Popup, 0, 9514, "&Help", "", "", "Yardım"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9515, "&Index", "F1", "HELPINDEX", "Help index"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9516, "&Help Contents", "F2", "HELPCONTENTS",
                      "Contents list"},
    gui::MenuItemSpec{MenuKind::Item, 1, 9517, "&Context Help", "F3", "CONTEXTHELP",
                      "Related help"},
    gui::MenuItemSpec{MenuKind::Separator, 1},
    gui::MenuItemSpec{MenuKind::Item, 1, 9519, "&About...", "F4", "OHAKKINDA",
                      "About Vexa_Qlv 2.7E"},
};
constexpr std::array kToolbar = {
    gui::ToolbarButtonSpec{9502, "STD_CLOSE", "Close window"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9504, "STD_CUT", "Cut"},
    gui::ToolbarButtonSpec{9505, "STD_COPY", "Copy"},
    gui::ToolbarButtonSpec{9506, "STD_PASTE", "Paste"},
    gui::ToolbarButtonSpec{9508, "STD_ADD", "Add ratio"},
    gui::ToolbarButtonSpec{9509, "STD_DELETE", "Delete selected ratio"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9511, "RUNMODE", "Ask for solution..."},
    gui::ToolbarButtonSpec{9513, "STD_CALC", "Calculator"},
    gui::ToolbarButtonSpec{0},
    gui::ToolbarButtonSpec{9515, "STD_HELP", "Help index"},
};
constexpr std::array kKeys = {
    gui::AcceleratorSpec{"Ctrl+X", 9504}, gui::AcceleratorSpec{"Ctrl+C", 9505},
    gui::AcceleratorSpec{"Ctrl+V", 9506}, gui::AcceleratorSpec{"F1", 9515},
    gui::AcceleratorSpec{"F2", 9516},     gui::AcceleratorSpec{"F3", 9517},
    gui::AcceleratorSpec{"F4", 9519},
};

}  // namespace

BBMO_GIR_WIN::BBMO_GIR_WIN(gui::ShellServices& shell, QWidget* parent)
    : RatioGridWindow(RatioGrid::Window, kLayout, QRect(4, 40, 688, 163), parent), shell_(shell) {
  build(kControls);
  setWindowIcon(gui::ICON_AA());
  styleCostFields(*this,
                  {"SLE_COZUM_MAL", "SLE_OCOZUM_MAL", "SLE_COZUM_FARKI", "SLE_KCOZUM_MAL",
                   "SLE_KCOZUM_FARKI", "SLE_MCOZUM_MAL", "SLE_MCOZ_FARKI"},
                  {});
  for (const Tip& t : kTips) {
    setControlToolTip(QString::fromUtf8(t.control), QString::fromUtf8(t.text));
  }
  state_ = SolutionStateButton(control<QPushButton>(QStringLiteral("PBDURUM")),
                               QStringLiteral("No solution made"));
  bind(QStringLiteral("PBDURUM"), &BBMO_GIR_WIN::PBDURUM);

  auto menu = std::make_unique<gui::CommandSet>(this, kMenu, kToolbar, kKeys);
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  menu_ = menu.get();
  setCommands(std::move(menu));

  if (activeProblem().G_COZSAY > 0) COZDURUM();
  MALIYETVEFARKLARI();
  loadRows();
  changed_ = false;
}

BBMO_GIR_WIN::~BBMO_GIR_WIN() = default;

void BBMO_GIR_WIN::runCommand(const std::string& symbol) {
  if (runGridCommand(symbol)) return;
  using Method = void (BBMO_GIR_WIN::*)();
  static const std::pair<const char*, Method> own[] = {
      {"PBCOZUM", &BBMO_GIR_WIN::PBCOZUM},
      {"WIN_HESMAK", &BBMO_GIR_WIN::WIN_HESMAK},
      {"CONTEXTHELP", &BBMO_GIR_WIN::CONTEXTHELP},
      {"OHAKKINDA", &BBMO_GIR_WIN::OHAKKINDA},
  };
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (this->*method)();
      return;
    }
  }
  runSharedChildCommand(*this, symbol);
}

void BBMO_GIR_WIN::COZDURUM() { state_.COZDURUM(); }

void BBMO_GIR_WIN::BASDURUM() { state_.BASDURUM(); }

void BBMO_GIR_WIN::MALIYETVEFARKLARI() {
  showCostHeader(*this, entry::MALIYETVEFARKLARI(activeProblem()));
}

void BBMO_GIR_WIN::commitRows() {
  TRICKSERVER();
  writeBackRatios(activeProblem(), rows());
  changed_ = false;
}

void BBMO_GIR_WIN::SONKONT2() {
  if (changed_ && server()) commitRows();
  gridClipboard().clear();
}

bool BBMO_GIR_WIN::QUERYCLOSE() {
  if (!closing_) {
    closing_ = true;
    SONKONT2();
    if (server()) server()->close();
  }
  return true;
}

void BBMO_GIR_WIN::PBCOZUM() {
  problem::ActiveProblem& p = activeProblem();
  if (!p.G_VERIYETER) {
    if (gui::ShellWindow* s = shell()) {
      s->statusMessage(QStringLiteral("Not enough data entry was made..."));
    }
    return;
  }
  if (changed_ && server()) commitRows();
  // The run records the optimality state ("E" or "H") itself.
  if (optimizer::runLeastCost(true) == 0) return;
  COZDURUM();
  if (p.G_MCOZVAR) optimizer::MC_MEVRASMALIYETI(p);
  MALIYETVEFARKLARI();
  if (p.G_MCOZVAR) {
    optimizer::MC_BMHESABI(p);
    optimizer::MC_GRPHESABI(p);
  }
  fillSolution(SolutionColumns::Full);
  grid()->setFocus();
  if (p.G_MCOZVAR) MCBMOHESABI();
  QApplication::processEvents();
}

void BBMO_GIR_WIN::MCBMOHESABI() {
  // The ratios of the available ration are evaluated once, into the problem's rows, against
  // the solution the run has just written there; the grid shows them.
  optimizer::MC_BMOHESABI(activeProblem());
  takeAvailable(4);
}

void BBMO_GIR_WIN::WIN_HESMAK() { win::startExternal(win::ExternalProgram::Calculator); }

void BBMO_GIR_WIN::CONTEXTHELP() { showWindowHelp(*this, "Nutrient Ratios"); }

void BBMO_GIR_WIN::OHAKKINDA() {
  runSharedChildCommand(*this, "OHAKKINDA");
}

void openRatioWindow(gui::ShellServices& shell) {
  shell.openDataWindow(kRatioWindowName, gui::ShellServices::Opening::Single,
                       [&shell] { return new BBMO_GIR_WIN(shell); });
}

}  // namespace vexa::entry
