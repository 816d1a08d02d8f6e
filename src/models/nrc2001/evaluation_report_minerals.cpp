// The minerals-and-vitamins section of the evaluation report (option 11): three tables of the
// same build, seven macro minerals in g/day, seven micro minerals in mg/day and the vitamins A,
// D and E, each giving per nutrient the requirement by function, the total requirement, the
// total and absorbable supply, their difference and the density in the ration's dry matter.
#include <algorithm>
#include <string>
#include <vector>

#include "models/nrc2001/evaluation_names.h"
#include "models/nrc2001/evaluation_report.h"
#include "models/nrc2001/evaluation_report_lines.h"

namespace vexa::nrc2001 {

namespace {

using namespace report;
using namespace names;

constexpr int kLabelWidth = 25;

struct Column {
  const char* caption;
  int row;  // of the mineral table
};

// One table's layout and labels; the row labels follow the order of the value rows.
struct Table {
  const char* title;
  std::vector<Column> columns;
  int cellWidth;     // 8 in the mineral tables, 15 in the vitamin table
  int lineWidth;     // of the caption and unit lines and the first rules: 90 or 80
  bool lastCentred;  // only the last caption centred (mineral tables), else all
  const char* subject;
  int subjectWidth;  // the subject line's dashes padded to this
  std::vector<const char*> units;  // one for the whole table, or one per column
  const char* labels[10];          // rows 6 to 11, 13 to 15 and 17 of the table
  bool macro;                      // the density is the supply in % of the dry matter
  bool closingBlank;

