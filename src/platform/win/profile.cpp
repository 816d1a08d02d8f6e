/*
 * Reads and edits INI-style profile files by loading the whole file into a Profile of classified
 * lines, looking up or changing lines there, and saving every line back. Each public function
 * resolves the name with profilePath and loads the file fresh, and each write saves it again, so
 * nothing is kept between calls. Lookups go through findSection, sectionEnd and findKey, which use
 * only the first section of a name, while deleteProfileSection removes every one. Lines keep their
 * original text, so only lines that are changed or added are rebuilt.
 */
#include "platform/win/profile.h"

#include <climits>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/rt/cp1254.h"
#include "platform/rt/utf8.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "platform/win/wildcard.h"

namespace fs = std::filesystem;

namespace vexa::win {

namespace {

constexpr std::string_view kBlanks = " \t";

// Strips spaces and tabs only. A line of nothing but blanks gives an empty view, which callers
// treat as a blank line.
std::string_view trim(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

// Name and value are filled only for Section and Entry; text is always the original line.
struct Line {
  enum Kind { Other, Section, Entry } kind = Other;
  std::string text;   // the line as it stands in the file, without its line end
  std::string name;   // section or key name, trimmed
  std::string value;  // entry value, trimmed
};

// A trimmed line starting with "[" is a section whose name runs to the first "]", or to the line
// end when there is none, so "[ Main ] ; x" names "Main". A line starting with ";" or "=", or
// without "=", stays Other. The text is moved in last because t views it and the names are copied
// from t first.
Line classify(std::string text) {
  Line line;
  const std::string_view t = trim(text);
  if (!t.empty() && t.front() == '[') {
    line.kind = Line::Section;
    const auto close = t.find(']');
    line.name = trim(t.substr(1, close == std::string_view::npos ? t.npos : close - 1));
  } else if (!t.empty() && t.front() != ';') {
    const auto eq = t.find('=');
    if (eq != std::string_view::npos && eq > 0) {
      line.kind = Line::Entry;
      line.name = trim(t.substr(0, eq));
      line.value = trim(t.substr(eq + 1));
    }
  }
  line.text = std::move(text);
  return line;
}

// The file as lines. Line ends and a leading byte-order mark are kept for writing back.
struct Profile {
  std::vector<Line> lines;
  std::string eol = "\n";
  bool bom = false;
  bool unreadable = false;  // the file exists but cannot be read: never overwrite it

  // A missing file gives an empty profile that is not marked unreadable, so a later save creates
  // it.
  static Profile load(const fs::path& path) {
    Profile p;
    std::error_code ec;
    if (!fs::exists(path, ec)) return p;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    if (!in || !(ss << in.rdbuf()) || fs::is_directory(path, ec)) {
      // An empty file makes `ss << rdbuf` fail too; only a file with contents is unreadable.
      p.unreadable = !in || fs::is_directory(path, ec) || fs::file_size(path, ec) != 0;
      return p;
    }
    std::string content = ss.str();
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) {
      p.bom = true;
      content.erase(0, 3);
    }
    // A profile file brought over from Windows may be in the Turkish code page.
    content = rt::decodeText(content);
    // One "\r\n" anywhere makes every line be written back with "\r\n", so a file with mixed line
    // ends comes back uniform.
    if (content.find("\r\n") != std::string::npos) p.eol = "\r\n";
    std::size_t pos = 0;
    // Each "\n" ends a line, and a final piece without one is a line too. "a\nb\n" and "a\nb" both
    // give the lines "a" and "b", so saving the second adds the missing final line end.
    while (pos < content.size()) {
      std::size_t end = content.find('\n', pos);
      if (end == std::string::npos) end = content.size();
      std::string text = content.substr(pos, end - pos);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      p.lines.push_back(classify(std::move(text)));
      pos = end + 1;
    }
    return p;
  }

  // Refuses an unreadable file so its contents are never replaced by an empty profile. The
  // byte-order mark is restored when the file had one. Every line gets the line end. An error from
  // create_directories is ignored; only the result of writeFileAtomic is returned.
  bool save(const fs::path& path) const {
    if (unreadable) return false;
    std::string out = bom ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines) out += line.text + eol;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return writeFileAtomic(path, out);
  }

