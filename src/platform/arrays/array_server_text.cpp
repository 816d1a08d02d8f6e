// Text import and export of the array server: fixed-width (SDF) and delimited text files.
// Imports read UTF-8, or CP1254 when the file is not valid UTF-8 (as Windows wrote it);
// exports write UTF-8 and replace the file only once the new contents are complete.
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/arrays/array_cells.h"
#include "platform/arrays/array_server.h"
#include "platform/rt/cp1254.h"
#include "platform/rt/strings.h"
#include "platform/rt/utf8.h"
#include "platform/win/folders.h"

namespace vexa {

using arrays::cellOf;
using arrays::fileMessage;

namespace {

// Returns the whole file decoded to UTF-8, or no value with a message naming the file stored in
// error. The error_code overload makes a failing status check count as a missing file instead of
// throwing.
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fileMessage(file, "the file does not exist or is not a file");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fileMessage(file, "the file cannot be opened");
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  // Only the bad bit is tested: an empty file gives an empty text, which both importers take as
  // nothing to add.
  if (in.bad()) {
    error = fileMessage(file, "the file cannot be read");
    return std::nullopt;
  }
  // A file written on Windows holds CP1254; one that is not valid UTF-8 is read as CP1254.
  return rt::decodeText(ss.str());
}

// Splits a text into lines at "\n" or "\r\n"; empty lines are left out.
std::vector<std::string_view> textLines(std::string_view text) {
  // Example: "a\r\n\r\nb" gives "a" and "b"; the middle line is empty once its "\r" is removed, so
  // it is left out.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    // When the last line has no "\n", end equals the text size, so start moves past it and the
    // loop ends.
    start = end + 1;
  }
  return lines;
}

// line is the line on which the record begins, used in the import error messages.
struct DelimitedRecord {
  std::vector<std::string> pieces;
  std::size_t line = 0;
};

