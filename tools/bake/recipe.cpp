/*
 * Runs a parsed recipe statement by statement and gathers a sprite for each @sprite that it meets.
 * Text statements append SVG to the current drawing, def() adds to its definitions, and DrawSprite
 * wraps both in a document. Loops, macros and sprites run their bodies in scopes of their own,
 * chained to the scope they were written in, while included files run in the global one. Macros
 * keep references to parsed statements, so the parsed files live as long as the expander.
 */
#include "bake/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

#include "bake/expression.h"
#include "bake/statement.h"

namespace bake {
namespace {

using Kind = Statement::Kind;

// Counts functions and macros together: the hundredth nested call still runs, and the next is an
// error instead of a stack overflow.
constexpr int kMaxCallDepth = 100;
constexpr int kMaxSpriteSide = 4096;

// sRGB filters are what an artist expects of a blur, and spare two conversions of every layer.
constexpr char kDocument[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" height="{1}" )"
    R"(viewBox="{2} {3} {0} {1}" color-interpolation-filters="sRGB" )"
    R"(font-family="'EB Garamond 12', 'Noto Serif CJK KR'">)"
    "\n<defs>{4}</defs>\n{5}</svg>";

// Written in the recipe language and parsed like a macro's parameters. `height` can default to
// `width` because defaults are evaluated in order.
constexpr char kSpriteParameters[] =
    "(path, width, height = width, ppu = 100, pivot = [0.5, 0.5], border = 0, notrim = false, topleft = false)";

Sprite DeclareSprite(const Scope& options) {
  // The casts drop fractions before the sides are checked, so a width of 0.9 becomes 0 and is
  // refused.
  Sprite sprite{.path = options.Get("path").Text(),
                .width = static_cast<int>(options.Get("width").Number()),
                .height = static_cast<int>(options.Get("height").Number()),
                .pixels_per_unit = options.Get("ppu").Number()};
  if (sprite.path.empty() || sprite.path.starts_with('/') || sprite.path.find_first_of(" .") != std::string::npos) {
    throw std::runtime_error("'" + sprite.path + "' is not a resource path");
  }
  if (std::min(sprite.width, sprite.height) < 1 || std::max(sprite.width, sprite.height) > kMaxSpriteSide) {
    throw std::runtime_error(fmt::format("a sprite's sides are 1 to {} pixels", kMaxSpriteSide));
  }
  const List& pivot = options.Get("pivot").Items();
  const Value& border = options.Get("border");
  // A single number stands for four equal sides: a border of 8 becomes 8, 8, 8, 8.
  const List sides = border.IsList() ? border.Items() : List(4, border);
  // Checked before the copies below, which write one element for each item and do not look at the
  // room in the sprite.
  if (pivot.size() != 2 || sides.size() != 4) throw std::runtime_error("a pivot is two numbers, a border one or four");
  std::ranges::transform(pivot, sprite.pivot.begin(), &Value::Number);
  std::ranges::transform(sides, sprite.border.begin(), &Value::Number);
  sprite.trim = !options.Get("notrim").IsTrue() && !border.IsTrue();
  return sprite;
}

// Holds the state of one recipe's run. The callables that it defines capture `this`, so it must
// not be copied or moved once it is built.
class Expander {
 public:
  Expander(const fs::path& art_root, const IconSet& icons) : art_root_(art_root) {
    globals_.Set("true", 1);
    globals_.Set("false", 0);
    globals_.Set("pi", std::numbers::pi);
    DefineNative("icon", [&icons](const std::string& name) { return icons.PathData(name); });
    DefineNative("def", [this](const std::string& element) { return AddDefinition(element); });
  }

  std::vector<Sprite> Expand(const fs::path& file) {
    Include(file);
    return std::move(sprites_);
  }

 private:
  // The sprite being drawn.
  struct Drawing {
    std::string body;
    std::string definitions;
    std::map<std::string, int> ids;
  };

  // Wraps a function from text to text as a callable. The lambda copies both parameters, since it
  // is called long after they are gone.
  void DefineNative(const std::string& name, std::function<std::string(const std::string&)> function) {
    globals_.Define(name, [=](const std::vector<Named>& arguments, const Scope& caller) -> Value {
      if (arguments.size() != 1) throw std::runtime_error("'" + name + "' takes one argument");
      return function(arguments[0].value(caller).Text());
    });
  }

  Drawing& CurrentDrawing() {
    if (!drawing_) throw std::runtime_error("SVG outside a @sprite");
    return *drawing_;
  }

  std::string AddDefinition(const std::string& element) {
    Drawing& drawing = CurrentDrawing();
    // The element's whole text is the key, so repeating a definition gives back the first one's
    // id. Ids count from 0: two different elements become _0 and _1, and a repeat of the first is
    // _0 again.
    const auto [entry, is_new] = drawing.ids.emplace(element, drawing.ids.size());
    if (is_new) {
      // The id goes straight after the tag's name, before any attributes.
      const size_t after_tag = element.find_first_of(" >");
      if (after_tag == element.npos) throw std::runtime_error("def() takes an SVG element");
      drawing.definitions += std::string(element).insert(after_tag, fmt::format(" id=\"_{}\"", entry->second)) + '\n';
    }
    return fmt::format("url(#_{})", entry->second);
  }

  void Include(const fs::path& file) {
    // The entry is made before the file is parsed and run, so files that include each other do not
    // recurse. The canonical path makes two spellings of one file count as one, and a second
    // include does nothing.
    const auto [entry, is_new] = files_.try_emplace(fs::weakly_canonical(file));
    if (!is_new) return;
    entry->second = ParseRecipe(file);
    const fs::path outer = std::exchange(directory_, file.parent_path());
    Run(entry->second, globals_);
    // The rest of the including file looks for its own includes beside itself again.
    directory_ = outer;
  }

  void Run(const Block& block, Scope& scope) {
    for (const Statement& statement : block) {
      try {
        Run(statement, scope);
      } catch (const RecipeError& error) {
        if (statement.kind != Kind::kCall) throw;
        // The error already names the innermost place; each macro call that it passes through adds
        // a line, which makes a call trace. Other statements pass it on unchanged.
        throw RecipeError(fmt::format("{}\n  in {} at {}", error.what(), statement.names[0], statement.origin));
      } catch (const std::exception& error) {
        throw RecipeError(statement.origin + ": " + error.what());
      }
    }
  }

  void Run(const Statement& statement, Scope& scope) {
    switch (statement.kind) {
      case Kind::kText: CurrentDrawing().body += statement.value(scope).Text() + '\n'; break;
      case Kind::kLet: scope.Unpack(statement.names, statement.value(scope)); break;
      // Runs in the same scope, so a name set inside an @if is still there after it.
      case Kind::kIf: Run(statement.value(scope).IsTrue() ? statement.body : statement.otherwise, scope); break;
      case Kind::kFor: RunLoop(statement, scope); break;
      case Kind::kFunction:
      case Kind::kMacro: Define(statement, scope); break;
      case Kind::kCall: CallMacro(statement, scope); break;
      case Kind::kSprite: DrawSprite(statement, scope); break;
      case Kind::kInclude: {
        const std::string name = statement.value(scope).Text();
        Include(fs::exists(directory_ / name) ? directory_ / name : art_root_ / name);
      }
    }
  }

  void RunLoop(const Statement& loop, const Scope& scope) {
    const Value elements = loop.value(scope);
    for (const Value& element : elements.Items()) {
      // A fresh scope for each turn: what the body sets is forgotten before the next, and cannot
      // alter an outer name.
      Scope inner(&scope);
      inner.Unpack(loop.names, element);
      Run(loop.body, inner);
    }
  }

  // A definition lives in `scope` and no longer, so it may refer to it.
  void Define(const Statement& definition, Scope& scope) {
    scope.Define(definition.names[0], [this, &definition, &scope](const auto& arguments, const Scope& caller) {
      if (++depth_ > kMaxCallDepth) throw std::runtime_error("calls nest too deeply");
      // The body sees the names where it was defined, not those of its caller; the arguments alone
      // are evaluated in the caller's scope.
      Scope inner(&scope);
      inner.Bind(definition.list, arguments, caller);
      Value result;
      if (definition.kind == Kind::kFunction) {
        result = definition.value(inner);
      } else {
        // Copies the block that CallMacro left in the caller's scope. Being in the innermost
        // scope, it hides the @yield of any macro around this one.
        inner.Define("@yield", *caller.FindCallable("with block"));
        Run(definition.body, inner);
      }
      --depth_;
      return result;
    });
  }

  void CallMacro(const Statement& call, const Scope& scope) {
    const Callable* macro = scope.FindCallable(call.names[0]);
    if (!macro) throw std::runtime_error("unknown macro " + call.names[0]);
    Scope caller(&scope);
    // The block runs in the scope where the call is written, so it sees that place's names and not
    // the macro's parameters.
    caller.Define("with block", [this, &call, &scope](const auto&, const Scope&) {
      Scope inner(&scope);
      Run(call.body, inner);
      return Value();
    });
    (*macro)(call.list, caller);
  }

  void DrawSprite(const Statement& declaration, const Scope& scope) {
    if (drawing_) throw std::runtime_error("a @sprite inside a @sprite");
    // The parent is the globals because the defaults use `false`, which is a global name.
    Scope options(&globals_);
    options.Bind(sprite_parameters_, declaration.list, scope);
    Sprite sprite = DeclareSprite(options);
    sprite.origin = declaration.origin;
    // The origin is the sprite's centre unless `topleft` is set: a width of 64 spans -32 to 32, or
    // else 0 to 64.
    const double shift = options.Get("topleft").IsTrue() ? 0 : -0.5;
    const double left = sprite.width * shift, top = sprite.height * shift;
    // Set globally, so that macros defined outside the sprite can see its size too.
    globals_.Set("W", sprite.width);
    globals_.Set("H", sprite.height);

    drawing_.emplace();
    Scope inner(&scope);
    Run(declaration.body, inner);
    sprite.svg = fmt::format(kDocument, sprite.width, sprite.height, left, top, drawing_->definitions, drawing_->body);
    // Lets the next @sprite begin, with ids from 0 again.
    drawing_.reset();
    sprites_.push_back(std::move(sprite));
  }

  const std::vector<Named> sprite_parameters_ = ExpressionParser(kSpriteParameters).ParseParameters();
  fs::path art_root_;
  fs::path directory_;  // Of the file being run.
  // Macros point into these blocks. A map does not move its entries when an include adds another.
  std::map<fs::path, Block> files_;
  Scope globals_;
  int depth_ = 0;
  std::optional<Drawing> drawing_;
  std::vector<Sprite> sprites_;
};

}  // namespace

// A new expander for each recipe, so no names or macros leak from one into the next.
std::vector<Sprite> ExpandRecipe(const fs::path& file, const fs::path& art_root, const IconSet& icons) {
  return Expander(art_root, icons).Expand(file);
}

}  // namespace bake
