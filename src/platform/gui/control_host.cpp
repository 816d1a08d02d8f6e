#include "platform/gui/control_host.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/gui/icons.h"
#include "platform/gui/text_edits.h"

namespace vexa::gui {

namespace {

Qt::Alignment alignmentOf(unsigned style, Qt::Alignment vertical) {
  Qt::Alignment a = (style & kCentered) ? Qt::AlignHCenter
                    : (style & kRight)  ? Qt::AlignRight
                                        : Qt::AlignLeft;
  return a | ((style & kVCentered) ? Qt::AlignVCenter : vertical);
}

QWidget* standardWidget(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::FixedText:
    case Kind::FixedBitmap: return new QLabel(parent);
    case Kind::Edit: return new QLineEdit(parent);
    case Kind::MultiEdit: return new PlainTextEdit(parent);
    case Kind::RichEdit: return new TextEdit(parent);
    case Kind::PushButton:
    case Kind::DefaultButton: return new QPushButton(parent);
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::RadioButton: return new QRadioButton(parent);
    case Kind::RadioGroup:
    case Kind::GroupBox: return new QGroupBox(parent);
    case Kind::ComboList:
    case Kind::ComboEdit: return new QComboBox(parent);
    case Kind::ListBox: return new QListWidget(parent);
    case Kind::ListView: return new QTreeWidget(parent);
    case Kind::TabControl: return new QTabWidget(parent);
    case Kind::ProgressBar: return new QProgressBar(parent);
    case Kind::Custom: return new QWidget(parent);
  }
  return new QWidget(parent);
}

}  // namespace

ControlHost::ControlHost(QWidget* surface, const QFont& layoutFont)
    : QObject(surface), surface_(surface), font_(layoutFont), units_(layoutFont) {}

void ControlHost::build(std::span<const ControlSpec> controls, QWidget* parent) {
  if (!parent) parent = surface_;
  QWidget* previous = nullptr;
  for (const ControlSpec& spec : controls) {
    QWidget* w = create(spec, parent);
    if (previous && w->focusPolicy() != Qt::NoFocus) QWidget::setTabOrder(previous, w);
    if (w->focusPolicy() != Qt::NoFocus) {
      // A control with a companion (a path edit's browse button) ends the chain with it.
      auto* tail = w->property("tabTail").value<QWidget*>();
      previous = tail ? tail : w;
    }
  }
}

QWidget* ControlHost::create(const ControlSpec& spec, QWidget* parent) {
  QWidget* w = spec.factory ? spec.factory(parent) : standardWidget(spec.kind, parent);
  const QString name = QString::fromUtf8(spec.name);
  const QString caption = QString::fromUtf8(spec.caption);
  const QRect rect = units_.toPixels(spec.x, spec.y, spec.width, spec.height);
  w->setObjectName(name);
  w->setProperty("ctlId", spec.id);
  w->setFont(font_);
  w->setGeometry(rect);

  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setTextFormat(Qt::PlainText);
    if (spec.kind == Kind::FixedBitmap) {
      label->setPixmap(bitmap(caption));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
      label->setText(caption);
      label->setWordWrap(true);  // static texts wrap at word boundaries
      label->setAlignment(alignmentOf(spec.style, Qt::AlignTop));
    }
    if (spec.style & kSunken) label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (!caption.isEmpty()) edit->setText(caption);
    edit->setReadOnly(spec.style & kReadOnly);
    if (spec.style & kPassword) edit->setEchoMode(QLineEdit::Password);
    if (spec.style & (kRight | kCentered)) edit->setAlignment(alignmentOf(spec.style, Qt::AlignVCenter));
    if (spec.style & kNoBorder) edit->setFrame(false);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(caption);
    plain->setReadOnly(spec.style & kReadOnly);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    rich->setPlainText(caption);
    rich->setReadOnly(spec.style & kReadOnly);
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    radio->setText(caption);
    placeRadio(radio, rect, spec.style, parent);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(caption);
    if (auto* push = qobject_cast<QPushButton*>(w)) {
      push->setDefault(spec.kind == Kind::DefaultButton);
      push->setAutoDefault(false);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(caption);
    // A frame draws behind the controls placed on it and takes no clicks.
    group->lower();
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    if (spec.kind == Kind::RadioGroup) {
      auto* buttons = new QButtonGroup(w);
      buttons->setExclusive(true);
      radioFrames_.push_back({rect, parent, buttons});
      radioGroups_[name] = buttons;
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setEditable(spec.kind == Kind::ComboEdit);
    if (combo->isEditable()) combo->setInsertPolicy(QComboBox::NoInsert);
    // The layout gives the dropped-down height; the closed box is one line high.
    combo->setGeometry(rect.x(), rect.y(), rect.width(),
                       std::min(rect.height(), combo->sizeHint().height()));
    combo->setMaxVisibleItems(std::max(3, rect.height() / std::max(1, combo->fontMetrics().height())));
    // The dropped-down list is as wide as its widest entry: a box narrower than its entries
    // never cuts one short.
    QAbstractItemView* view = combo->view();
    view->setTextElideMode(Qt::ElideNone);
    auto fitList = [combo, view] {
      const int scroll = combo->count() > combo->maxVisibleItems() ? view->verticalScrollBar()->sizeHint().width() : 0;
      view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + scroll);
    };
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::modelReset, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo, fitList);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    list->setSortingEnabled(spec.style & kSorted);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setProperty("checkBoxes", bool(spec.style & kCheckBoxes));
    tree->setSortingEnabled(spec.style & kSorted);
  } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
  }

  if (spec.style & kNoTabStop) w->setFocusPolicy(Qt::ClickFocus);
  if (spec.style & kDisabled) w->setEnabled(false);
  if (spec.style & kHidden) w->hide();
  else w->show();

  if (spec.kind != Kind::RadioButton) lastWasRadio_ = false;
  order_.emplace_back(w);
  if (!name.isEmpty()) byName_[name] = w;
  if (spec.id != 0) byId_[spec.id] = w;
  wire(w, spec);
  if (auto* placed = dynamic_cast<PlacedControl*>(w)) placed->afterPlacement();
  return w;
}

