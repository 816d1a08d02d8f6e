#pragma once
// Keys and Turkish order.
//
// The program compares text without regard to letter case in exactly two ways:
//  - names on disk (files and folders) fold as a Windows disk compares them:
//    win::foldCase / win::equalsNoCase (platform/win/wildcard.h), used by findFileNoCase;
//  - keys, here: every name or code the program matches (feeds, nutrients, ratios, groups,
//    ration codes, operation codes, field and column names) is compared trimmed and
//    case-folded, with i, ı, İ and I as one letter, so "kirmizi", "KIRMIZI" and "Kırmızı" are
//    one code and "calcium" names the nutrient "CALCIUM".
// Names are still shown as typed; keyFold is for comparisons only.
//
// Every sorted list of names orders by the Turkish collation key (turkishSortKey, the turkishCollation
// of the common helpers): Ç after C, Ğ after G, ı and I before İ and i, Ö after O, Ş after S,
// Ü after U, case ignored.
#include <string>
#include <string_view>

namespace vexa::rt {

// The key form of a text: trimmed, letters upper-cased, the four i forms written "I".
std::string keyFold(std::string_view text);
// Whether two texts are the same key.
bool sameKey(std::string_view a, std::string_view b);

// Turkish upper-casing: i -> İ, ı -> I, the other letters to their ordinary capitals.
std::string turkishUpper(std::string_view text);

// Turkish sort key: Turkish upper-casing, then Ç Ğ İ Ö Ş Ü written as C[ G[ I[ O[ S[ U[, so
// that each Turkish letter sorts right after its base letter when keys compare by byte.
std::string turkishSortKey(std::string_view text);
// a before b in Turkish order (by their sort keys; equal keys are not less).
bool turkishLess(std::string_view a, std::string_view b);

}  // namespace vexa::rt
