/*
 * Reads a table's text from the resources and parses it; a missing one throws a TableError that
 * names it.
 */
#include <fmt/format.h>

#include "database/table.h"
#include "engine/host.h"
#include "engine/resources.h"

namespace spelltide {

Table Z_CSVReader::Read(std::string_view file) {
  const std::optional<std::string> text = host().resources->ReadText(file);
  if (!text) throw TableError(fmt::format("table {} is missing", file));
  return Table(std::string(file), *text);
}

}  // namespace spelltide
