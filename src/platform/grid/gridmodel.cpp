/*
 * Serves the grid's table to Qt views from an ArrayServer. Each view row maps to a record number
 * in visible_, the ascending list of records the server does not hide, and each view column to an
 * entry of columns_. data() turns a record and a column into text, check state, picture, alignment
 * or colour, asking the column's compute, picture and colour conditions and the grid-wide row
 * conditions. An edit first puts the server on the record (positionOn), runs the column's rules
 * and then the grid-wide rules_, and writes through storeValue, which stores and commits the
 * field. visible_ changes only in setServer and sync, so the views follow the server's rows only
 * through those calls.
 */
#include "platform/grid/gridmodel.h"

#include <QBrush>
#include <QString>

#include <algorithm>

#include "platform/rt/dates.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"

namespace vexa::grid {

namespace {

// Strips spaces only, not tabs or line breaks; an all-blank input gives an empty string, and "  ab
// " gives "ab".
std::string trimmed(std::string_view s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  std::size_t b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Falls back on the column's name when it has no caption. It drops the '\r' of each "\r\n" so
// every break becomes a single '\n' ("Net\r\nPrice" gives "Net\nPrice"); a lone '\r' stays.
std::string captionText(const Column& c) {
  std::string text = c.caption.empty() ? c.name : c.caption;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setServer(std::shared_ptr<ArrayServer> server) {
  beginResetModel();
  server_ = std::move(server);
  visible_ = visibleRecords();
  // Marks are record numbers of the previous server, so they are meaningless for the new one.
  for (Column& c : columns_) c.marks.clear();
  endResetModel();
}

void GridModel::setColumns(std::vector<Column> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

void GridModel::insertGridColumn(int index, Column column) {
  // Out-of-range positions are pulled to the ends: with 3 columns, index 7 appends at 3 and -2
  // inserts at 0.
  index = std::clamp(index, 0, columnsCount());
  beginInsertColumns(QModelIndex(), index, index);
  columns_.insert(columns_.begin() + index, std::move(column));
  endInsertColumns();
}

void GridModel::removeGridColumn(int index) {
  // An out-of-range index is ignored rather than reported.
  if (index < 0 || index >= columnsCount()) return;
  beginRemoveColumns(QModelIndex(), index, index);
  columns_.erase(columns_.begin() + index);
  endRemoveColumns();
}

// Returns the 0-based index, or -1 when none matches; names are compared with rt::sameKey, not
// byte for byte.
int GridModel::columnIndex(std::string_view name) const {
  for (int i = 0; i < columnsCount(); ++i) {
    const std::string& n = columns_[static_cast<std::size_t>(i)].name;
    if (rt::sameKey(n, name)) return i;
  }
  return -1;
}

void GridModel::columnChanged(int index) {
  if (index < 0 || index >= columnsCount()) return;
  emit headerDataChanged(Qt::Horizontal, index, index);
  // With no rows, index(rowCount() - 1, ...) would be invalid, so only the caption is refreshed.
  if (!visible_.empty()) emit dataChanged(this->index(0, index), this->index(rowCount() - 1, index));
}

void GridModel::addRowColor(ColorCondition condition) {
  rowColors_.push_back(std::move(condition));
  emitAllChanged();
}

// ---- rows

std::vector<long> GridModel::visibleRecords() const {
  std::vector<long> rows;
  if (!server_) return rows;
  // Records are numbered from 1 and pushed in ascending order, which the binary search in rowOf
  // relies on.
  for (long r = 1; r <= server_->recCount(); ++r) {
    if (!server_->isHidden(r)) rows.push_back(r);
  }
  return rows;
}

long GridModel::recnoAt(int row) const {
  // A row outside the table gives record 0, the value MouseInfo uses for "no cell".
  return row >= 0 && row < static_cast<int>(visible_.size()) ? visible_[static_cast<std::size_t>(row)]
                                                             : 0;
}

int GridModel::rowOf(long recno) const {
  // Binary search over the ascending visible_; a hidden or unknown record gives -1.
  auto it = std::lower_bound(visible_.begin(), visible_.end(), recno);
  return it != visible_.end() && *it == recno ? static_cast<int>(it - visible_.begin()) : -1;
}

void GridModel::emitAllChanged() {
  if (!visible_.empty() && !columns_.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

// Tells the views the least it can. If the new list extends the old one, the extra rows are
// inserted: old [1,2,3] and now [1,2,3,4,5] insert rows 3 to 4. If it is a shortened prefix, the
// tail rows are removed. Any other change, such as old [1,2,4] becoming [1,4], resets the model.
void GridModel::sync() {
  std::vector<long> now = visibleRecords();
  const std::size_t before = visible_.size();
  auto startsWith = [](const std::vector<long>& a, const std::vector<long>& b) {
    return a.size() >= b.size() && std::equal(b.begin(), b.end(), a.begin());
  };
  if (now == visible_) {
    // Same rows; their values may have moved (a sort) or changed (an import).
  } else if (now.size() > before && startsWith(now, visible_)) {
    beginInsertRows(QModelIndex(), static_cast<int>(before), static_cast<int>(now.size()) - 1);
    visible_ = std::move(now);
    endInsertRows();
  } else if (now.size() < before && startsWith(visible_, now)) {
    beginRemoveRows(QModelIndex(), static_cast<int>(now.size()), static_cast<int>(before) - 1);
    visible_ = std::move(now);
    endRemoveRows();
  } else {
    beginResetModel();
    visible_ = std::move(now);
    endResetModel();
    // A reset already makes the views re-read every cell, so the repaint below is skipped.
    return;
  }
  // Rows kept by an insert or remove may still hold new values, so every cell is repainted.
  emitAllChanged();
}

void GridModel::recordChanged(long recno) {
  const int row = rowOf(recno);
  // A hidden record has no row, so nothing is repainted for it.
  if (row >= 0 && !columns_.empty()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// ---- cells

int GridModel::fieldPos(int index) const {
  // Gives the server's field position (from 1) of a data column, and 0 for any other kind, a bad
  // index or no server; callers test it as a bool and index dbStruct with pos - 1.
  if (!server_ || index < 0 || index >= columnsCount()) return 0;
  const Column& c = columns_[static_cast<std::size_t>(index)];
  return c.kind == ColumnKind::Data ? server_->fieldPos(c.name) : 0;
}

bool GridModel::isLogicalField(int index) const {
  const int pos = fieldPos(index);
  return pos && server_->dbStruct()[static_cast<std::size_t>(pos - 1)].type == 'L';
}

bool GridModel::isCheckBox(int index) const {
  // Uses at(), so a bad index throws instead of reading past columns_.
  return columns_.at(static_cast<std::size_t>(index)).kind == ColumnKind::Check || isLogicalField(index);
}

bool GridModel::checkedAt(long recno, int index) const {
  if (columns_.at(static_cast<std::size_t>(index)).kind == ColumnKind::Check) return checked(index, recno);
  const ArrayValue v = server_->valueAt(recno, fieldPos(index));
  // Only a bool holding true counts as checked; a value of any other type reads as unchecked.
  return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

int GridModel::namingColumn() const {
  for (int i = 0; i < columnsCount(); ++i) {
    if (columns_[static_cast<std::size_t>(i)].namesRow) return i;
  }
  return -1;
}

int GridModel::firstCheckBox() const {
  for (int i = 0; i < columnsCount(); ++i) {
    if (isCheckBox(i)) return i;
  }
  // Returns the first check column or logical field in grid order, -1 when there is none.
  return -1;
}

std::string GridModel::cellText(long recno, int index) const {
  if (!server_ || index < 0 || index >= columnsCount()) return {};
  const Column& c = columns_[static_cast<std::size_t>(index)];
  if (c.kind == ColumnKind::Computed) {
    // Computed texts are trimmed like field texts, so alignment comes only from TextAlignmentRole.
    return c.compute ? trimmed(c.compute(RowContext{*server_, recno, {}})) : std::string();
  }
  const int pos = fieldPos(index);
  // Picture and Check columns have no field position and so have no text.
  if (!pos) return {};
  const ArrayValue v = server_->valueAt(recno, pos);
  if (auto s = std::get_if<std::string>(&v)) return trimmed(*s);
  if (auto n = std::get_if<double>(&v)) {
    const ArrayField& f = server_->dbStruct()[static_cast<std::size_t>(pos - 1)];
    // The column's decimals win over the field's: with decimals -1 and a field of 2 decimals,
    // 3.14159 is shown with 2 decimals. Out-of-range values are pulled into 0 to 15.
    const int decimals = std::clamp(c.decimals >= 0 ? c.decimals : f.decimals, 0, 15);
    return rt::Str(*n, 0, decimals);  // the program's one rounding and formatter
  }
  if (auto b = std::get_if<bool>(&v)) return *b ? "T" : "F";
  if (auto d = std::get_if<ArrayDate>(&v)) {
    if (d->empty()) return {};
    return rt::DToC(rt::Date::fromYmd(d->year, d->month, d->day));
  }
  return {};
}

CellContext GridModel::context(long recno, int index) const {
  const Column& c = columns_.at(static_cast<std::size_t>(index));
  // The position becomes 1-based for the rules, and `original` is the trimmed display text, not
  // the raw field value.
  return CellContext{*server_, recno, index + 1,
                     c.kind == ColumnKind::Data ? c.name : std::string(), cellText(recno, index)};
}

bool GridModel::canStartEdit(const QModelIndex& index) {
  // Only cells that flags() makes editable or checkable can start an edit.
  if (!server_ || !index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) {
    return false;
  }
  const long recno = recnoAt(index.row());
  const Column& c = columns_[static_cast<std::size_t>(index.column())];
  // flags() gives Computed and Picture columns neither flag, so the only other kind here is a
  // Check column; its marks live in the column, so no rules run and the server is not moved.
  if (c.kind != ColumnKind::Data) return true;
  // The start rules may read the row through the server, so it must stand on the record first.
  if (!positionOn(recno)) return false;
  const CellContext ctx = context(recno, index.column());
  if (c.rules.start && !c.rules.start(ctx)) return false;
  // The column's start rule runs first; if either rule returns false, the edit is refused.
  return !rules_.start || rules_.start(ctx);
}

// Moves the server onto a record unless it stands there; false when the move was refused.
bool GridModel::positionOn(long recno) {
  // A server at eof is moved even when recNo() already equals the record.
  if (server_->recNo() != recno || server_->eof()) server_->goTo(recno);
  return server_->recNo() == recno && !server_->eof();
}

bool GridModel::editCell(const QModelIndex& index, const std::string& typed) {
  if (!server_ || !index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
  const long recno = recnoAt(index.row());
  const int col = index.column();
  // storing_ stays raised for the whole edit, including the rules the owner runs.
  ++storing_;
  bool stored = false;
  if (positionOn(recno)) {
    const CellContext ctx = context(recno, col);
    // `changed` compares with the trimmed original, so typing "  ab" into a cell holding "ab"
    // counts as a change. It is decided before the end rules, so an end rule that rewrites an
    // unchanged text does not cause a store.
    const bool changed = typed != ctx.original;
    // The end rules run even when nothing changed, so their checks still see the attempt.
    const std::string text = runEndRules(ctx, typed, changed);
    if (changed) {
      stored = storeValue(recno, col, text);
      if (stored) runAfterStoreRules(ctx);
    }
  }
  --storing_;
  return stored;
}

std::string GridModel::runEndRules(const CellContext& ctx, std::string text, bool changed) const {
  const Column& c = columns_.at(static_cast<std::size_t>(ctx.column - 1));
  // The rules chain: the grid-wide end rule receives the column rule's result, not the typed text.
  if (c.rules.end) text = c.rules.end(ctx, text, changed);
  if (rules_.end) text = rules_.end(ctx, text, changed);
  return text;
}

void GridModel::runAfterStoreRules(const CellContext& ctx) const {
  const Column& c = columns_.at(static_cast<std::size_t>(ctx.column - 1));
  // The column's after-store rule runs before the grid-wide one.
  if (c.rules.afterStore) c.rules.afterStore(ctx);
  if (rules_.afterStore) rules_.afterStore(ctx);
}

void GridModel::setEditorText(const QModelIndex& index, const QString& text) {
  // Kept so that AccessibleTextRole reads the editor's text while the cell is being typed in.
  editorCell_ = index;
  editorText_ = text;
}

void GridModel::clearEditorText(const QModelIndex& index) {
  // A clear from an editor on another cell is ignored, so it cannot wipe the text of the editor
  // that is open now.
  if (editorCell_ != index) return;
  editorCell_ = QPersistentModelIndex();
  editorText_.clear();
}

std::string GridModel::typing(const QModelIndex& index, const std::string& text) const {
  if (!server_ || !index.isValid()) return text;
  const Column& c = columns_[static_cast<std::size_t>(index.column())];
  const CellContext ctx = context(recnoAt(index.row()), index.column());
  std::string out = text;
  // The column's typing rule runs before the grid-wide one, which receives its output.
  if (c.rules.typing) out = c.rules.typing(ctx, out);
  if (rules_.typing) out = rules_.typing(ctx, out);
  return out;
}

// Stores a text with no rules at all: neither the end nor the after-store stage runs.
bool GridModel::storeText(long recno, int index, const std::string& text) {
  if (!server_ || !fieldPos(index)) return false;
  ++storing_;
  const bool ok = positionOn(recno) && storeValue(recno, index, text);
  --storing_;
  return ok;
}

// The server stands on `recno`. A text goes into a text field as it stands; other fields
// take it converted to their type.
bool GridModel::storeValue(long recno, int index, ArrayValue value) {
  const int pos = fieldPos(index);
  // Refuses when the server is not on the record, so callers must use positionOn first.
  if (!pos || server_->recNo() != recno) return false;
  const char type = server_->dbStruct()[static_cast<std::size_t>(pos - 1)].type;
  if (auto s = std::get_if<std::string>(&value); s && type != 'C' && type != 'M') {
    // A text such as "12.5" for an 'N' field is converted by the server. 'C' and 'M' fields take
    // the text as it stands.
    value = server_->string2Usual(*s, pos);
  }
  server_->fieldPut(pos, value);
  server_->commit();
  // Success is judged by reading the value back, so a value the server refused or altered gives
  // false even after the commit.
  return server_->valueAt(recno, pos) == value;
}

// ---- check columns

bool GridModel::checked(int index, long recno) const {
  if (index < 0 || index >= columnsCount()) return false;
  return columns_[static_cast<std::size_t>(index)].marks.count(recno) > 0;
}

void GridModel::setChecked(int index, long recno, bool on) {
  if (index < 0 || index >= columnsCount()) return;
  auto& marks = columns_[static_cast<std::size_t>(index)].marks;
  if (on) {
    marks.insert(recno);
  } else {
    marks.erase(recno);
  }
  const int row = rowOf(recno);
  // A hidden record can still be marked; only a visible row is repainted.
  if (row >= 0) emit dataChanged(this->index(row, index), this->index(row, index));
}

int GridModel::checkedCount(int index) const {
  if (index < 0 || index >= columnsCount()) return 0;
  // Counts every mark, including those of records that are now hidden.
  return static_cast<int>(columns_[static_cast<std::size_t>(index)].marks.size());
}

void GridModel::uncheckAll(int index) {
  if (index < 0 || index >= columnsCount()) return;
  columns_[static_cast<std::size_t>(index)].marks.clear();
  columnChanged(index);
}

// ---- QAbstractItemModel

int GridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: no item has child rows.
  return parent.isValid() ? 0 : static_cast<int>(visible_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columnsCount();
}

std::optional<QColor> GridModel::colorFor(long recno, int index, bool foreground) const {
  const Column& c = columns_[static_cast<std::size_t>(index)];
  // Skips a condition that has no test or gives no colour for the side asked; a background-only
  // condition never decides the foreground.
  auto pick = [&](const std::vector<ColorCondition>& conditions,
                  const RowContext& row) -> std::optional<QColor> {
    for (const ColorCondition& cc : conditions) {
      const auto& color = foreground ? cc.foreground : cc.background;
      if (color && cc.test && cc.test(row)) return color;
    }
    return std::nullopt;
  };
  // The column's own conditions see the cell's trimmed text and win over the row conditions, which
  // see an empty text.
  if (!c.colors.empty()) {
    if (auto color = pick(c.colors, RowContext{*server_, recno, cellText(recno, index)})) return color;
  }
  if (auto color = pick(rowColors_, RowContext{*server_, recno, {}})) return color;
  // textColor is only a fallback for the foreground; the background then stays the view's own.
  return foreground ? c.textColor : std::nullopt;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!server_ || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
    return {};
  }
  const long recno = recnoAt(index.row());
  const int col = index.column();
  const Column& c = columns_[static_cast<std::size_t>(col)];
  const bool checkBox = isCheckBox(col);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      // Check boxes and pictures carry no text, so the delegate draws only the box or the picture.
      if (checkBox || c.kind == ColumnKind::Picture) return {};
      return qs(cellText(recno, col));
    case Qt::CheckStateRole:
      if (!checkBox) return {};
      return checkedAt(recno, col) ? Qt::Checked : Qt::Unchecked;
    case RowCheckStateRole: {
      // Reported only in lists where some column names the rows: every cell then gives the tick of
      // the first check-box column.
      const int box = namingColumn() >= 0 ? firstCheckBox() : -1;
      if (box < 0) return {};
      return checkedAt(recno, box) ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::AccessibleTextRole:
      // While an editor is open on this cell, a screen reader hears what is being typed, not the
      // stored text.
      if (editorCell_.isValid() && editorCell_ == index) return editorText_;
      if (c.kind == ColumnKind::Picture && c.pictureText) {
        return qs(c.pictureText(RowContext{*server_, recno, {}}));
      }
      // A check box shows no text: it reads by the row's name where a column names the rows,
      // else by its column's caption.
      if (checkBox) {
        const int naming = namingColumn();
        return naming >= 0 && naming != col ? qs(cellText(recno, naming)) : qs(captionText(c)).simplified();
      }
      return {};
    case Qt::DecorationRole:
      if (c.kind == ColumnKind::Picture && c.picture) {
        QPixmap pm = c.picture(RowContext{*server_, recno, {}});
        if (!pm.isNull()) return pm;
      }
      return {};
    case Qt::TextAlignmentRole: {
      if (c.alignment) return QVariant::fromValue(*c.alignment);
      const int pos = fieldPos(col);
      const bool number = pos && server_->dbStruct()[static_cast<std::size_t>(pos - 1)].type == 'N';
      // Default: 'N' fields right, anything else left, always vertically centred.
      return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) |
                                               Qt::AlignVCenter));
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
      if (auto color = colorFor(recno, col, role == Qt::ForegroundRole)) return *color;
      return {};
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole && section >= 0 && section < rowCount()) {
      // The vertical header shows the record number, not the row: with record 2 hidden, row 1
      // shows 3.
      return QVariant::fromValue(static_cast<qlonglong>(recnoAt(section)));
    }
    return {};
  }
  if (section < 0 || section >= columnCount()) return {};
  const Column& c = columns_[static_cast<std::size_t>(section)];
  switch (role) {
    case Qt::DisplayRole:
      // A picture column without a caption shows no text, rather than falling back on its name as
      // captionText would.
      return c.kind == ColumnKind::Picture && c.caption.empty() ? QVariant() : qs(captionText(c));
    case Qt::ToolTipRole:
      return c.description.empty() ? QVariant() : qs(c.description);
    case Qt::DecorationRole:
      return c.captionPicture.isNull() ? QVariant() : QVariant(c.captionPicture);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
      return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || index.column() >= columnCount()) return Qt::NoItemFlags;
  const Column& c = columns_[static_cast<std::size_t>(index.column())];
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (c.selectable) f |= Qt::ItemIsSelectable;
  if (c.editable) {
    // Editable check columns and logical fields become checkable rather than editable, so they are
    // toggled and never get a text editor.
    if (c.kind == ColumnKind::Check || isLogicalField(index.column())) {
      f |= Qt::ItemIsUserCheckable;
    } else if (c.kind == ColumnKind::Data && fieldPos(index.column())) {
      f |= Qt::ItemIsEditable;
    }
  }
  return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!server_ || !index.isValid()) return false;
  // A typed value goes through the end, store and after-store stages in editCell.
  if (role == Qt::EditRole) return editCell(index, value.toString().toStdString());
  if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
  const long recno = recnoAt(index.row());
  const int col = index.column();
  // Any state other than Qt::Checked, PartiallyChecked included, counts as off.
  const bool on = value.toInt() == Qt::Checked;
  const Column& c = columns_[static_cast<std::size_t>(col)];
  if (c.kind == ColumnKind::Check) {
    // A Check column only records the mark; no rule runs and the server is not touched.
    setChecked(col, recno, on);
    return true;
  }
  // A check box of a logical field: an edit like any other, without the end stage.
  if (!canStartEdit(index)) return false;
  ++storing_;
  const CellContext ctx = context(recno, col);
  // The end stage is skipped; the bool is stored as it stands, and the after-store rules run only
  // if it reads back unchanged.
  const bool stored = storeValue(recno, col, on);
  if (stored) runAfterStoreRules(ctx);
  --storing_;
  return stored;
}

}  // namespace vexa::grid
