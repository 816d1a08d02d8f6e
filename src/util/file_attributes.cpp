/*
 * Converts between an attribute number and a text of letters through two letter tables, and reads
 * or sets one file's attributes through the platform calls; the constructor and each successful
 * setAttributes refresh both public fields from the file.
 */
#include "util/file_attributes.h"

#include "platform/win/file_attributes.h"

namespace vexa {

namespace {

// One letter and the attribute bit it stands for.
struct Letter {
  char letter;
  std::uint32_t bit;
};

// Order in which attributesFromLetters reads the letters.
constexpr Letter kReadOrder[] = {{'C', 0x800}, {'O', 0x400}, {'T', 0x100}, {'A', 0x20},
                                 {'D', 0x10},  {'S', 0x4},   {'H', 0x2},   {'R', 0x1},
                                 {'E', 0x40},  {'r', 0x400}, {'s', 0x200}};
// Order in which lettersFromAttributes writes them; 0x400 gives both "O" and "r".
constexpr Letter kWriteOrder[] = {{'T', 0x100}, {'C', 0x800}, {'A', 0x20}, {'O', 0x400},
                                  {'S', 0x4},   {'H', 0x2},   {'D', 0x10}, {'R', 0x1},
                                  {'r', 0x400}, {'s', 0x200}};

}  // namespace

FileAttributes::FileAttributes(std::string path) : filePath_(std::move(path)) { read(); }

void FileAttributes::read() {
  attributeNumber = win::getFileAttributes(filePath_);
  attributeLetters = lettersFromAttributes(attributeNumber);
}

// Apart from the whole text "N", letters may come in any order and may repeat; each table letter
// found anywhere adds its bit, and any other character is ignored, so "RH" gives 0x3.
std::uint32_t FileAttributes::attributesFromLetters(std::string_view letters) {
  if (letters == "N") return win::kAttrNormal;
  std::uint32_t result = 0;
  for (const auto& l : kReadOrder) {
    if (letters.find(l.letter) != std::string_view::npos) result |= l.bit;
  }
  return result;
}

// Letters come out in table order, not input order, so 0x401 gives "ORr"; 0x40 and 0x80 give no
// letter because neither is in this table.
std::string FileAttributes::lettersFromAttributes(std::uint32_t attributes) {
  std::string out;
  for (const auto& l : kWriteOrder) {
    if (attributes & l.bit) out.push_back(l.letter);
  }
  return out;
}

// A failed set skips read(), so both public fields keep their previous values.
bool FileAttributes::setAttributes(std::string_view letters) {
  if (!win::setFileAttributes(filePath_, attributesFromLetters(letters))) return false;
  read();
  return true;
}

}  // namespace vexa
