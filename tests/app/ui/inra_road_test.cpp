// The INRA road as a nutritionist walks it on a first start: the INRA-2018 matrix ships empty,
// so a new INRA problem's feed picker says how to enter feeds; three feeds are entered through
// the INRA feed form; a new INRA problem picks each under the type and group it was entered
// with; its nutrient limits are typed; Solution > Optimal solves it with the INRA optimizer and
// its report is shown. Every step goes through the menu item, button or dialog a user reaches.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/data_servers.h"
#include "common/settings_store.h"
#include "dialogs/pickers.h"
#include "dialogs/ui/picker_dialogs.h"
#include "entry/ui/feed_window.h"
#include "entry/ui/nutrient_window.h"
#include "matrices/library/starting_data.h"
#include "matrices/ui/editor_fixture.h"
#include "matrices/ui/inra_new_feed_write_dialog.h"
#include "operations/startup_checks.h"
#include "operations/ui/ration_details_dialog.h"
#include "optimizer/report_parameters.h"
#include "platform/grid/grid.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/matrix_tables.h"
#include "reports/current_report.h"
#include "reports/ui/report_editors.h"
#include "support/feed_picking.h"
#include "support/report_parameters.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;
using problem::activeProblem;

// A feed as the nutritionist types it into the INRA new-feed form.
struct FormFeed {
  const char* type;
  const char* group;
  const char* name;
  const char* cut;    // Cut/ Preserv. (roughages only)
  const char* price;  // per kg as fed
  // Values by the short name of their nutrient definition, on a dry matter basis.
  std::vector<std::pair<const char*, const char*>> values;
};

const FormFeed kFeeds[] = {
    {"Roughage", "Silages", "Maize silage", "Chopped, ensiled", "0.05", {{"DM", "33"}, {"UFL", "0.90"}, {"PDI", "65"}}},
    {"Concentrate", "Grain feeds", "Barley grain", "", "0.20", {{"DM", "87"}, {"UFL", "1.10"}, {"PDI", "85"}}},
    {"Concentrate", "Oilseed meals", "Soybean meal 48", "", "0.45", {{"DM", "88"}, {"UFL", "1.20"}, {"PDI", "260"}}},
};

// The new-feed form answered as the user fills it in; the form's own code proposal is kept.
ScriptedPrompter::ModalAction fillNewFeed(const FormFeed& feed, std::string* code) {
  return [&feed, code](ModalDialog& d) {
    auto& form = dynamic_cast<matrices::InraNewFeedWriteDialog&>(d);
    form.show();
    choose(form.findChild<QComboBox*>(QStringLiteral("feedTypeCombo")), QString::fromUtf8(feed.type));
    choose(form.findChild<QComboBox*>(QStringLiteral("groupCombo")), QString::fromUtf8(feed.group));
    *code = form.text("feedIngredientCodeEdit").trimmed().toStdString();
    typeInto(form.control("feedNameEdit"), QString::fromUtf8(feed.name));
    leave(form.control("feedNameEdit"));
    if (*feed.cut) {
      typeInto(form.control("cutPreservationEdit"), QString::fromUtf8(feed.cut));
      leave(form.control("cutPreservationEdit"));
    }
    typeInto(form.control("priceEdit"), QString::fromUtf8(feed.price));
    leave(form.control("priceEdit"));
    ArrayServer& rows = *form.grid()->server();
    const int abbre = rows.fieldPos("ABRRE");
    for (const auto& [nutrient, value] : feed.values) {
      long row = 0;
      for (long r = 1; r <= rows.recCount() && !row; ++r) {
        if (rt::AllTrim(std::get<std::string>(rows.valueAt(r, abbre))) == nutrient) row = r;
      }
      EXPECT_GT(row, 0) << nutrient;
      EXPECT_TRUE(form.grid()->editCell(row, form.grid()->columnPos("AVALUE"), value)) << nutrient;
    }
    form.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    return form.result();
  };
}

