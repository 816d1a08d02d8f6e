/*
 * Holds the main window's menu, toolbar and keyboard shortcuts as constant tables and answers
 * lookups over them. The menu is one flat array in display order, and each entry's depth places
 * it: 0 for a top-level popup, 1 for its entries, 2 for those of a nested popup. Callers get the
 * tables as spans and ask by command id for an entry or its symbol, by key text for a command, or
 * for the items built disabled and for every item's symbol.
 */
#include "app/shell_commands.h"
#include "version.h"

#include <array>

namespace vexa::app {

namespace {

// A popup has no shortcut and is never built disabled; its last field is always false.
constexpr MenuEntry popup(int depth, int id, const char* caption, const char* symbol,
                          const char* description = "") {
  return {EntryKind::Popup, depth, id, caption, "", symbol, description, false};
}
// Items are built enabled unless `off` is passed (kOff).
constexpr MenuEntry item(int depth, int id, const char* caption, const char* shortcut,
                         const char* symbol, const char* description, bool off = false) {
  return {EntryKind::Item, depth, id, caption, shortcut, symbol, description, off};
}
// Only the kind and depth are set; the other fields keep their defaults, and the lookups below
// skip separators for that reason.
constexpr MenuEntry separator(int depth) { return {EntryKind::Separator, depth}; }

// A readable name for the `off` argument of item(); every item given it is reported by
// itemsOffAtBuild.
constexpr bool kOff = true;

// The array's size is deduced from its entries, so rows can be added without a count. The shortcut
// text of an item is not used by commandForKey, which reads kAccelerators only, so a shortcut
// changed here must be changed there too to keep them matching.
constexpr std::array kMenu = {
    popup(0, ID_FILE, "&File", "FILE", "File operations"),
    item(1, ID_NEW, "&New...", "Ctrl+Y", "NEWFILE", "Create and open a new data file"),
    separator(1),
    item(1, ID_OPEN, "&Open", "Ctrl+A", "FILEOPEN", "Open an existing data file"),
    item(1, ID_CLOSE, "&Close", "Ctrl+P", "FILECLOSE", "Close open data file", kOff),
    separator(1),
    item(1, ID_SAVE, "&Save", "Ctrl+K", "SAVEPROBLEM", "Save changes", kOff),
    item(1, ID_SAVE_AS, "&Save As", "Ctrl+F", "SAVEPROBLEMAS",
         "Save the open data file to the desired directory-drive", kOff),
    separator(1),
    item(1, ID_NEW_OPERATION, "New &Operation", "", "NEWOPERATION", "Open new operation"),
    item(1, ID_BASE_OPERATION, "&Base Operation Info", "", "BASEOPERATIONCHANGE",
         "See/change base operation information"),
    separator(1),
    item(1, ID_EXIT, "&Exit...", "Ctrl+X", "FILEEXIT", "End program"),

    popup(0, ID_ENTRIES, "Active Problems &Entries", "_ACTIVE_PROBLEMS_ENTRIES",
          "Active problem data is entered"),
    item(1, ID_FEED_DATA, "&Feed Ingredient Data", "Ctrl+I", "FEED_ENTRY",
         "Feed ingredient name, price and limits entry", kOff),
    item(1, ID_NUTRIENT_DATA, "&Nutrient Data", "Ctrl+B", "NUTRIENT_ENTRY",
         "Nutrient name, unit and limits entry", kOff),
    separator(1),
    item(1, ID_MATRIX_WRITING, "&Active Matrix Writing", "Ctrl+M", "ACTIVEMATRIX_ENTRY",
         "Active problem matrix writing", kOff),
    separator(1),
    item(1, ID_NUTRIENT_RATIOS, "Nutrient &Ratios", "Ctrl+O", "RATIO_ENTRY",
         "Determine ratios between nutrients", kOff),
    item(1, ID_FEED_GROUPS, "Feed Ingredient &Groups", "Ctrl+G", "FEEDGROUP_ENTRY",
         "Determine feed ingredient groups", kOff),
    separator(1),
    item(1, ID_FEED_NUTRIENT, "F&eed Ingredient + Nutrient", "", "FEED_NUTRIENT_ENTRY",
         "Feed ingredient + nutrients together", kOff),
    item(1, ID_NUTRIENT_RATIO_PAIR, "Nutrients + Nutrient Ratios", "", "NUTRIENT_RATIO_ENTRY",
         "Nutrient and nutrient ratio together input", kOff),
    item(1, ID_FEED_GROUP_PAIR, "Feed &Ingredient + FI Groups", "", "FEED_FEEDGROUP_ENTRY",
         "Feed ingredient + FI group together", kOff),
    separator(1),
    item(1, ID_QUADRUPLE, "&Quadruple Data Entry Window", "", "QUADRUPLEWINDOW",
         "Feed ingredient + nutrient + feed ingredient group + nutrient ratio entries are in "
         "the same window",
         kOff),

    popup(0, ID_SOLUTION, "&Solution", "_SOLUTION", "Solution reports are prepared"),
    item(1, ID_OPTIMAL, "&Optimal", "", "OPTIMAL_SOLUTION",
         "Initiate optimal solution iterations and prepare a final report", kOff),
    separator(1),
    item(1, ID_MANUAL, "&Manual", "", "MANUAL_SOLUTION", "Call the manual solution window", kOff),
    separator(1),
    item(1, ID_NRC2001, "&NRC-2001 Dairy", "", "NRCSAMPLEFEED",
         "NRC-2001 Ration evaluation system"),
    item(1, ID_NASEM2021, "NA&SEM-2021 Dairy", "", "NASEMSAMFEED",
         "NASEM-2021 Ration eveluation system"),

    popup(0, ID_REPORT, "&Report", "_REPORT", "Run the report preparation commands"),
    item(1, ID_PRICES, "Feed Ingredient &Prices", "", "ASFEDPRICELIST",
         "Prepare feed ingredients price report"),
    separator(1),
    item(1, ID_MATRIX_REPORT, "Active &Matrix", "", "ACTIVEMATRIXREPORT",
         "Prepare open data file matrix report", kOff),
    separator(1),
    popup(1, ID_REQUIREMENTS, "Nutrient &Requirements", "REPORT_NUTRIENT_REQUIREMENTS"),
    item(2, ID_NRC_ESTIMATES, "&NRC-Estimates", "", "NRCSIMULAT",
         "Estimated &NRC-Nutrient Requirements Report"),
    separator(2),
    item(2, ID_INRA_ESTIMATES, "&INRA-Estimates", "", "INRA_NUT_REQ_REP",
         "Prepare INRA 2018 nutrient requirement estimate report"),

    popup(0, ID_RESULTS, "Res&ults", "_RESULTS", "Concluding observation"),
    item(1, ID_VIEWER, "Observe in &Editor/Viewer ", "", "CURRENTVIEWER",
         "View and print the results in the selected editor"),

    popup(0, ID_REFERENCE_MATRICES, "Reference &Matrices", "_REFERENCE_MATRICES",
          "Reference matrix operations"),
    popup(1, ID_SELECT_MATRIX, "&Select a Matrix", "REFERENCE_MATRICES_SELECT_A_MATRIX"),
    item(2, ID_MATRIX_PROGRAM, "&Program", "", "RMSELECT_PRG",
         "Select base program matrix for operations"),
    separator(2),
    item(2, ID_MATRIX_NRC, "&NRC-2001", "", "RMSELECT_NRC", "Select NRC 2001 matrix for process"),
    item(2, ID_MATRIX_NASEM, "NA&SEM-2021", "", "RMSELECT_NASEM", ""),
    separator(2),
    item(2, ID_MATRIX_INRA, "INRA-2018", "", "RMSELECT_INRA", "Select INRA 2018 matrix for process"),
    popup(1, ID_MATRIX_OPERATIONS, "Matrix &Operations", "REFERENCE_MATRICES_MATRIX_OPERATIONS"),
    item(2, ID_ADD_DELETE_NUTRIENTS, "&Add-Delete Nutrients", "", "RM_NUTRIENTEDITWIN",
         "Add-delete nutrient(s) to reference matrix", kOff),
    item(2, ID_EDIT_MATRIX, "&Edit Selected Matrix", "", "RM_WRITING",
         "Call up the reference matrix writing window", kOff),
    separator(2),
    item(2, ID_BACKUP, "&Backup", "", "RM_BACKUP",
         "Backup reference matrix and nutrient definition files", kOff),
    item(2, ID_FROM_BACKUP, "&Get From Backup", "", "RM_FROM_BACKUP",
         "Retrieve reference matrix and relevant nutrient definition files from backup", kOff),

    popup(0, ID_SETTINGS, "Se&ttings", "_SETTINGS"),
    item(1, ID_DO_SETTINGS, "&Do Settings", "", "DOSETTINGS", "Do settings"),

    popup(0, ID_RATIONS, "R&ations", "_RATIONS"),
    item(1, ID_ADD_RATION, "&Add Ration Information", "", "ADDRATIONINFO",
         "Add imported or pre-prepared ration files to the open operation"),
    separator(1),
    item(1, ID_SAVED_RATIONS, "&Saved Rations", "", "SHOWSAVEDRATIONS", "See registered rations"),

    popup(0, ID_HELP, "&Help", "HELP"),
    item(1, ID_HELP_INDEX, "&Index", "F1", "HELPINDEX", "Help index"),
    item(1, ID_HELP_CONTENTS, "&Help Contents", "F2", "HELPCONTENTS", "Contents list"),
    separator(1),
    item(1, ID_ADD_USER, "&Add New User", "", "ADDNEWUSER", "Add a new " VEXA_PROGRAM_NAME " user"),
    item(1, ID_CHANGE_USER, "Change Name and &Password", "", "CHANGEUANDP",
         "Change active username and password"),
    separator(1),
    item(1, ID_UPDATE, "&Update Program", "Alt+G", "ZQVFTP",
         "Call the program update interface from the Internet"),
    separator(1),
    item(1, ID_ABOUT, "&About...", "F4", "ABOUT", "About " VEXA_PROGRAM_TITLE),
};

// The count 12 must match the rows: fewer rows would silently add empty ones at the end, and more
// would not compile. Rows with id 0 and an empty symbol carry no command and split the buttons
// into groups.
constexpr std::array<ToolButton, 12> kToolbar = {{
    {ID_NEW, "STD_NEW", "Create and open a new data file"},
    {0, "", ""},
    {ID_OPEN, "STD_OPEN", "Open an existing data file"},
    {ID_CLOSE, "STD_CLOSE", "Close open data file"},
    {ID_SAVE, "STD_SAVE", "Save changes"},
    {0, "", ""},
    {ID_OPTIMAL, "RUNMODE", "Optimal solution"},
    {ID_MANUAL, "RUNMODE2", "Manual solution"},
    {ID_NRC2001, "RUNMODE3", "NRC-2001 Ration evaluation system"},
    {ID_NASEM2021, "COWCOW", "NASEM-2021 Ration eveluation system"},
    {ID_VIEWER, "REPORT1", "Report editor"},
    {ID_HELP_INDEX, "STD_HELP", "Help index"},
}};

// One key per command: no two rows share a key.
constexpr std::array<Accelerator, 15> kAccelerators = {{
    {"Ctrl+Y", ID_NEW},
    {"Ctrl+A", ID_OPEN},
    {"Ctrl+P", ID_CLOSE},
    {"Ctrl+K", ID_SAVE},
    {"Ctrl+F", ID_SAVE_AS},
    {"Ctrl+X", ID_EXIT},
    {"Ctrl+I", ID_FEED_DATA},
    {"Ctrl+B", ID_NUTRIENT_DATA},
    {"Ctrl+M", ID_MATRIX_WRITING},
    {"Ctrl+O", ID_NUTRIENT_RATIOS},
    {"Ctrl+G", ID_FEED_GROUPS},
    {"F1", ID_HELP_INDEX},
    {"F2", ID_HELP_CONTENTS},
    {"Alt+G", ID_UPDATE},
    {"F4", ID_ABOUT},
}};

}  // namespace

// The spans view arrays of static storage, so they stay valid for the whole run of the program.
std::span<const MenuEntry> shellMenu() { return kMenu; }
std::span<const ToolButton> shellToolbar() { return kToolbar; }
std::span<const Accelerator> shellAccelerators() { return kAccelerators; }

// A linear search in table order that returns the first match. Popups are found by their id as
// well, and separators are skipped because they carry no real id. The pointer points into kMenu,
// so it never dangles.
const MenuEntry* findMenuEntry(int commandId) {
  for (const MenuEntry& e : kMenu) {
    if (e.kind != EntryKind::Separator && e.id == commandId) return &e;
  }
  return nullptr;
}

// An unknown id, or one that belongs only to a separator, gives an empty symbol.
std::string symbolOf(int commandId) {
  const MenuEntry* e = findMenuEntry(commandId);
  return e ? e->symbol : "";
}

// The match is exact and case-sensitive: "Ctrl+Y" gives ID_NEW, while "ctrl+y" or "Ctrl+Z" gives
// 0.
int commandForKey(std::string_view key) {
  for (const Accelerator& a : kAccelerators) {
    if (key == a.key) return a.commandId;
  }
  return 0;
}

// Only items are considered, in menu order; popups can never be off. For example Close, Save and
// Save As are listed, but New and Open are not.
std::vector<int> itemsOffAtBuild() {
  std::vector<int> ids;
  for (const MenuEntry& e : kMenu) {
    if (e.kind == EntryKind::Item && e.off) ids.push_back(e.id);
  }
  return ids;
}

// One symbol per item in menu order. Popup symbols such as "FILE" and separators are left out, so
// "NEWFILE" is listed but "FILE" is not.
std::vector<std::string> menuCommandSymbols() {
  std::vector<std::string> names;
  for (const MenuEntry& e : kMenu) {
    if (e.kind == EntryKind::Item) names.emplace_back(e.symbol);
  }
  return names;
}

}  // namespace vexa::app
