#include "controls/ui/tip_of_the_day_dialog.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::controls {

namespace {

using gui::ControlSpec;
using gui::Kind;

constexpr gui::TemplateSpec kTemplate{"WinTipOfDay", "Tip of the Day", 240, 172, "MS Sans Serif", 8};

constexpr ControlSpec kControls[] = {
    {100, "BACKDROP", Kind::FixedText, "", 7, 8, 226, 128},
    {101, "PBPREVIOUS", Kind::PushButton, "< &Previous", 73, 153, 48, 13},
    {102, "PBNEXT", Kind::PushButton, "&Next >", 122, 153, 46, 13},
    {103, "PBCLOSE", Kind::DefaultButton, "&Close", 186, 153, 47, 13},
    {104, "PBMORE", Kind::PushButton, "&More information", 90, 119, 60, 12},
    {105, "SHOWONSTARTUP", Kind::CheckBox, "Show at start-up", 6, 141, 70, 11},
    {106, "TIPHEADING", Kind::FixedText, "Did you know?", 46, 18, 186, 12},
    {107, "LIGHTBULB", Kind::FixedBitmap, "lightbulb", 13, 12, 32, 29},
    {108, "TIPTEXT", Kind::MultiEdit, "", 13, 43, 217, 74, gui::kReadOnly},
};

void whiteGround(QWidget* w, const QColor& text) {
  if (!w) return;
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base}) pal.setColor(role, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text}) pal.setColor(role, text);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

LightBulbPicture::LightBulbPicture() : QPixmap(gui::bitmap(QStringLiteral("LIGHTBULB"))) {}

TipOfTheDayDialog::TipOfTheDayDialog(QWidget* owner) : gui::Dialog(owner, kTemplate) {
  build(kControls);
  bind("PBPREVIOUS", &TipOfTheDayDialog::previousClicked);
  bind("PBNEXT", &TipOfTheDayDialog::nextClicked);
  bind("PBMORE", &TipOfTheDayDialog::moreClicked);
  bind("PBCLOSE", &TipOfTheDayDialog::closeClicked);

  whiteGround(control("BACKDROP"), Qt::black);
  whiteGround(control("TIPHEADING"), Qt::red);
  whiteGround(control("TIPTEXT"), Qt::blue);
  if (auto* edit = control<QPlainTextEdit>("TIPTEXT")) {
    // Long tips wrap at the panel's width and scroll down, never sideways.
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  if (QWidget* bulb = control("LIGHTBULB")) {
    whiteGround(bulb, Qt::black);
    bulb->raise();
  }
  setControlFont("TIPHEADING", gui::windowsFont(QStringLiteral("Arial"), 12, true));
  setControlFont("TIPTEXT", gui::windowsFont(QStringLiteral("MS Sans Serif"), 10));

  setControlToolTip("PBPREVIOUS", QStringLiteral("See the previous tip"));
  setControlToolTip("PBNEXT", QStringLiteral("See the next tip"));
  setControlToolTip("PBCLOSE", QStringLiteral("Close the tip of the day"));
  setControlToolTip("PBMORE", QStringLiteral("More information about this tip"));
  setControlToolTip("SHOWONSTARTUP", QStringLiteral("Show the tip of the day when the program starts"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setWindowIcon(gui::ApplicationIcon());
}

int TipOfTheDayDialog::showNextTipModal() {
  moveToNextTip();
  if (QWidget* close = control("PBCLOSE")) close->setFocus();
  return prompter().runModal(*this);
}

void TipOfTheDayDialog::moveToNextTip() { applyView(pager_.moveToNextTip()); }

void TipOfTheDayDialog::moveToPreviousTip() { applyView(pager_.moveToPreviousTip()); }

void TipOfTheDayDialog::loadTip() { applyView(pager_.loadTip()); }

void TipOfTheDayDialog::applyView(const TipView& view) {
  if (view.tip) {
    setText("TIPHEADING", QString::fromStdString(view.tip->heading));
    setText("TIPTEXT", QString::fromStdString(view.tip->text));
    if (QWidget* more = control("PBMORE")) more->setVisible(view.tip->more);
  }
  QWidget* next = control("PBNEXT");
  QWidget* previous = control("PBPREVIOUS");
  // The focus moves before a button it leaves is disabled.
  if (view.focus == TipFocus::Previous && view.previousEnabled && previous) previous->setFocus();
  if (view.focus == TipFocus::Next && view.nextEnabled && next) next->setFocus();
  if (next) next->setEnabled(view.nextEnabled);
  if (previous) previous->setEnabled(view.previousEnabled);
}

bool TipOfTheDayDialog::showOnStartup() const {
  const auto* box = control<QCheckBox>("SHOWONSTARTUP");
  return box && box->isChecked();
}

bool TipOfTheDayDialog::showOnStartup(bool show) {
  if (auto* box = control<QCheckBox>("SHOWONSTARTUP")) box->setChecked(show);
  return show;
}

void TipOfTheDayDialog::done(int result) {
  keptTable_ = pager_.closeTable(closeTableOnEnd);
  gui::Dialog::done(result);
}

}  // namespace vexa::controls
