// Loading and storing record images through the dbf layer.
#include <system_error>

#include "platform/rt/strings.h"
#include "common/record_image.h"

namespace vexa {

RecordImage loadImage(dbf::Table& table) {
  RecordImage image;
  image.fields = table.fields();
  const int n = table.fieldCount();
  image.records.reserve(static_cast<std::size_t>(table.recCount()));
  for (long r = 1; r <= table.recCount(); ++r) {
    table.goTo(r);
    std::vector<std::string> rec;
    rec.reserve(static_cast<std::size_t>(n));
    for (int f = 1; f <= n; ++f) rec.push_back(table.getString(f));
    image.records.push_back(std::move(rec));
  }
  return image;
}

RecordImage loadImage(const std::filesystem::path& file) {
  auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
  return loadImage(table);
}

void storeImage(const std::filesystem::path& file, const RecordImage& image,
                const std::function<void(long)>& afterRecord) {
  namespace fs = std::filesystem;
  fs::path temp = file;
  temp += ".new";
  std::error_code ec;
  fs::remove(temp, ec);
  try {
    dbf::Table::create(temp, image.fields);
    {
      auto table = dbf::Table::open(temp, dbf::OpenMode::Exclusive);
      const int n = static_cast<int>(image.fields.size());
      for (long r = 0; r < image.count(); ++r) {
        table.appendBlank();
        const auto& rec = image.records[static_cast<std::size_t>(r)];
        for (int f = 0; f < n; ++f) {
          const auto& field = image.fields[static_cast<std::size_t>(f)];
          const auto& value = rec[static_cast<std::size_t>(f)];
          if (field.type == dbf::FieldType::Logical) {
            table.putLogical(field.name, value == "T");
          } else if (!rt::IsBlank(value)) {
            table.put(f + 1, rt::RTrim(value));
          }
        }
        if (afterRecord) afterRecord(r + 1);
      }
      table.commit();
    }
    fs::rename(temp, file, ec);
    if (ec) throw dbf::DbfError(file, "cannot replace the file: " + ec.message());
  } catch (...) {
    fs::remove(temp, ec);
    throw;
  }
}

}  // namespace vexa
