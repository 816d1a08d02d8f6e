#include "update/profile_functions.h"

#include <fstream>
#include <sstream>

#include "platform/rt/strings.h"
#include "platform/win/profile.h"

namespace vexa::update {

namespace {

// At most `count` characters (not bytes) of a text.
std::string firstChars(const std::string& text, int count) {
  return rt::Len(text) > count ? rt::Left(text, count) : text;
}

}  // namespace

std::string XGETINISTRING(std::string_view section, std::string_view key,
                          const std::filesystem::path& file, bool unbuffered) {
  if (unbuffered) return GETUNBUFFEREDINISTRING(section, key, file);
  return rt::AllTrim(firstChars(win::getProfileString(section, key, "", file), 254));
}

std::string GETUNBUFFEREDINISTRING(std::string_view section, std::string_view key,
                                   const std::filesystem::path& file) {
  std::ifstream in(win::profilePath(file), std::ios::binary);
  if (!in) return {};
  const std::string header = rt::Upper("[" + std::string(section) + "]");
  const std::string entry = rt::Upper(std::string(key) + "=");
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string upper = rt::Upper(line);
    if (!inSection) {
      inSection = upper.find(header) != std::string::npos;
      continue;
    }
    if (upper.find(entry) != std::string::npos) return line.substr(line.find('=') + 1);
    if (line.substr(0, 5).find('[') != std::string::npos) return {};
  }
  return {};
}

bool PUTINISTRING(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value) {
  return win::writeProfileString(section, key, value, file);
}

std::string GETINISTRING(std::string_view section, std::string_view key,
                         const std::filesystem::path& file) {
  std::ifstream in(win::profilePath(file), std::ios::binary);
  if (!in) return {};
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (text.empty()) return {};
  const std::string header = "[" + rt::Upper(section) + "]";
  const auto at = text.find(header);
  if (at == std::string::npos) return {};
  std::string rest = text.substr(at + header.size());
  if (const auto next = rest.find('['); next != std::string::npos) rest.resize(next);
  return GETSECTIONSETTING(rest, key, "");
}

std::string GETSECTIONSETTING(std::string_view text, std::string_view key,
                              std::string_view defaultValue) {
  const std::string pattern = rt::Upper(rt::RTrim(key)) + "=";
  const auto at = text.find(pattern);
  if (at == std::string_view::npos) return std::string(defaultValue);
  const auto start = text.find('=', at) + 1;
  const auto end = text.find('\n', start);
  std::string value(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
  if (end != std::string_view::npos && !value.empty() && value.back() == '\r') value.pop_back();
  return value;
}

bool SETINISTRING(std::string_view section, std::string_view key,
                  const std::filesystem::path& file, std::string_view value) {
  return win::writeProfileString(section, key, value, file);
}

std::string GETINISTRINGX(std::string_view section, std::string_view key,
                          const std::filesystem::path& file) {
  return firstChars(win::getProfileString(section, key, "", file), 259);
}

int GETINIINT(std::string_view section, std::string_view key, const std::filesystem::path& file) {
  return win::getProfileInt(section, key, 0, file);
}

}  // namespace vexa::update
