// Contacts and crowd separation for a scene's box colliders. Nothing has a velocity: the rules move things, and a step
// finds what then overlaps, eases solid bodies apart, and tells the listeners.
#pragma once

#include <array>
#include <vector>

#include "engine/collider.h"
#include "engine/grid.h"

namespace spelltide {

class Physics {
 public:
  Physics();

  void Step();

 private:
  friend class BoxCollider;

  // A collider as it lies in the world during one step.
  struct Shape {
    Vec2 centre;
    Vec2 half;   // along its own axes
    Vec2 axis;   // its own x, of length 1
    Vec2 bound;  // half the upright box around it
    float near, far;
    std::uint32_t spell;
    BoxCollider* box;
  };
  struct Contact {
    BoxCollider *own, *other;
    std::uint32_t own_switches, other_switches;
    bool first;
  };
  struct Body {
    Vec2 centre, half;
    float give;  // 1 / mass, or 0 when frozen
    float most_pushed;
    int shape;
  };
  struct Neighbours {
    int first, second;
    Vec2 per_reach;  // 1 over the distance at which they just touch
    float firmness;
  };

  static Shape ShapeOf(BoxCollider& box);
  static bool Overlap(const Shape& a, const Shape& b);

  void Arm(BoxCollider& box);
  void Remove(BoxCollider& box);

  void GatherShapes();
  void FindContacts(const Shape& own);
  void SeparateBodies();
  float Friction(int body) const;
  void DeliverContacts();

  std::vector<BoxCollider*> boxes_;
  std::uint32_t last_spell_ = 0;

  std::vector<Shape> shapes_;
  std::array<Grid, 8> layers_;
  std::vector<std::uint32_t> touched_, touched_before_;  // spells, in one run for each listening box
  std::vector<Contact> contacts_;

  std::vector<Body> bodies_;
  Grid crowd_;
  std::vector<Neighbours> neighbours_;
};

}  // namespace spelltide
