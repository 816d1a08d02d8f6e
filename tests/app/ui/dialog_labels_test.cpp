// Every dialog of the program, opened offscreen at its own size from the table below (each
// dialog class once, over a small state or the starting matrices): every text a user reads in
// it (fixed texts, check boxes, radio buttons, frame titles, push-button captions, the entries
// of combo boxes and the column headings and cells of its grids) shows whole. A picture of each
// dialog goes to build/artifacts/dialogs/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/operation_state.h"
#include "common/ui/about_folder.h"
#include "common/ui/counting_progress_window.h"
#include "common/ui/column_arithmetic_dialog.h"
#include "common/ui/settings_dialog.h"
#include "common/ui/value_dialogs.h"
#include "controls/ui/calendar_dialog.h"
#include "controls/ui/formatted_edit.h"
#include "controls/ui/tip_of_the_day_dialog.h"
#include "dialogs/choosers.h"
#include "dialogs/group_dialogs.h"
#include "dialogs/name_match.h"
#include "dialogs/nrc_model_choice.h"
#include "dialogs/pickers.h"
#include "dialogs/requirement_choices.h"
#include "dialogs/safety_margin.h"
#include "dialogs/ui/chooser_dialogs.h"
#include "dialogs/ui/group_dialogs.h"
#include "dialogs/ui/name_match_dialog.h"
#include "dialogs/ui/nrc_model_choice_dialog.h"
#include "dialogs/ui/picker_dialogs.h"
#include "dialogs/ui/requirement_choice_dialogs.h"
#include "dialogs/ui/small_dialogs.h"
#include "dialogs/ui/viewer_dialogs.h"
#include "entry/group_dmi.h"
#include "entry/ui/group_dmi_dialog.h"
#include "matrices/inra_feed_forms.h"
#include "matrices/library/starting_tables.h"
#include "matrices/matrix_store.h"
#include "matrices/nasem_feed_forms.h"
#include "matrices/nrc_feed_forms.h"
#include "matrices/program_feed_forms.h"
#include "matrices/ui/nutrient_add_dialog.h"
#include "matrices/ui/find_replace_dialog.h"
#include "matrices/ui/help_dialog.h"
#include "matrices/ui/feed_write_dialog.h"
#include "matrices/ui/feed_write_save_as_dialog.h"
#include "matrices/ui/feed_write_save_as_plain_dialog.h"
#include "matrices/ui/inra_feed_write_dialog.h"
#include "matrices/ui/inra_new_feed_write_dialog.h"
#include "matrices/ui/nasem_feed_write_dialog.h"
#include "matrices/ui/nasem_new_feed_write_dialog.h"
#include "matrices/ui/feed_write_window.h"
#include "models/inra/beef_cow_dialog.h"
#include "models/inra/cull_cow_dialog.h"
#include "models/inra/dairy_cow_dialog.h"
#include "models/inra/dairy_goat_dialog.h"
#include "models/inra/ewe_dialog.h"
#include "models/inra/grow_finish_dialog.h"
#include "models/inra/lamb_dialog.h"
#include "models/inra/reference_animal_dialog.h"
#include "models/inra/ui/beef_cow_dialog.h"
#include "models/inra/ui/cull_cow_dialog.h"
#include "models/inra/ui/dairy_goat_dialog.h"
#include "models/inra/ui/grow_finish_dialog.h"
#include "models/inra/ui/young_goat_dialog.h"
#include "models/inra/ui/reference_animal_dialog.h"
#include "models/inra/ui/lamb_dialog.h"
#include "models/inra/ui/ewe_dialog.h"
#include "models/inra/ui/dairy_cow_dialog.h"
#include "models/inra/young_goat_dialog.h"
#include "models/nasem/ui/nasem_animal_window.h"
#include "models/nasem/ui/nasem_feed_matrix_viewer.h"
#include "models/nrc1989/input_dialogs.h"
#include "models/nrc1989/ui/windows.h"
#include "models/nrc2001/animal_dialog.h"
#include "models/nrc2001/ui/nrc2001_animal_window.h"
#include "models/nrc2001/ui/nrc2001_feed_matrix_viewer.h"
#include "models/nrc2001/ui/total_change_window.h"
#include "models/nrcbeef/tab_dialog.h"
#include "models/nrcbeef/type_dialog.h"
#include "models/nrcbeef/ui/tab_window.h"
#include "models/nrcbeef/ui/type_window.h"
#include "operations/ui/login_dialog.h"
#include "operations/ui/operation_details_dialog.h"
#include "operations/ui/producer_viewer_dialog.h"
#include "operations/ui/ration_details_dialog.h"
#include "operations/ui/register_dialog.h"
#include "operations/ui/user_dialog.h"
#include "optimizer/ui/group_parameter_entry_window.h"
#include "platform/grid/grid.h"
#include "problem/active_problem.h"
#include "reports/ui/report_editor_window.h"
#include "access_audit.h"
#include "shell_fixture.h"
#include "update/ui/update_download_dialog.h"
#include "update/ui/update_address_dialog.h"
#include "update/ui/program_update_window.h"

