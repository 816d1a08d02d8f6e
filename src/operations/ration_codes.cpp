#include "operations/ration_codes.h"

#include <algorithm>
#include <system_error>

#include "common/files.h"
#include "common/operation_state.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace fs = std::filesystem;

namespace vexa::operations {

using problem::rationRegisterServer;

namespace {

std::string trimmedField(const dbf::Table& t, const char* field) { return rt::AllTrim(t.getString(field)); }

// Marks the live records for which `drop` holds and packs the table when any was marked.
template <class Drop>
void dropRecords(dbf::Table& t, Drop&& drop) {
  long marked = 0;
  for (t.goTop(); !t.eof(); t.skip()) {
    if (!t.deleted() && drop(t)) {
      t.deleteRecord();
      ++marked;
    }
  }
  if (marked > 0) t.pack();
}

}  // namespace

std::string rationEntryText(int number, std::string_view code) {
  return "   " + rt::PadL(std::to_string(number), std::max(2, static_cast<int>(std::to_string(number).size()))) +
         ".- " + std::string(code);
}

int nextRationNumber(const std::vector<RationEntry>& list) {
  if (list.size() <= 1) return 1;
  const std::string& text = list.back().first;
  return static_cast<int>(rt::Val(rt::Left(text, rt::At(".", text) - 1))) + 1;
}

std::vector<RationEntry> getRationCodeList() {
  std::vector<RationEntry> list;
  if (!problem::openRationRegister()) return list;
  try {
    dbf::Table& t = rationRegisterServer->table();
    dropRecords(t, [](const dbf::Table& r) {
      return trimmedField(r, "RASCODE").empty() || trimmedField(r, "FILENAME").empty();
    });
    // A record whose problem file is missing stays: a folder that is gone for a moment (an
    // unmounted disk, a lost share) must not cost the rations their codes, names and feeding
    // periods. Its entry is marked, and the record goes only when the user agrees. Nothing is
    // marked while the folder cannot be read, since that says nothing about the single files.
    const fs::path folder = currentDataFolder();
    const bool folderReadable = [&folder] {
      std::error_code ec;
      fs::directory_iterator it(folder, ec);
      return !ec;
    }();
    const auto missing = [&](const std::string& file) {
      if (!folderReadable) return false;
      std::error_code ec;
      const bool there = fs::exists(problem::tablePath(folder, file), ec);
      return !there && !ec;
    };
    list.emplace_back(kNoRationEntry, kNoRationEntry);
    std::vector<std::string> listed;
    int number = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
      if (t.deleted()) continue;
      const std::string code = trimmedField(t, "RASCODE");
      const std::string file = trimmedField(t, "FILENAME");
      // One entry a code: "kirmizi" after "KIRMIZI" is the same code.
      if (code.empty() || file.empty() ||
          std::find(listed.begin(), listed.end(), rt::keyFold(code)) != listed.end()) {
        continue;
      }
      std::string text = rationEntryText(++number, code);
      if (missing(file)) text += kMissingFileMark;
      list.emplace_back(std::move(text), file);
      listed.push_back(rt::keyFold(code));
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
    list.clear();
  }
  problem::closeServer(rationRegisterServer);
  return list;
}

std::string findRationCode(std::string_view problemFile) {
  std::string code;
  if (!problem::openRationRegister()) return code;
  const std::string wanted = foldCase(afterLastSeparator(problemFile));
  try {
    dbf::Table& t = rationRegisterServer->table();
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.deleted() && foldCase(trimmedField(t, "FILENAME")) == wanted) {
        code = trimmedField(t, "RASCODE");
        break;
      }
    }
  } catch (const dbf::DbfError& e) {
    errorBox(e.what());
  }
  problem::closeServer(rationRegisterServer);
  return code;
}

bool entryFileMissing(const RationEntry& entry) {
  const std::string_view text = entry.first;
  const std::string_view mark = kMissingFileMark;
  return text.size() >= mark.size() && text.substr(text.size() - mark.size()) == mark;
}

std::string entryCode(const RationEntry& entry) {
  std::string text = entry.first;
  if (entryFileMissing(entry)) text.resize(text.size() - std::string_view(kMissingFileMark).size());
  text = rt::AllTrim(text);
  const int dash = rt::At("-", text);
  return dash > 0 ? rt::AllTrim(rt::SubStr(text, dash + 2)) : std::string();
}

int rationEntryOfFile(const std::vector<RationEntry>& list, std::string_view problemFile) {
  const std::string code = findRationCode(problemFile);
  if (code.empty()) return 1;
  const std::string wanted = rt::keyFold(code);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string listed = entryCode(list[i]);
    if (!listed.empty() && rt::keyFold(listed) == wanted) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace vexa::operations
