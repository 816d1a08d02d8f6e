#pragma once
// The in-memory tables of the NASEM model (feed, diet and infusion tables): named columns over
// plain vectors, one value per record. Numeric columns hold doubles, text columns strings. A
// stage looks each column up once by name and then walks the vector; record n of the feed table
// and of the diet table belong to the n-th feed of the ration.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexa::nasem {

// Thrown by a lookup of a column that the table does not have; the model turns it into an
// error naming the column and the stage.
class MissingColumn : public std::runtime_error {
 public:
  explicit MissingColumn(std::string column)
      : std::runtime_error("missing column " + column), column_(std::move(column)) {}
  const std::string& column() const { return column_; }

 private:
  std::string column_;
};

class NasemTable {
 public:
  // One entry of the field list, in creation order.
  struct Field {
    std::string name;
    bool text = false;
  };

  NasemTable() = default;
  explicit NasemTable(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Adds a column filled with 0 (numeric) or blanks-free empty text; false when a column of
  // that name is already present (nothing is added then).
  bool addNumber(const std::string& name);
  bool addText(const std::string& name, const std::string& fill = {});

  // Number of records; resize() fills new records with 0 and the text columns' fill value.
  std::size_t rows() const { return rows_; }
  void resize(std::size_t rows);

  bool has(std::string_view name) const;
  bool isText(std::string_view name) const;
  const std::vector<Field>& fields() const { return fields_; }

  // The values of a column; MissingColumn when absent (or of the other kind).
  std::vector<double>& num(std::string_view name);
  const std::vector<double>& num(std::string_view name) const;
  std::vector<std::string>& text(std::string_view name);
  const std::vector<std::string>& text(std::string_view name) const;

  // All numeric columns, in creation order (for checks and listings).
  std::size_t numberCount() const { return numbers_.size(); }
  const std::string& numberName(std::size_t i) const { return numberNames_[i]; }
  const std::vector<double>& numberColumn(std::size_t i) const { return numbers_[i]; }

 private:
  struct Slot {
    bool text = false;
    std::size_t index = 0;
  };
  const Slot* find(std::string_view name) const;

  std::string name_;
  std::size_t rows_ = 0;
  std::vector<Field> fields_;
  std::unordered_map<std::string, Slot> byName_;
  std::vector<std::string> numberNames_;
  std::vector<std::vector<double>> numbers_;
  std::vector<std::vector<std::string>> texts_;
  std::vector<std::string> textFill_;
};

}  // namespace vexa::nasem
