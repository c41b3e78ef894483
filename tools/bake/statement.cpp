/*
 * Parses a recipe by recursive descent, with one logical line of lookahead in line_. NextLine
 * fills it, joining continued lines, and ParseStatement turns it into a statement, leaving the
 * part after '@' to ParseDirective. ParseBlock gathers statements until a closing line and leaves
 * that line in line_, so its caller can tell @end from @else, @elif or the end of the file.
 * Because nested blocks share line_ and the stream, the order of these calls is the grammar.
 */
#include "bake/statement.h"

#include <fmt/format.h>

#include <charconv>
#include <iomanip>
#include <sstream>

#include "bake/builtins.h"
#include "bake/expression.h"

namespace bake {
namespace {

using Kind = Statement::Kind;

// A table's cell is a number if it reads as one and has no leading zero to lose ("01"); else it is text.
Value Cell(const std::string& word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // "01" stays text, while "0" and "0.5" are numbers.
  const bool is_padded = word.size() > 1 && word[0] == '0' && word[1] != '.';
  if (error == std::errc() && end == word.data() + word.size() && !is_padded) return number;
  return word;
}

class RecipeParser {
 public:
  explicit RecipeParser(const fs::path& file) : file_(file), source_(ReadFile(file)) {}

  Block ParseFile() {
    try {
      Block block = ParseBlock();
      // ParseBlock also stops at @end, @else and @elif. At the top level no block is open, so only
      // the empty line of the end of the file is right.
      if (!line_.empty()) throw std::runtime_error("'" + line_ + "' closes nothing");
      return block;
    } catch (const RecipeError&) {
      // Its message already has a place, so it must not get a second one.
      throw;
    } catch (const std::exception& error) {
      throw RecipeError(Origin() + ": " + error.what());
    }
  }

 private:
  std::string Origin() const { return fmt::format("{}:{}", file_.string(), line_number_); }

  // Moves to the next line that says something. At the end of the file the line is empty.
  bool NextLine() {
    line_.clear();
    for (std::string raw; std::getline(source_, raw);) {
      ++lines_read_;
      const std::string_view text = Trim(raw);
      if (text.empty() || text.starts_with("//")) continue;
      // A joined statement is numbered by its first line, although lines_read_ moves on.
      if (line_.empty()) line_number_ = lines_read_;
      line_ += text;
      if (line_.ends_with('\\')) {
        // Pieces are joined without a space: "ab\" and "cd" give "abcd", whereas "ab \" and "cd"
        // give "ab cd".
        line_.pop_back();
      } else if (!line_.starts_with('@') || !(line_.ends_with(',') || line_.ends_with('[') || line_.ends_with('='))) {
        break;
      }
    }
    return !line_.empty();
  }

  // Reads up to the line that closes the block, and stays on it.
  Block ParseBlock() {
    Block block;
    while (NextLine() && line_ != "@end" && line_ != "@else" && !line_.starts_with("@elif ")) {
      block.push_back(ParseStatement());
    }
    return block;
  }

  void ExpectEnd(const Statement& opening) const {
    // Names the line that opened the block, since by now the parser may be at the end of the file.
    if (line_ != "@end") throw RecipeError(opening.origin + ": this block has no @end");
  }

  Statement ParseStatement() {
    Statement statement{.origin = Origin()};
    // A copy, since ParseRows and ParseBlock overwrite line_ while the parser is still in scope.
    const std::string line = line_;
    ExpressionParser parser(line);
    if (!parser.Accept("@")) {
      statement.value = parser.ParseText();
      return statement;
    }
    const std::string keyword = parser.ParseName();
    const bool has_body = ParseDirective(keyword, parser, statement);
    if (!parser.AtEnd()) parser.Fail("the end of the line");
    // Rows are read after the check above, because ParseRows moves line_ on. It also consumes the
    // table's @end, which is why a table reports no body.
    if (keyword == "table") statement.value = ParseRows(statement);
    if (!has_body) return statement;

    statement.body = ParseBlock();
    if (statement.kind == Kind::kIf && line_.starts_with("@elif ")) {
      // An @elif becomes a nested kIf in the otherwise block. The nested call stops on the @end
      // that closes the whole chain and leaves it in line_, so ExpectEnd below succeeds on the
      // same line for every level.
      statement.otherwise.push_back(ParseStatement());
    } else if (statement.kind == Kind::kIf && line_ == "@else") {
      statement.otherwise = ParseBlock();
    }
    ExpectEnd(statement);
    return statement;
  }

  // Returns whether a block follows.
  static bool ParseDirective(const std::string& keyword, ExpressionParser& parser, Statement& statement) {
    if (keyword == "let" || keyword == "for") {
      statement.kind = keyword == "let" ? Kind::kLet : Kind::kFor;
      statement.names = parser.ParseNames();
      parser.Expect(keyword == "let" ? "=" : "in");
      statement.value = parser.Parse();
      return keyword == "for";
    }
    if (keyword == "if" || keyword == "elif" || keyword == "include") {
      statement.kind = keyword == "include" ? Kind::kInclude : Kind::kIf;
      statement.value = parser.Parse();
      return keyword != "include";
    }
    if (keyword == "table") {
      statement.kind = Kind::kLet;
      statement.names = {parser.ParseName()};
      return false;
    }
    if (keyword == "fn") {
      statement.kind = Kind::kFunction;
      statement.names = {parser.ParseName()};
      if (FindBuiltin(statement.names[0])) throw std::runtime_error("'" + statement.names[0] + "' is built in");
      statement.list = parser.ParseParameters();
      parser.Expect("=");
      statement.value = parser.Parse();
      return false;
    }
    if (keyword == "macro") {
      statement.kind = Kind::kMacro;
      // Stored with the '@', in the same form as the name of a call below.
      statement.names = {"@" + parser.ParseName()};
      statement.list = parser.ParseParameters();
      return true;
    }
    statement.kind = keyword == "sprite" ? Kind::kSprite : Kind::kCall;
    statement.names = {"@" + keyword};
    statement.list = parser.ParseArguments();
    // A sprite has a block in any case; another call has one only if it ends in "with".
    return keyword == "sprite" || parser.Accept("with");
  }

  Expression ParseRows(const Statement& table) {
    List rows;
    while (NextLine() && !line_.starts_with('@')) {
      List cells;
      std::istringstream words(line_);
      // std::quoted lets a cell hold spaces: "a b" in quotes is one cell. The quotes are gone
      // before Cell looks, so a quoted 12 is still a number.
      for (std::string word; words >> std::quoted(word);) cells.push_back(Cell(word));
      rows.emplace_back(cells);
    }
    ExpectEnd(table);
    // The rows are fixed at parse time. The expression ignores its scope, and its results share
    // one immutable list.
    return [rows = Value(std::move(rows))](const Scope&) { return rows; };
  }

  fs::path file_;
  std::istringstream source_;
  std::string line_;
  int line_number_ = 0;
  int lines_read_ = 0;
};

}  // namespace

Block ParseRecipe(const fs::path& file) { return RecipeParser(file).ParseFile(); }

}  // namespace bake
