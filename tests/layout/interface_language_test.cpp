// The interface speaks one language: every text a user reads (captions, menus, tips, messages,
// report labels and the help pages) is English. The scan reads every string literal of src/ and
// the text of the help pages and refuses a Turkish-only letter, a Turkish word of a short list or
// a Turkish abbreviation ("Kg KM" for "Kg DM"). What the program stores or matches keeps its
// stored form: table and field names, control and command symbols (upper case with "_", no
// blanks) and the few stored values in kStoredTexts below.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(VEXA_SOURCE_DIR);

// Letters Turkish has and English lacks, as UTF-8.
constexpr std::array<std::string_view, 12> kTurkishLetters = {"ç", "ğ", "ı", "İ", "ö", "ş",
                                                              "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"};

// Turkish words that once stood in captions, tips and report labels (compared case-folded).
const std::set<std::string> kTurkishWords = {
    "kapat", "kes",     "kopyala",   "panoya",    "panodan", "rasyon",  "rasyonu", "laktasyon", "besin", "maddesi",
    "madde", "pencere", "pencereyi", "penceresi", "hayvan",  "kaydet",  "iptal",   "tamam",     "hata",  "toplam",
    "hedef", "tarih",   "saat",      "adres",     "mevcut",  "girilen", "ekle",    "ekleme",    "yeni",  "grup",
    "rapor", "hesapla", "hesap",     "makinesi",  "kuru",    "gebelik", "tahmini", "efektif", "manuel",
};

// Turkish abbreviations of the nutrition terms (KM dry matter, KS condition score, YP
// maintenance, OAA average gain), compared as written and only in a text with a blank or a
// comma, so that a field or control name holding the letters is not one.
const std::set<std::string> kTurkishAbbreviations = {"KM", "KS", "YP", "OAA"};

// Stored values that are data, not interface text: they are read from and written to the
// settings and the problem files as they stand.
const std::set<std::string> kStoredTexts = {
    "Krş",         // a currency unit the user picks; settings and problem files keep it
    "Gün", "GÜN",  // the day word of units in old problem files, read and turned into "DAY"
};

struct Literal {
  std::string where;  // file:line
  std::string text;
};

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The string literals of C++ source text, comments skipped; raw strings whole, escapes kept.
std::vector<Literal> literalsOf(const std::string& src, const std::string& file) {
  std::vector<Literal> out;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = src.size();
  const auto countLines = [&](std::size_t from, std::size_t to) {
    line +=
        static_cast<int>(std::count(src.begin() + static_cast<long>(from), src.begin() + static_cast<long>(to), '\n'));
  };
  while (i < n) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (src.compare(i, 2, "//") == 0) {
      const std::size_t end = src.find('\n', i);
      i = end == std::string::npos ? n : end;
    } else if (src.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(n, src.find("*/", i + 2));
      countLines(i, end);
      i = end == n ? n : end + 2;
    } else if (c == '\'') {
      // A character literal, unless the quote is a digit separator (1'000).
      if (i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1])) != 0) {
        ++i;
        continue;
      }
      std::size_t j = i + 1;
      while (j < n && src[j] != '\'' && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
      i = j + 1;
    } else if (c == '"') {
      const bool raw = i > 0 && src[i - 1] == 'R' &&
                       (i < 2 || !identChar(src[i - 2]) || src[i - 2] == '8' || src[i - 2] == 'u' ||
                        src[i - 2] == 'U' || src[i - 2] == 'L');
      const int at = line;
      if (raw) {
        const std::size_t open = src.find('(', i);
        const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
        const std::size_t end = src.find(close, open);
        out.push_back({file + ":" + std::to_string(at), src.substr(open + 1, end - open - 1)});
        countLines(i, end);
        i = end + close.size();
      } else {
        std::size_t j = i + 1;
        while (j < n && src[j] != '"' && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
        out.push_back({file + ":" + std::to_string(at), src.substr(i + 1, j - i - 1)});
        i = j + 1;
      }
    } else {
      ++i;
    }
  }
  return out;
}

