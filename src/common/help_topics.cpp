/*
 * Holds the program's one table from help topic names to book pages, built once on the first call.
 * A topic is looked up by its trimmed name with no regard to case, which returns the page with its
 * anchor; helpPageFile then drops the anchor to name the HTML file to open.
 */
#include "common/help_topics.h"

#include "platform/rt/strings.h"

namespace vexa {

// The rows follow the book's contents. Lookup goes by topic name, so several names may lead to one
// page or to anchors within it, and a new topic needs only a row here.
const std::vector<HelpTopic>& helpTopics() {
  static const std::vector<HelpTopic> table = {
      {kHelpContentsTopic, "contents.html"},
      {kHelpIndexTopic, "index.html"},
      {"Using Help", "using_help.html"},
      {"Main Window", "main_window.html"},
      // The entry windows of the active problem.
      {"Feed Ingredient Data", "feed_data.html"},
      {"Nutrient Data", "nutrient_data.html"},
      {"Nutrient Ratios", "nutrient_ratios.html"},
      {"Feed Ingredient Groups", "feed_groups.html"},
      {"Dual Data Entry Window", "dual_entry.html"},
      {"Dual Data Enry Window", "dual_entry.html"},
      {"Active Matrix Writing", "active_matrix.html"},
      // Solutions, reports and reference data.
      {"Least-Cost Solution", "least_cost.html"},
      {"Manual Formulation", "manual_formulation.html"},
      {"Report Editor", "report_editor.html"},
      {"Reference Matrices", "reference_matrices.html"},
      // The program's own settings, the users and the operations.
      {"Settings", "settings.html"},
      {"Login", "users_login.html#login"},
      {"Users", "users_login.html#users"},
      {"Operations", "operations.html"},
      {"New Operation", "operations.html#new"},
      {"Base Operation Info", "operations.html#base"},
      // The feeding systems and the evaluation windows.
      {"NRC-1989 Dairy", "nrc1989_dairy.html"},
      {"NRC-2001 Dairy", "nrc2001_dairy.html"},
      {"NRC-2000 Beef", "nrc2000_beef.html"},
      {"NASEM-2021 Dairy", "nasem2021_dairy.html"},
      {"INRA 2018 Cattle", "inra2018_cattle.html"},
      {"INRA 2018 Sheep and Goats", "inra2018_sheep_goats.html"},
      // The commands the menus share, by the help keys of their items.
      {"File", "file_commands.html"},
      {"File_New", "file_commands.html#new"},
      {"File_Open", "file_commands.html#open"},
      {"File_Save", "file_commands.html#save"},
      {"File_Saveas", "file_commands.html#saveas"},
      {"File_Save_As", "file_commands.html#saveas"},
      {"File_Print", "file_commands.html#print"},
      {"File_Printer_Setup", "file_commands.html#printsetup"},
      {"File_Exit", "file_commands.html#exit"},
      {"Edit", "edit_commands.html"},
      {"Undo", "edit_commands.html#undo"},
      {"Cut", "edit_commands.html#cut"},
      {"Copy", "edit_commands.html#copy"},
      {"Paste", "edit_commands.html#paste"},
      {"Append", "edit_commands.html#append"},
      {"Delete", "edit_commands.html#delete"},
      {"SetFont", "edit_commands.html#font"},
      {"WindowCascade", "window_commands.html#cascade"},
      {"WindowTile", "window_commands.html#tile"},
  };
  return table;
}

std::string helpPageOf(std::string_view topic) {
  // Both sides are upper-cased at each comparison, so " file_save " finds "File_Save". The first
  // matching row wins, and an unknown or empty name gives an empty page.
  const std::string wanted = rt::AllTrim(std::string(topic));
  for (const HelpTopic& t : helpTopics()) {
    if (rt::Upper(t.topic) == rt::Upper(wanted)) return t.page;
  }
  return {};
}

std::string helpPageFile(std::string_view page) {
  // Without a "#", find gives npos and substr keeps the whole text: "feed_data.html" stays as it
  // is, while "operations.html#new" gives "operations.html".
  return std::string(page.substr(0, page.find('#')));
}

}  // namespace vexa
