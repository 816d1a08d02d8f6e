/*
 * Collects one nutrient definition's name, short name, unit and decimal count in a modal dialog
 * and records which of them the user changed. Typing marks either the definition group or the
 * short name as changed. Losing focus normalises decimals and the short name. A short name that
 * shortNameRefusal rejects is undone keystroke by keystroke. okClicked re-normalises and checks,
 * then copies only the changed groups into the NutrientEdit that edit() returns. If nothing was
 * changed, OK behaves as Cancel.
 */
#include "matrices/ui/nutrient_add_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "matrices/nutrient_values.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {
// Indexes into edits_, in the same order as the `input` vector and the names and labels arrays.
constexpr int kName = 0, kShort = 1, kUnit = 2, kDecimals = 3;
}

NutrientAddDialog::NutrientAddDialog(QWidget* owner, const std::vector<std::string>& input) : QDialog(owner) {
  setObjectName(QStringLiteral("NUTRIENT_ADD_DLG"));
  setWindowTitle(QStringLiteral("Nutrient Property Writing"));
  setModal(true);
  const char* names[] = {"nutrientNameEdit", "abbreviationEdit", "unitEdit", "decimalsEdit"};
  const char* labels[] = {"Nutrient Name:", "Short Name:", "Unit:", "Number of decimal digits:"};
  auto* form = new QFormLayout;
  for (int i = 0; i < 4; ++i) {
    edits_[i] = new QLineEdit;
    edits_[i]->setObjectName(QString::fromLatin1(names[i]));
    // Inputs beyond the vector's end become empty, so a shorter vector leaves the later edits
    // blank. Every value is trimmed first.
    const std::string value = i < static_cast<int>(input.size()) ? rt::AllTrim(input[i]) : std::string();
    edits_[i]->setText(QString::fromStdString(value));
    // Lets eventFilter normalise the decimals and short name edits when they lose focus.
    edits_[i]->installEventFilter(this);
    form->addRow(QString::fromLatin1(labels[i]), edits_[i]);
  }
  edits_[kShort]->setToolTip(QStringLiteral(
      "It is part of the reference matrix structure, so it can be changed only for a new nutrient"));
  // A short name names a matrix column: it can be given only while the row has none.
  if (!edits_[kShort]->text().isEmpty()) edits_[kShort]->setEnabled(false);
  else edits_[kShort]->setMaxLength(10);
  // textEdited fires only on user typing, not on setText, so the normalising done elsewhere never
  // marks the definition as changed.
  for (int i : {kName, kUnit, kDecimals}) {
    connect(edits_[i], &QLineEdit::textEdited, this, [this] { result_.definitionChanged = true; });
  }
  // Seeded with the loaded text, so a refusal on the first keystroke restores the original short
  // name.
  acceptedShort_ = edits_[kShort]->text();
  connect(edits_[kShort], &QLineEdit::textEdited, this, [this](const QString& t) {
    // A short name that could not name a matrix column is refused as it is typed: the edit
    // keeps what it held before.
    if (refuseShortName(t)) {
      // setText does not emit textEdited, so restoring the old text does not re-enter this
      // handler.
      edits_[kShort]->setText(acceptedShort_);
      return;
    }
    acceptedShort_ = t;
    // A short name typed and then blanked again keeps the flag set from the earlier keystroke.
    // okClicked still stops on the blank field.
    if (!t.trimmed().isEmpty()) result_.shortNameTyped = true;
  });
  auto* ok = new QPushButton(QStringLiteral("&Ok"));
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setToolTip(QStringLiteral("Okey"));
  // Neither button becomes default merely by having focus; only Ok is made the default below.
  ok->setAutoDefault(false);
  ok->setDefault(true);  // Return in an edit presses Ok
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setToolTip(QStringLiteral("Cancel"));
  cancel->setAutoDefault(false);
  QFont bold = ok->font();
  bold.setBold(true);
  ok->setFont(bold);
  cancel->setFont(bold);
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // The form takes all spare width. The stretch above the buttons pushes Ok and Cancel to the
  // bottom of their column.
  auto* box = new QHBoxLayout(this);
  box->addLayout(form, 1);
  box->addLayout(buttons);
}

// The check runs on the normalised form of the text, while the caller stores the raw typed text as
// accepted. A warning box appears for each refused keystroke.
bool NutrientAddDialog::refuseShortName(const QString& typed) {
  const std::optional<std::string> refusal = shortNameRefusal(normaliseShortName(typed.toStdString()));
  if (refusal) warningBox(*refusal, "Warning...");
  return refusal.has_value();
}

// The event is always passed on to QDialog, so focus changes proceed normally. A disabled short
// name is never rewritten.
bool NutrientAddDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == edits_[kDecimals]) {
      edits_[kDecimals]->setText(QString::fromStdString(normaliseDecimals(edits_[kDecimals]->text().toStdString())));
    } else if (watched == edits_[kShort] && edits_[kShort]->isEnabled()) {
      edits_[kShort]->setText(QString::fromStdString(normaliseShortName(edits_[kShort]->text().toStdString())));
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The order matters. Both fields are normalised first so the checks see the final text. Then come
// the short name check, the decimals check and the blank-field check. Any failure focuses the
// offending edit and leaves the dialog open with result_ untouched.
void NutrientAddDialog::okClicked() {
  // The short name is normalised here too, in case OK is pressed with the focus still in it.
  if (edits_[kShort]->isEnabled())
    edits_[kShort]->setText(QString::fromStdString(normaliseShortName(edits_[kShort]->text().toStdString())));
  edits_[kDecimals]->setText(QString::fromStdString(normaliseDecimals(edits_[kDecimals]->text().toStdString())));
  if (edits_[kShort]->isEnabled() && refuseShortName(edits_[kShort]->text())) {
    edits_[kShort]->setFocus();
    return;
  }
  // decimalsRefusal receives the text already normalised just above.
  if (const auto refusal = decimalsRefusal(edits_[kDecimals]->text().toStdString())) {
    warningBox(*refusal, "Warning...");
    edits_[kDecimals]->setFocus();
    return;
  }
  // Any blank field stops OK silently, with focus moved to it. A disabled short name never trips
  // this, because it is disabled only when it was loaded non-blank.
  for (QLineEdit* e : edits_) {
    if (e->text().trimmed().isEmpty()) {
      e->setFocus();
      return;
    }
  }
  auto text = [this](int i) { return rt::AllTrim(edits_[i]->text().toStdString()); };
  // Only the groups the user changed are copied. For example, if only a short name was typed, the
  // result carries the abbreviation and leaves name, unit and decimals at their defaults.
  if (result_.definitionChanged) {
    result_.nutrientName = text(kName);
    result_.unitText = text(kUnit);
    result_.decimalsText = text(kDecimals);
  }
  if (result_.shortNameTyped) result_.abbreviation = text(kShort);
  // With neither flag set, cancelClicked resets the result and the dialog ends with 0.
  if (result_.shortNameTyped || result_.definitionChanged) done(1);
  else cancelClicked();
}

// The reset ensures edit() returns an empty NutrientEdit whenever the dialog ends with 0.
void NutrientAddDialog::cancelClicked() {
  result_ = NutrientEdit{};
  done(0);
}

}  // namespace vexa::matrices
