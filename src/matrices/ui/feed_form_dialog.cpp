#include "matrices/ui/feed_form_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/turkish_text.h"
#include "platform/prompt/prompter.h"
#include "platform/gui/fonts.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

const char* const kListFields[] = {"KOD", "NAME", "ABRRE", "UNIT", "OVALUE", "AVALUE"};

}  // namespace

FeedFormDialog::FeedFormDialog(QWidget* owner, const gui::TemplateSpec& layout,
                               std::span<const gui::ControlSpec> controls, FeedFormModel& model,
                               FeedFormControls names, FeedGridMaker makeGrid)
    : Dialog(owner, layout), model_(model), names_(std::move(names)) {
  build(controls);
  const QFont bold = gui::windowsFont("Microsoft Sans Serif", 8, true);
  for (const char* b : {names_.save, names_.cancel, names_.saveAs, names_.dmBased, names_.airDry}) {
    if (*b) setControlFont(b, bold);
  }
  for (const auto& [name, tip] : names_.tips) setControlToolTip(name, QString::fromUtf8(tip));
  for (const char* frame : names_.colouredFrames) {
    if (QWidget* w = control(frame)) {
      w->setAutoFillBackground(true);
      QPalette p = w->palette();
      p.setColor(QPalette::Window, QColor(222, 236, 214));
      w->setPalette(p);
    }
  }
  if (!names_.appIcon) setWindowIcon(QIcon());
  bind(names_.save, &FeedFormDialog::saveClicked);
  bind(names_.cancel, &FeedFormDialog::cancelClicked);
  if (*names_.saveAs) bind(names_.saveAs, &FeedFormDialog::saveAsClicked);
  bind(names_.dmBased, [this] { model_.selectBasis(Basis::DryMatter); });
  bind(names_.airDry, [this] { model_.selectBasis(Basis::AirDry); });

  // The grid fills the place the layout keeps for it.
  QWidget* place = control(names_.grid);
  grid_ = makeGrid(this, place);
  auto* box = new QVBoxLayout(place);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(grid_);

  // The typing limits of the key fields (a longer stored text is shown in full).
  for (const KeyField& k : model_.keys()) {
    // A number is written right-aligned in 11 characters: its width is checked on Save.
    if (k.maxTyped <= 0 || k.numberDecimals >= 0) continue;
    QLineEdit* edit = control<QLineEdit>(k.control);
    if (auto* combo = control<QComboBox>(k.control)) edit = combo->lineEdit();
    if (edit) edit->setMaxLength(std::max(k.maxTyped, rt::Len(model_.key(k.control))));
  }

  // Tab and Enter go through the key fields in their order, then into the grid's values.
  QWidget* previous = nullptr;
  for (const KeyField& k : model_.keys()) {
    QWidget* w = control(k.control);
    if (!w || k.control == std::string_view(names_.codeField)) continue;
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  if (previous) QWidget::setTabOrder(previous, grid_);

  // finishSetup: "DM Based", the lists, the grid; Enter moves on through the key fields.
  setEnterNavigation(true);
  fillLists();
  setUpColumns();
  showModel();
  if (QWidget* first = control(names_.firstKey)) first->setFocus(Qt::OtherFocusReason);
}

FeedFormDialog::~FeedFormDialog() {
  if (grid_) grid_->use(nullptr);
}

void FeedFormDialog::setUpColumns() {
  grid_->use(model_.rows());
  std::vector<grid::Column> columns;
  const int value = model_.valueField();
  std::size_t caption = 0;
  for (const char* field : kListFields) {
    if (model_.rows()->fieldPos(field) == 0) continue;
    grid::Column c = grid::Column::data(field, caption < names_.captions.size() ? names_.captions[caption] : field);
    ++caption;
    const int pos = static_cast<int>(columns.size()) + 1;
    if (pos == 1) {
      c.width = 4;
      c.alignment = Qt::AlignCenter;
    } else if (pos >= 5) {
      c.width = 10;  // the values, right-aligned as they are written
      c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    } else {
      // The short name and the unit: at least 9 characters, and as wide as the longest text
      // of the column in the grid's font, so no short name is cut.
      const QFontMetrics cells(grid_->view()->font());
      const int digit = std::max(cells.horizontalAdvance(QLatin1Char('0')), 1);
      int widest = 0;
      for (long r = 1; r <= model_.rows()->recCount(); ++r) {
        const ArrayValue v = model_.rows()->valueAt(r, model_.rows()->fieldPos(field));
        if (const auto* text = std::get_if<std::string>(&v))
          widest = std::max(widest, cells.horizontalAdvance(QString::fromStdString(*text).trimmed()));
      }
      c.width = std::max(9, (widest + digit - 1) / digit + 1);
    }
    if (pos == value) {
      c.editable = true;
      c.rules.end = [this, value](const grid::CellContext& cell, const std::string& typed, bool changed) {
        if (!changed) return typed;
        const FeedFormModel::Typed t = model_.typedCellValue(cell.recno, typed);
        if (!t.refusal) return t.text;
        // A value that would lose digits or that no feed can have is refused: the row keeps its own.
        warningBox(*t.refusal);
        refusedEdit_ = true;
        return cell.server.fieldText(value);
      };
      c.rules.typing = [](const grid::CellContext&, const std::string& text) { return filterSignedNumber(text); };
      c.rules.afterStore = [this](const grid::CellContext&) {
        if (!std::exchange(refusedEdit_, false)) model_.setChanged(true);
      };
      if (model_.existing()) {
        c.colors.push_back({[this](const grid::RowContext& row) { return model_.highlighted(row.recno); },
                            QColor(200, 0, 0), std::nullopt});
      }
    }
    columns.push_back(std::move(c));
  }
  // The nutrient's name takes the width the other columns leave (each as wide as its cells or
  // its caption, as the grid lays them out).
  const QFont captionFont = gui::windowsFont("Arial", 8, true);
  const QFontMetrics captionMetrics(captionFont);
  const int charWidth = std::max(QFontMetrics(grid_->view()->font()).horizontalAdvance(QLatin1Char('0')), 1);
  int others = grid_->view()->verticalScrollBar()->sizeHint().width() + 6;
  for (const grid::Column& c : columns) {
    if (c.name == "NAME") continue;
    int px = c.width * charWidth + 10;
    for (const QString& line : QString::fromUtf8(c.caption).split(QRegularExpression(QStringLiteral("\\r?\\n"))))
      px = std::max(px, captionMetrics.horizontalAdvance(line) + 14);
    others += px;
  }
  for (grid::Column& c : columns) {
    if (c.name == "NAME") c.width = std::max(12, (control(names_.grid)->width() - others - 10) / charWidth);
  }
  grid_->setColumns(std::move(columns));
  grid_->addRowColor({[](const grid::RowContext& row) { return row.recno % 2 > 0; }, std::nullopt,
                      QColor(232, 240, 250)});
  grid_->setGridLineColor(QColor(190, 190, 190));
  grid::CellStyle captionStyle;
  captionStyle.font = captionFont;
  grid_->setCaptionStyle(captionStyle);
  grid_->bindKey(Qt::Key_Delete, Qt::NoModifier, [this] { deleteSelection(); });
  grid_->setCurrentColumn(value);
  model_.rows()->goTop();
  grid_->refresh();
}

void FeedFormDialog::fillLists() {
  for (const KeyField& k : model_.keys()) {
    auto* combo = control<QComboBox>(k.control);
    if (!combo) continue;
    QStringList items;
    for (const std::string& item : model_.choices(k.control)) items << qs(item);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown == items) continue;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    setText(k.control, qs(model_.key(k.control)));
  }
}

