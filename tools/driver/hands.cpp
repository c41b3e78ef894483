// Finding things on the screen, and touching them as a finger would.
#include "driver/fields.h"
#include "driver/headless_game.h"

namespace spelltide {
namespace {

constexpr Vec2 kThumbRest{360, 330};  // where a floating stick is taken hold of
// How far from the centre of the stick's base the pointer is dragged. The direction has length 1,
// so every push is this long.
constexpr float kStickThrow = 100;

// Nearest first, and a shown one before any hidden one.
Object* FindBelow(const Object& top, std::string_view name) {
  Object* hidden = nullptr;
  std::vector<Object*> queue = top.children();
  // The queue grows while it is walked, which makes the search go level by level; an index
  // survives the reallocation that would break an iterator. A hidden match is only remembered, so
  // a shown one three levels down still beats a hidden one right below the top.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    Object* object = queue[i];
    if (object->name() == name && object->live()) return object;
    if (object->name() == name && !hidden) hidden = object;
    queue.insert(queue.end(), object->children().begin(), object->children().end());
  }
  return hidden;
}

// An object counts as within itself, and null is within nothing.
bool IsWithin(const Object* object, const Object& top) {
  while (object && object != &top) object = object->parent();
  return object;
}

}  // namespace

Vec2 CentreOf(const Object& object) { return object.WorldPose().At(object.rect().centre()); }

Object* HeadlessGame::FindObject(const std::string& path) {
  std::size_t end = path.find('/');
  const std::string first = path.substr(0, end);
  // A field's name wins, then the canvas, then the whole scene. Each later piece of the path is
  // sought at any depth below the one before, so steps between them may be left out.
  Object* object = ObjectInField(scene(), first);
  if (!object) object = FindBelow(scene().canvas(), first);
  if (!object) object = FindBelow(scene().root(), first);
  while (object && end != path.npos) {
    const std::size_t begin = end + 1;
    end = path.find('/', begin);
    // On the last piece `end` is npos, which makes the length exceed what is left, and substr then
    // takes the rest.
    object = FindBelow(*object, path.substr(begin, end - begin));
  }
  return object;
}

// Tries the shortest names first and accepts one only if FindObject leads back to this very
// object: its own field name, then its name under an enclosing field. Failing both, it gives the
// full path without the root.
std::string HeadlessGame::PathOf(const Object& object) {
  const auto is_field = [](const Object& named) { return named.name().starts_with("Obj_"); };
  if (is_field(object) && FindObject(object.name()) == &object) return object.name();
  std::string full = object.name();
  for (const Object* above = object.parent(); above && above->parent(); above = above->parent()) {
    const std::string brief = above->name() + "/" + object.name();
    if (is_field(*above) && FindObject(brief) == &object) return brief;
    full = above->name() + "/" + full;
  }
  return full;
}

std::string HeadlessGame::Obstacle(const Object& object) {
  if (!object.live()) return "hidden";
  const Vec2 centre = CentreOf(object);
  if (!Rect{{}, kScreenSize}.Contains(centre)) return "off the screen";
  const PointerTarget* target = TargetAt(scene().canvas(), centre);
  // The target may be the object itself or something inside it, such as a picture on a button.
  if (!target || !IsWithin(&target->object(), object)) return "covered, or not something to press";
  const Button* button = target->object().Get<Button>();
  return button && !button->interactable ? "disabled" : "";
}

std::vector<Object*> HeadlessGame::Pressable(const Object& under) {
  std::vector<Object*> found;
  for (Object* child : under.children()) {
    if (!child->live()) continue;
    const Button* button = child->Get<Button>();
    // Obstacle is also content with a target inside the child, so this asks in addition that the
    // child's own button is what takes the tap.
    if (button && Obstacle(*child).empty() && TargetAt(scene().canvas(), CentreOf(*child)) == button)
      found.push_back(child);
    for (Object* below : Pressable(*child)) found.push_back(below);
  }
  return found;
}

Object& HeadlessGame::ObjectAt(const std::string& path) {
  if (Object* object = FindObject(path)) return *object;
  throw std::runtime_error("there is no " + path);
}

void HeadlessGame::Press(const Object& object) {
  const std::string obstacle = Obstacle(object);
  if (!obstacle.empty()) throw std::runtime_error(PathOf(object) + " is " + obstacle);
  Tap(CentreOf(object));
}

// False both for an object that is not there and for one that is blocked, so callers can offer a
// tap without knowing what is on the screen.
bool HeadlessGame::TryPress(const std::string& path) {
  const Object* object = FindObject(path);
  if (!object || !Obstacle(*object).empty()) return false;
  Tap(CentreOf(*object));
  return true;
}

void HeadlessGame::Tap(Vec2 position) {
  // Stick and taps share one pointer, so the stick must let go first. The frames below take hold
  // of it again.
  ReleaseStick();
  engine_->Push({InputEvent::Kind::PointerDown, position});
  engine_->Push({InputEvent::Kind::PointerUp, position});
  engine_->HandleInput();
  // The tap itself may quit the game, and RunFrame throws after that.
  for (int frame = 0; frame < 2 && !engine_->quitting(); ++frame) RunFrame();
}

void HeadlessGame::HoldStick(Vec2 direction) {
  stick_ = Normalized(direction);
  stick_ == Vec2{} ? ReleaseStick() : PushStick();
}

void HeadlessGame::PushStick() {
  if (stick_ == Vec2{}) return;
  const Object* base = nullptr;
  for (const Object* canvas_layer : scene().canvas().children()) {
    if (canvas_layer->name() == "Stick") base = FindBelow(*canvas_layer, "Obj_JoyStickBackGround");
  }
  // Without a stick in the scene the direction is still remembered, and it takes effect as soon as
  // one appears.
  if (!base) return;

  if (!engine_->pointer().held()) {
    const Vec2 grip = base->live() ? CentreOf(*base) : kThumbRest;
    const PointerTarget* target = TargetAt(scene().canvas(), grip);
    // If something else lies over that spot, pressing there would work it instead of the stick.
    if (!target || !target->object().name().starts_with("Obj_JoyStick")) return;
    engine_->Push({InputEvent::Kind::PointerDown, grip});
    engine_->HandleInput();
  }
  // The base's centre is asked for again after the press, since a floating stick may have moved to
  // the grip.
  engine_->Push({InputEvent::Kind::PointerMove, CentreOf(*base) + stick_ * kStickThrow});
  engine_->HandleInput();
}

void HeadlessGame::ReleaseStick() {
  if (!engine_->pointer().held()) return;
  engine_->Push({InputEvent::Kind::PointerUp, kThumbRest});
  engine_->HandleInput();
}

}  // namespace spelltide
