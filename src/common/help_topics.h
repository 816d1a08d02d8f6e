#pragma once
// The help book's one table of topics: every topic name a window, a menu item or the main window
// asks the help for, and the page of the book (an HTML file of the program's resources, with an
// anchor where the topic is a part of a page) that shows it.
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

inline constexpr const char* kHelpIndexTopic = "HelpIndex";
inline constexpr const char* kHelpContentsTopic = "HelpContents";

struct HelpTopic {
  const char* topic;  // the name the program asks for ("Feed Ingredient Data")
  const char* page;   // the page in the book's folder, with "#anchor" for a part ("file.html#new")
};

// Every topic of the book, in the order of the contents.
const std::vector<HelpTopic>& helpTopics();

// The page of `topic`, matched with no regard to case or to blanks at either end; empty for a
// name the book does not know.
std::string helpPageOf(std::string_view topic);

// The page file of a page reference: "file.html#new" -> "file.html".
std::string helpPageFile(std::string_view page);

}  // namespace vexa