// A symbol, not a text: a field, table, control or command name (capitals, digits and "_"), or
// any text with "_" and no blank.
bool isSymbol(const std::string& t) {
  const bool upper = std::all_of(t.begin(), t.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0 ||
           c == '_';
  });
  const bool blank =
      std::any_of(t.begin(), t.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  return upper || (t.find('_') != std::string::npos && !blank);
}

std::vector<std::string> asciiWords(const std::string& t) {
  std::vector<std::string> words;
  std::string w;
  for (const char c : t + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
      w += c;
    } else if (!w.empty()) {
      words.push_back(w);
      w.clear();
    }
  }
  return words;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Why a text is not English, or empty when it is.
std::string turkishIn(const std::string& t) {
  if (kStoredTexts.count(t) != 0 || isSymbol(t)) return {};
  for (const std::string_view letter : kTurkishLetters) {
    // A lone letter is a code table entry (the HTML entities of the Turkish letters).
    if (t.find(letter) != std::string::npos && t != letter) return "the Turkish letter " + std::string(letter);
  }
  const bool spaced = t.find_first_of(" ,\t\r\n") != std::string::npos || t.find("\\r") != std::string::npos ||
                      t.find("\\n") != std::string::npos;
  for (const std::string& w : asciiWords(t)) {
    if (kTurkishWords.count(lower(w)) != 0) return "the Turkish word " + w;
    if (spaced && kTurkishAbbreviations.count(w) != 0) return "the Turkish abbreviation " + w;
  }
  return {};
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text of an HTML page: tags dropped, one line per line of the file.
std::string pageText(const std::string& html) {
  std::string out;
  bool tag = false;
  for (const char c : html) {
    if (c == '<') tag = true;
    if (!tag) out += c;
    if (c == '>') {
      tag = false;
      out += ' ';
    }
  }
  return out;
}

TEST(InterfaceLanguage, TheScanFindsTurkishInTextsAndPassesSymbolsAndComments) {
  const std::string src =
      "// \"Kopyala\" in a comment\n"
      "/* \"Yardım\" */ f(\"Kes\", \"Copy to the clipboard\", 'x', 1'000);\n"
      "g(\"Solution,\\r\\nKg KM\", \"RB_ES_KM\", \"KAYDET\", R\"(Pencereyi kapat)\", \"Çözüm\");\n";
  std::vector<std::string> found;
  for (const Literal& l : literalsOf(src, "x.cpp")) {
    if (!turkishIn(l.text).empty()) found.push_back(l.where + " " + l.text);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"x.cpp:2 Kes", "x.cpp:3 Solution,\\r\\nKg KM", "x.cpp:3 Pencereyi kapat",
                                             "x.cpp:3 Çözüm"}));
}

TEST(InterfaceLanguage, NoStringLiteralOfTheProgramIsTurkish) {
  std::size_t literals = 0;
  std::vector<std::string> turkish;
  for (const auto& e : fs::recursive_directory_iterator(kRoot / "src")) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(e.path(), kRoot).generic_string();
    for (const Literal& l : literalsOf(readAll(e.path()), file)) {
      ++literals;
      if (const std::string why = turkishIn(l.text); !why.empty())
        turkish.push_back(l.where + ": \"" + l.text + "\" (" + why + ")");
    }
  }
  EXPECT_GT(literals, 10000u) << "the scan read too few literals to be whole";
  for (const std::string& t : turkish) ADD_FAILURE() << t;
}

TEST(InterfaceLanguage, TheHelpPagesAreEnglish) {
  std::size_t pages = 0;
  for (const auto& e : fs::directory_iterator(kRoot / "resources" / "help")) {
    if (e.path().extension() != ".html") continue;
    ++pages;
    std::istringstream text(pageText(readAll(e.path())));
    std::string line;
    for (int n = 1; std::getline(text, line); ++n) {
      if (const std::string why = turkishIn(line); !why.empty())
        ADD_FAILURE() << e.path().filename().string() << ":" << n << ": " << why;
    }
  }
  EXPECT_GT(pages, 10u);
}

}  // namespace