// The INRA picker answered in its window as the user does: the type, the group, the named
// feed ticked by a click on its row, "Add... " (or Cancel without a name). What the list and the
// word over it showed are kept.
struct PickerLook {
  std::vector<std::string> names, codes, cuts;
  std::string notice;
};
ScriptedPrompter::ModalAction pickInra(const char* type, const char* group, const char* name, PickerLook* look) {
  return [type, group, name, look](ModalDialog& d) {
    auto& picker = dynamic_cast<dialogs::InraFeedPicker&>(d);
    dialogs::InraFeedPickerWindow w(nullptr, picker);
    w.show();
    choose(w.findChild<QComboBox*>(QStringLiteral("feedTypeCombo")), QString::fromUtf8(type));
    if (*group) choose(w.findChild<QComboBox*>(QStringLiteral("groupCombo")), QString::fromUtf8(group));
    QApplication::processEvents();
    ArrayServer& list = *w.grid()->server();
    auto text = [&list](long r, const char* field) {
      return rt::AllTrim(std::get<std::string>(list.valueAt(r, list.fieldPos(field))));
    };
    for (long r = 1; r <= list.recCount(); ++r) {
      look->names.push_back(text(r, "YMNAME"));
      look->codes.push_back(text(r, "INRKODU"));
      look->cuts.push_back(text(r, "CUTPRES"));
    }
    const auto* notice = w.findChild<QLabel*>(QStringLiteral("emptyListNoticeLabel"));
    if (notice && notice->isVisible()) {
      look->notice = notice->text().toStdString();
      EXPECT_TRUE(savePicture(w, look->names.empty() && *group && std::string(group) == "Silages"
                                     ? "inra_feed_picker_window_empty_matrix.png"
                                     : "inra_feed_picker_window_empty_group.png"));
    }
    if (!*name) {
      w.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
      return picker.dialogResult();
    }
    for (long r = 1; r <= list.recCount(); ++r) {
      if (text(r, "YMNAME") != name) continue;
      QTableView* v = w.grid()->view();
      const QModelIndex at = v->model()->index(static_cast<int>(r - 1), 3);
      v->scrollTo(at);
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(at).center());
    }
    w.findChild<QPushButton*>(QStringLiteral("addButton"))->click();
    return picker.dialogResult();
  };
}

class InraRoad : public FirstStartTest {
 protected:
  void SetUp() override {
    FirstStartTest::SetUp();
    optimizer::installReportParameterDialog();
  }
  void newProblem(const char* code, const char* file) {
    prompter.modal(newRationOn(code, file, "INRA"));
    trigger(menu(), cmd::ID_NEW);
    ASSERT_EQ(activeProblem().nutrientSystem, problem::kInraSystem);
  }
  entry::FeedEntryWindow* feedWindow() {
    trigger(menu(), cmd::ID_FEED_DATA);
    return dynamic_cast<entry::FeedEntryWindow*>(window->dataWindowOfClass(entry::kFeedWindowName));
  }
};

