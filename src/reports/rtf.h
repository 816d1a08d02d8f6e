#pragma once
// Rich text (RTF) documents of the report editor: a small model of what the editor keeps
// (paragraphs with alignment and indents, runs with font, size, colour and bold, italic,
// underline), written as RTF 1 with the Turkish code page, and read back from RTF files that
// this program or a word processor wrote. The reader takes text, paragraph breaks, tabs,
// special characters (\'xx in the document's code page, \uN), the character and paragraph
// properties of the model, and skips every destination it does not know (style sheets,
// pictures, information blocks).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::reports {

enum class RtfAlign { Left = 1, Right = 2, Center = 3 };

struct RtfRun {
  std::string text;  // UTF-8; no paragraph breaks inside
  std::string family = "Courier New";
  double points = 10.0;
  bool bold = false, italic = false, underline = false;
  std::optional<std::uint32_t> color;  // 0xRRGGBB; none: the automatic colour
  bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
  RtfAlign align = RtfAlign::Left;
  int leftIndent = 0;   // twips
  int rightIndent = 0;  // twips
  std::vector<RtfRun> runs;
  bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
  // The text of every paragraph, joined by "\n".
  std::string plainText() const;
  bool operator==(const RtfDocument&) const = default;
};

std::string writeRtf(const RtfDocument& doc);
// Nothing when the text is not RTF (it does not begin with "{\rtf").
std::optional<RtfDocument> readRtf(std::string_view rtf);

}  // namespace vexa::reports
