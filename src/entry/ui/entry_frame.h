#pragma once
// What the four entry windows (feed FeedEntryWindow, nutrient NutrientEntryWindow, group FeedGroupWindow,
// ratio RatioEntryWindow) do alike, once: the header of cost fields with their tool tips and the
// solution-state button, the window's menu and the grid's context menu going to the window's
// commands, the commands every entry window answers alike (Calculator, Context Help, the
// shared child commands), the changed flag, a clipboard step in the grid, the write-back run
// once as the window closes, and a least-cost run from the window with the cost header and the
// available-ration figures after it. Each window derives from its ChildWindow base and from
// this, and keeps its own controls, menus, captions, grid and commands.
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "entry/ui/entry_header.h"
#include "platform/gui/commands.h"
#include "platform/gui/shell.h"
#include "platform/gui/shell_services.h"

namespace vexa::grid {
class Grid;
}

namespace vexa::entry {

struct EntryTip {
  const char* control;
  const char* text;
};

// The header of an entry window's layout.
struct EntryHeaderSpec {
  // The name of the last cost field, the available ration's cost change.
  const char* availableChange = "manualSolutionDifferenceEdit";
  // Tool tips besides the cost fields' own (one for a cost field replaces its own).
  std::span<const EntryTip> tips = {};
  // The tooltip of the state button before a solution.
  QString notSolvedTip = QStringLiteral("No solution made");
};

// A least-cost run from an entry window.
struct EntrySolveSteps {
  // The status-bar text when the problem has not enough data for a solution.
  const char* notEnoughData = "There is not enough data input for the solution...";
  // The window's rows into the problem before the run.
  std::function<void()> writeBack;
  // The available ration's cost after a run; without it, the cost of the problem's own rows.
  std::function<void()> availableCost;
  // Whether the run evaluates the available ration's nutrient ratios here (the ratio window
  // does it itself, after it has filled its grid).
  bool availableRatios = true;
};

// The status-bar texts of an entry window's Help popup.
struct EntryHelpTips {
  const char* popup;
  const char* contents;
  const char* about;
};

// The Help popup every entry window's menu ends with, at ids index - 1 (the popup), index
// (Index, F1), index + 1 (Help Contents, F2), index + 2 (Context Help, F3) and index + 4
// (About, F4).
constexpr std::array<gui::MenuItemSpec, 6> entryHelpMenu(int index, EntryHelpTips tips) {
  using gui::MenuKind;
  using gui::MenuItemSpec;
  return {MenuItemSpec{MenuKind::Popup, 0, index - 1, "&Help", "", "", tips.popup},
          MenuItemSpec{MenuKind::Item, 1, index, "&Index", "F1", "HELPINDEX", "Help index"},
          MenuItemSpec{MenuKind::Item, 1, index + 1, "&Help Contents", "F2", "HELPCONTENTS",
                       tips.contents},
          MenuItemSpec{MenuKind::Item, 1, index + 2, "&Context Help", "F3", "CONTEXTHELP",
                       "Related help"},
          MenuItemSpec{MenuKind::Separator, 1},
          MenuItemSpec{MenuKind::Item, 1, index + 4, "&About...", "F4", "ABOUT", tips.about}};
}

// The keys of an entry window: Ctrl+X, Ctrl+C and Ctrl+V on Cut, Copy and Paste at ids cut,
// cut + 1 and cut + 2, and F1 to F4 on the items of entryHelpMenu(index, ...).
constexpr std::array<gui::AcceleratorSpec, 7> entryKeys(int cut, int index) {
  return {gui::AcceleratorSpec{"Ctrl+X", cut},      gui::AcceleratorSpec{"Ctrl+C", cut + 1},
          gui::AcceleratorSpec{"Ctrl+V", cut + 2},  gui::AcceleratorSpec{"F1", index},
          gui::AcceleratorSpec{"F2", index + 1},    gui::AcceleratorSpec{"F3", index + 2},
          gui::AcceleratorSpec{"F4", index + 4}};
}

// The Tools popup of an entry window at id tools: Solution at tools + 1 (off at first when
// `solutionOff`), the calculator under the window's own method name at tools + 3.
constexpr std::array<gui::MenuItemSpec, 4> entryToolsMenu(int tools, const char* solutionTip,
                                                          const char* calculator,
                                                          const char* calculatorTip,
                                                          bool solutionOff = false) {
  using gui::MenuKind;
  using gui::MenuItemSpec;
  return {MenuItemSpec{MenuKind::Popup, 0, tools, "&Tools", "", ""},
          MenuItemSpec{MenuKind::Item, 1, tools + 1, "&Solution", "", "solveButton", solutionTip,
                       solutionOff},
          MenuItemSpec{MenuKind::Separator, 1},
          MenuItemSpec{MenuKind::Item, 1, tools + 3, "&Calculator", "", calculator,
                       calculatorTip}};
}

// The end of an entry window's toolbar: Solution and Calculator of entryToolsMenu(tools, ...),
// then Help Index of entryHelpMenu(index, ...), each pair after a separator.
constexpr std::array<gui::ToolbarButtonSpec, 5> entryToolbarEnd(int tools, const char* solutionTip,
                                                                int index) {
  return {gui::ToolbarButtonSpec{0}, gui::ToolbarButtonSpec{tools + 1, "RUNMODE", solutionTip},
          gui::ToolbarButtonSpec{tools + 3, "STD_CALC", "Calculator"}, gui::ToolbarButtonSpec{0},
          gui::ToolbarButtonSpec{index, "STD_HELP", "Help index"}};
}

// The items of `parts`, one after the other.
template <typename T, std::size_t... N>
constexpr std::array<T, (N + ...)> joined(const std::array<T, N>&... parts) {
  std::array<T, (N + ...)> out{};
  std::size_t at = 0;
  const auto put = [&out, &at](const auto& part) {
    for (const T& item : part) out[at++] = item;
  };
  (put(parts), ...);
  return out;
}

// Runs the method of `own` named `symbol` on `window`; false when none has that name.
template <typename W, std::size_t N>
bool runOwnCommand(W& window, const std::pair<const char*, void (W::*)()> (&own)[N],
                   const std::string& symbol) {
  for (const auto& [name, method] : own) {
    if (symbol == name) {
      (window.*method)();
      return true;
    }
  }
  return false;
}

class EntryFrame : public gui::RowCommitter {
 public:
  bool changed() const { return changed_; }
  // The window's changed flag (assign).
  void rowsChanged(bool on) { changed_ = on; }
  const SolutionStateButton& stateButton() const { return state_; }
  gui::CommandSet* menu() const { return menu_; }
  gui::CommandSet* contextMenu() const { return context_; }