void ControlHost::placeRadio(QWidget* button, const QRect& rect, unsigned style, QWidget* parent) {
  auto* radio = static_cast<QRadioButton*>(button);
  radio->setAutoExclusive(false);
  // A radio button inside a radio group's frame belongs to that group.
  for (auto it = radioFrames_.rbegin(); it != radioFrames_.rend(); ++it) {
    if (it->parent == parent && it->rect.contains(rect.center())) {
      it->group->addButton(radio);
      lastWasRadio_ = false;
      return;
    }
  }
  // Otherwise it belongs to the run of radio buttons it stands in.
  if (!lastWasRadio_ || lastParent_ != parent || (style & kGroupStart) || !currentRun_) {
    currentRun_ = new QButtonGroup(parent);
    currentRun_->setExclusive(true);
  }
  currentRun_->addButton(radio);
  lastParent_ = parent;
  lastWasRadio_ = true;
}

QWidget* ControlHost::addPage(const QString& tabControl, const QString& pageName,
                              const QString& caption, std::span<const ControlSpec> controls) {
  auto* tabs = control<QTabWidget>(tabControl);
  if (!tabs) return nullptr;
  auto* page = new QWidget;
  page->setObjectName(pageName);
  page->setFont(font_);
  tabs->addTab(page, caption);
  lastWasRadio_ = false;
  build(controls, page);
  lastWasRadio_ = false;
  byName_[pageName] = page;
  return page;
}

void ControlHost::wire(QWidget* w, const ControlSpec& spec) {
  (void)spec;
  w->installEventFilter(this);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    connect(button, &QAbstractButton::clicked, this, [this, w] { clicked(w); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    connect(edit, &QLineEdit::textEdited, this, [this, w] { changed(w); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    connect(plain, &QPlainTextEdit::textChanged, this, [this, w, plain] {
      if (plain->document()->isModified()) changed(w);
    });
    plain->viewport()->installEventFilter(this);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    connect(rich, &QTextEdit::textChanged, this, [this, w, rich] {
      if (rich->document()->isModified()) changed(w);
    });
    rich->viewport()->installEventFilter(this);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    connect(combo, &QComboBox::activated, this, [this, w](int) {
      changedMarks_[w] = true;
      selected(w);
    });
    if (combo->lineEdit()) {
      combo->lineEdit()->installEventFilter(this);
      connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, w] { changed(w); });
    }
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    connect(list, &QListWidget::currentRowChanged, this, [this, w](int) {
      if (w->hasFocus()) {
        changedMarks_[w] = true;
        selected(w);
      }
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, w] { doubleClicked(w); });
    connect(list, &QListWidget::itemActivated, this, [this, w] { clicked(w); });
  } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, w] {
      if (w->hasFocus()) {
        changedMarks_[w] = true;
        selected(w);
      }
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, w] { doubleClicked(w); });
  } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    connect(tabs, &QTabWidget::currentChanged, this, [this, w](int) { selected(w); });
  }
}