void FeedFormDialog::showModel() {
  fillLists();
  for (const KeyField& k : model_.keys()) {
    QWidget* w = control(k.control);
    if (!w) continue;
    const QString wanted = qs(model_.key(k.control));
    if (text(k.control) != wanted) {
      const QSignalBlocker quiet(w);
      setText(k.control, wanted);
    }
    w->setEnabled(model_.keyEnabled(k.control));
  }
  if (auto* dm = control<QAbstractButton>(names_.dmBased)) dm->setChecked(model_.basis() == Basis::DryMatter);
  if (auto* ad = control<QAbstractButton>(names_.airDry)) ad->setChecked(model_.basis() == Basis::AirDry);
  grid_->refresh();
}

void FeedFormDialog::commitCell() {
  if (grid_->isEditing()) grid_->commitEdit();
}

void FeedFormDialog::closeWhen(bool closes) {
  if (closes) {
    endDialog(model_.dialogResult());
    return;
  }
  // A refused save: the form stays open with its edits.
  showModel();
}

void FeedFormDialog::saveClicked() {
  commitCell();
  closeWhen(model_.saveClicked());
}

void FeedFormDialog::cancelClicked() {
  commitCell();
  closeWhen(model_.cancelClicked());
}

void FeedFormDialog::saveAsClicked() {
  commitCell();
  closeWhen(model_.saveAsClicked());
}

void FeedFormDialog::reject() { cancelClicked(); }

void FeedFormDialog::deleteSelection() {
  if (model_.deleteSelection(grid_->currentRecord(), grid_->currentColumn())) grid_->refresh();
}

void FeedFormDialog::setGridFlag(GridFlag flag) {
  if (flag == GridFlag::feedFormChanged) model_.setChanged(true);
}

void FeedFormDialog::editFocusChanged(const gui::ControlEvent& event) {
  const std::string name = ss(event.name);
  if (event.gained && *names_.codeField && name == names_.codeField) {
    if (QWidget* first = control(names_.firstKey)) first->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!model_.keyField(name)) return;
  if (event.gained) {
    // The grid goes back to its first row; Enter moves on through the key fields.
    model_.rows()->goTop();
    grid_->refresh();
    setEnterNavigation(true);
    return;
  }
  const std::string shown = ss(text(event.name));
  if (shown != model_.key(name)) model_.typeKey(name, shown);
  const std::string left = model_.leaveKey(name);
  if (left != shown) {
    const QSignalBlocker quiet(event.control);
    setText(event.name, qs(left));
  }
  if (name == names_.lastKey) {
    // Past the last key field Enter belongs to the grid, whose cursor stands on the values.
    setEnterNavigation(false);
    grid_->setCurrentColumn(model_.valueField());
  }
}

void FeedFormDialog::editChanged(const gui::ControlEvent& event) {
  const std::string name = ss(event.name);
  const KeyField* k = model_.keyField(name);
  if (!k) return;
  if (k->numberDecimals >= 0 && editGuard_) {
    // Only the characters of a number are kept as they are typed.
    editGuard_ = false;
    const std::string typed = ss(text(event.name));
    const std::string kept = filterSignedNumber(typed);
    if (kept != typed) {
      if (auto* edit = qobject_cast<QLineEdit*>(event.control)) {
        edit->setText(qs(kept));
        edit->setCursorPosition(static_cast<int>(edit->text().size()));
      }
    }
    editGuard_ = true;
  }
  model_.typeKey(name, ss(text(event.name)));
}

void FeedFormDialog::listSelectionChanged(const gui::ControlEvent& event) {
  const std::string name = ss(event.name);
  if (!model_.keyField(name)) return;
  model_.chooseKey(name, ss(text(event.name)));
  showModel();
}

}  // namespace vexa::matrices