  // The state button after a run, and back to "not solved" after an edit.
  void showSolutionState() { state_.showSolutionState(); }
  void resetSolutionState() { state_.resetSolutionState(); }
  // The cost fields from the problem's last solutions.
  virtual void costsAndDifferences();
  // Context Help: the help window on the window's own topic.
  virtual void showContextHelp() = 0;
  // Runs a command of the window's menus, toolbar, keys or state button by its method name.
  virtual void runCommand(const std::string& symbol) = 0;

 protected:
  // `window` is the deriving window itself, as its ChildWindow.
  explicit EntryFrame(gui::ChildWindow* window) : window_(*window) {}
  EntryFrame(const EntryFrame&) = delete;
  EntryFrame& operator=(const EntryFrame&) = delete;
  ~EntryFrame() override;

  // After the controls are built: the cost fields styled, the tool tips, and the state button,
  // whose click runs "solveButton".
  void setUpHeader(const EntryHeaderSpec& header);
  // The window's menu, toolbar and keys; their commands go to runCommand.
  void setMenu(std::span<const gui::MenuItemSpec> items,
               std::span<const gui::ToolbarButtonSpec> toolbar,
               std::span<const gui::AcceleratorSpec> keys);
  // The context menu of `grid`, at the pointer; its commands go to runCommand.
  void setContextMenu(std::span<const gui::MenuItemSpec> items, QWidget* grid);
  // The commands every entry window answers alike: Calculator ("WIN_CALCULATOR", "PB_CALCULATOR"),
  // Context Help, and the commands of common/ui/child_commands.
  void runFrameCommand(const std::string& symbol);

  // A clipboard step in the grid that changed the rows (`edited`): the changed flag, the grid
  // redrawn, the state button back to "not solved".
  void afterGridEdit(grid::Grid& grid, bool edited);
  // A text in the main window's status bar.
  void statusMessage(const char* text);
  // The least-cost run: without enough data only the status text; otherwise the rows written
  // back, the run and, after a run, the state button, the available ration's cost, the cost
  // header and the available ration's figures. False when nothing ran.
  bool solve(const EntrySolveSteps& steps);

  // The last write-back as the window closes; runs once however often the close is asked.
  virtual void writeRowsBackOnClose() = 0;
  bool closeOnce();

  gui::ChildWindow& window_;
  SolutionStateButton state_;
  gui::CommandSet* menu_ = nullptr;     // owned by the window as its commands
  gui::CommandSet* context_ = nullptr;  // a child of the window
  bool changed_ = false;

 private:
  bool closing_ = false;
};

}  // namespace vexa::entry
