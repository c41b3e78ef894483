// Data tables: comma-separated text with a header row. A row's index is the id of what it describes.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spelltide {

struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Table {
 public:
  using Cell = std::variant<int, float, std::string>;

  Table() = default;
  // `name` is only for error messages.
  Table(std::string name, std::string_view text);

  int size() const { return static_cast<int>(rows_.size()); }
  const std::map<std::string, int, std::less<>>& columns() const { return columns_; }

  // Null where the table has no such row or column, or the row's line is too short.
  const Cell* Find(int row, std::string_view column) const;
  // Throws a TableError that names the table, row and column unless the cell holds an integer.
  int Int(int row, std::string_view column) const;
  // Any cell as text; empty for a missing one.
  std::string Text(int row, std::string_view column) const;
  // Several cells as the lines of one text.
  std::string Lines(int row, std::span<const std::string_view> columns) const;

 private:
  std::string name_;
  std::map<std::string, int, std::less<>> columns_;
  std::vector<std::vector<std::optional<Cell>>> rows_;
};

struct Z_CSVReader {
  // Reads the packaged text resource; throws a TableError if there is none.
  static Table Read(std::string_view file);
};

}  // namespace spelltide
