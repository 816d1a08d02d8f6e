#pragma once
// The string cipher of the run-time library: the reference-matrix tables keep their value
// fields enciphered with it, and the update settings keep their password so.
#include <string>
#include <string_view>

namespace vexa::rt {

// Enciphers and deciphers: Crypt(Crypt(t, k), k) == t for every text and key.
//
// It works on the code page 1254 form of each character, so a text that a CP1254 table can
// hold comes out as a text that it can hold too:
//  - every printable CP1254 character except the blank and the no-break space is replaced by
//    another such character, chosen by the key and the character's position;
//  - the blank, control characters (tab, CR, LF ...), the no-break space, the bytes CP1254
//    leaves unassigned and characters outside CP1254 stay as they are.
// Hence the result has as many characters as the text; blanks stay blanks, so padding that a
// table adds after an enciphered value deciphers back to blanks; and a text that is not blank
// never comes out blank. An empty key is a key like any other.
std::string Crypt(std::string_view text, std::string_view key);

}  // namespace vexa::rt
