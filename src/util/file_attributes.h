#pragma once
// FileAttributes holds the Windows attributes of one file as a number and as a text of letters,
// converts between the two and sets the file's attributes from letters. On Linux only
// read-only acts on the file (the owner's write bit); see platform/win/file_attributes.h for
// how each attribute maps.
//
// Letters (case matters): T temporary 0x100, C compressed 0x800, A archive 0x20, O 0x400,
// S system 0x4, H hidden 0x2, D directory 0x10, R read-only 0x1, r reparse point 0x400,
// s sparse 0x200, E 0x40 (read only), N normal 0x80 (only as the whole text "N").
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa {

class FileAttributes {
 public:
  // Reads the attributes of the file; a missing file gives 0xFFFFFFFF.
  explicit FileAttributes(std::string path);

  // The attribute number of a text of letters; it does not touch the file.
  static std::uint32_t attributesFromLetters(std::string_view letters);
  // The letters of an attribute number; it does not touch the file.
  static std::string lettersFromAttributes(std::uint32_t attributes);

  // Sets the file's attributes to the letters and reads them again. False (fields unchanged)
  // when the file is missing or cannot be changed.
  bool setAttributes(std::string_view letters);
  // setAttributes("N"): the file becomes normal, that is writable for its owner.
  bool clearReadOnly() { return setAttributes("N"); }

  const std::string& path() const { return filePath_; }

  std::uint32_t attributeNumber = 0;
  std::string attributeLetters;

 private:
  void read();
  std::string filePath_;
};

}  // namespace vexa