  int width() const { return kLabelWidth + static_cast<int>(columns.size()) * (cellWidth + 1); }
};

const Table kMacro{"Macro Minerals",
                   {{"Ca", 1}, {"P", 2}, {"Mg", 3}, {"Cl", 4}, {"K", 5}, {"Na", 6}, {"S", 7}},
                   8,
                   90,
                   true,
                   "Requirement Issue",
                   80,
                   {"(g/day)"},
                   {"Meintenance (feces):", "Maint.(urine+sweat+misc):", "Pregnancy:", "Lactation:", "Growt:",
                    "Tot. Required Amount(1):", "Tot. Provided by Ration:", "Tot. Absorb. provided(2):",
                    "Diff...(2-1):", "Ration density (%):"},
                   true,
                   true};

const Table kMicro{"Micro Minerals",
                   {{"Co", 8}, {"Cu", 9}, {"I", 10}, {"Fe", 11}, {"Mn", 12}, {"Se", 13}, {"Zn", 14}},
                   8,
                   90,
                   true,
                   "Requirement Subject",
                   90,
                   {"(mg/day)"},
                   {"Meintenance (feces):", "Maint.(urine+sweat+misc):", "pregnancy:", "Lactation:", "Growth:",
                    "Tot. Requirements (1):", "Tot. Provided by Ration:", "Tot. Absorb. Provided(2):",
                    "Diff...(2-1):", "Ration density (ppm):"},
                   false,
                   true};

const Table kVitamins{"Vitamins",
                      {{"VitA", 16}, {"VitD", 17}, {"VitE", 18}},
                      15,
                      80,
                      false,
                      "Requirement Subject",
                      80,
                      {"(1000 IU/day)", "(1000 IU/day)", "(IU/day)"},
                      {"Meintenance (feces):", "Maint.(urine+sweat+misc):", "Pregnancy:", "Lactation:",
                       "Growth:", "Tot. Requirements (1):", "Tot. Provided by Ration:", "Tot. Absor. Provided(2):",
                       "Diff...(2-1):", "Ration Density (per Kg):"},
                      false,
                      false};

// Sulfur, cobalt and selenium: the model's requirement is a dietary amount (a concentration in
// the ration's dry matter times the intake) where the other minerals' are absorbable.
bool dietaryRequirement(int row) { return row == 7 || row == 8 || row == 13; }

// `absorbable`: the total requirement row holds absorbable amounts; a dietary one among them is
// marked "*", which the line under the table explains.
void table(const EvalResult& r, const Table& t, bool absorbable, SectionText& s) {
  const auto marked = [absorbable](const Column& c) { return absorbable && dietaryRequirement(c.row); };
  const std::string rule = repeated(U'-', t.width());
  const int columns = static_cast<int>(t.columns.size());
  // A "*" after a value takes the place of the blank before the next one.
  const auto valueRow = [&](const char* label, auto valueOf, bool marks = false) {
    std::string text = leftAligned(label, kLabelWidth);
    bool star = false;
    for (const Column& c : t.columns) {
      text += (star ? "*" : " ") + rightAligned(numberText(valueOf(c.row), 7, 1), t.cellWidth);
      star = marks && marked(c);
    }
    if (star) text += "*";
    s.line(text, 90);
  };
  const auto cell = [&](int position) { return [&r, position](int row) { return AMINERALS(r, row, position); }; };

  s.line(t.title);
  s.line(rule, t.lineWidth);
  std::string captions = blanks(kLabelWidth);
  for (int i = 0; i < columns; ++i) {
    const bool centredCaption = !t.lastCentred || i == columns - 1;
    captions += " " + (centredCaption ? centred(t.columns[i].caption, t.cellWidth) : rightAligned(t.columns[i].caption, t.cellWidth));
  }
  s.line(captions, t.lineWidth);
  s.raw(blanks(5) + leftAligned(t.subject, kLabelWidth) + " " + leftAligned(repeated(U'-', t.width() - 26), t.subjectWidth));
  if (t.units.size() == 1) {
    s.raw(blanks(5) + blanks(kLabelWidth) + centred(t.units[0], t.width() - kLabelWidth));
  } else {
    std::string units = blanks(kLabelWidth);
    for (const char* unit : t.units) units += " " + centred(unit, t.cellWidth);
    s.line(units, t.lineWidth);
  }
  s.line(rule, t.lineWidth);
  valueRow(t.labels[0], cell(3));
  // The maintenance losses other than the fecal one.
  valueRow(t.labels[1], [&](int row) { return AMINERALS(r, row, 7) - AMINERALS(r, row, 3); });
  for (int i = 2; i <= 4; ++i) valueRow(t.labels[i], cell(6 + i));  // cells 8 to 10
  valueRow(t.labels[5], cell(11), true);
  s.blank(95);
  for (int i = 6; i <= 8; ++i) valueRow(t.labels[i], cell(6 + i));  // cells 12 to 14
  s.blank(95);
  if (t.macro)
    valueRow(t.labels[9], [&](int row) { return AMINERALS(r, row, 12) / (DMIRATION(r) * 10.0f); });
  else
    valueRow(t.labels[9], cell(15));
  s.line(rule, 90);
  if (std::any_of(t.columns.begin(), t.columns.end(), marked)) {
    s.line("(1) Absorbable amounts; marked *: a dietary amount (a concentration x DMI)", 90);
  }
  if (t.closingBlank) s.blank(95);
}

}  // namespace

void writeMineralsVitaminsSection(EvalResult& r) {
  SectionText s;
  s.line("MINERAL REQUIREMENTS:");
  s.blank(60);
  // The mineral requirements of every type but the young calf are absorbable amounts, but for
  // sulfur, cobalt and selenium, which are dietary; a calf's are all dietary.
  const bool absorbable = ANIMALTYPE(r) != kYoungCalf;
  Table macro = kMacro, micro = kMicro;
  if (absorbable) macro.labels[5] = micro.labels[5] = "Tot. Absorb. Required(1):";
  table(r, macro, absorbable, s);
  table(r, micro, absorbable, s);
  table(r, kVitamins, false, s);
  s.blank(65);
  s.endMarker();
  s.appendTo(r);
}

}  // namespace vexa::nrc2001