TEST_F(InraRoad, FromTheEmptyMatrixToASolvedRationAndItsReport) {
  // A first start: the INRA matrix holds only its blank starting record, and a new INRA
  // problem's picker says so, and how feeds are entered.
  newProblem("EMPTY", "empty");
  entry::FeedEntryWindow* feeds = feedWindow();
  ASSERT_NE(feeds, nullptr);
  PickerLook empty;
  prompter.modal(pickInra("Roughage", "Silages", "", &empty));
  trigger(*feeds->commands(), 9368);
  EXPECT_TRUE(empty.names.empty());
  EXPECT_EQ(empty.notice, dialogs::kInraMatrixEmpty);
  EXPECT_TRUE(activeProblem().feedNames.empty());
  window->closeChildWindows();
  trigger(menu(), cmd::ID_CLOSE);

  // The three feeds through the INRA feed form of the matrix editor, then the matrix saved.
  trigger(menu(), cmd::ID_MATRIX_INRA);
  trigger(menu(), cmd::ID_EDIT_MATRIX);
  auto* editor = window->findChild<matrices::MatrixEditorWindow*>(QStringLiteral("RM_EDIT_WINDOW"));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->store().rowCount(), 1);
  std::string codes[3];
  for (int i = 0; i < 3; ++i) {
    prompter.modal(fillNewFeed(kFeeds[i], &codes[i]));
    trigger(*editor->commands(), 10476);
  }
  EXPECT_EQ(codes[0], "FE0010");
  EXPECT_EQ(codes[1], "CC0010");
  EXPECT_EQ(codes[2], "CX0010");
  ASSERT_EQ(editor->store().rowCount(), 4);
  trigger(*editor->commands(), 10466);
  EXPECT_EQ(prompter.messages().back(), "Changes saved to the Reference Matrix...");
  prompter.answer(Answer::No);  // no backup when the editor closes
  editor->close();
  settle();
  // Every text of the form is in the saved matrix, the group as the form lists it.
  {
    EncipheredTableServer m(problem::matrixTablePath(currentFolder(), problem::MatrixKind::Inra), true, true);
    std::vector<std::string> saved;
    for (m->goTop(); !m->eof(); m->skip()) {
      std::string row;
      for (const char* f : {"INR_FKOD", "GRUBU", "YM_ADI", "CUT_PRES", "FIATI", "DM"}) row += rt::AllTrim(*m.readField(f)) + "|";
      saved.push_back(row);
    }
    EXPECT_EQ(saved, (std::vector<std::string>{"CX0010|Oilseed meals|Soybean meal 48||0.45|88.00|",
                                               "CC0010|Grain feeds|Barley grain||0.20|87.00|",
                                               "FE0010|Silages|Maize silage|Chopped, ensiled|0.05|33.00|", "||||||"}));
  }

  // A new INRA problem picks each feed under the type and group it was entered with.
  newProblem("BULLS", "bulls");
  feeds = feedWindow();
  ASSERT_NE(feeds, nullptr);
  PickerLook roughages, concentrates, other;
  prompter.modal(pickInra("Roughage", "Silages", "Maize silage", &roughages));
  trigger(*feeds->commands(), 9368);
  EXPECT_EQ(roughages.names, std::vector<std::string>{"Maize silage"});
  EXPECT_EQ(roughages.cuts, std::vector<std::string>{"Chopped, ensiled"});
  EXPECT_EQ(roughages.notice, "");
  prompter.modal(pickInra("Concentrate", "Dry roughage", "", &other));
  trigger(*feeds->commands(), 9368);
  EXPECT_TRUE(other.names.empty()) << "no feed of the group was entered";
  EXPECT_EQ(other.notice, "The INRA-2018 matrix has no feed ingredient of the group Dry roughage (Concentrate).");
  prompter.modal(pickInra("Concentrate", "Grain feeds", "Barley grain", &concentrates));
  trigger(*feeds->commands(), 9368);
  EXPECT_EQ(concentrates.names, std::vector<std::string>{"Barley grain"});
  concentrates = {};
  prompter.modal(pickInra("Concentrate", "Oilseed meals", "Soybean meal 48", &concentrates));
  trigger(*feeds->commands(), 9368);
  EXPECT_EQ(concentrates.codes, std::vector<std::string>{"CX0010"});
  problem::ActiveProblem& p = activeProblem();
  EXPECT_EQ(p.feedNames, (std::vector<std::string>{"FE0010", "CC0010", "CX0010"}));
  ASSERT_EQ(feeds->grid()->server()->recCount(), 3);
  EXPECT_EQ(rt::AllTrim(p.feedEntry[2][problem::feedCell::NAME]), "CX0010-Soybean meal 48");
  EXPECT_EQ(rt::Val(p.feedEntry[0][problem::feedCell::PRICE]), 0.05);
  window->closeChildWindows();
  settle();

  // The nutrients UFL and PDI from the INRA definitions beside DMI and DM, and their limits.
  trigger(menu(), cmd::ID_NUTRIENT_DATA);
  auto* nutrients = dynamic_cast<entry::NutrientEntryWindow*>(window->dataWindowOfClass(entry::kNutrientWindowName));
  ASSERT_NE(nutrients, nullptr);
  prompter.modal(pickNutrients({"UFL", "PDI"}));
  trigger(*nutrients->commands(), 9568);
  ASSERT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "DM", "UFL", "PDI"}));
  auto* grid = nutrients->grid();
  ASSERT_TRUE(grid->editCell(1, grid->columnPos("BMFIX"), "20"));
  ASSERT_TRUE(grid->editCell(3, grid->columnPos("BMLLIMIT"), "19"));
  ASSERT_TRUE(grid->editCell(4, grid->columnPos("BMLLIMIT"), "1700"));
  window->closeChildWindows();
  settle();

  // Solution > Optimal: the INRA run, its report parameters, the detail report shown.
  settings().viewInPad = true;
  settings().reportSelectedFeeds = settings().reportNutrientLimits = true;
  prompter.modal(acceptReportParameters());
  trigger(menu(), cmd::ID_OPTIMAL);
  EXPECT_EQ(p.optimumState, "E");
  // The ration meets its limits: 20 kg of dry matter with at least 19 UFL and 1700 g PDI.
  auto solved = [&p](const char* nutrient) {
    return rt::Val(p.nutrientEntry[static_cast<std::size_t>(p.findNutrient(nutrient))][problem::nutrientCell::SOLUTION]);
  };
  EXPECT_NEAR(solved("DMI"), 20, 0.01);
  EXPECT_GE(solved("UFL"), 19 - 0.01);
  EXPECT_GE(solved("PDI"), 1700 - 0.5);
  const std::string report = reports::currentReport().reportFile;
  ASSERT_FALSE(report.empty());
  const std::string text = readFile(report);
  EXPECT_NE(text.find("Optimum Solution Found."), std::string::npos) << text;
  EXPECT_NE(text.find("FE0010-Maize silage"), std::string::npos);
  EXPECT_NE(text.find("UFL"), std::string::npos);
  EXPECT_EQ(window->reportEditors().editorWindows().size(), 1u);
  EXPECT_TRUE(saveWindowPicture(*window, "inra_road_report.png"));
  for (const auto& message : prompter.messages()) EXPECT_EQ(message.find("not available"), std::string::npos) << message;
}

}  // namespace
}  // namespace vexa::test