namespace vexa::test {
namespace {

using Check = std::function<void(QWidget&)>;

// One dialog class: its name and how it is made over a state of its own.
struct DialogCase {
  // Used three ways: as the trace while the case runs, as the file name of its picture, and, up to
  // the first space, as the class name that HoldsEveryDialogClass looks for. So
  // "TwoButtonChoiceDialog SVEREN_GROW_DLG" counts as TwoButtonChoiceDialog.
  const char* name;
  // Builds the dialog, hands it to the check and destroys it when it returns, so the check only
  // ever sees a live dialog and state.
  std::function<void(const Check&)> open;
};

// A dialog window over a default-made state.
template <class Window, class State, class... Args>
DialogCase over(const char* name, Args... args) {
  // The arguments are captured by copy, so each call of open builds a new State from the same
  // values. This matters because the table is opened once by each test. State is declared before
  // Window, so the dialog is destroyed first and never outlives its state.
  return {name, [=](const Check& check) {
            State state(args...);
            Window w(nullptr, state);
            check(w);
          }};
}

// A dialog that needs no state.
template <class Window, class... Args>
DialogCase plain(const char* name, Args... args) {
  // The arguments follow the null parent, in the order the dialog's constructor takes them.
  return {name, [=](const Check& check) {
            Window w(nullptr, args...);
            check(w);
          }};
}

// A feed form over the first feed of a starting matrix.
template <class Window, class Form>
DialogCase form(const char* name, problem::MatrixKind kind) {
  // A failed ASSERT inside the lambda returns from the lambda only. The failure is recorded under
  // the case's name, the check is skipped, and the loop goes on to the next dialog.
  return {name, [=](const Check& check) {
            auto store = matrices::MatrixStore::load(kind);
            ASSERT_NE(store, nullptr) << name;
            Form model;
            // The model must open record 1 of the loaded store before the form is built over it.
            ASSERT_TRUE(model.open(*store, 1)) << name;
            Window w(nullptr, model);
            check(w);
          }};
}

// A picker over the starting matrices.
template <class Window, class State, class Prepare>
DialogCase picker(const char* name, Prepare prepare) {
  // The state must finish its setup before the window is made. prepare then runs on both the state
  // and the window after construction, so its change, such as filling a list or choosing a type,
  // lands on a window that already exists, before any text is measured.
  return {name, [=](const Check& check) {
            State state;
            ASSERT_TRUE(state.finishSetup()) << name;
            Window w(nullptr, state);
            prepare(state, w);
            check(w);
          }};
}

// Turns a caption into the text the user sees. "&&" is first parked as "\x01" so that removing the
// single "&" marks cannot eat it. For example, "Save && &Exit" becomes "Save \x01 Exit" and then
// "Save & Exit". A "\x01" already in the caption would come out as "&".
QString plainText(QString text) {
  // A single "&" marks the mnemonic and is not shown; "&&" shows one.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// What does not show whole in the dialog as it stands, one line per text.
class FitCheck {
 public:
  // Keeps a reference only, so the dialog must outlive this check.
  explicit FitCheck(QWidget& dialog) : dialog_(dialog) {}

  // The page on view is checked first. Then every page of every tab control is checked, and each
  // control is put back on the page it showed. processEvents after each switch lets the new page
  // lay out before it is measured. Every pass checks all visible widgets again, so a widget
  // outside the tabs is reported more than once; fault drops those repeats.
  void run() {
    // Every page of every tab control, in turn.
    const auto tabs = dialog_.findChildren<QTabWidget*>();
    checkVisible();
    for (QTabWidget* tab : tabs) {
      const int was = tab->currentIndex();
      for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        QApplication::processEvents();
        checkVisible();
      }
      tab->setCurrentIndex(was);
    }
  }

  // One line per fault, in the order found, without duplicates.
  std::vector<std::string> faults;

 private:
  // Writes a line such as `okButton "OK": width needs 40 px, has 32`. If the widget has no object
  // name, the line starts with the space.
  void fault(QWidget* w, const QString& text, int needs, int has, const char* what) {
    std::ostringstream line;
    line << w->objectName().toStdString() << " \"" << text.toStdString() << "\": " << what << " needs " << needs
         << " px, has " << has;
    const std::string s = line.str();
    // A linear search: a text that fails on several tab pages is listed once.
    if (std::find(faults.begin(), faults.end(), s) == faults.end()) faults.push_back(s);
  }

  // Only widgets visible within the dialog and wider than zero are measured, so pages of tabs not
  // on view are skipped. The casts are tried in order and each widget gets at most one check;
  // check boxes and radio buttons go to the indicator check.
  void checkVisible() {
    for (QWidget* w : dialog_.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&dialog_) || w->width() <= 0) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) checkLabel(label);
      else if (auto* box = qobject_cast<QGroupBox*>(w)) checkGroup(box);
      else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) checkIndicator(static_cast<QAbstractButton*>(w));
      else if (auto* push = qobject_cast<QPushButton*>(w)) checkPush(push);
      else if (auto* combo = qobject_cast<QComboBox*>(w)) checkCombo(combo);
      else if (auto* view = qobject_cast<QTableView*>(w)) checkTable(view);
    }
  }

  // Labels with no text or with a picture are skipped. A word-wrapped label is judged on height
  // only: the height it needs at its own width, with 1 px of slack.
  void checkLabel(QLabel* label) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return;
    const QFontMetrics fm(label->font());
    if (label->wordWrap()) {
      const int needs = label->heightForWidth(label->width());
      if (needs > label->height() + 1) fault(label, label->text(), needs, label->height(), "height");
      return;
    }
    // Both sides get the margin and the frame width, but the indent is counted once, and a
    // negative indent counts as 0.
    const int margin = 2 * (label->margin() + label->frameWidth()) + std::max(0, label->indent());
    // Each line is measured with its mnemonic marks removed, and each line that overflows gives
    // its own fault.
    for (const QString& line : plainText(label->text()).split(QLatin1Char('\n'))) {
      const int needs = fm.horizontalAdvance(line) + margin;
      if (needs > label->width()) fault(label, line, needs, label->width(), "width");
    }
    // The line count comes from the newlines of the raw text. For example, three lines at a font
    // height of 16 need 48 px; a label 45 px high fails, because 48 > 45 + 2.
    const int lines = static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
    if (fm.height() * lines > label->height() + 2) fault(label, label->text(), fm.height() * lines, label->height(), "height");
  }

  // A group's title is allowed two average character widths of room beside it. For example, an 80
  // px title with 6 px characters needs 92 px.
  void checkGroup(QGroupBox* box) {
    if (box->title().isEmpty()) return;
    const QFontMetrics fm(box->font());
    const int needs = fm.horizontalAdvance(plainText(box->title())) + 2 * fm.averageCharWidth();
    if (needs > box->width()) fault(box, box->title(), needs, box->width(), "width");
  }

  // For check boxes and radio buttons, the width test uses the button's size hint, which includes
  // its indicator. The height test uses the font height alone, with 1 px of slack.
  void checkIndicator(QAbstractButton* button) {
    if (button->text().isEmpty()) return;
    const int needs = button->sizeHint().width();
    if (needs > button->width()) fault(button, button->text(), needs, button->width(), "width");
    const QFontMetrics fm(button->font());
    if (fm.height() > button->height() + 1) fault(button, button->text(), fm.height(), button->height(), "height");
  }

  // The push-button test uses the text width plus 4 px, not the size hint, so the style's own
  // padding is not counted. An icon adds its width and 4 px more; for example, 60 px of text and a
  // 16 px icon need 84 px.
  void checkPush(QPushButton* button) {
    if (button->text().isEmpty()) return;
    const QFontMetrics fm(button->font());
    int needs = fm.horizontalAdvance(plainText(button->text())) + 4;
    if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
    if (needs > button->width()) fault(button, button->text(), needs, button->width(), "width");
  }

  void checkCombo(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    // The text area inside the closed box, as the style lays it out for the box's editable state;
    // the current text is measured against it at the end.
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm(combo->font());
    // The list as it opens (it may be wider than the box): each entry whole in it.
    if (combo->count() > 0 && combo->isEnabled()) {
      combo->showPopup();
      QApplication::processEvents();
      QAbstractItemView* list = combo->view();
      for (int i = 0; i < combo->count(); ++i) {
        // Each entry's row in the opened list, taken from the column the box shows.
        const QRect item = list->visualRect(list->model()->index(i, combo->modelColumn()));
        // The text and the margins an item view keeps on either side of it.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int needs = list->fontMetrics().horizontalAdvance(combo->itemText(i)) + margin;
        // The room an entry has is the narrower of its row and the list's viewport.
        const int has = std::min(item.width(), list->viewport()->width());
        if (needs > has) fault(combo, combo->itemText(i), needs, has, "list width");
      }
      // The list is closed again, and events run, before the next widget is measured.
      combo->hidePopup();
      QApplication::processEvents();
    }
    if (fm.horizontalAdvance(combo->currentText()) > field.width())
      fault(combo, combo->currentText(), fm.horizontalAdvance(combo->currentText()), field.width(), "width");
  }

  // A table with no model is skipped. Hidden columns and columns of zero width are skipped too.
  // Column numbers in the messages start at 1.
  void checkTable(QTableView* view) {
    if (!view->model()) return;
    for (int c = 0; c < view->model()->columnCount(); ++c) {
      if (view->isColumnHidden(c) || view->columnWidth(c) <= 0) continue;
      const int width = view->columnWidth(c);
      const QString heading = view->model()->headerData(c, Qt::Horizontal).toString();
      // A heading is checked only when the horizontal header is shown. The header's size hint for
      // the section is compared with the column width, with 1 px of slack.
      if (view->horizontalHeader()->isVisible() && view->horizontalHeader()->sectionSizeHint(c) > width + 1) {
        fault(view, QStringLiteral("column %1 heading %2").arg(c + 1).arg(heading.simplified()),
              view->horizontalHeader()->sectionSizeHint(c), width, "width");
      }
      int cells = 0;
      // At most the first 400 rows are sampled. The widest cell's size hint among them is what the
      // column must fit; with 1000 rows, only rows 0 to 399 count.
      for (int r = 0; r < std::min(view->model()->rowCount(), 400); ++r) {
        cells = std::max(cells, view->sizeHintForIndex(view->model()->index(r, c)).width());
      }
      if (cells > width + 1) fault(view, QStringLiteral("column %1 cells").arg(c + 1), cells, width, "width");
    }
  }

  QWidget& dialog_;
};

