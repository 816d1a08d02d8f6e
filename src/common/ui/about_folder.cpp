/*
 * Builds two dialogs from constant control tables through gui::Dialog. build() creates the
 * controls, and each later step finds a control by its table name to set its text, font, colour,
 * tooltip or handler. The About box fills its title and version from the program constants and
 * centres its information lines after building. Every BackupFolderDialog constructor runs
 * buildDialog first; the two with a sub-folder then call setUp to pre-fill the path edit. OK
 * stores the entered text in chosenFolder and ends the dialog with 1; Cancel ends it with 0.
 */
#include "common/ui/about_folder.h"

#include <QLabel>

#include "version.h"
#include "controls/file_path.h"
#include "controls/ui/path_edit.h"
#include "platform/gui/fonts.h"
#include "platform/win/places.h"

namespace vexa {

using namespace gui;

namespace {

constexpr TemplateSpec kAbout{"FenqAbout", "About...", 248, 196};

// The code finds each control by its second field; labels with empty text here are filled in the
// constructor.
constexpr ControlSpec kAboutControls[] = {
    {100, "programTitleLabel", Kind::FixedText, "", 55, 3, 133, 26, kCentered | kVCentered},
    {101, "rationFormulaLabel", Kind::FixedText, "OPTIMAL and MANUAL RATION FORMULA", 32, 36, 184, 12,
     kCentered},
    {107, "preparationProgramLabel", Kind::FixedText, "PREPARATION PROGRAM", 66, 51, 116, 11, kCentered},
    {102, "leastCostRationsLabel", Kind::FixedText, "Least-cost and manual rations", 64, 70, 120, 11,
     kCentered},
    {103, "livestockLabel", Kind::FixedText, "for dairy and beef cattle, sheep and goats", 42, 84, 182,
     10, kCentered},
    {104, "versionLabel", Kind::FixedText, "", 100, 96, 52, 11, kCentered},
    {105, "feedingSystemsLabel", Kind::FixedText, "NRC, NASEM and INRA feeding systems", 63, 110, 157, 11,
     kCentered},
    {108, "termsOfUseLabel", Kind::FixedText, "Terms of use:", 12, 118, 48, 11},
    {106, "termsOfUseTextLabel", Kind::FixedText, "", 8, 129, 232, 40, kSunken},
    {109, "okButton", Kind::DefaultButton, "&Ok", 100, 173, 50, 16},
};

constexpr TemplateSpec kFolder{"JqFolderDialogWindow", "RM File (dBF) Backup/Import", 268, 52};

// The edit is created by make<controls::PathEditWithButton>, so the later
// control<controls::PathEditWithButton> lookups of "backupFolderEdit" find that type.
constexpr ControlSpec kFolderControls[] = {
    {103, "backupFolderLabel", Kind::FixedText, "Directory entry:", 4, 7, 40, 18},
    {100, "backupFolderEdit", Kind::Edit, "", 48, 11, 216, 11, kNone, &make<controls::PathEditWithButton>},
    {101, "okButton", Kind::DefaultButton, "&Ok", 160, 29, 48, 15},
    {102, "cancelButton", Kind::PushButton, "&Cancel", 212, 29, 48, 15},
};

// A null widget (a name that did not resolve) is ignored. Auto-fill is switched on because a
// QLabel does not paint its Window colour without it.
void paint(QWidget* w, const QColor& text, const QColor& background) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Window, background);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

QString AboutDialog::termsOfUse() {
  return QStringLiteral(
      " There are many variables in this program, the selection of inputs and\n"
      " the interpretation of the results are needs basic information; In it's \n"
      " use; the author does not claim that this program is completely correct.\n"
      " Each user bears own risk.");
}

AboutDialog::AboutDialog(QWidget* owner) : Dialog(owner, kAbout) {
  build(kAboutControls);
  const QString version = QStringLiteral("%1 %2").arg(kProgramName, kProgramVersion);
  // The title label shows the program name and version, with two leading blanks.
  setText("programTitleLabel", QStringLiteral("  ") + version);
  setText("versionLabel", QStringLiteral("Version %1").arg(kProgramVersion));
  setControlFont("programTitleLabel", windowsFont("Arial", 16, true));
  paint(control("programTitleLabel"), QColor(0x00, 0x33, 0x80), QColor(0xe8, 0xf0, 0xfa));
  const QFont subtitle = windowsFont("Arial", 10, true);
  setControlFont("rationFormulaLabel", subtitle);
  setControlFont("preparationProgramLabel", subtitle);
  // The background is the dialog's own window colour, so only the text colour of these subtitles
  // changes.
  paint(control("rationFormulaLabel"), QColor(0x1a, 0x4d, 0x1a), palette().color(QPalette::Window));
  paint(control("preparationProgramLabel"), QColor(0x1a, 0x4d, 0x1a), palette().color(QPalette::Window));
  setControlFont("termsOfUseLabel", windowsFont("MS Sans Serif", 8, true));
  setText("termsOfUseTextLabel", termsOfUse());
  if (auto* terms = control<QLabel>("termsOfUseTextLabel")) {
    // Word wrap stays off because termsOfUse() carries its own line breaks, so each line shows
    // exactly as written.
    terms->setWordWrap(false);
    terms->setFont(windowsFont("MS Sans Serif", 8));
    terms->setMargin(2);
    paint(terms, QColor(0x33, 0x33, 0x33), QColor(0xff, 0xf8, 0xdc));
  }
  setControlFont("okButton", windowsFont("Microsoft Sans Serif", 8, true));
  // The lines of the information block stand centred under the title.
  for (const char* name : {"leastCostRationsLabel", "livestockLabel", "versionLabel", "feedingSystemsLabel"}) {
    // Only the x position changes: x = (dialog width - label width) / 2, so a 200-pixel label in a
    // 400-pixel dialog moves to x = 100.
    if (QWidget* line = control(name)) line->move((width() - line->width()) / 2, line->y());
  }
  setControlToolTip("okButton", "Okey");
  setStatusTip(QStringLiteral("About %1 Program...").arg(version));
  bind("okButton", &AboutDialog::okClicked);
}

std::string BackupFolderDialog::backupFolder() {
  // The default backup folder is the RMD_YedE sub-folder of the data folder given by
  // win::tDataFolder().
  return (win::tDataFolder() / "RMD_YedE").string();
}

void BackupFolderDialog::buildDialog() {
  build(kFolderControls);
  const QFont bold = windowsFont("Microsoft Sans Serif", 8, true);
  setControlFont("okButton", bold);
  setControlFont("cancelButton", bold);
  bind("okButton", &BackupFolderDialog::okClicked);
  bind("cancelButton", &BackupFolderDialog::cancelClicked);
  // This is set here rather than in setUp so that it also applies to the constructor that does not
  // call setUp.
  if (auto* edit = control<controls::PathEditWithButton>("backupFolderEdit")) edit->dialogType = 2;
}

void BackupFolderDialog::setUp(const std::string& subFolder, const char* browserCaption,
                                 bool described) {
  auto* edit = control<controls::PathEditWithButton>("backupFolderEdit");
  if (!edit) return;
  // The edit starts on the backup folder joined with the sub-folder name; the same name is also
  // kept in folderFileName for the browser.
  edit->setText(QString::fromStdString(controls::joinFolderAndName(backupFolder(), subFolder)));
  edit->folderFileName = subFolder;
  edit->fileFilter = "*.DBF *.*";
  // Only the constructor that takes a caption passes described = true, so only that dialog names
  // its filter.
  if (described) edit->fileFilterDescription = "Database files";
  edit->folderDialogCaption = browserCaption;
}

// Without setUp, the edit stays empty and gets no filter, sub-folder or browser caption.
BackupFolderDialog::BackupFolderDialog(QWidget* owner) : Dialog(owner, kFolder) {
  buildDialog();
}

BackupFolderDialog::BackupFolderDialog(QWidget* owner, const std::string& subFolder)
    : Dialog(owner, kFolder) {
  buildDialog();
  setUp(subFolder, "Select RM File Backup/Import Directory:", false);
}

BackupFolderDialog::BackupFolderDialog(QWidget* owner, const std::string& subFolder,
                                           const std::string& caption)
    : Dialog(owner, kFolder) {
  buildDialog();
  setUp(subFolder, "Select RM File Backup Directory", true);
  // The given caption replaces the table's title; this has to come after build, which sets the
  // title from kFolder.
  setWindowTitle(QString::fromStdString(caption));
}

void BackupFolderDialog::okClicked() {
  const QString entered = text("backupFolderEdit");
  // A blank entry keeps the dialog open, leaves chosenFolder as it was and returns focus to the
  // edit.
  if (entered.trimmed().isEmpty()) {
    if (QWidget* edit = control("backupFolderEdit")) edit->setFocus();
    return;
  }
  // The text is stored as entered, untrimmed.
  chosenFolder = entered.toStdString();
  endDialog(1);
}

}  // namespace vexa
