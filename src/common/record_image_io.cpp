// Loading and storing record images through the dbf layer.
#include <exception>
#include <system_error>

#include "platform/rt/strings.h"
#include "common/record_image.h"

namespace vexa {

RecordImage loadImage(dbf::Table& table) {
  RecordImage image;
  image.fields = table.fields();
  const int n = table.fieldCount();
  image.records.reserve(static_cast<std::size_t>(table.recCount()));
  // Table records and fields are numbered from 1, while the image counts from 0: table record r
  // becomes records[r - 1].
  for (long r = 1; r <= table.recCount(); ++r) {
    table.goTo(r);
    std::vector<std::string> rec;
    rec.reserve(static_cast<std::size_t>(n));
    // getString reads field f of the record that goTo just selected.
    for (int f = 1; f <= n; ++f) rec.push_back(table.getString(f));
    image.records.push_back(std::move(rec));
  }
  return image;
}

RecordImage loadImage(const std::filesystem::path& file) {
  auto table = dbf::Table::open(file, dbf::OpenMode::ReadOnly);
  return loadImage(table);
}

win::ReplaceResult storeImage(const std::filesystem::path& file, const RecordImage& image,
                              const std::function<void(long)>& afterRecord, const win::ReplaceOptions& options) {
  std::exception_ptr failure;
  const win::ReplaceResult result = win::replaceFile(
      file,
      [&](const std::filesystem::path& temp, std::string& why) {
        try {
          dbf::Table::create(temp, image.fields);
          auto table = dbf::Table::open(temp, dbf::OpenMode::Exclusive);
          const int n = static_cast<int>(image.fields.size());
          for (long r = 0; r < image.count(); ++r) {
            table.appendBlank();
            const auto& rec = image.records[static_cast<std::size_t>(r)];
            for (int f = 0; f < n; ++f) {
              const auto& field = image.fields[static_cast<std::size_t>(f)];
              const auto& value = rec[static_cast<std::size_t>(f)];
              if (field.type == dbf::FieldType::Logical) {
                // Logicals are written by name and are true only for "T"; both " " and "F" are
                // stored as false.
                table.putLogical(field.name, value == "T");
              } else if (!rt::IsBlank(value)) {
                table.put(f + 1, rt::RTrim(value));
              }
            }
            if (afterRecord) afterRecord(r + 1);
          }
          table.commit();
          return true;
        } catch (const std::exception& e) {
          // The exception is kept so that the caller gets its original type after replaceFile
          // returns, not only its message.
          failure = std::current_exception();
          why = e.what();
          return false;
        }
      },
      options);
  if (result.status == win::ReplaceStatus::Failed) {
    // Only a failure that the lambda caught has a stored exception. Any other failure is reported
    // as a DbfError built from the result's error. A Declined result is returned, not thrown.
    if (failure) std::rethrow_exception(failure);
    throw dbf::DbfError(file, result.error);
  }
  return result;
}

}  // namespace vexa