// Before each test, writes the starting matrix and definitions table of each of the four matrix
// kinds (eight tables in all) into the current folder. It also loads a 13-line animal description
// into the active problem.
class DialogLabels : public WindowTest {
 protected:
  void SetUp() override {
    // The base set-up runs before any table is written into currentFolder().
    WindowTest::SetUp();
    namespace lib = matrices::library;
    for (auto kind : {problem::MatrixKind::Program, problem::MatrixKind::Nrc, problem::MatrixKind::Nasem,
                      problem::MatrixKind::Inra}) {
      for (auto role : {lib::TableRole::Matrix, lib::TableRole::Definitions}) {
        lib::writeStartingTable(currentFolder(), kind, role);
      }
    }
    // The viewer shows the longest description a model hands over: a beef cow's 13 lines.
    problem::activeProblem().animalDescriptionLines = {
        "TYPE: PREGNANT/LACTATING/DRY COW", "AGE (month): 60", "LIVE WEIGHT (Kg): 533",
        "ADULT LIVE WEIGHT (Kg): 533.000", "CALF BIRTH WEIGHT (Kg): 36.000", "CALVING AGE (month): 24.000",
        "CAVLVING INTERVAL (month): 12", "PEAK MILK YIELD (Kg): 8.000", "PEAK YIELD TIME (Week): 8.500",
        "MILK FAT (%): 4.000", "MILK PROTEIN (%): 3.400", "MILK DM RATIO (%): 8.300",
        "GENOTTYPE: Angus X Hereford X Simmental"};
  }
};

