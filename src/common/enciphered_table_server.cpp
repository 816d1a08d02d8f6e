/*
 * Reads and writes a DBF table's character fields through rt::Crypt, with a key chosen by the
 * table's file name, and leaves listed plain fields, blank values and other field types as stored.
 * The constructor looks the file name up in the cipher table for both the key and the plain field
 * list, and setUnencryptedFields can replace that list later. Every read and write asks enciphers
 * field by field, so changing plain_ changes how values already stored are read back.
 */
#include "common/data_servers.h"

#include "platform/rt/crypt.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa {

namespace {

// One known enciphered table: its exact file name, the key handed to rt::Crypt, and the character
// fields it keeps in plain text.
struct MatrixCipher {
  const char* file;
  const char* key;
  std::vector<std::string> plainFields;
};

// Built once, on the first call; file names are compared exactly, case included, with the table's
// file name.
const std::vector<MatrixCipher>& matrixCiphers() {
  static const std::vector<MatrixCipher> table{
      {"IFUSKUMAD.DBF", "PLUD",
       {"KOD", "INR_FKOD", "YM_ADI", "CUT_PRES", "GRUBU", "GR_STAGE", "GS_DETAI", "FIATI"}},
      {"NASEMKUMAD.DBF", "VORIK",
       {"UID", "FD_INDEX", "FD_NAME", "FD_TYPE", "FD_CATEGRY", "FD_PRICE", "FD_CONC"}},
      {"ONRC01KUMAD.DBF", "ZUKE", {"FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"}},
      {"MATKUMAD7.DBF", "ZUKE", {"KOD", "YM_ADI", "GRUBU"}},
  };
  return table;
}

}  // namespace

// --- EncipheredTableServer --------------------------------------------------------------------------

EncipheredTableServer::EncipheredTableServer(const std::filesystem::path& file, bool shared, bool readOnly)
    : TableServer(file, shared, readOnly), name_(file.filename().string()) {
  // A file name not in the table leaves key_ as it was initialised and plain_ empty.
  for (const auto& m : matrixCiphers()) {
    if (name_ == m.file) {
      key_ = m.key;
      break;
    }
  }
  setUnencryptedFieldsFromTableName();
}

void EncipheredTableServer::setUnencryptedFieldsFromTableName() {
  for (const char* file : {"ONRC01KUMAD.DBF", "IFUSKUMAD.DBF", "NASEMKUMAD.DBF", "MATKUMAD7.DBF"}) {
    if (name_ != file) continue;
    for (const auto& m : matrixCiphers()) {
      if (name_ == m.file) plain_ = m.plainFields;
    }
    return;
  }
}

const std::vector<std::string>& EncipheredTableServer::setUnencryptedFields(std::vector<std::string> fields) {
  plain_ = std::move(fields);
  return plain_;
}

// Positions are 1-based. Only a non-blank value of a character field whose name rt::sameKey finds
// nowhere in plain_ goes through the cipher.
bool EncipheredTableServer::enciphers(int pos, std::string_view value) const {
  const auto& fields = table().fields();
  if (pos < 1 || pos > static_cast<int>(fields.size())) return false;
  const auto& f = fields[static_cast<std::size_t>(pos - 1)];
  if (f.type != dbf::FieldType::Character || rt::IsBlank(value)) return false;
  for (const auto& p : plain_) {
    if (rt::sameKey(p, f.name)) return false;
  }
  return true;
}

std::optional<std::string> EncipheredTableServer::readField(std::string_view name) const {
  return readField(table().fieldPos(name));
}

std::optional<std::string> EncipheredTableServer::readField(int pos) const {
  if (pos < 1 || pos > table().fieldCount()) return std::nullopt;
  std::string stored = table().getString(pos);
  if (!enciphers(pos, stored)) return stored;
  return rt::Crypt(stored, key_);
}

bool EncipheredTableServer::writeField(std::string_view name, std::string_view value) {
  return writeField(table().fieldPos(name), value);
}

std::string EncipheredTableServer::storedText(int pos, std::string_view value) const {
  if (!enciphers(pos, value)) return std::string(value);
  // Enciphered at the field's full width: the padding is part of the cipher text, so reading
  // deciphers it back to blanks.
  const int width = table().fields()[static_cast<std::size_t>(pos - 1)].width;
  // Reached only after enciphers has checked pos, so the index is in range. A value wider than the
  // field is passed on as typed, so that the table's put refuses it.
  if (rt::Len(value) > width) return std::string(value);
  return rt::Crypt(rt::PadR(value, width), key_);
}

bool EncipheredTableServer::writeField(int pos, std::string_view value) {
  if (pos < 1 || pos > table().fieldCount()) return false;
  // Worked out before the put so that the result is false for an enciphered value too wide for its
  // field; a plain value's width is left to the table.
  const bool wide = enciphers(pos, value) &&
                    rt::Len(value) > table().fields()[static_cast<std::size_t>(pos - 1)].width;
  table().put(pos, storedText(pos, value));  // a value too wide is refused by the table, naming the file
  return !wide;
}

}  // namespace vexa
