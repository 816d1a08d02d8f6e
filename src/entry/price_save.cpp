#include "entry/price_save.h"

#include "common/data_servers.h"
#include "platform/dbf/dbf.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/openers.h"

namespace vexa::entry {

namespace {

// The matrix record of a grid name, searched from the top; 0 when none.
long findRecord(CRYPTDBSERVER& m, int nutrientSystem, const std::string& name) {
  const long count = m.table().recCount();
  std::string code;
  if (nutrientSystem == problem::kInraSystem) {
    const std::size_t dash = name.find('-');
    code = rt::AllTrim(name.substr(0, dash));
  }
  for (long rec = 1; rec <= count; ++rec) {
    if (!m.table().goTo(rec)) continue;
    const std::string adi = rt::AllTrim(m.FIELDGET("YM_ADI").value_or(""));
    if (nutrientSystem == problem::kInraSystem) {
      const std::string kod = rt::AllTrim(m.FIELDGET("INR_FKOD").value_or(""));
      if (kod == code && kod + "-" + adi == name) return rec;
    } else if (adi == name) {
      return rec;
    }
  }
  return 0;
}

}  // namespace

PriceSaveResult writePricesToMatrix(int nutrientSystem, const std::vector<problem::Row>& gridRows) {
  PriceSaveResult result;
  const bool inra = nutrientSystem == problem::kInraSystem;
  if (!(inra ? problem::FUSRMDFOPEN() : problem::RMDATAFOPEN())) return result;
  result.opened = true;
  CRYPTDBSERVER& m = *problem::G_RMSRV;
  const int width = inra ? 8 : 11;
  for (const problem::Row& row : gridRows) {
    if (row.size() <= static_cast<std::size_t>(problem::ym::PRICE)) continue;
    const std::string name = rt::AllTrim(row[problem::ym::NAME]);
    const std::string price = rt::AllTrim(row[problem::ym::PRICE]);
    // An empty cell is no price: it never erases the matrix's.
    if (price.empty()) continue;
    const long rec = findRecord(m, nutrientSystem, name);
    if (!rec) continue;
    const std::string stored = rt::AllTrim(m.FIELDGET("FIATI").value_or(""));
    if (rt::Val(price) == rt::Val(stored)) continue;
    if (static_cast<int>(price.size()) > width) {
      result.notFitting.push_back(name);
      continue;
    }
    try {
      if (m.FIELDPUT("FIATI", rt::PadL(price, width))) ++result.written;
    } catch (const dbf::DbfError&) {
      result.notFitting.push_back(name);
    }
  }
  problem::closeServer(problem::G_RMSRV);
  return result;
}

std::string notFittingMessage(const std::vector<std::string>& feeds) {
  std::string text = "The price of these feed ingredients does not fit the matrix's price field "
                     "and was not saved:";
  for (const std::string& f : feeds) text += "\n" + f;
  return text;
}

}  // namespace vexa::entry
