/*
 * Converts between the editor's document model and RTF text. writeRtf walks the paragraphs and
 * runs once, writing each run as a group with its own font, size, style and colour controls. It
 * gathers the font and colour tables in order of first use, then places them ahead of the body.
 * readRtf hands the text to Reader, a one-pass scanner. Reader keeps a stack of group states,
 * sends each character to the text, the font table or the colour table according to the current
 * destination, and builds runs and paragraphs from it.
 */
#include "reports/rtf.h"

#include <cctype>
#include <cstdio>
#include <map>

#include "platform/rt/cp1254.h"
#include "platform/rt/utf8.h"

namespace vexa::reports {

// Runs are joined without separators. No paragraphs give an empty string, and two empty paragraphs
// give "\n".
std::string RtfDocument::plainText() const {
  std::string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i) out += '\n';
    for (const auto& run : paragraphs[i].runs) out += run.text;
  }
  return out;
}

// --- writing ------------------------------------------------------------------------------

namespace {

std::string escapeText(std::string_view utf8) {
  std::string out;
  for (char32_t cp : rt::toU32(utf8)) {
    if (cp == U'\\' || cp == U'{' || cp == U'}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == U'\t') {
      out += "\\tab ";
    } else if (cp == U'\n') {
      out += "\\line ";
    } else if (cp == U'\r') {
      continue;
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (int b = rt::cp1254FromCodePoint(cp); b >= 0) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "\\'%02x", b);
      out += hex;
    } else {
      const int code = cp > 0xFFFF ? '?' : static_cast<std::int16_t>(cp);
      out += "\\u" + std::to_string(code) + "?";
    }
  }
  return out;
}

// Compares every run property except the text; the reader uses it to decide whether a new
// character extends the last run.
bool sameFormat(const RtfRun& a, const RtfRun& b) {
  return a.family == b.family && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
         a.underline == b.underline && a.color == b.color;
}

// Returns the position of value, appending it first when it is absent, so positions follow the
// order of first use.
template <class T>
int indexOf(std::vector<T>& list, const T& value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  list.push_back(value);
  return static_cast<int>(list.size() - 1);
}

}  // namespace

// The body is built first because the font and colour tables are only known once every run has
// been seen.
std::string writeRtf(const RtfDocument& doc) {
  std::vector<std::string> fonts;
  std::vector<std::uint32_t> colors;
  std::string body;
  for (std::size_t p = 0; p < doc.paragraphs.size(); ++p) {
    const RtfParagraph& para = doc.paragraphs[p];
    body += "\\pard";
    body += para.align == RtfAlign::Right    ? "\\qr"
            : para.align == RtfAlign::Center ? "\\qc"
                                             : "\\ql";
    body += "\\li" + std::to_string(para.leftIndent) + "\\ri" + std::to_string(para.rightIndent);
    for (const RtfRun& run : para.runs) {
      body += "{\\f" + std::to_string(indexOf(fonts, run.family));
      // RTF sizes are in half points, rounded: 10.5 pt gives \fs21 and 10 pt gives \fs20.
      body += "\\fs" + std::to_string(static_cast<int>(run.points * 2 + 0.5));
      if (run.bold) body += "\\b";
      if (run.italic) body += "\\i";
      if (run.underline) body += "\\ul";
      // Table entry 0 is left empty for the automatic colour, so the first colour used is \cf1; a
      // run without a colour writes no \cf.
      if (run.color) body += "\\cf" + std::to_string(indexOf(colors, *run.color) + 1);
      body += " " + escapeText(run.text) + "}";
    }
    // No \par after the last paragraph: the reader adds the paragraph it is still building at the
    // end, so N paragraphs read back as N.
    body += p + 1 < doc.paragraphs.size() ? "\\par\r\n" : "\r\n";
  }
  std::string out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\r\n{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fcharset162 " + escapeText(fonts[i]) + ";}";
  }
  // The leading ';' writes the empty entry 0 that the +1 in the \cf numbers skips over; for
  // example, 0xFF0000 used first becomes \cf1 and "\red255\green0\blue0;".
  out += "}\r\n{\\colortbl;";
  for (std::uint32_t c : colors) {
    out += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" +
           std::to_string((c >> 8) & 0xFF) + "\\blue" + std::to_string(c & 0xFF) + ";";
  }
  out += "}\r\n" + body + "}\r\n";
  return out;
}

// --- reading ------------------------------------------------------------------------------