  // Index of the first section of that name, or npos.
  std::size_t findSection(std::string_view section, std::size_t from = 0) const {
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].kind == Line::Section && equalsNoCase(lines[i].name, section)) return i;
    }
    return std::string::npos;
  }

  // One past the last line of the section whose header is at `header`.
  std::size_t sectionEnd(std::size_t header) const {
    // Ends at the next section header or at the end of the file, so blank and comment lines after
    // a section's last entry count as part of that section.
    std::size_t i = header + 1;
    while (i < lines.size() && lines[i].kind != Line::Section) ++i;
    return i;
  }

  // Looks only between the header and the section's end, and returns the first entry of that name,
  // ignoring case.
  std::size_t findKey(std::size_t header, std::string_view key) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
      if (lines[i].kind == Line::Entry && equalsNoCase(lines[i].name, key)) return i;
    }
    return std::string::npos;
  }
};

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A "]" is refused because classify would end the name there. Blanks around the name are allowed
// and trimmed on writing.
bool validSectionName(std::string_view section) {
  return !trim(section).empty() && !hasLineBreak(section) &&
         section.find(']') == std::string_view::npos;
}

// These rules make the written line classify back as an Entry of the same key: an "=" would split
// it elsewhere, and a leading "[" or ";" would make it a section or a comment.
bool validKeyName(std::string_view key) {
  const std::string_view k = trim(key);
  return !k.empty() && !hasLineBreak(k) && k.find('=') == std::string_view::npos &&
         k.front() != '[' && k.front() != ';';
}

// Keeps the first spelling of a name when later ones differ only in case.
void pushUnique(std::vector<std::string>& names, const std::string& name) {
  for (const auto& n : names) {
    if (equalsNoCase(n, name)) return;
  }
  names.push_back(name);
}

}  // namespace

// A bare name resolves in the Windows folder. Either way the file name is matched ignoring case
// within its folder.
fs::path profilePath(const fs::path& file) {
  if (!file.has_parent_path()) return findFileNoCase(windowsFolder(), file);
  return findFileNoCase(file.parent_path(), file.filename());
}

// Only the first section and first key of the name count, so a key that appears only in a later
// duplicate section is not found.
std::optional<std::string> findProfileString(std::string_view section, std::string_view key,
                                             const fs::path& file) {
  const Profile p = Profile::load(profilePath(file));
  const std::size_t header = p.findSection(trim(section));
  if (header == std::string::npos) return std::nullopt;
  const std::size_t at = p.findKey(header, trim(key));
  if (at == std::string::npos) return std::nullopt;
  std::string value = p.lines[at].value;
  // One pair of like quotes is removed: "\"a b\"" gives a b, while "'x\"" and a lone "\"" stay as
  // they are.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const fs::path& file) {
  if (auto v = findProfileString(section, key, file)) return *v;
  return std::string(defaultValue);
}

int getProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  const fs::path& file) {
  const auto v = findProfileString(section, key, file);
  if (!v) return defaultValue;
  std::size_t i = 0;
  bool negative = false;
  if (i < v->size() && ((*v)[i] == '-' || (*v)[i] == '+')) negative = (*v)[i++] == '-';
  long long n = 0;
  for (; i < v->size() && (*v)[i] >= '0' && (*v)[i] <= '9'; ++i) {
    n = n * 10 + ((*v)[i] - '0');
    // The running value stops growing at INT_MAX + 1, so a long digit run cannot overflow. After
    // the sign, "-99999999999" gives INT_MIN and "99999999999" gives INT_MAX. "12kg" gives 12, and
    // "kg" or "+" gives 0.
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int>(n);
}

std::vector<std::string> profileSections(const fs::path& file) {
  const Profile p = Profile::load(profilePath(file));
  std::vector<std::string> names;
  for (const auto& line : p.lines) {
    // Every header is listed, and duplicates are merged ignoring case.
    if (line.kind == Line::Section) pushUnique(names, line.name);
  }
  return names;
}

// Keys come only from the first section of that name.
std::vector<std::string> profileKeys(std::string_view section, const fs::path& file) {
  const Profile p = Profile::load(profilePath(file));
  std::vector<std::string> names;
  const std::size_t header = p.findSection(trim(section));
  if (header == std::string::npos) return names;
  const std::size_t end = p.sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (p.lines[i].kind == Line::Entry) pushUnique(names, p.lines[i].name);
  }
  return names;
}