QWidget* ControlHost::controlOf(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    if (p == surface_) return nullptr;
    auto* w = qobject_cast<QWidget*>(p);
    if (w && w->property("ctlId").isValid()) return w;
  }
  return nullptr;
}

bool ControlHost::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() == Qt::PopupFocusReason) break;
      QWidget* w = controlOf(watched);
      // Inner widgets of a control (a combo box's edit) report through the control itself.
      if (w && w == watched) focused(w, event->type() == QEvent::FocusIn);
      break;
    }
    case QEvent::MouseButtonDblClick: {
      QWidget* w = controlOf(watched);
      if (w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                qobject_cast<QLabel*>(w))) {
        doubleClicked(w);
      }
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

QWidget* ControlHost::control(const QString& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.data();
}

QWidget* ControlHost::controlById(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.data();
}

QButtonGroup* ControlHost::radioGroup(const QString& name) const {
  auto it = radioGroups_.find(name);
  if (it != radioGroups_.end()) return it->second;
  if (auto* radio = qobject_cast<QRadioButton*>(control(name))) return radio->group();
  return nullptr;
}

void ControlHost::bind(const QString& name, Handler h) { clickHandlers_[name] = std::move(h); }

void ControlHost::bindChange(const QString& name, Handler h) {
  changeHandlers_[name] = std::move(h);
}

void ControlHost::bindDoubleClick(const QString& name, Handler h) {
  doubleClickHandlers_[name] = std::move(h);
}

void ControlHost::bindFocus(const QString& name, std::function<void(bool)> h) {
  focusHandlers_[name] = std::move(h);
}

void ControlHost::detach() {
  for (auto& w : order_) {
    if (w) w->removeEventFilter(this);
  }
  clickHandlers_.clear();
  changeHandlers_.clear();
  doubleClickHandlers_.clear();
  focusHandlers_.clear();
  focusAll_ = nullptr;
  editAll_ = nullptr;
  selectAll_ = nullptr;
  disconnect();
  for (auto& w : order_) {
    if (w) w->disconnect(this);
  }
}

namespace {
// Runs the handler bound to the name in the map; a copy runs, since the handler may rebind or
// close the window.
bool runHandler(const std::map<QString, ControlHost::Handler>& handlers, const QString& name) {
  auto it = handlers.find(name);
  if (it == handlers.end() || !it->second) return false;
  ControlHost::Handler h = it->second;
  h();
  return true;
}
}  // namespace

bool ControlHost::call(const QString& name) { return runHandler(clickHandlers_, name); }

bool ControlHost::hasHandler(const QString& name) const {
  auto it = clickHandlers_.find(name);
  return it != clickHandlers_.end() && it->second;
}

void ControlHost::clicked(QWidget* w) {
  changedMarks_[w] = true;
  call(w->objectName());
}

void ControlHost::changed(QWidget* w) {
  changedMarks_[w] = true;
  if (editAll_) editAll_({w, w->objectName(), false});
  runHandler(changeHandlers_, w->objectName());
}

void ControlHost::selected(QWidget* w) {
  if (selectAll_) selectAll_({w, w->objectName(), false});
  runHandler(changeHandlers_, w->objectName());
}

void ControlHost::doubleClicked(QWidget* w) { runHandler(doubleClickHandlers_, w->objectName()); }

void ControlHost::focused(QWidget* w, bool gained) {
  QPointer<QWidget> guard(w);
  if (focusAll_) focusAll_({w, w->objectName(), gained});
  if (!guard) return;
  auto it = focusHandlers_.find(w->objectName());
  if (it != focusHandlers_.end() && it->second) {
    auto h = it->second;
    h(gained);
  }
}

bool ControlHost::valueChanged(QWidget* control) {
  if (!control) return false;
  bool changed = false;
  auto mark = changedMarks_.find(control);
  if (mark != changedMarks_.end()) {
    changed = mark->second;
    mark->second = false;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    changed = changed || edit->isModified();
    edit->setModified(false);
  } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
    changed = changed || combo->lineEdit()->isModified();
    combo->lineEdit()->setModified(false);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    changed = changed || plain->document()->isModified();
    plain->document()->setModified(false);
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    changed = changed || rich->document()->isModified();
    rich->document()->setModified(false);
  }
  return changed;
}

QString ControlHost::text(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
  if (auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->toPlainText();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return {};
}

void ControlHost::setText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
      if (combo->lineEdit()) combo->lineEdit()->setModified(false);
    } else {
      combo->setCurrentIndex(combo->findText(text));
    }
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->setPlainText(text);
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->setPlainText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  }
}

}  // namespace vexa::gui
