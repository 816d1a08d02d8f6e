#include "entry/price_save.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "common/data_servers.h"
#include "common/files.h"
#include "common/settings_store.h"
#include "platform/prompt/prompter.h"
#include "platform/win/folders.h"
#include "platform/dbf/dbf.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace vexa::entry {

namespace fs = std::filesystem;

namespace {

std::function<void()>& priceReadHook() {
  static std::function<void()> hook;
  return hook;
}

// The matrix record of a grid name, searched from the top; 0 when none.
long findRecord(EncipheredTableServer& m, int nutrientSystem, const std::string& name) {
  const long count = m.table().recCount();
  std::string code;
  if (nutrientSystem == problem::kInraSystem) {
    const std::size_t dash = name.find('-');
    code = rt::AllTrim(name.substr(0, dash));
  }
  for (long rec = 1; rec <= count; ++rec) {
    if (!m.table().goTo(rec)) continue;
    const std::string recordName = rt::AllTrim(m.readField("YM_ADI").value_or(""));
    if (nutrientSystem == problem::kInraSystem) {
      const std::string recordCode = rt::AllTrim(m.readField("INR_FKOD").value_or(""));
      if (recordCode == code && recordCode + "-" + recordName == name) return rec;
    } else if (recordName == name) {
      return rec;
    }
  }
  return 0;
}

}  // namespace

void setPriceReadHook(std::function<void()> hook) { priceReadHook() = std::move(hook); }

PriceSaveResult writePricesToMatrix(int nutrientSystem, const std::vector<problem::Row>& gridRows) {
  PriceSaveResult result;
  const bool inra = nutrientSystem == problem::kInraSystem;
  if (!(inra ? problem::openInraReferenceMatrix() : problem::openStandardReferenceMatrix())) return result;
  result.opened = true;
  EncipheredTableServer& m = *problem::referenceMatrixServer;
  const int width = inra ? 8 : 11;
  const int pricePos = m.table().fieldPos("FIATI");
  // The new price of each record, as the table stores it (enciphered where the matrix is).
  std::vector<std::pair<long, std::string>> changes;
  try {
    for (const problem::Row& row : gridRows) {
      if (row.size() <= static_cast<std::size_t>(problem::feedCell::PRICE)) continue;
      const std::string name = rt::AllTrim(row[problem::feedCell::NAME]);
      const std::string price = rt::AllTrim(row[problem::feedCell::PRICE]);
      // An empty cell is no price: it never erases the matrix's.
      if (price.empty() || pricePos == 0) continue;
      const long rec = findRecord(m, nutrientSystem, name);
      if (!rec) continue;
      const std::string stored = rt::AllTrim(m.readField("FIATI").value_or(""));
      if (rt::Val(price) == rt::Val(stored)) continue;
      if (static_cast<int>(price.size()) > width) {
        result.notFitting.push_back(name);
        continue;
      }
      changes.emplace_back(rec, m.storedText(pricePos, rt::PadL(price, width)));
    }
  } catch (const dbf::DbfError& e) {
    result.error = e.what();
  }
  const fs::path file = m.path();
  const win::FileIdentity read = m.identity();
  problem::closeServer(problem::referenceMatrixServer);
  if (changes.empty() || !result.error.empty()) return result;
  if (priceReadHook()) priceReadHook()();

  win::ReplaceOptions options;
  options.expected = &read;
  options.confirmOverwrite = [&file] { return askYesNo(fileNameOf(file) + kMatrixChangedText); };
  const win::ReplaceResult r = win::replaceFile(file, [&](const fs::path& temp, std::string& why) {
    // The copy keeps every record and field as it is; only the changed prices are put in.
    std::error_code ec;
    if (!fs::copy_file(file, temp, fs::copy_options::overwrite_existing, ec)) {
      why = file.string() + ": " + ec.message();
      return false;
    }
    try {
      dbf::Table t = dbf::Table::open(temp, dbf::OpenMode::Exclusive);
      for (const auto& [rec, text] : changes) {
        if (!t.goTo(rec)) throw dbf::DbfError(file, "record " + std::to_string(rec) + " is gone");
        t.put(pricePos, text);
      }
      t.commit();
    } catch (const dbf::DbfError& e) {
      why = e.what();
      return false;
    }
    return true;
  }, options);
  if (r.status == win::ReplaceStatus::Declined) {
    result.declined = true;
  } else if (!r.replaced()) {
    result.error = r.error;
  } else {
    result.written = static_cast<int>(changes.size());
  }
  return result;
}

std::string notFittingMessage(const std::vector<std::string>& feeds) {
  std::string text = "The price of these feed ingredients does not fit the matrix's price field "
                     "and was not saved:";
  for (const std::string& f : feeds) text += "\n" + f;
  return text;
}

bool reportPriceSave(const PriceSaveResult& result) {
  if (!result.notFitting.empty()) errorBox(notFittingMessage(result.notFitting));
  if (!result.error.empty()) {
    errorBox("Feed ingredient prices could not be saved:\r\n\r\n" + result.error +
             "\r\n\r\nThe matrix keeps its previous prices.");
  }
  return result.saved();
}

bool offerPriceSave(PriceOffer offer, int nutrientSystem,
                    const std::function<std::vector<problem::Row>()>& gridRows) {
  if (!settings().useReadyMatrix) {
    // The problem reads its prices from its own file: the reference matrix is not where they
    // live, so nothing is written there, and the command says so rather than doing nothing.
    if (offer == PriceOffer::Command) infoBox(kPricesKeptInProblemText, kSavePriceChangesCaption);
    return false;
  }
  if (!askYesNo(kPricesChangedText, "Warning...")) return true;
  // Prices that could not be saved stay marked for the next try.
  return reportPriceSave(writePricesToMatrix(nutrientSystem, gridRows()));
}

}  // namespace vexa::entry
