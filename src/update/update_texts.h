#pragma once
// Path and address separators, size texts and the texts of internet errors, as the update
// check and the update window use them.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/net_error.h"

namespace vexa::update {

// Blanks trimmed; ends with exactly one "\" ("" gives "\").
std::string withTrailingBackslash(std::string_view path);
// Blanks trimmed; every trailing "\" removed.
std::string withoutTrailingBackslash(std::string_view path);
// Blanks trimmed; ends with exactly one "/" (only "http://" itself keeps its two).
std::string withTrailingSlash(std::string_view address);
// Blanks trimmed; every trailing "/" removed, except from the text "http://" itself.
std::string withoutTrailingSlash(std::string_view address);

// Bytes of a size text: "12K" (or "12kb") 12 x 1,024, "2M" 2 x 1,024,000, otherwise the number
// the text starts with. A fraction of a byte is cut ("1.3K" is 1331); a value beyond 32 bits
// is held at 4,294,967,295, a negative one at 0.
std::uint32_t fileSizeBytes(std::string_view size);
std::uint32_t fileSizeBytes(double size);

// The text of an error number: "" for 0, else the transfer library's text for it, else
// "Internet Error " and the number.
std::string internetErrorText(int code);
// The same for an error the connection described: its own text when it has one.
std::string internetErrorText(const net::NetError& error);
// The update window's wording of the same: "Internet error " and the number when there is no
// text.
std::string updateWindowErrorText(int code);
std::string updateWindowErrorText(const net::NetError& error);

}  // namespace vexa::update
