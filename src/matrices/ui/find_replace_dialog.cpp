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
  CB_SELFLD = new QComboBox(this);
  // Each field is offered by its column caption; the field's stored name is the item's data.
  for (const std::string& f : replaceFields(store_)) {
    const std::string shown = f == kSelectField || !heading_ ? f : heading_(f);
    CB_SELFLD->addItem(QString::fromStdString(shown), QString::fromStdString(f));
  }
  CB_SELFLD->setCurrentIndex(0);
  FT_FLDCAP = new QLabel(this);
  SLE_FIND = new QLineEdit(this);
  SLE_REPLACE = new QLineEdit(this);
  auto* ok = new QPushButton(QStringLiteral("&Do It"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  grid->addWidget(CB_SELFLD, 0, 0, 1, 2);
  grid->addWidget(FT_FLDCAP, 0, 2);
  // The field list is read by what it is for (the caption beside it repeats the chosen
  // entry), the two edits by their labels.
  FT_FLDCAP->setBuddy(CB_SELFLD);
  CB_SELFLD->setAccessibleName(QStringLiteral("Field"));
  auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
  findLabel->setBuddy(SLE_FIND);
  auto* replaceLabel = new QLabel(QStringLiteral("Replace:"), this);
  replaceLabel->setBuddy(SLE_REPLACE);
  grid->addWidget(findLabel, 1, 0);
  grid->addWidget(SLE_FIND, 1, 1, 1, 2);
  grid->addWidget(replaceLabel, 2, 0);
  grid->addWidget(SLE_REPLACE, 2, 1, 1, 2);
  grid->addWidget(ok, 3, 1);
  grid->addWidget(cancel, 3, 2);
  connect(CB_SELFLD, &QComboBox::currentIndexChanged, this, [this] { LISTBOXSELECT(); });
  connect(ok, &QPushButton::clicked, this, [this] { PB_OKEY(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void FindReplaceDialog::LISTBOXSELECT() {
  const std::string field = CB_SELFLD->currentData().toString().toStdString();
  if (field.empty() || field == kSelectField) return;
  const int pos = store_.server().fieldPos(field);
  SLE_FIND->setText(QString::fromStdString(cellTextAt(store_, store_.current(), pos)));
  FT_FLDCAP->setText(QString::fromStdString(heading_ ? heading_(field) : field));
}

void FindReplaceDialog::PB_OKEY() {
  SXFLD = CB_SELFLD->currentData().toString().toStdString();
  if (SXFLD.empty() || SXFLD == kSelectField) return CB_SELFLD->setFocus();
  SXFIND = rt::AllTrim(SLE_FIND->text().toStdString());
  if (SXFIND.empty()) return SLE_FIND->setFocus();
  SXREPLACE = rt::AllTrim(SLE_REPLACE->text().toStdString());
  if (SXREPLACE.empty()) return SLE_REPLACE->setFocus();
  done(1);
}

}  // namespace vexa::matrices