namespace {

// Font and color are table numbers, resolved for each character in text(); the size is 12 pt until
// an \fs is met.
struct CharState {
  int font = 0;
  double points = 12.0;
  bool bold = false, italic = false, underline = false;
  int color = 0;
};

enum class Dest { Text, Skip, FontTable, ColorTable };

struct GroupState {
  CharState chars;
  Dest dest = Dest::Text;
  int uc = 1;
};

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  // A '{' saves the group state and a '}' restores it, so formatting and destination changes end
  // with their group. The scan stops at a '}' with nothing saved.
  std::optional<RtfDocument> read() {
    if (s_.substr(0, 5) != "{\\rtf") return std::nullopt;
    while (pos_ < s_.size()) {
      const char c = s_[pos_++];
      if (c == '{') {
        stack_.push_back(state_);
        continue;
      }
      if (c == '}') {
        // A font entry ends with its group, so its name is stored before the state is popped.
        if (state_.dest == Dest::FontTable) finishFontName();
        if (stack_.empty()) break;
        state_ = stack_.back();
        stack_.pop_back();
        continue;
      }
      if (c == '\\') {
        control();
      } else if (c != '\r' && c != '\n') {
        // Bytes outside control words are read as code page 1254; line ends in the file only lay
        // the text out.
        text(rt::cp1254ToCodePoint(static_cast<unsigned char>(c)));
      }
    }
    doc_.paragraphs.push_back(para_);  // the last paragraph, empty or not
    // A document written with no paragraphs therefore reads back with one empty paragraph.
    return doc_;
  }