// Builds a fresh table on each call, and each test walks it in this order. Dialogs whose
// constructors fit none of the helpers are written out as their own lambdas.
std::vector<DialogCase> allDialogs() {
  using namespace vexa::dialogs;
  using problem::MatrixKind;
  return {
      // Choosers and viewers.
      picker<MatrixFeedPickerWindow, FeedPicker>("MatrixFeedPickerWindow",
                                                 [](FeedPicker& s, QWidget&) { s.fillGroupFeedList("All"); }),
      picker<InraFeedPickerWindow, InraFeedPicker>("InraFeedPickerWindow",
                                                      [](InraFeedPicker& s, QWidget&) { s.chooseType("Roughage"); }),
      over<NrcModelChoiceDialog, NrcModelChoice>("NrcModelChoiceDialog"),
      over<InraAnimalTypeDialog, InraTypeChoice>("InraAnimalTypeDialog"),
      over<TwoButtonChoiceDialog, SheepKindChoice>("TwoButtonChoiceDialog DAIRY_OR_GFINS_DLG"),
      over<TwoButtonChoiceDialog, GoatKindChoice>("TwoButtonChoiceDialog SVEREN_GROW_DLG"),
      over<SingleChoiceDialog, SingleChoice>("SingleChoiceDialog", std::string("Feed Ingredient Selection"),
                                  std::vector<std::string>{"Alfalfa hay, mid bloom", "Barley grain, rolled"}),
      over<MultiChoiceDialog, MultiChoice>("MultiChoiceDialog", std::string("Nutrient Selection"),
                                     std::vector<std::string>{"Crude Protein", "Net Energy Lactation"}),
      over<DmiSafetyMarginDialog, SafetyMargin>("DmiSafetyMarginDialog"),
      over<NameMatchDialog, NameMatch>("NameMatchDialog", std::string("Alfalfa hay"),
                               std::vector<std::string>{"Alfalfa hay, early bloom", "Alfalfa hay, mid bloom"}),
      over<GroupAssignmentDialog, GroupAssignment>("GroupAssignmentDialog", std::string("Alfalfa hay, mid bloom"),
                                            std::vector<std::string>{"Roughage", "Concentrate"}),
      plain<OpenFilesDialog>("OpenFilesDialog"),
      plain<FeedsInRationDialog>("FeedsInRationDialog", std::pair<std::string, std::string>{"CP", "12.000"}),
      plain<FeedNutrientViewerDialog>("FeedNutrientViewerDialog", std::string("Arpa")),
      {"GroupNamingDialog",
       [](const Check& check) {
         // Built over the program's shared active problem, not over a state of its own.
         GroupSelection state(problem::activeProblem());
         GroupNamingDialog w(nullptr, state);
         check(w);
       }},
      plain<AnimalDescriptionViewer>("AnimalDescriptionViewer"),
      plain<AdjustmentDataViewer>("AdjustmentDataViewer",
                        std::vector<std::pair<std::string, std::string>>{{"Net Energy Lactation", "1.650"}}),
      // Requirement models.
      over<nrc1989::TypeChooserWindow, nrc1989::CattleTypeDialog>("TypeChooserWindow", 1),
      over<nrc1989::GrowingCattleWindow, nrc1989::GrowingCattleDialog>("GrowingCattleWindow"),
      over<nrc1989::CowWindow, nrc1989::CowDialog>("CowWindow"),
      over<nrc1989::AdultBullWindow, nrc1989::BullDialog>("AdultBullWindow"),
      over<nrc2001::Nrc2001AnimalWindow, nrc2001::AnimalDialog>("Nrc2001AnimalWindow"),
      plain<nrc2001::TotalChangeWindow>("TotalChangeWindow"),
      plain<nasem::NasemAnimalWindow>("NasemAnimalWindow"),
      over<nrcbeef::BeefAnimalTypeChooser, nrcbeef::BeefTypeDialog>("BeefAnimalTypeChooser"),
      over<nrcbeef::BeefDescriptionWindow, nrcbeef::BeefTabDialog>("BeefDescriptionWindow"),
      over<nrcbeef::LiveWeightEstimateWindow, nrcbeef::LiveWeightDialog>("LiveWeightEstimateWindow"),
      over<inra::ReferenceAnimalDialog, inra::ReferenceAnimalSelection>("ReferenceAnimalDialog"),
      over<inra::GrowFinishDialog, inra::GrowFinishDescription>("GrowFinishDialog", std::string("Charolais bull")),
      over<inra::BeefCowDialog, inra::BeefCowDescription>("BeefCowDialog"),
      over<inra::DairyCowDialog, inra::DairyCowDescription>("DairyCowDialog"),
      over<inra::CullCowDialog, inra::CullCowDescription>("CullCowDialog"),
      over<inra::EweDialog, inra::EweDescription>("EweDialog"),
      over<inra::LambDialog, inra::LambDescription>("LambDialog"),
      over<inra::DairyGoatDialog, inra::DairyGoatDescription>("DairyGoatDialog"),
      over<inra::YoungGoatDialog, inra::YoungGoatDescription>("YoungGoatDialog"),
      // Entry, matrices and the feed forms.
      over<entry::GroupPercentEntry, entry::GroupDmiEntry>("GroupPercentEntry"),
      plain<matrices::HelpDialog>("HelpDialog"),
      plain<matrices::NutrientAddDialog>("NutrientAddDialog", std::vector<std::string>{"Crude Protein", "CP", "%", "2"}),
      {"FindReplaceDialog",
       [](const Check& check) {
         // The store is declared before the dialog, so it lives as long as the dialog does.
         auto store = matrices::MatrixStore::load(MatrixKind::Program);
         ASSERT_NE(store, nullptr);
         // The field-name function hands each name back unchanged.
         matrices::FindReplaceDialog w(nullptr, *store, [](const std::string& field) { return field; });
         check(w);
       }},
      plain<nrc2001::Nrc2001FeedMatrixViewer>("Nrc2001FeedMatrixViewer"),
      plain<nasem::NasemFeedMatrixViewer>("NasemFeedMatrixViewer"),
      form<matrices::FeedWriteWindow, matrices::ProgramNewFeedForm>("FeedWriteWindow", MatrixKind::Program),
      form<matrices::FeedWriteSaveAsPlainDialog, matrices::ProgramExistingFeedForm>("FeedWriteSaveAsPlainDialog", MatrixKind::Program),
      form<matrices::FeedWriteDialog, matrices::NrcNewFeedForm>("FeedWriteDialog", MatrixKind::Nrc),
      form<matrices::FeedWriteSaveAsDialog, matrices::NrcExistingFeedForm>("FeedWriteSaveAsDialog", MatrixKind::Nrc),
      form<matrices::NasemNewFeedWriteDialog, matrices::NasemNewFeedForm>("NasemNewFeedWriteDialog", MatrixKind::Nasem),
      form<matrices::NasemFeedWriteDialog, matrices::NasemExistingFeedForm>("NasemFeedWriteDialog", MatrixKind::Nasem),
      form<matrices::InraNewFeedWriteDialog, matrices::InraNewFeedForm>("InraNewFeedWriteDialog", MatrixKind::Inra),
      form<matrices::InraFeedWriteDialog, matrices::InraExistingFeedForm>("InraFeedWriteDialog", MatrixKind::Inra),
      // Program-wide dialogs, operations and the update.
      plain<AboutDialog>("AboutDialog"),
      plain<BackupFolderDialog>("BackupFolderDialog"),
      plain<CountingProgressWindow>("CountingProgressWindow"),
      plain<WaitMessageWindow>("WaitMessageWindow"),
      {"CalendarDialog",
       [](const Check& check) {
         // The edit the calendar is tied to has no parent, and is declared first so that it
         // outlives the dialog.
         controls::FormattedEdit edit;
         controls::CalendarDialog w(nullptr, &edit);
         check(w);
       }},
      plain<operations::OperationRationDetail>("OperationRationDetail"),
      plain<update::UpdateDownloadDialog>("UpdateDownloadDialog"),
      plain<update::ProgramUpdateWindow>("ProgramUpdateWindow"),
      plain<ProgramSettingsDialog>("ProgramSettingsDialog"),
      plain<MacroValueDialog>("MacroValueDialog", std::string("Enter the total amount (Kg):"), std::string("100")),
      plain<NewFileWindow>("NewFileWindow"),
      plain<ColumnArithmeticDialog>("ColumnArithmeticDialog", std::string("FENQ27"), std::vector<std::string>{"DM", "CP", "NE_L"}),
      plain<controls::TipOfTheDayDialog>("TipOfTheDayDialog"),
      plain<OperationEntryDialog>("OperationEntryDialog"),
      plain<UserAccountDialog>("UserAccountDialog", std::string("New User"), true),
      plain<operations::DataFileDetail>("DataFileDetail"),
      plain<operations::OperationDetailDialog>("OperationDetailDialog", false),
      plain<operations::AddRationCodeDialog>("AddRationCodeDialog", operations::RationRegisterLogic::Mode::List),
      plain<optimizer::GroupParameterEntryWindow>("GroupParameterEntryWindow"),
      plain<reports::PageMarginDialog>("PageMarginDialog"),
      plain<update::UpdateAddressDialog>("UpdateAddressDialog"),
      // Last: the nutrient picker keeps the matrix open while its state lives.
      {"AddNutrientDialog",
       [](const Check& check) {
         // The state must finish its setup before the dialog is built over it.
         NutrientPicker state(FeedProfile::Standard);
         ASSERT_TRUE(state.finishSetup());
         AddNutrientDialog w(nullptr, state);
         check(w);
       }},
  };
}

