/*
 * Checks that FilePicture reads a bitmap file from disk and gives an empty picture, with nothing
 * shown to the user, when the file is missing. The test bitmap is built byte by byte in memory as
 * a 24-bit Windows bitmap and written to a temporary home folder first.
 */
#include "controls/ui/file_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/prompt/scripted_prompter.h"
#include "support/test_support.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

// Appends the value little-endian, low byte first.
void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

// Appends the low 16 bits, then the high 16 bits, giving a little-endian 32-bit value.
void put32(std::string& s, std::uint32_t v) {
  put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A 24-bit Windows bitmap, every pixel blue.
std::string blueBmp(int width, int height) {
  // Each row is padded up to a multiple of 4 bytes: a width of 100 gives 300 bytes, already
  // aligned, while a width of 1 gives 3 bytes padded to 4.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes * height);
  std::string s = "BM";
  // The pixel data starts after a 14-byte file header and a 40-byte info header, so the file size
  // is 54 plus the image size.
  put32(s, 54 + imageSize);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, static_cast<std::uint32_t>(width));
  put32(s, static_cast<std::uint32_t>(height));
  put16(s, 1);
  put16(s, 24);
  put32(s, 0);
  put32(s, imageSize);
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s += std::string("\xFF\x00\x00", 3);  // blue, green, red
    s += std::string(static_cast<std::size_t>(rowBytes - width * 3), '\0');
  }
  return s;
}

}  // namespace

TEST(BitmapFromDisk, ReadsABitmapFile) {
  test::TempHome home;
  const auto file = home.path() / "logo.bmp";
  test::writeFile(file, blueBmp(100, 50));
  FilePicture picture(QString::fromStdString(file.string()));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), 100);
  EXPECT_EQ(picture.height(), 50);
  EXPECT_EQ(QColor(picture.toImage().pixel(10, 10)), QColor(Qt::blue));
}

TEST(BitmapFromDisk, AMissingFileGivesAnEmptyPictureQuietly) {
  ScriptedPrompter p;
  FilePicture picture(QStringLiteral("/no/such/logo.bmp"));
  // The picture is empty and nothing was shown to the user.
  EXPECT_TRUE(picture.isNull());
  EXPECT_TRUE(p.shown().empty());
}
