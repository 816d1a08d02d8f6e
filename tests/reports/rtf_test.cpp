#include "reports/rtf.h"

#include <gtest/gtest.h>

namespace vexa::reports {
namespace {

RtfDocument sample() {
  RtfDocument d;
  RtfParagraph title;
  title.align = RtfAlign::Center;
  // The fields are positional: text, family, point size, three style flags and an optional colour.
  // The braces and Turkish letters in the text must survive the round trip.
  RtfRun bold{"Rasyon: Çiğ süt {1}", "Courier New", 12, true, false, false, 0xC00000u};
  title.runs = {bold};
  RtfParagraph body;
  body.leftIndent = 1440;
  body.rightIndent = 4320;
  body.runs = {RtfRun{"a\\b\tc ", "Courier New", 10, false, false, false, std::nullopt},
               RtfRun{"€ and ✓", "Arial", 10, false, true, true, std::nullopt}};
  // This paragraph has no runs. plainText ends each earlier paragraph with a newline, so the empty
  // last one adds nothing.
  RtfParagraph empty;
  d.paragraphs = {title, body, empty};
  return d;
}

TEST(Rtf, WhatIsWrittenReadsBackTheSame) {
  const RtfDocument d = sample();
  const std::string rtf = writeRtf(d);
  // rfind from position 0 can only match at the start, so this checks the prefix.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1254", 0), 0u);
  EXPECT_NE(rtf.find("\\'c7"), std::string::npos);      // Ç in code page 1254
  EXPECT_NE(rtf.find("\\u10003?"), std::string::npos);  // ✓ is outside it
  const auto back = readRtf(rtf);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
  EXPECT_EQ(back->plainText(), "Rasyon: Çiğ süt {1}\na\\b\tc € and ✓\n");
}

TEST(Rtf, ReadsAWordProcessorFileAndSkipsWhatItDoesNotKnow) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}"
      "{\\f1\\fmodern Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "{\\*\\generator Riched20 10.0;}{\\info{\\title Rapor}}\\viewkind4\\uc1 "
      "\\pard\\qc\\f1\\fs20 \\'d6zet\\par\r\n"
      "\\pard\\li720 {\\b Toplam:}\\tab 12\\cf1\\u351?ey\\par\r\n}";
  const auto d = readRtf(rtf);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->paragraphs.size(), 3u);  // the closing \par leaves an empty last paragraph
  EXPECT_EQ(d->plainText(), "Özet\nToplam:\t12şey\n");
  EXPECT_EQ(d->paragraphs[0].align, RtfAlign::Center);
  EXPECT_EQ(d->paragraphs[0].runs[0].family, "Courier New");
  EXPECT_EQ(d->paragraphs[1].leftIndent, 720);
  EXPECT_TRUE(d->paragraphs[1].runs[0].bold);
  EXPECT_FALSE(d->paragraphs[1].runs[1].bold);
  // \cf1 picks the first real entry of the colour table: red 255, green 0, blue 0.
  EXPECT_EQ(d->paragraphs[1].runs.back().color, 0xFF0000u);
}

TEST(Rtf, PlainTextIsNotRtf) {
  EXPECT_FALSE(readRtf("just text"));
  EXPECT_FALSE(readRtf(""));
  // A cut file still gives what it holds.
  const auto d = readRtf("{\\rtf1 abc\\par de");
  ASSERT_TRUE(d);
  // With no closing \par the last paragraph is still kept, and no newline follows it.
  EXPECT_EQ(d->plainText(), "abc\nde");
}

}  // namespace
}  // namespace vexa::reports
