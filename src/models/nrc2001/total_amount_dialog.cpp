#include "models/nrc2001/total_amount_dialog.h"

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nrc2001 {

std::string tidyTotal(const std::string& text) { return text.empty() ? text : normalNumber(text, 3); }

std::optional<std::string> acceptedTotal(const std::string& text) {
  // The text is tidied here too: a total confirmed while the edit still had the focus reads
  // as the same number as one tidied by leaving the edit.
  const std::string total = rt::AllTrim(tidyTotal(text));
  if (total.empty() || rt::Val(total) <= 0) return std::nullopt;
  return total;
}

}  // namespace vexa::nrc2001
