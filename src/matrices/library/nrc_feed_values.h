#pragma once
// The NRC-2001 feed values that the starting data works out for every feed, and that a feed
// entered later gets the same way: the processing adjustment factor of an unprocessed feed and
// the NDF digestibility from the feed's NDF, NDF-insoluble protein and lignin. The evaluation
// reads both for every feed; a blank would be taken as 0.
#include <string>

namespace vexa::matrices::library {

// The processing adjustment factor of a feed the library gives none: unadjusted.
inline constexpr const char* kUnadjustedProcessing = "1.00";

// NDF digestibility from lignin, as a fraction of the whole NDF: the truly digestible NDF of
// the protein-free NDF (NDFn = NDF - NDF-insoluble protein),
// 0.75 x (NDFn - L) x (1 - (L / NDFn)^0.667), over NDF, written with `decimals` decimals (no
// padding). Empty when NDF or lignin is missing, or the values do not make a fibre (NDF or NDFn
// not above 0, lignin below 0 or above NDFn).
std::string ligninNdfDigestibility(const std::string& ndfText, const std::string& ndfipText,
                                   const std::string& ligninText, int decimals);

}  // namespace vexa::matrices::library
