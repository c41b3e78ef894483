// A fixed stock of ready-made objects, first in, first out. Taking and returning allocate nothing, and no object is
// ever in a pool twice. A pool may outlive its scene, but holds nothing usable until it is filled again.
#pragma once

#include <vector>

#include "engine/object.h"

namespace spelltide {

class Pool {
 public:
  // Replaces the stock by `count` fresh copies of the template under `parent`.
  void Fill(const Template& build, int count, Object& parent, Vec3 at);

  // The object that has waited longest, or null. It is handed over as it was returned.
  Object* Take();
  void Return(Object& object);

  // Takes an object, places and activates it, and gives the T on or below it; null when the pool is empty.
  template <class T>
  T* Spawn(Vec3 at) {
    Object* object = Take();
    if (!object) return nullptr;
    object->position = at;
    object->SetActive(true);
    return object->Find<T>();
  }

  int size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The waiting objects, longest waiting first.
  Object& operator[](int index) const { return *ring_[(front_ + index) % ring_.size()]; }
  // Every object the pool was filled with, waiting or not.
  const std::vector<Object*>& members() const { return members_; }
  static bool IsWaiting(const Object& object) { return object.pooled_; }
  // Whether it belongs to some pool and has been taken from it.
  static bool IsOut(const Object& object) { return object.pool_ && !object.pooled_; }

 private:
  std::vector<Object*> members_;
  std::vector<Object*> ring_;
  int front_ = 0;
  int size_ = 0;
};

}  // namespace spelltide
