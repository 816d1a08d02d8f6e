#pragma once
// LockableTabWidget: a tab widget whose tabs can be locked against selection by the user. A click on
// a locked tab is swallowed (selection and focus stay), and the tab bar takes no keys and no
// wheel turns at all, so no tab is reached from the keyboard either. The program's own
// selection (setCurrentIndex) is never locked. A locked tab looks like any other.
#include <QTabWidget>
#include <vector>

namespace vexa::controls {

class LockableTabWidget : public QTabWidget {
  Q_OBJECT

 public:
  explicit LockableTabWidget(QWidget* parent = nullptr);

  // Appends a tab, selectable. Returns its index.
  int appendTab(QWidget* page, const QString& label);
  // Locks and unlocks tab k (from 0); an index of no tab added here changes nothing.
  LockableTabWidget& lockTab(int k);
  LockableTabWidget& unlockTab(int k);
  // Whether a click may select tab k; tabs not added through appendTab are selectable.
  bool selectable(int k) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  std::vector<bool> selectableTabs_;
};

}  // namespace vexa::controls