// Each dialog is shown and events are run so that layout is done before its picture is grabbed and
// its texts are measured. All faults from all dialogs, each prefixed by the case name, go into one
// final expectation, so a single run lists every failing text.
TEST_F(DialogLabels, EveryTextOfEveryDialogShowsWhole) {
  std::filesystem::create_directories(artifactDir() / "dialogs");
  std::vector<std::string> all;
  for (const DialogCase& c : allDialogs()) {
    // Failures raised inside a case's open lambda carry the case name.
    SCOPED_TRACE(c.name);
    c.open([&](QWidget& w) {
      w.show();
      QApplication::processEvents();
      // The picture is named after the case, spaces included, in the dialogs folder made above.
      w.grab().save(QString::fromStdString((artifactDir() / "dialogs" / (std::string(c.name) + ".png")).string()));
      FitCheck check(w);
      check.run();
      for (const std::string& f : check.faults) all.push_back(std::string(c.name) + " " + f);
      // The dialog is hidden before open returns and destroys it.
      w.hide();
    });
  }
  std::ostringstream list;
  for (const std::string& f : all) list << f << "\n";
  EXPECT_TRUE(all.empty()) << all.size() << " texts do not show whole:\n" << list.str();
}

// Every dialog as a screen reader and a keyboard user find it: each field, combo box (and the
// edit of an editable one), button and grid has a name, on every page of its tab controls, and
// no access letter reaches two targets.
TEST_F(DialogLabels, EveryDialogNamesItsControlsAndKeepsItsLettersApart) {
  // Sets drop the repeats that come from checking the same dialog on each tab page, and list the
  // results in sorted order.
  std::set<std::string> unnamed, clashes;
  for (const DialogCase& c : allDialogs()) {
    SCOPED_TRACE(c.name);
    c.open([&](QWidget& w) {
      w.show();
      QApplication::processEvents();
      collectUnnamed(w, c.name, unnamed);
      // Access letters are collected once, on the page shown first. Names are collected again on
      // every tab page below.
      collectLetterClashes(w, c.name, clashes);
      for (QTabWidget* tabs : w.findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
          tabs->setCurrentIndex(i);
          collectUnnamed(w, c.name, unnamed);
        }
        // Each tab control is put back on the page it showed.
        tabs->setCurrentIndex(was);
      }
      w.hide();
    });
  }
  std::ostringstream list;
  for (const std::string& u : unnamed) list << "\n  " << u;
  EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " controls without a name:" << list.str();
  // The stream is emptied before it is reused for the clash list.
  list.str("");
  for (const std::string& u : clashes) list << "\n  " << u;
  EXPECT_TRUE(clashes.empty()) << clashes.size() << " access letters on two targets:" << list.str();
}

