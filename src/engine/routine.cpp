/*
 * Supplies the memory of coroutine frames and passes a routine's wait on to its scheduler. The
 * frame's operators new and delete both ask Serves about the same size, so a frame goes back to
 * where it came from. The pool takes no lock, and it keeps its blocks until it is itself
 * destroyed.
 */
#include "engine/routine.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/scheduler.h"

namespace spelltide {
namespace {

// Free lists of coroutine frames, one for each multiple of 64 bytes.
class FramePool {
 public:
  static bool Serves([[maybe_unused]] std::size_t size) {
#ifdef __SANITIZE_ADDRESS__
    return false;  // reuse would hide a routine that outlives its frame
#else
    return size <= kGrain * kClasses;
#endif
  }

  void* Take(std::size_t size) {
    Free*& first = free_[ClassOf(size)];
    // A new piece has the full size of its class, so any later frame of that class can reuse it:
    // 100 bytes get 128.
    return first ? std::exchange(first, first->next) : Carve((ClassOf(size) + 1) * kGrain);
  }

  void Return(void* frame, std::size_t size) {
    Free*& first = free_[ClassOf(size)];
    // The link lies in the dead frame's own memory, so a free frame needs no other storage.
    first = new (frame) Free{first};
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kGrain = 64, kClasses = 64;
  static constexpr std::size_t kBlockBytes = 8 << 20;  // enough for the busiest battle

  // Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63, the last.
  static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }

  void* Carve(std::size_t size) {
    // What is left of the old block is given up. Pieces are cut from the end downwards, in
    // multiples of 64.
    if (uncut_ < size) {
      blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes));
      uncut_ = kBlockBytes;
    }
    return blocks_.back().get() + (uncut_ -= size);
  }

  std::array<Free*, kClasses> free_{};
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t uncut_ = 0;  // of the last block
};

FramePool frames;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return FramePool::Serves(size) ? frames.Take(size) : ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
  FramePool::Serves(size) ? frames.Return(frame, size) : ::operator delete(frame);
}

void Wait::await_suspend(Routine::Handle routine) const {
  // Scheduler::Start sets this for the outermost routine and Routine::await_suspend copies it to
  // an awaited one, so a wait at any depth suspends the whole task.
  Task& task = *routine.promise().task;
  task.scheduler->Suspend(task, routine, seconds_, realtime_);
}

}  // namespace spelltide
