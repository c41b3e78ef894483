/*
 * Feeds small texts to Table and checks how cells are typed, how rows are counted and what an
 * error message names.
 */
#include "database/table.h"

#include <gmock/gmock.h>

namespace spelltide {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, ReadsEachCellAsTheNarrowestKind) {
  // Quotes go before the number is read, but a comma inside them stays part of the cell.
  // 3000000000 is too large for an int and becomes a float; "12 men" and "inf" stay text.
  const std::pair<const char*, Table::Cell> cases[] = {
      {"007", 7},           {"\"-12\"", -12},   {" +3 ", 3},    {"1.5", 1.5f},      {"\"1,250.5\"", 1250.5f},
      {"3000000000", 3e9f}, {"\"b,c\"", "b,c"}, {"a\\b", "ab"}, {"\"\"x\"\"", "x"}, {"12 men", "12 men"},
      {"inf", "inf"},       {"", ""},
  };
  for (const auto& [written, value] : cases) {
    EXPECT_EQ(*Table("T", std::string("id,a,b\n0,") + written + ",z").Find(0, "a"), value) << written;
  }
}

TEST(Table, NumbersItsRowsDenselyWhateverTheLineBreaks) {
  // The row without an id is skipped. Row 1 is too short for the second "a", so the first one's 3
  // stands; row 2's surplus 6 is ignored.
  const Table table("T", "id,a,a\r\n0,1,2\n\r,skipped\n\n1,3\r2,4,5,6\n");
  ASSERT_EQ(table.size(), 3);
  EXPECT_EQ(table.Int(0, "a"), 2);  // the later of two columns of one name
  EXPECT_EQ(table.Int(1, "a"), 3);
  EXPECT_EQ(table.Int(2, "a"), 5);
  EXPECT_EQ(Table("T", "").size() + Table("T", "id,a").size(), 0);
}

TEST(Table, NamesTheCellThatIsNoInteger) {
  // In turn: a fraction, a cell the short row lacks, an unknown column and an unknown row.
  const Table table("Units", "id,life,speed\n0,1.5\n");
  for (const auto& [row, column] : {std::pair{0, "life"}, {0, "speed"}, {0, "size"}, {4, "life"}}) {
    const auto read = [&, row = row, column = column] { table.Int(row, column); };
    EXPECT_THAT(read, ThrowsMessage<TableError>(
                          AllOf(HasSubstr("Units"), HasSubstr("row " + std::to_string(row)), HasSubstr(column))));
  }
}

}  // namespace
}  // namespace spelltide
