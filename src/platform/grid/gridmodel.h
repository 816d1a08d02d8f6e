#pragma once
// The table model of the data grid: the visible rows of an array server (rows that the
// server hides by its filter or deletion marks are left out) and the grid's columns. It also
// runs the cell-edit protocol, so that an edit made through the model (by the view's editor,
// a paste or a test) passes the same three stages.
#include <QAbstractTableModel>
#include <QPersistentModelIndex>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/gridcolumn.h"

namespace vexa::grid {

// A role the model answers for a screen reader besides Qt's: in a grid with a column that names
// its rows (Column::namesRow), the tick of an item's row (Qt::CheckState); nothing elsewhere.
inline constexpr int RowCheckStateRole = Qt::UserRole + 100;

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(QObject* parent = nullptr);

  void setServer(std::shared_ptr<ArrayServer> server);
  ArrayServer* server() const { return server_.get(); }

  // Columns, by 0-based index here (the grid speaks of positions from 1).
  int columnsCount() const { return static_cast<int>(columns_.size()); }
  const Column& column(int index) const { return columns_.at(static_cast<std::size_t>(index)); }
  Column& column(int index) { return columns_.at(static_cast<std::size_t>(index)); }
  void setColumns(std::vector<Column> columns);
  void insertGridColumn(int index, Column column);
  void removeGridColumn(int index);
  int columnIndex(std::string_view name) const;  // -1 when none
  // After a column's settings were changed in place: repaint it.
  void columnChanged(int index);

  void addRowColor(ColorCondition condition);
  void setEditRules(EditRules rules) { rules_ = std::move(rules); }
  const EditRules& editRules() const { return rules_; }

  // Rows: the record number shown in a row, and the row that shows a record (-1: none).
  long recnoAt(int row) const;
  int rowOf(long recno) const;
  // Re-reads which rows are visible and repaints them.
  void sync();
  // Repaints the row of one record.
  void recordChanged(long recno);

  // The cell's text as shown and edited (trimmed of blanks).
  std::string cellText(long recno, int index) const;
  bool canStartEdit(const QModelIndex& index);
  // Runs the end stage, stores and runs the after-store stage. True when a value was stored.
  bool editCell(const QModelIndex& index, const std::string& typed);
  std::string typing(const QModelIndex& index, const std::string& text) const;
  // The end stage (the column's rule, then the grid's) and the after-store stage alone.
  std::string runEndRules(const CellContext& ctx, std::string text, bool changed) const;
  void runAfterStoreRules(const CellContext& ctx) const;
  // Stores a text into a data column of a record (no rules), committing the row.
  bool storeText(long recno, int index, const std::string& text);
  // The context a rule receives for a cell; the server must stand on the record.
  CellContext context(long recno, int index) const;
  // True while the model writes into the server.
  bool storing() const { return storing_ > 0; }

  // The text of the open cell editor, which a screen reader reads as the cell's while it is
  // edited; cleared when the editor closes.
  void setEditorText(const QModelIndex& index, const QString& text);
  void clearEditorText(const QModelIndex& index);

  // Check columns that keep their own marks.
  bool checked(int index, long recno) const;
  void setChecked(int index, long recno, bool on);
  int checkedCount(int index) const;
  void uncheckAll(int index);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  int fieldPos(int index) const;
  bool isLogicalField(int index) const;
  bool isCheckBox(int index) const;
  bool checkedAt(long recno, int index) const;
  // The column that names the rows, and the first check-box column; -1 when there is none.
  int namingColumn() const;
  int firstCheckBox() const;
  bool positionOn(long recno);
  bool storeValue(long recno, int index, ArrayValue value);
  std::optional<QColor> colorFor(long recno, int index, bool foreground) const;
  std::vector<long> visibleRecords() const;
  void emitAllChanged();

  std::shared_ptr<ArrayServer> server_;
  std::vector<Column> columns_;
  std::vector<ColorCondition> rowColors_;
  EditRules rules_;
  std::vector<long> visible_;
  int storing_ = 0;
  QPersistentModelIndex editorCell_;
  QString editorText_;
};

}  // namespace vexa::grid
