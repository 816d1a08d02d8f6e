#pragma once
// The main window on the screen with the matrix editor opened the way a user opens it: the
// matrix chosen in the menu, then Edit Selected Matrix.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/ui/shell_fixture.h"
#include "common/command_ids.h"
#include "common/data_servers.h"
#include "common/operation_state.h"
#include "matrices/library/starting_tables.h"
#include "matrices/nutrient_save.h"
#include "matrices/ui/matrix_editor_window.h"
#include "platform/gui/commands.h"
#include "platform/rt/numbers.h"
#include "problem/matrix_tables.h"

namespace vexa::test {

class EditorWindowTest : public WindowTest {
 protected:
  matrices::MatrixEditorWindow* openEditor(int selectId) {
    window->show();
    menu().action(selectId)->trigger();
    QApplication::processEvents();
    menu().action(cmd::ID_EDIT_MATRIX)->trigger();
    QApplication::processEvents();
    return window->findChild<matrices::MatrixEditorWindow*>(QStringLiteral("RM_EDIT_WINDOW"));
  }
  void closeEditor(matrices::MatrixEditorWindow* editor) {
    editor->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Triggers a command as a click on its item does; the command runs once the click returned.
  static void click(gui::CommandSet& set, int id) {
    set.action(id)->trigger();
    QApplication::processEvents();
  }
  std::size_t shownCount() const { return prompter.shown().size(); }
};

// A reference matrix of `kind` in the current operation's folder: its key columns, then one
// value column per short name, written as the program writes it (values enciphered), and its
// definitions (2 decimals each). Each row gives some fields by name; numbers as text.
inline void writeMatrixTable(problem::MatrixKind kind, const std::vector<std::string>& shortNames,
                             const std::vector<std::map<std::string, std::string>>& rows) {
  const std::filesystem::path folder = currentFolder();
  std::filesystem::create_directories(folder);
  std::vector<matrices::NutrientDefinition> defs;
  for (const std::string& name : shortNames) {
    defs.push_back({static_cast<int>(defs.size()) + 1, "Nutrient " + name, name, name == "DCAD" ? "mEq/kg" : "%", 2});
  }
  const std::filesystem::path definitions = folder / problem::matrixInfo(kind).definitionFile;
  std::filesystem::remove(definitions);
  matrices::writeDefinitions(definitions, defs);
  const std::filesystem::path table = problem::matrixTablePath(folder, kind);
  std::filesystem::remove(table);
  std::vector<dbf::Field> fields = matrices::matrixKeyColumns(kind);
  for (const std::string& name : shortNames) fields.push_back({name, dbf::FieldType::Character, 11, 0});
  dbf::Table::create(table, fields);
  EncipheredTableServer s(table, false);
  for (const auto& row : rows) {
    s->appendBlank();
    for (const auto& [field, value] : row) {
      const int pos = s->fieldPos(field);
      if (s->fields()[static_cast<std::size_t>(pos - 1)].type == dbf::FieldType::Numeric) s->putNumber(field, rt::Val(value));
      else s.writeField(field, value);
    }
  }
  s.close();
}

// The starting matrix of `kind` and its definitions, as the first start writes them, in place
// of the tables the operation's folder holds.
inline void writeStartingTables(problem::MatrixKind kind) {
  for (auto role : {matrices::library::TableRole::Matrix, matrices::library::TableRole::Definitions}) {
    const std::filesystem::path file = role == matrices::library::TableRole::Matrix
                                           ? problem::matrixTablePath(currentFolder(), kind)
                                           : currentFolder() / problem::matrixInfo(kind).definitionFile;
    std::filesystem::remove(file);
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), kind, role));
  }
}

// Types into a key field as a user does.
inline void typeInto(QWidget* field, const QString& text) {
  QLineEdit* edit = qobject_cast<QLineEdit*>(field);
  if (auto* combo = qobject_cast<QComboBox*>(field)) edit = combo->lineEdit();
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

// Chooses an item of a combo box's list as a user does.
inline void choose(QComboBox* combo, const QString& item) {
  ASSERT_NE(combo, nullptr);
  const int i = combo->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  combo->setCurrentIndex(i);
  emit combo->activated(i);
}

// Leaves a field as Tab does.
inline void leave(QWidget* field) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(field, &out);
}

// A window as it looks now, saved in the artifact folder.
inline bool savePicture(QWidget& w, const char* name) {
  QApplication::processEvents();
  const std::filesystem::path shot = artifactDir() / name;
  std::filesystem::create_directories(shot.parent_path());
  return w.grab().save(QString::fromStdString(shot.string()));
}

}  // namespace vexa::test
