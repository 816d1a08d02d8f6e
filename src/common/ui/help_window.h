#pragma once
// The help window: the program's help book (HTML pages compiled into the resources, folder
// ":/help") in a text browser, with Back, Forward, Contents and Index. One window serves the
// whole program; every help road (Help > Index and Help Contents, Context Help, F1 to F3) opens
// it on a topic through openHelpOnTopic.
#include <QString>
#include <QUrl>
#include <QWidget>
#include <string>
#include <string_view>

class QAction;
class QDialog;
class QTextBrowser;

namespace vexa {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner = nullptr);

  // Shows the page of `topic` (common/help_topics.h); a name the book does not know shows the
  // index, with the name in the window's status line.
  void showTopic(std::string_view topic);
  // Shows a page of the book by its reference ("feed_data.html", "file_commands.html#new").
  void showPage(std::string_view page);
  // The page file shown now ("feed_data.html").
  std::string currentPage() const;

  QTextBrowser* browser() const { return browser_; }
  QAction* backAction() const { return back_; }
  QAction* forwardAction() const { return forward_; }
  QAction* contentsAction() const { return contents_; }
  QAction* indexAction() const { return index_; }

 private:
  QTextBrowser* browser_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* contents_ = nullptr;
  QAction* index_ = nullptr;
};

// The address of a page of the book: "feed_data.html#x" -> qrc:/help/feed_data.html#x.
QUrl helpPageUrl(std::string_view page);

// Opens the help window on `topic`, raised above the others: the open one when there is one,
// else a new one owned by `owner`'s top-level window (it closes with it). Returns the window.
HelpWindow* openHelpOnTopic(std::string_view topic, QWidget* owner = nullptr);

// The help window open now, or nullptr.
HelpWindow* openHelpWindow();

// F1 in the modal dialog `dialog` opens the help on `topic`. While the dialog is up the help
// window belongs to it, so that it can be read and scrolled beside the dialog; when the dialog
// ends it goes back to the dialog's owner and stays open.
void installDialogHelp(QDialog& dialog, const char* topic);
// What F1 does there.
HelpWindow* showDialogHelp(QDialog& dialog, std::string_view topic);

}  // namespace vexa
