/*
 * Looks up the game's fields by name in a registry that is built from the generated list on first
 * use. Statics are kept by address and members by class and offset, to be matched with a live
 * component at each lookup. Reading, writing and fetching an object all go through Find to a
 * FieldRef, whose codec does the work. Building the registry also copies the starting values that
 * ResetStatics puts back, so its first use must come before the game changes any static; the
 * HeadlessGame constructor sees to that.
 */
#include "driver/fields.h"

#include <bit>
#include <map>

#include "driver/codec.h"
#include "game_fields.inc"

namespace spelltide {
namespace {

class Registry {
 public:
  struct Member {
    void* (*owner)(Component&);  // the component as the field's class, or null
    // Counted from the start of the class that owner casts to, not from the Component.
    std::ptrdiff_t offset;
    const Codec* codec;
  };

  Registry();

  std::map<std::string, FieldRef> statics;
  // Several classes may have a member of the same name, so a lookup tries each of them against the
  // components present.
  std::multimap<std::string, Member> members;
  std::vector<std::function<void()>> restorers;

 private:
  template <class T>
  void Add(const char* name, T* field) {
    // A constant number can be read, but its codec has no write and no restorer. The const_cast
    // only makes the address fit a FieldRef. Other constants, and functions, are left out.
    if constexpr (std::is_const_v<T> && std::is_arithmetic_v<T>) {
      static const Codec kReadOnly{.read = CodecOf<std::remove_const_t<T>>()->read};
      statics.emplace(name, FieldRef{const_cast<std::remove_const_t<T>*>(field), &kReadOnly});
    } else if constexpr (!std::is_const_v<T> && !std::is_function_v<T>) {
      statics.emplace(name, FieldRef{field, CodecOf<T>()});
      if (const auto restorer = CodecOf<T>()->restorer) restorers.push_back(restorer(field));
    }
  }

  template <class T, class Base>
  void Add(const char* name, T Base::*field) {
    if constexpr (!std::is_const_v<T> && !std::is_function_v<T>) {
      // In the Itanium ABI a pointer to a data member is its offset.
      members.emplace(name, Member{Owner<Base>, std::bit_cast<std::ptrdiff_t>(field), CodecOf<T>()});
    }
  }

  template <class C>
  static void* Owner(Component& component) {
    // The cast may also move the pointer, when C does not lie at the start of the object.
    return dynamic_cast<C*>(&component);
  }
};

Registry::Registry() {
// Each class becomes a lambda template that is called on the spot. C has to be a template
// parameter, for only then does the requires below quietly drop a name whose address cannot be
// taken, instead of failing to compile.
#define BEGIN_CLASS(name) [this]<class C>(std::type_identity<C>) {
#define FIELD(name) \
  if constexpr (requires { &C::name; }) Add(#name, &C::name);
#define END_CLASS(name) \
  }                     \
  (std::type_identity<name>{});
#include "game_fields.inc"
  for (const Effect& effect : kEffects) Add(effect.name, effect.field);
}

const Registry& registry() {
  static const Registry kRegistry;
  return kRegistry;
}

// The objects whose components there is only one of.
std::vector<const Object*> Singletons(const Scene& scene) {
  std::vector<const Object*> objects;
  // In a scene without the player, only the camera's components can be searched.
  if (const auto* player = scene.root().Find<C_Battle_AllyUnit>()) {
    objects = {&player->object(), &player->object().Find<C_Battle_AllyUnit_Shield>()->object()};
  }
  objects.push_back(&scene.camera());
  return objects;
}

FieldRef FindExactly(const Scene& scene, const std::string& name) {
  // A static hides any member of the same name.
  if (const auto found = registry().statics.find(name); found != registry().statics.end()) return found->second;
  const auto [first, last] = registry().members.equal_range(name);
  if (first == last) return {};
  for (const Object* object : Singletons(scene)) {
    for (const auto& component : object->components()) {
      for (const auto& [_, member] : std::ranges::subrange(first, last)) {
        // The address lasts only as long as the component, so a FieldRef is used at once and never
        // stored.
        if (void* owner = member.owner(*component)) return {static_cast<char*>(owner) + member.offset, member.codec};
      }
    }
  }
  return {};
}

FieldRef Find(const Scene& scene, const std::string& name) {
  // The whole name is tried first, so a field that merely has digits in its name is not taken for
  // one of a family.
  if (const FieldRef field = FindExactly(scene, name); field.codec) return field;
  constexpr const char* kDigits = "0123456789";
  const std::size_t begin = name.find_first_of(kDigits);
  if (begin == name.npos) return {};
  // In "UnitEnemy12MaxNum" the digits begin at 9 and are 2 long, which leaves the family
  // "UnitEnemyMaxNum" and member 12. In "ArtifactID_Equip03" they run to the end, where the search
  // gives npos and the size stands in for it. Only the first run of digits counts.
  const std::size_t length = std::min(name.find_first_not_of(kDigits, begin), name.size()) - begin;
  const FieldRef family = FindExactly(scene, std::string(name).erase(begin, length));
  return family.codec && family.codec->member ? family.codec->member(family.address, std::atoi(&name[begin]))
                                              : FieldRef{};
}

}  // namespace

std::optional<nlohmann::json> ReadField(const Scene& scene, const std::string& name) {
  const FieldRef field = Find(scene, name);
  if (!field.codec || !field.codec->read) return {};
  return field.codec->read(field.address);
}

void WriteField(const Scene& scene, const std::string& name, const nlohmann::json& value) {
  const FieldRef field = Find(scene, name);
  if (!field.codec || !field.codec->write) throw std::runtime_error("there is no field " + name + " that can be set");
  field.codec->write(field.address, value);
}

Object* ObjectInField(const Scene& scene, const std::string& name) {
  const FieldRef field = Find(scene, name);
  return field.codec && field.codec->is_object ? *static_cast<Object**>(field.address) : nullptr;
}

std::string DumpStatics() {
  std::string dump;
  for (const auto& [name, field] : registry().statics) {
    // Having a write marks plain data, which keeps out constants, pools and pointers. The map is
    // sorted by name, so values come in the same order in every dump.
    if (field.codec->write) dump += field.codec->read(field.address).dump() + ";";
  }
  return dump;
}

void ResetStatics() {
  for (const auto& restore : registry().restorers) restore();
}

}  // namespace spelltide
