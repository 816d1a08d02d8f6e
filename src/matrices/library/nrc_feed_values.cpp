#include "matrices/library/nrc_feed_values.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices::library {

std::string ligninNdfDigestibility(const std::string& ndfText, const std::string& ndfipText,
                                   const std::string& ligninText, int decimals) {
  if (rt::IsBlank(ndfText) || rt::IsBlank(ligninText)) return {};
  const double ndf = rt::Val(rt::AllTrim(ndfText)), lignin = rt::Val(rt::AllTrim(ligninText));
  const double ndfn = ndf - std::max(0.0, rt::Val(rt::AllTrim(ndfipText)));
  if (ndf <= 0 || ndfn <= 0 || lignin < 0 || lignin > ndfn) return {};
  // Taking the whole NDF instead of NDFn would credit the NDF-bound protein as digestible fibre.
  const double digestible = 0.75 * (ndfn - lignin) * (1 - std::pow(lignin / ndfn, 0.667)) / ndf;
  return rt::AllTrim(rt::Str(roundDecimals(digestible, decimals), 11, decimals));
}

}  // namespace vexa::matrices::library