// Reads delimited text: one record a line, pieces cut at the delimiter and trimmed of blanks.
// A piece that starts with a double quote runs to the closing quote (a doubled quote inside
// stands for one quote) and may hold the delimiter, line breaks and blanks that stay.
std::vector<DelimitedRecord> parseDelimited(std::string_view text, std::string_view delim) {
  std::vector<DelimitedRecord> records;
  const std::size_t n = text.size();
  std::size_t i = 0, line = 1;
  // Only "\n" or "\r\n" ends a line; a lone "\r" stays part of the piece.
  auto atLineEnd = [&](std::size_t k) {
    return text[k] == '\n' || (text[k] == '\r' && k + 1 < n && text[k + 1] == '\n');
  };
  auto atDelim = [&](std::size_t k) { return text.substr(k, delim.size()) == delim; };
  // Called only when i is at a line end; it steps over both characters of "\r\n".
  auto skipLineEnd = [&] {
    i += text[i] == '\r' ? 2 : 1;
    ++line;
  };
  while (i < n) {
    // Blank lines between records produce no record.
    if (atLineEnd(i)) {
      skipLineEnd();
      continue;
    }
    DelimitedRecord rec;
    rec.line = line;
    for (;;) {
      std::string piece;
      std::size_t j = i;
      while (j < n && text[j] == ' ') ++j;
      // The leading blanks are skipped only when a quote follows; otherwise i is unchanged and the
      // blanks are trimmed with the rest of the piece.
      if (j < n && text[j] == '"') {
        i = j + 1;
        while (i < n) {
          if (text[i] == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              piece += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // Line breaks inside quotes are counted, so later records still report the line they
          // start on. An unclosed quote runs to the end of the text.
          if (text[i] == '\n') ++line;
          piece += text[i++];
        }
        // Text between the closing quote and the delimiter is trimmed and appended; for example,
        // "a,b" x, gives the piece a,bx.
        std::string tail;
        while (i < n && !atDelim(i) && !atLineEnd(i)) tail += text[i++];
        piece += rt::AllTrim(tail);
      } else {
        while (i < n && !atDelim(i) && !atLineEnd(i)) piece += text[i++];
        piece = rt::AllTrim(piece);
      }
      rec.pieces.push_back(std::move(piece));
      // A delimiter at the end of a line yields one more, empty, piece: "a," gives "a" and "".
      if (i < n && atDelim(i)) {
        i += delim.size();
        continue;
      }
      if (i < n) skipLineEnd();
      break;
    }
    records.push_back(std::move(rec));
  }
  return records;
}

// Quoting is needed where import would split, unquote or trim the piece. A text of blanks only is
// not quoted, since it trims to empty either way.
bool needsQuotes(std::string_view s, std::string_view delim) {
  return s.find(delim) != std::string_view::npos || s.find('"') != std::string_view::npos ||
         s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos ||
         (!s.empty() && s.front() == ' ' && !rt::AllTrim(s).empty());
}

// Each quote is doubled; a"b becomes "a""b".
std::string quoteText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace

// Each line is cut into the fields in structure order, with widths counted in characters (code
// points), not bytes.
bool ArrayServer::appendSdf(const std::filesystem::path& file) {
  lastError_.clear();
  std::optional<std::string> text = readWholeFile(file, lastError_);
  if (!text) return false;
  // An empty file adds nothing and returns before beginImport, so no notification is sent.
  if (text->empty()) return true;
  beginImport();
  for (std::string_view line : textLines(*text)) {
    ArrayRow row = emptyRow();
    std::u32string chars = rt::toU32(line);
    std::size_t at = 0;
    for (int i = 1; i <= fieldCount(); ++i) {
      // Clamping keeps substr in range once the line is shorter than the fields before it.
      std::u32string_view rest = std::u32string_view(chars).substr(std::min(at, chars.size()));
      // The first field whose rest of the line is blank ends the row; it and the later fields keep
      // their emptyRow defaults.
      if (rest.find_first_not_of(U' ') == std::u32string_view::npos) break;
      const ArrayField& f = structure_[static_cast<std::size_t>(i - 1)];
      // A negative length is read as zero width.
      const std::size_t len = static_cast<std::size_t>(std::max(f.length, 0));
      std::string piece = rt::toUtf8(rest.substr(0, len));
      // A text field keeps its leading blanks (right-aligned number texts stay aligned).
      row[static_cast<std::size_t>(i - 1)] =
          string2Usual(f.type == 'C' ? rt::RTrim(piece) : rt::AllTrim(piece), i);
      at += len;
    }
    rows_.push_back(std::move(row));
  }
  endImport();
  return true;
}

bool ArrayServer::appendDelimited(const std::filesystem::path& file, std::string_view delimiter) {
  if (delimiter.empty()) delimiter = ",";
  lastError_.clear();
  std::optional<std::string> text = readWholeFile(file, lastError_);
  if (!text) return false;
  if (text->empty()) return true;
  beginImport();
  bool ok = true;
  for (const DelimitedRecord& rec : parseDelimited(*text, delimiter)) {
    // A record with too many values stops the import. One with fewer values leaves the remaining
    // fields at their defaults.
    if (static_cast<long>(rec.pieces.size()) > fieldCount()) {
      ok = fail(fileMessage(file, "line " + std::to_string(rec.line) + " has more values (" +
                                      std::to_string(rec.pieces.size()) + ") than the " +
                                      std::to_string(fieldCount()) + " fields"));
      break;
    }
    ArrayRow row = emptyRow();
    for (std::size_t i = 0; i < rec.pieces.size() && ok; ++i) {
      const ArrayField& f = structure_[i];
      // Only 'C' fields are checked for length, after their trailing blanks are dropped.
      if (f.type == 'C' && rt::Len(rt::RTrim(rec.pieces[i])) > f.length) {
        ok = fail(fileMessage(file, "line " + std::to_string(rec.line) + ": the value of " +
                                        f.name + " is longer than " + std::to_string(f.length) +
                                        " characters"));
        break;
      }
      row[i] = string2Usual(rec.pieces[i], static_cast<int>(i + 1));
    }
    if (!ok) break;
    rows_.push_back(std::move(row));
  }
  // Reached on failure as well, so the rows appended before the failing line are closed off like a
  // full import.
  endImport();
  return ok;
}

// Checks every cell through valueAt, so the current row is checked as the row buffer holds it. The
// first cell without export text fails with its row and field.
bool ArrayServer::checkExportable(const std::filesystem::path& file) {
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const long recno = static_cast<long>(r + 1);
    for (int i = 1; i <= fieldCount(); ++i) {
      const ArrayValue v = valueAt(recno, i);
      if (!exportText(v, i)) {
        return fail(fileMessage(file, "row " + std::to_string(recno) + ": the value of " +
                                          fieldName(i) + " does not fit the field (" +
                                          std::string(1, structure_[static_cast<std::size_t>(
                                                             i - 1)].type) +
                                          ", " + std::to_string(fieldLen(i)) + ")"));
      }
    }
  }
  return true;
}

bool ArrayServer::writeText(const std::filesystem::path& file, std::string_view delimiter,
                             bool sdf) {
  beginExport();
  if (!checkExportable(file)) {
    // The failure path undoes the notification suspension rather than calling endExport.
    resetNotification();  // nothing was written
    return false;
  }
  std::string text;
  for (const ArrayRow& row : rows_) {
    for (int i = 1; i <= fieldCount(); ++i) {
      std::string piece = *exportText(cellOf(row, static_cast<std::size_t>(i - 1)), i);
      const char type = structure_[static_cast<std::size_t>(i - 1)].type;
      if (!sdf) {
        if (i > 1) text += delimiter;
        // Only text and memo pieces are quoted; SDF output puts the pieces side by side without
        // delimiters or quotes.
        if ((type == 'C' || type == 'M') && needsQuotes(piece, delimiter)) piece = quoteText(piece);
      }
      text += piece;
    }
    // Every row, the last included, ends with "\r\n"; both importers accept that ending.
    text += "\r\n";
  }
  // Written beside the file and moved over it once complete.
  const bool ok = win::writeFileAtomic(file, text, &lastError_);
  endExport();
  return ok;
}

// The empty delimiter is not used, since the SDF branch skips delimiters.
bool ArrayServer::copySdf(const std::filesystem::path& file) { return writeText(file, {}, true); }

// An empty delimiter falls back to the comma, the same default appendDelimited uses.
bool ArrayServer::copyDelimited(const std::filesystem::path& file, std::string_view delimiter) {
  return writeText(file, delimiter.empty() ? std::string_view(",") : delimiter, false);
}

}  // namespace vexa