 private:
  // Reads what follows a backslash: either one non-letter symbol, or a word of letters with an
  // optional signed number and one space that only ends it.
  void control() {
    if (pos_ >= s_.size()) return;
    const char c = s_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\'': {
          if (pos_ + 2 <= s_.size()) {
            const int byte = std::stoi(std::string(s_.substr(pos_, 2)), nullptr, 16);
            pos_ += 2;
            text(rt::cp1254ToCodePoint(static_cast<unsigned char>(byte)));
          }
          break;
        }
        // \* marks an optional destination: the whole group is skipped, even destinations this
        // reader knows.
        case '*':
          state_.dest = Dest::Skip;
          break;
        case '~':
          text(U'\u00A0');
          break;
        // A backslash before a line end counts as \par.
        case '\r':
        case '\n':
          paragraphBreak();
          break;
        case '-':
          break;
        default:
          text(static_cast<unsigned char>(c));
          break;
      }
      return;
    }
    std::string word;
    while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
      word += s_[pos_++];
    std::optional<int> param;
    std::size_t start = pos_;
    if (pos_ < s_.size() &&
        (s_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(s_[pos_])))) {
      ++pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      param = std::stoi(std::string(s_.substr(start, pos_ - start)));
    }
    if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    word_(word, param);
  }

  void word_(const std::string& w, std::optional<int> param) {
    // A word without a number counts as 1, so \b turns bold on and \b0 turns it off.
    const int n = param.value_or(1);
    static const std::map<std::string, Dest> destinations = {{"fonttbl", Dest::FontTable},
                                                             {"colortbl", Dest::ColorTable},
                                                             {"stylesheet", Dest::Skip},
                                                             {"info", Dest::Skip},
                                                             {"pict", Dest::Skip},
                                                             {"header", Dest::Skip},
                                                             {"footer", Dest::Skip},
                                                             {"object", Dest::Skip},
                                                             {"themedata", Dest::Skip},
                                                             {"listtable", Dest::Skip},
                                                             {"listoverridetable", Dest::Skip},
                                                             {"generator", Dest::Skip},
                                                             {"rsidtbl", Dest::Skip},
                                                             {"latentstyles", Dest::Skip},
                                                             {"xmlnstbl", Dest::Skip},
                                                             {"datastore", Dest::Skip},
                                                             {"filetbl", Dest::Skip},
                                                             {"revtbl", Dest::Skip}};
    if (auto it = destinations.find(w); it != destinations.end()) {
      // Once a group is skipped, a destination word inside it leaves it skipped.
      if (state_.dest != Dest::Skip) state_.dest = it->second;
      return;
    }
    if (state_.dest == Dest::Skip) return;
    if (state_.dest == Dest::ColorTable) {
      if (w == "red") red_ = n;
      if (w == "green") green_ = n;
      if (w == "blue") blue_ = n;
      // Tells a listed colour apart from an empty entry, which means the automatic colour.
      colorGiven_ = colorGiven_ || w == "red" || w == "green" || w == "blue";
      return;
    }
    if (state_.dest == Dest::FontTable) {
      // Each \f in the font table closes the previous entry.
      if (w == "f") {
        finishFontName();
        fontNumber_ = n;
      }
      return;
    }
    CharState& ch = state_.chars;
    // \line starts a new paragraph here, so a newline that escapeText wrote as \line reads back as
    // a paragraph break.
    if (w == "par" || w == "line")
      paragraphBreak();
    else if (w == "pard") {
      para_.align = RtfAlign::Left;
      para_.leftIndent = para_.rightIndent = 0;
    } else if (w == "ql" || w == "qj")
      para_.align = RtfAlign::Left;
    else if (w == "qr")
      para_.align = RtfAlign::Right;
    else if (w == "qc")
      para_.align = RtfAlign::Center;
    else if (w == "li")
      para_.leftIndent = n;
    else if (w == "ri")
      para_.rightIndent = n;
    else if (w == "plain")
      ch = CharState{};
    else if (w == "b")
      ch.bold = n != 0;
    else if (w == "i")
      ch.italic = n != 0;
    else if (w == "ul")
      ch.underline = n != 0;
    else if (w == "ulnone")
      ch.underline = false;
    else if (w == "f")
      ch.font = n;
    else if (w == "fs")
      ch.points = n / 2.0;
    else if (w == "cf")
      ch.color = n;
    else if (w == "uc")
      state_.uc = n;
    else if (w == "u") {
      text(static_cast<char32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(n))));
      skipFallback();
    } else if (w == "tab")
      text(U'\t');
    else if (w == "emdash")
      text(U'\u2014');
    else if (w == "endash")
      text(U'\u2013');
    else if (w == "bullet")
      text(U'\u2022');
    else if (w == "lquote")
      text(U'\u2018');
    else if (w == "rquote")
      text(U'\u2019');
    else if (w == "ldblquote")
      text(U'\u201C');
    else if (w == "rdblquote")
      text(U'\u201D');
  }

  // The characters that stand in for a \u character in readers without Unicode.
  void skipFallback() {
    // A \'xx counts as one character of four bytes; a brace ends the fallback early because it
    // belongs to the group structure.
    for (int i = 0; i < state_.uc && pos_ < s_.size(); ++i) {
      if (s_[pos_] == '\\' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
        pos_ += 4;
      } else if (s_[pos_] == '{' || s_[pos_] == '}') {
        break;
      } else {
        ++pos_;
      }
    }
  }

  // Cuts the name at its ';' and trims blanks; fontNumber_ is -1 while no entry is open, so a
  // second call does nothing.
  void finishFontName() {
    if (fontNumber_ < 0) return;
    std::string name = fontName_;
    if (auto semi = name.find(';'); semi != std::string::npos) name.erase(semi);
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    fonts_[fontNumber_] = name;
    fontNumber_ = -1;
    fontName_.clear();
  }

  void text(char32_t cp) {
    if (state_.dest == Dest::Skip) return;
    if (state_.dest == Dest::FontTable) {
      if (fontNumber_ >= 0) rt::appendUtf8(fontName_, cp);
      return;
    }
    if (state_.dest == Dest::ColorTable) {
      if (cp == U';') {
        if (colorGiven_) {
          // For "\red255\green128\blue0;" the entry is 0xFF8000.
          colors_.push_back(static_cast<std::uint32_t>((red_ << 16) | (green_ << 8) | blue_));
        } else {
          colors_.push_back(std::nullopt);  // the automatic colour
        }
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
      }
      return;
    }
    RtfRun run;
    const CharState& ch = state_.chars;
    // A font number missing from the table gives an empty family; a colour number outside the
    // table gives no colour.
    run.family = fonts_.count(ch.font) ? fonts_[ch.font] : std::string();
    run.points = ch.points;
    run.bold = ch.bold;
    run.italic = ch.italic;
    run.underline = ch.underline;
    if (ch.color >= 0 && static_cast<std::size_t>(ch.color) < colors_.size()) {
      run.color = colors_[static_cast<std::size_t>(ch.color)];
    }
    auto& runs = para_.runs;
    // A character in the same format joins the last run; otherwise it starts a new run.
    if (!runs.empty() && sameFormat(runs.back(), run)) {
      rt::appendUtf8(runs.back().text, cp);
      return;
    }
    rt::appendUtf8(run.text, cp);
    runs.push_back(std::move(run));
  }

  // Breaks count only in body text. Alignment and indents carry over to the next paragraph until a
  // \pard.
  void paragraphBreak() {
    if (state_.dest != Dest::Text) return;
    doc_.paragraphs.push_back(para_);
    para_.runs.clear();
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  GroupState state_;
  std::vector<GroupState> stack_;
  RtfDocument doc_;
  RtfParagraph para_;
  std::map<int, std::string> fonts_;
  int fontNumber_ = -1;
  std::string fontName_;
  std::vector<std::optional<std::uint32_t>> colors_;
  bool colorGiven_ = false;
  int red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace

std::optional<RtfDocument> readRtf(std::string_view rtf) { return Reader(rtf).read(); }

}  // namespace vexa::reports
