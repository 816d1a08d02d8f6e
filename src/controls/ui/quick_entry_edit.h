#pragma once
// QuickEntryEdit: an edit for quick entry in a row of fields: the first character typed replaces its
// whole content, and Enter moves the focus to the next QuickEntryEdit among the owner's controls
// (surfaceControls, in the order they were made), wrapping from the last to the first, with that
// edit's text selected. When the control after it is of another kind, the focus stays.
// firstKeyTaken tells that the first character came; the owner may set it back to arm the edit again.
#include <QLineEdit>
#include <vector>

namespace vexa::controls {

// The controls on a window's surface (a ChildWindow's surface, a dialog), in the order they
// were made.
std::vector<QWidget*> surfaceControls(const QWidget* surface);

class QuickEntryEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit QuickEntryEdit(QWidget* parent = nullptr);

  bool firstKeyTaken = false;
  // Moves the focus from `edit` to the next QuickEntryEdit of its owner. Returns this edit.
  QuickEntryEdit& focusNextQuickEntryEdit(QWidget* edit);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace vexa::controls
