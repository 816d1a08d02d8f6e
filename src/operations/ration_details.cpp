/*
 * Checks the ration details the dialog collects, either against the current ration register or
 * against rationCodeList, and turns typed texts into the forms the register and the date edits
 * use. Each register look-up goes through registerHas, which opens the register, scans its live
 * records and closes it again, so no check leaves a server open. RationDetailsLogic runs these
 * checks when an edit loses the focus (codeLeft, fileNameLeft) and again in ok, which also checks
 * the dates before it copies the trimmed texts out. In register mode the code is checked against
 * rationCodeList, which RationRegisterLogic::start refills, and an accepted code is appended to
 * it.
 */
#include "operations/ration_details.h"

#include <algorithm>

#include "common/turkish_text.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "common/operation_state.h"
#include "platform/rt/dates.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"

namespace vexa::operations {

// Shared with the ration register dialog: start clears and refills it from the register, and
// codeLeft appends each code it accepts.
std::vector<std::string> rationCodeList;

namespace {

constexpr const char* kCodeTaken =
    "There is a ration available that receives this code!\r\n\r\nPlease change this code...";
constexpr const char* kFileTaken =
    "There is a file with the same name...\r\n\r\nPlease change this file name...";

using Key = std::string (*)(std::string_view);

// Whether a record of the current register holds `value` in `field` (both sides compared
// through `key`). The register is opened for this one look-up.
bool registerHas(const char* field, std::string_view value, Key key) {
  // A register that cannot be opened reports "not found", so it never blocks a code or file name.
  if (!problem::openRationRegister()) return false;
  bool found = false;
  try {
    dbf::Table& t = problem::rationRegisterServer->table();
    const std::string wanted = key(value);
    // The loop condition stops the scan at the first match.
    for (t.goTop(); !t.eof() && !found; t.skip()) {
      // Records marked deleted are skipped, so their codes and file names count as free.
      found = !t.deleted() && key(t.getString(field)) == wanted;
    }
  } catch (const dbf::DbfError& e) {
    // A read error is shown and the result found so far is returned; the server is closed below in
    // either case.
    errorBox(e.what());
  }
  problem::closeServer(problem::rationRegisterServer);
  return found;
}

}  // namespace

bool isCodeExist(std::string_view code) { return registerHas("RASCODE", code, rt::keyFold); }

// File names compare as the disk compares them: without regard to letter case.
bool fileNameExists(std::string_view fileName) {
  return registerHas("FILENAME", fileName, foldCase);
}

std::string lookupFileName(std::string_view typed) {
  const std::string safe = sanitizeFileStem(typed);
  return safe.empty() ? std::string() : safe + ".RVD";
}

int nutrientSystemOf(std::string_view database) {
  // The comparison keeps letter case, so "nrc" or an empty text gives the INRA system.
  return rt::AllTrim(database) == kDatabaseNrc ? problem::kStandardSystem : problem::kInraSystem;
}

bool RationDetailsLogic::codeLeft(std::string_view text) {
  const std::string code = rt::AllTrim(text);
  if (code.empty()) return false;
  if (registerMode_) {
    // Codes are matched through rt::sameKey, not by plain string equality.
    const auto taken = [&](const std::string& listed) { return rt::sameKey(listed, code); };
    if (std::find_if(rationCodeList.begin(), rationCodeList.end(), taken) != rationCodeList.end()) {
      infoBox(kCodeTaken, "Warning...");
      return true;
    }
    // The code is appended as soon as it is accepted, so codes checked later in the same dialog
    // session are compared with it too.
    rationCodeList.push_back(code);
    return false;
  }
  if (!isCodeExist(code)) return false;
  infoBox(kCodeTaken, "Warning...");
  return true;
}

bool RationDetailsLogic::fileNameLeft(std::string_view text) {
  // In register mode the file name is fixed by the file being described, so it is not checked.
  if (registerMode_) return false;
  const std::string name = lookupFileName(text);
  // A name that is empty after sanitizing is not refused here; ok refuses a blank file name.
  if (name.empty() || !fileNameExists(name)) return false;
  infoBox(kFileTaken, "Warning...");
  return true;
}

std::string pictureDate(std::string_view text) {
  const rt::Date d = rt::CToD(rt::AllTrim(text));
  if (d.isEmpty()) return {};
  // Keeps the last two digits and pads them with zeros, so 1998 gives "98" and 2005 gives "05".
  const auto two = [](int n) { return rt::PadL(std::to_string(n % 100), 2, '0'); };
  return two(d.day()) + "/" + two(d.month()) + "/" + two(d.year());
}

RationDetailsLogic::OkStep RationDetailsLogic::ok(const RationDetails& typed, RationDetails& out) {
  // The checks run in a fixed order: code, file name, register duplicates, unreadable dates, then
  // date order. The first failure returns the edit that should get the focus.
  if (rt::IsBlank(typed.rationCodeField)) {
    infoBox(kNoCode, "Warning...");
    return OkStep::FocusCode;
  }
  if (rt::IsBlank(typed.dataFileName)) {
    infoBox(kNoFile, "Warning...");
    return OkStep::FocusFile;
  }
  // A code or file name that is registered already is refused here too, as when its edit is
  // left: OK never hands over what the New command would refuse after further questions.
  if (!registerMode_) {
    if (isCodeExist(rt::AllTrim(typed.rationCodeField))) {
      infoBox(kCodeTaken, "Warning...");
      return OkStep::FocusCode;
    }
    // The typed name is looked up in its stored form, so "abc" is checked as "abc.RVD".
    const std::string file = lookupFileName(typed.dataFileName);
    if (!file.empty() && fileNameExists(file)) {
      infoBox(kFileTaken, "Warning...");
      return OkStep::FocusFile;
    }
  }
  const rt::Date start = rt::CToD(rt::AllTrim(typed.startDate));
  const rt::Date finish = rt::CToD(rt::AllTrim(typed.endDate));
  // Only a non-blank text that CToD cannot read counts as an error; a blank text simply means no
  // date.
  const auto unreadable = [](const std::string& text, rt::Date d) { return !rt::IsBlank(text) && d.isEmpty(); };
  const auto refuse = [](const std::string& what, const std::string& text) {
    warningBox("The " + what + " date \"" + rt::AllTrim(text) + "\" is not a date.\r\n\r\n" + kDateHint,
               "Warning...");
  };
  if (unreadable(typed.startDate, start)) {
    refuse("start", typed.startDate);
    return OkStep::FocusStart;
  }
  if (unreadable(typed.endDate, finish)) {
    refuse("finish", typed.endDate);
    return OkStep::FocusFinish;
  }
  // Dates are compared only when both are given.
  if (!start.isEmpty() && !finish.isEmpty() && finish < start) {
    warningBox("The finish date " + rt::DToC(finish) + " is before the start date " + rt::DToC(start) + ".",
               "Warning...");
    return OkStep::FocusFinish;
  }
  // `out` is written only on Done, so a refused OK leaves it as it was.
  out.rationCodeField = rt::AllTrim(typed.rationCodeField);
  out.rationNameField = rt::AllTrim(typed.rationNameField);
  out.databaseType = rt::AllTrim(typed.databaseType);
  out.startDate = rt::AllTrim(typed.startDate);
  out.endDate = rt::AllTrim(typed.endDate);
  out.dataFileName = rt::AllTrim(typed.dataFileName);
  return OkStep::Done;
}

void RationDetailsLogic::cancel(RationDetails& out) {
  // Only the code and name are cleared; the other fields of `out` keep their values.
  out.rationCodeField.clear();
  out.rationNameField.clear();
}

}  // namespace vexa::operations
