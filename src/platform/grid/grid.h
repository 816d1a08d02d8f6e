#pragma once
// The data grid: a table view over an array server, with columns (caption, width in
// characters, alignment, decimals, editability, check boxes, pictures, colour conditions),
// footer rows, key commands and a three-stage cell-edit protocol (see EditRules).
//
// The grid is a client of its server: it follows the server's current row (and moves the
// server when the user moves), commits an open cell editor before the server moves, and
// repaints on every notification. Subclasses override notify() and mouseButtonDown().
#include <QFont>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/gridcolumn.h"
#include "platform/arrays/array_server.h"

namespace vexa::grid {

class GridModel;
class GridView;
class GridDelegate;
class FooterBar;

// Look of the caption row or the footer rows.
struct CellStyle {
  QColor foreground = Qt::black;
  QColor background;  // invalid: the style's own
  QColor border;      // invalid: no border of our own
  QFont font;
  Qt::Alignment alignment = Qt::AlignCenter;
};

// A mouse press in the grid's data area, after the grid has made the clicked row current.
struct MouseInfo {
  Qt::MouseButton button = Qt::NoButton;
  int column = 0;   // grid position of the clicked column from 1; 0 outside any cell
  long recno = 0;   // record of the clicked row; 0 outside any cell
  bool dataCell() const { return column > 0 && recno > 0; }
};

class Grid : public QWidget {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // Shows a server: one data column per field (caption = field name, width = field length).
  // The grid shares the server; nullptr leaves the grid empty.
  void use(std::shared_ptr<ArrayServer> server);
  ArrayServer* server() const;
  GridModel* model() const { return model_; }
  QTableView* view() const;

  // ---- columns (positions from 1)
  int columnCount() const;
  Column& column(int pos);
  const Column& column(int pos) const;
  int columnPos(std::string_view name) const;  // 0 when there is no such column
  void setColumns(std::vector<Column> columns);
  // Opens a column at a position (0: after the last).
  void openColumn(Column column, int pos = 0);
  void closeColumn(int pos);
  // Apply changes made to column(pos) in place (caption, width, colours, footers ...).
  void columnChanged(int pos);

  void addRowColor(ColorCondition condition);
  // The owner's cell-edit rules, run for every column after the column's own rules.
  void setEditRules(EditRules rules);

  // ---- look
  void setFooterRows(int rows);
  int footerRows() const { return footerRows_; }
  void setFooter(int pos, int row, std::string text);  // row from 1
  std::string footer(int pos, int row = 1) const;
  void setCaptionStyle(const CellStyle& style);
  void setFooterStyle(const CellStyle& style);
  void setCaptionHeight(int pixels);  // 0: fit the caption lines
  void setFooterHeight(int pixels);   // height of one footer row; 0: fit the font
  void setGridLineColor(const QColor& color);
  // The first `count` columns stay in place while the others scroll sideways.
  void setFrozenColumns(int count);
  int frozenColumns() const { return frozenCount_; }
  // Columns `first` to `last` (positions from 1; 0 for none) that come into view whenever the
  // grid is shown narrower than its columns: when they are not whole in view, the columns after
  // the frozen ones scroll sideways, a whole column at a time, until they are (the first of them
  // before the last).
  void keepColumnsInView(int first, int last);

  // ---- keys: a key (with exactly these modifiers) pressed in the grid runs the handler
  // instead of its usual meaning; not while a cell editor is open.
  void bindKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> handler);

  // ---- current cell
  long currentRecord() const;
  int currentColumn() const;  // from 1; 0 without columns
  void setCurrentColumn(int pos);
  bool isActive() const;
  // Moves the focus from the grid to the next (or previous) control of its window.
  void leaveGrid(bool next);

  // ---- editing
  // Opens the cell editor on a cell (as a double click would); false when the start stage
  // or the column refuses it.
  bool startEdit(long recno, int pos);
  bool isEditing() const;
  // Stores what the open editor holds (through the end and after-store stages).
  void commitEdit();
  // Edits a cell from code through the whole protocol: start, end, store, after-store.
  bool editCell(long recno, int pos, const std::string& typed);

  // Check columns with their own marks (the choice list's check column).
  bool checked(int pos, long recno) const;
  void setChecked(int pos, long recno, bool on);
  int checkedCount(int pos) const;
  void uncheckAll(int pos);

  // Re-reads every row from the server.
  void refresh();

  // A notification from the server. Subclasses do their part and call this last.
  virtual std::optional<bool> notify(ArrayNotify code, const std::string& description);
  // A mouse press in the data area, after the grid made the clicked row current.
  virtual void mouseButtonDown(const MouseInfo& info);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class GridView;
  void applyLayout();
  void applyStyle();
  void applyStyleTo(QTableView* view, const QString& sheet);
  void placeOverlay();
  void showKeptColumns();
  void footerChanged();
  void followServer();
  void viewCurrentChanged(const QModelIndex& current);
  bool runKey(int key, Qt::KeyboardModifiers modifiers);

  struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> handler;
  };

  std::shared_ptr<ArrayServer> server_;
  int clientId_ = 0;
  GridModel* model_ = nullptr;
  GridDelegate* delegate_ = nullptr;
  GridView* view_ = nullptr;
  GridView* overlay_ = nullptr;  // the frozen columns
  int frozenCount_ = 0;
  int keptFirst_ = 0;
  int keptLast_ = 0;
  FooterBar* footer_ = nullptr;
  int footerRows_ = 0;
  int footerHeight_ = 0;
  int captionHeight_ = 0;
  std::optional<CellStyle> captionStyle_;
  CellStyle footerStyle_;
  QColor gridLineColor_;
  std::vector<KeyBinding> keys_;
  bool following_ = false;  // moving the view after the server, or the server after the view
};

}  // namespace vexa::grid
