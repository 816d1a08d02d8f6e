#pragma once
// What the INRA description dialogs share: Enter moves like Tab, OK and Cancel in bold, and
// the numeric edits kept by their state (models/inra/description_edits.h): a typed change is
// filtered with the caret put at the end, a left edit shows its rewritten text, and the edit
// the state names after OK gets the focus.
#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "models/inra/description_edits.h"
#include "platform/gui/dialog.h"

class QComboBox;

namespace vexa::inra {

// Fills a drop-down list with the items (without a selection event) and selects one.
void fillComboList(QComboBox* list, const std::vector<std::string>& items, int selected);

// OK and Cancel in bold 8-point "Microsoft Sans Serif", as every INRA dialog shows them.
void boldButtons(gui::ControlAccess& dialog, const char* okName, const char* cancelName);

class DescriptionDialog : public gui::Dialog {
  Q_OBJECT

 public:
  DescriptionDialog(QWidget* owner, const gui::TemplateSpec& layout, DescriptionEdits& edits);

 protected:
  // After build(): the bold buttons and their tooltips, the edits' texts.
  void finishControls(const char* okName, const char* cancelName);
  // Shows every numeric edit's text of the state.
  void showEdits();
  // Puts the focus into the edit the state names.
  void focusStateEdit();
  // Fills a drop-down list and selects an item.
  void fillList(const char* name, const std::vector<std::string>& items, int selected);
  template <class Items>
  void fillList(const char* name, const Items& items, int selected) {
    fillList(name, std::vector<std::string>(items.begin(), items.end()), selected);
  }
  // A group box on a background of its own, behind the controls it frames.
  void paintGroup(const char* name, const QColor& colour);
  int listIndex(const char* name) const;

  // The state's reaction to a typed change and to leaving an edit; the dairy cow's dialog
  // also counts them as changes of its description.
  virtual std::string typed(const std::string& name, const std::string& text) { return edits_.editChanged(name, text); }
  virtual void left(const std::string& name) { edits_.leave(name); }

  void editChanged(const gui::ControlEvent& event) override;
  void editFocusChanged(const gui::ControlEvent& event) override;

  DescriptionEdits& edits_;
};

}  // namespace vexa::inra
