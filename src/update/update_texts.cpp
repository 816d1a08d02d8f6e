/*
 * Normalises path and address endings, turns size texts into byte counts and picks the wording of
 * internet errors. The error texts share one helper that prefers, in this order, the caller's own
 * text, the network library's text for the code, and a prefix followed by the number. The two
 * public wordings differ only in the capital of that prefix.
 */
#include "update/update_texts.h"

#include <cmath>
#include <limits>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::update {

namespace {

// Code 0 always means no error and gives "" even when a text is given.
std::string errorMessage(int code, std::string_view ownText, std::string_view prefix) {
  if (code == 0) return {};
  if (!ownText.empty()) return std::string(ownText);
  std::string text = net::errorText(code);
  if (!text.empty()) return text;
  return std::string(prefix) + std::to_string(code);
}

constexpr std::string_view kUpperPrefix = "Internet Error ";
constexpr std::string_view kLowerPrefix = "Internet error ";

}  // namespace

std::string withTrailingBackslash(std::string_view path) {
  std::string p = rt::AllTrim(path);
  if (p.empty() || p.back() != '\\') p += '\\';
  while (p.size() >= 2 && p[p.size() - 1] == '\\' && p[p.size() - 2] == '\\') p.pop_back();
  return p;
}

std::string withoutTrailingBackslash(std::string_view path) {
  std::string p = rt::AllTrim(path);
  while (!p.empty() && p.back() == '\\') p.pop_back();
  return p;
}

std::string withTrailingSlash(std::string_view address) {
  std::string a = rt::AllTrim(address);
  if (a.empty() || a.back() != '/') a += '/';
  if (a == "http://") return a;
  while (a.size() >= 2 && a[a.size() - 1] == '/' && a[a.size() - 2] == '/') a.pop_back();
  return a;
}

std::string withoutTrailingSlash(std::string_view address) {
  std::string a = rt::AllTrim(address);
  if (a == "http://") return a;
  while (!a.empty() && a.back() == '/') a.pop_back();
  return a;
}

std::uint32_t fileSizeBytes(double size) {
  if (!(size > 0)) return 0;
  // Example: 1331.2 gives 1331; NaN and values at or below 0 were already turned into 0 above.
  const double whole = std::floor(size);
  if (whole >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(whole);
}

std::uint32_t fileSizeBytes(std::string_view size) {
  const std::string text = rt::Upper(size);
  // K is looked for first, so "12KB" counts as kilobytes, 12 x 1,024 = 12,288.
  if (const auto k = text.find('K'); k != std::string::npos)
    return fileSizeBytes(rt::Val(text.substr(0, k)) * 1024.0);
  // Example: "2.5M" gives 2.5 x 1,024,000 = 2,560,000.
  if (const auto m = text.find('M'); m != std::string::npos)
    return fileSizeBytes(rt::Val(text.substr(0, m)) * 1024000.0);
  return fileSizeBytes(rt::Val(text));
}

std::string internetErrorText(int code) { return errorMessage(code, {}, kUpperPrefix); }
std::string internetErrorText(const net::NetError& error) {
  return errorMessage(error.code, error.text, kUpperPrefix);
}
std::string updateWindowErrorText(int code) { return errorMessage(code, {}, kLowerPrefix); }
std::string updateWindowErrorText(const net::NetError& error) {
  return errorMessage(error.code, error.text, kLowerPrefix);
}

}  // namespace vexa::update