// The table above holds every dialog class of the program: each class that derives from a
// dialog base in the program's headers is in it, or is a base or progress window named here.
TEST(DialogLabelsTable, HoldsEveryDialogClass) {
  // The part of each case name before its first space. A name with no space is taken whole.
  std::set<std::string> listed;
  for (const DialogCase& c : allDialogs()) {
    const std::string name = c.name;
    listed.insert(name.substr(0, name.find(' ')));
  }
  // Bases that other dialogs fill with their own controls.
  const std::set<std::string> bases = {"Dialog",          "DescriptionDialog", "FeedFormDialog", "FeedPickerWindow",
                                       "InputWindow",     "WorkWindow",        "ProgressWindow", "HoverTrackingDialog"};
  // Matches a header declaration such as "class X final : public gui::DescriptionDialog" and
  // captures X. \s also matches newlines. Only the first base after the colon, and only a public
  // one, is seen. The \b stops a longer name that starts with a base, such as DialogBase, from
  // matching.
  const std::regex derived(
      R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:gui::)?(?:Dialog|FeedFormDialog|DescriptionDialog|InputWindow|)"
      R"(FeedPickerWindow|QDialog|WorkWindow|ProgressWindow)\b)");
  std::vector<std::string> missing;
  // Walks every folder under the source tree's src, and reads only .h files.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VEXA_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(text.begin(), text.end(), derived), end; m != end; ++m) {
      const std::string cls = (*m)[1];
      // Each unlisted class is reported with the name of the header that declares it.
      if (!listed.count(cls) && !bases.count(cls)) missing.push_back(cls + " (" + entry.path().filename().string() + ")");
    }
  }
  EXPECT_TRUE(missing.empty()) << "dialogs not in the table: " << ::testing::PrintToString(missing);
  // The table must also hold at least 70 distinct class names.
  EXPECT_GE(listed.size(), 70u);
}

}  // namespace
}  // namespace vexa::test
