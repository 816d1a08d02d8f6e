// Separators, size texts and error texts of the update subsystem.
#include "update/update_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa::update {
namespace {

struct Case {
  const char* in;
  const char* out;
};

TEST(UpdateTexts, ForwardSlashes) {
  const Case no[] = {
      {"http://", "http://"},                              // the scheme alone is spared
      {"  http://host/update///  ", "http://host/update"},  // blanks and three "/"
      {"https://", "https:"},                             // only "http://" is spared
      {"", ""},
      {"host", "host"},
  };
  for (const Case& c : no) EXPECT_EQ(withoutTrailingSlash(c.in), c.out) << c.in;
  const Case add[] = {
      {"http://host", "http://host/"},
      {"http://host//", "http://host/"},
      {"http://host/", "http://host/"},
      {"http://", "http://"},
      {"", "/"},
  };
  for (const Case& c : add) EXPECT_EQ(withTrailingSlash(c.in), c.out) << c.in;
}

TEST(UpdateTexts, BackSlashes) {
  const Case add[] = {
      {"", "\\"},
      {"C:\\Setup\\\\", "C:\\Setup\\"},
      {" C:\\Setup ", "C:\\Setup\\"},
  };
  for (const Case& c : add) EXPECT_EQ(withTrailingBackslash(c.in), c.out) << c.in;
  const Case no[] = {
      {"\\", ""},
      {"C:\\Setup\\\\", "C:\\Setup"},
      {"C:\\Setup", "C:\\Setup"},
  };
  for (const Case& c : no) EXPECT_EQ(withoutTrailingBackslash(c.in), c.out) << c.in;
}

TEST(UpdateTexts, SizeTexts) {
  const struct {
    const char* text;
    std::uint32_t bytes;
  } cases[] = {
      {"12K", 12288}, {"12kb", 12288}, {"2M", 2048000}, {"1.5K", 1536},
      {"300", 300},   {"1.3K", 1331},  {"", 0},         {"abc", 0},
      {"-5", 0},      {"5000000M", 4294967295u},
  };
  for (const auto& c : cases) EXPECT_EQ(fileSizeBytes(c.text), c.bytes) << c.text;
  EXPECT_EQ(fileSizeBytes(300.0), 300u);
}

TEST(UpdateTexts, ErrorTexts) {
  EXPECT_EQ(internetErrorText(0), "");
  EXPECT_EQ(updateWindowErrorText(0), "");
  // A number the transfer library knows has its text.
  EXPECT_EQ(internetErrorText(7), net::errorText(7));
  EXPECT_FALSE(net::errorText(7).empty());
  // One it does not know.
  EXPECT_EQ(internetErrorText(12345), "Internet Error 12345");
  EXPECT_EQ(updateWindowErrorText(12345), "Internet error 12345");
  // A connection's own description wins; without a number there is no error.
  EXPECT_EQ(internetErrorText(net::NetError{18, "transfer closed"}), "transfer closed");
  EXPECT_EQ(internetErrorText(net::NetError{12345, ""}), "Internet Error 12345");
  EXPECT_EQ(internetErrorText(net::NetError{0, "ignored"}), "");
}

}  // namespace
}  // namespace vexa::update