bool writeProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const fs::path& file) {
  // Checked before loading, so a name that cannot be held never touches the file.
  if (!validSectionName(section) || !validKeyName(key) || hasLineBreak(value)) return false;
  const fs::path path = profilePath(file);
  Profile p = Profile::load(path);
  const std::string_view s = trim(section);
  const std::string_view k = trim(key);
  const std::size_t header = p.findSection(s);
  if (header == std::string::npos) {
    // A missing section goes at the end of the file, after one blank line when the last line is
    // not blank, with its key written as "key=value" without blanks.
    if (!p.lines.empty() && !trim(p.lines.back().text).empty()) p.lines.push_back(classify(""));
    p.lines.push_back(classify("[" + std::string(s) + "]"));
    p.lines.push_back(classify(std::string(k) + "=" + std::string(value)));
    return p.save(path);
  }
  if (const std::size_t at = p.findKey(header, k); at != std::string::npos) {
    // The line keeps the key name as the file spells it.
    p.lines[at] = classify(p.lines[at].name + "=" + std::string(value));
    return p.save(path);
  }
  // A new key goes after the section's last line that is not blank, so the blank line that
  // parts it from the next section stays in place.
  std::size_t insertAt = p.sectionEnd(header);
  while (insertAt > header + 1 && trim(p.lines[insertAt - 1].text).empty()) --insertAt;
  // With "[A]", "x=1", "", "[B]", sectionEnd is 3 and insertAt backs up to 2, so "y=2" lands
  // before the blank line.
  p.lines.insert(p.lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
                 classify(std::string(k) + "=" + std::string(value)));
  return p.save(path);
}

bool addProfileSection(std::string_view section, const fs::path& file) {
  if (!validSectionName(section)) return false;
  const fs::path path = profilePath(file);
  Profile p = Profile::load(path);
  // An existing section returns true without writing the file.
  if (p.findSection(trim(section)) != std::string::npos) return true;
  if (!p.lines.empty() && !trim(p.lines.back().text).empty()) p.lines.push_back(classify(""));
  p.lines.push_back(classify("[" + std::string(trim(section)) + "]"));
  return p.save(path);
}

bool deleteProfileKey(std::string_view section, std::string_view key, const fs::path& file) {
  const fs::path path = profilePath(file);
  Profile p = Profile::load(path);
  const std::size_t header = p.findSection(trim(section));
  if (header == std::string::npos) return true;
  bool changed = false;
  // findKey is rerun after each erase because the indexes shift. This removes every duplicate of
  // the key in the first section of that name; later sections of that name are untouched.
  for (std::size_t at; (at = p.findKey(header, trim(key))) != std::string::npos;) {
    p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(at));
    changed = true;
  }
  // Nothing removed means no save, so a missing or unreadable file still gives true.
  return !changed || p.save(path);
}

bool deleteProfileSection(std::string_view section, const fs::path& file) {
  const fs::path path = profilePath(file);
  Profile p = Profile::load(path);
  bool changed = false;
  // Each pass finds the first remaining section of the name and erases its header through the line
  // before the next header, blank and comment lines included, until none is left.
  for (std::size_t header; (header = p.findSection(trim(section))) != std::string::npos;) {
    p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(header),
                  p.lines.begin() + static_cast<std::ptrdiff_t>(p.sectionEnd(header)));
    changed = true;
  }
  return !changed || p.save(path);
}

}  // namespace vexa::win
