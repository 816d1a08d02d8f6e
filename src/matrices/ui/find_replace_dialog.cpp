/*
 * Builds a small Qt dialog in code: a list of replaceable fields with a caption beside it, and
 * Find and Replace edits. Choosing a field fills Find with the current record's text in that
 * field. "&Do It" checks the three inputs, stores them in the public fields and ends with 1, while
 * Cancel ends with 0. heading_, when given, turns stored field names into column captions.
 */
#include "matrices/ui/find_replace_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "matrices/matrix_tools.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

FindReplaceDialog::FindReplaceDialog(QWidget* owner, const MatrixStore& store,
                                         std::function<std::string(const std::string&)> heading)
    : QDialog(owner), store_(store), heading_(std::move(heading)) {
  setWindowTitle(QStringLiteral("Find and Replace Dialog"));
  auto* grid = new QGridLayout(this);
  fieldCombo = new QComboBox(this);
  // Each field is offered by its column caption; the field's stored name is the item's data.
  for (const std::string& f : replaceFields(store_)) {
    // The kSelectField entry shows its raw stored name, and so does every entry when no heading
    // function is given. With a heading, a field is shown by its caption but still carries its
    // stored name as the item's data.
    const std::string shown = f == kSelectField || !heading_ ? f : heading_(f);
    fieldCombo->addItem(QString::fromStdString(shown), QString::fromStdString(f));
  }
  // The handler is connected further down, so this first selection does not fill the Find edit.
  fieldCombo->setCurrentIndex(0);
  fieldCaptionLabel = new QLabel(this);
  findEdit = new QLineEdit(this);
  replaceEdit = new QLineEdit(this);
  auto* ok = new QPushButton(QStringLiteral("&Do It"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  grid->addWidget(fieldCombo, 0, 0, 1, 2);
  grid->addWidget(fieldCaptionLabel, 0, 2);
  // The field list is read by what it is for (the caption beside it repeats the chosen
  // entry), the two edits by their labels.
  fieldCaptionLabel->setBuddy(fieldCombo);
  fieldCombo->setAccessibleName(QStringLiteral("Field"));
  auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
  findLabel->setBuddy(findEdit);
  auto* replaceLabel = new QLabel(QStringLiteral("Replace:"), this);
  replaceLabel->setBuddy(replaceEdit);
  grid->addWidget(findLabel, 1, 0);
  grid->addWidget(findEdit, 1, 1, 1, 2);
  grid->addWidget(replaceLabel, 2, 0);
  grid->addWidget(replaceEdit, 2, 1, 1, 2);
  grid->addWidget(ok, 3, 1);
  grid->addWidget(cancel, 3, 2);
  // Each index change re-runs listSelectionChanged, which reads the item's data, not its visible
  // text.
  connect(fieldCombo, &QComboBox::currentIndexChanged, this, [this] { listSelectionChanged(); });
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void FindReplaceDialog::listSelectionChanged() {
  const std::string field = fieldCombo->currentData().toString().toStdString();
  // An empty name or the select entry leaves the Find edit and the caption as they were.
  if (field.empty() || field == kSelectField) return;
  // The position comes from the store's server and is used to read the text in the current record.
  const int pos = store_.server().fieldPos(field);
  findEdit->setText(QString::fromStdString(cellTextAt(store_, store_.current(), pos)));
  fieldCaptionLabel->setText(QString::fromStdString(heading_ ? heading_(field) : field));
}

void FindReplaceDialog::okClicked() {
  fieldName = fieldCombo->currentData().toString().toStdString();
  // Each check sends focus to the first missing input and keeps the dialog open; the values
  // checked before it have already been stored.
  if (fieldName.empty() || fieldName == kSelectField) return fieldCombo->setFocus();
  // Trimmed, so "  hay " is stored as "hay", and text made only of blanks counts as empty.
  textToFind = rt::AllTrim(findEdit->text().toStdString());
  if (textToFind.empty()) return findEdit->setFocus();
  replacementText = rt::AllTrim(replaceEdit->text().toStdString());
  if (replacementText.empty()) return replaceEdit->setFocus();
  // Reached only with all three values non-empty.
  done(1);
}

}  // namespace vexa::matrices
