#pragma once
// The feed types and groups of the INRA-2018 matrix and the prefixes of their feed codes
// (INR_FKOD: the group's two letters, then a number). One table for the feed forms and the
// INRA feed picker.
#include <span>
#include <string>
#include <string_view>

namespace vexa::matrices {

struct InraFeedGroup {
  const char* type;    // "Roughage" or "Concentrate"
  const char* group;   // as the lists show it
  const char* prefix;  // of the group's codes
  const char* stored;  // as GRUBU (C 20) holds it: the listed text, or a reviewed shorter form
};

// Every group of the two types that have groups, in list order.
std::span<const InraFeedGroup> inraFeedGroups();
// The code prefix of a type and group: "MN" and "VT" for the two types without groups;
// empty for anything else.
std::string inraCodePrefix(std::string_view type, std::string_view group);
// The text GRUBU holds for a listed group (the text itself when it is not in the table).
std::string inraStoredGroup(std::string_view group);
// Where a feed of the matrix belongs, as the code prefix of its type and group ("FE", "MN"):
// from its group text (GRUBU) when that names a group of the table in either form, or "Mineral"
// or "Vitamin", letter case and blanks aside; else from the first two letters of its code when
// they are a group's prefix; empty when neither tells. A feed typed into the editor's grid thus
// belongs where its group or its code puts it, whichever of the two was typed.
std::string inraPlaceOf(std::string_view groupText, std::string_view code);
// The type a feed code's group was entered under in the feed form: "Roughage" or "Concentrate"
// as the table lists its group (the dry roughages "CD" are a group of the concentrates),
// "Mineral" or "Vitamin"; empty for a code of no group.
std::string inraTypeOfCode(std::string_view code);

}  // namespace vexa::matrices
