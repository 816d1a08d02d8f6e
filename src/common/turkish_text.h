#pragma once
// Turkish-aware text helpers: upper-casing that knows the dotted and dotless i, the
// transliteration of Turkish letters to plain Latin ones, the filters of typed numbers and the
// functions that make a name safe as a file or field name. Texts are UTF-8; apart from the
// filters, trimming and turkishCollation, every function keeps the number of characters.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

// Turkish upper-casing: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü, a..z -> A..Z and the other
// Latin letters to their ordinary capitals; everything else (blanks included) stays.
// "istanbul" -> "İSTANBUL", "ılık" -> "ILIK". Codes, user names, passwords and file names are
// compared after it.
std::string upperTurkish(std::string_view text);

// Each Turkish letter replaced by its plain Latin letter, case kept: ş Ş ü Ü ö Ö ı İ ç Ç ğ Ğ
// -> s S u U o O i I c C g G. "Işık" -> "Isik".
std::string latinizeTurkish(std::string_view text);
// Turkish upper-casing, then the Turkish capitals written as plain Latin capitals.
std::string upperTurkishLatinized(std::string_view text);
// Sort key: Turkish upper-casing, then Ç Ğ İ Ö Ş Ü written as C[ G[ I[ O[ S[ U[, so that each
// Turkish letter sorts right after its base letter. Every sorted list of names orders by it
// (rt::turkishLess in platform/rt/keys.h); names are compared as keys with rt::sameKey.
std::string turkishCollation(std::string_view text);

// Typing filters of numeric edits: the text trimmed, every "," turned into "." (a number is
// always stored with a point), and only the characters of a number kept. filterSignedNumber is for
// quantities that may be negative and keeps "-" ("12a,5-" -> "12.5-"; normalNumber later keeps only
// a leading minus); filterUnsignedNumber keeps digits and points only ("-3.5" -> "3.5").
std::string filterSignedNumber(std::string_view text);
std::string filterUnsignedNumber(std::string_view text);
// The typing filter of a grid cell: where the quantity can be negative (nutrient and ratio
// limits) filterSignedNumber; elsewhere (prices, feed and group amounts) filterUnsignedNumber, and a typed minus
// is refused with the error tone rather than dropped without a word.
std::string typedNumber(std::string_view text, bool negativeAllowed);

// The trimmed text with each of | : . * \ / ? < > replaced by "_"; inner blanks stay.
// Used on a file name without its extension.
std::string sanitizeFileStem(std::string_view text);
// The trimmed text with every blank and each of " @ ~ ` ! # $ % ^ & * ( ) + \ - | / = ? . , < >
// ' ; : [ ] { } replaced by "_" (letters, digits, "_" and Turkish letters stay): a name that
// can name a table column.
std::string sanitizeColumnName(std::string_view text);

// Position (1-based) of the first element equal to `text` when every blank is removed from
// both; 0 when none is.
std::size_t positionIgnoringBlanks(const std::vector<std::string>& items, std::string_view text);

}  // namespace vexa
