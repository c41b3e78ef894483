/*
 * Turns comma-separated text into typed cells and looks them up by row index and column name. The
 * constructor splits the text into lines and cells, and ReadCell settles whether each is an
 * integer, a decimal or text. Lookups go through Find, which gives null for an absent cell; Int
 * turns that into an exception, Text into an empty string.
 */
#include "database/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace spelltide {
namespace {

// A carriage return and a line feed in either order are one line break; so is each alone.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
  }
  // What follows the last break is a line too, so even empty text yields one line and the
  // constructor can read lines[0].
  lines.push_back(text);
  return lines;
}

// A comma separates cells when an even number of double quotes follows it on the line.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  // In a,"b,c",d the commas have 2, 1 and 0 quotes after them, so the middle one stays inside its
  // cell and the line gives three cells.
  auto quotes_left = std::ranges::count(line, '"');
  std::size_t begin = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotes_left;
    if (line[i] != ',' || quotes_left % 2 != 0) continue;
    cells.push_back(line.substr(begin, i - begin));
    begin = i + 1;
  }
  cells.push_back(line.substr(begin));
  return cells;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  // If every character is trimmed, the search returns npos, which min cuts to the full length. The
  // second search then also returns npos, and adding 1 wraps it to 0, giving an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

// The same in every locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text, " \t\v\f");
  // from_chars takes no leading plus, so it is dropped here; "+-5" keeps its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12px" stays text. The finite test turns away "inf" and
  // "nan", which from_chars reads as decimals.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

// Commas may group the digits before the point.
std::string Ungrouped(std::string_view text) {
  std::string plain;
  bool whole_part = true;
  for (const char c : text) {
    if (c == '.' || c == 'e' || c == 'E') whole_part = false;
    // "1,234.5" becomes "1234.5", while a comma with no digit before it, or one after the point,
    // stays and makes the parse fail.
    const bool groups = c == ',' && whole_part && !plain.empty() && plain.back() >= '0' && plain.back() <= '9';
    if (!groups) plain += c;
  }
  return plain;
}

Table::Cell ReadCell(std::string_view written) {
  std::string text(Trim(written, "\""));
  std::erase(text, '\\');
  // Integers are tried first, so "3" is an int and "3.0" a float. A grouped "1,234" or a number
  // too large for int also ends up as a float, which Int refuses.
  if (const auto integer = Parse<int>(text)) return *integer;
  if (const auto decimal = Parse<float>(Ungrouped(text))) return *decimal;
  return text;
}

}  // namespace

Table::Table(std::string name, std::string_view text) : name_(std::move(name)) {
  const std::vector<std::string_view> lines = SplitLines(text);
  std::vector<int> column_at;  // header cells of the same name share a column
  for (const std::string_view heading : SplitCells(lines[0])) {
    column_at.push_back(columns_.emplace(heading, static_cast<int>(columns_.size())).first->second);
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = SplitCells(lines[i]);
    // Such a line, blank ones included, takes no index: the next row kept gets it.
    if (cells[0].empty()) continue;
    auto& row = rows_.emplace_back(std::min(cells.size(), columns_.size()));
    // Headings A, B, A give column_at 0, 1, 0, so the third cell overwrites the first. An entry is
    // never greater than its own position, which keeps the index inside a short row.
    for (std::size_t j = 0; j < std::min(cells.size(), column_at.size()); ++j) row[column_at[j]] = ReadCell(cells[j]);
  }
}

const Table::Cell* Table::Find(int row, std::string_view column) const {
  const auto found = columns_.find(column);
  if (row < 0 || row >= size() || found == columns_.end() || found->second >= std::ssize(rows_[row])) return nullptr;
  const std::optional<Cell>& cell = rows_[row][found->second];
  return cell ? &*cell : nullptr;
}

int Table::Int(int row, std::string_view column) const {
  const Cell* cell = Find(row, column);
  // get_if gives null for a null cell as well as for another type, so this one test covers both
  // failures.
  if (const int* integer = std::get_if<int>(cell)) return *integer;
  throw TableError(
      fmt::format("table {}, row {}, column \"{}\": {}", name_, row, column,
                  cell ? fmt::format("\"{}\" is not an integer", Text(row, column)) : "there is no such cell"));
}

std::string Table::Text(int row, std::string_view column) const {
  const Cell* cell = Find(row, column);
  // Numbers are formatted from their parsed value, so a cell written "007" comes back as "7".
  return cell ? std::visit([](const auto& value) { return fmt::format("{}", value); }, *cell) : "";
}

std::string Table::Lines(int row, std::span<const std::string_view> columns) const {
  std::string lines;
  // Comparing addresses picks out the first column, which gets no line break before it; a missing
  // cell still leaves its empty line.
  for (const std::string_view& column : columns) lines += (&column == columns.data() ? "" : "\n") + Text(row, column);
  return lines;
}

}  // namespace spelltide
