// Routines: coroutines that run over many frames. A Behaviour starts and owns them (see behaviour.h).
//
//   Routine Lamp::Blink() {
//     for (;;) {
//       co_await Wait(0.5f);
//       co_await PlayFrames(*renderer, frames, 0.05f);  // another routine, run to its end as part of this one
//     }
//   }
//
// A routine resumes at most once a frame. A wait counts from the moment the previous one fell due, so a run of waits
// lasts their sum to within a frame. Stopping a routine destroys its locals; one that stops itself runs on to its next
// wait. Take parameters by value, or by reference only to what outlives the routine. Frames come from a pool.
//
// g++ 12 destroys an aggregate or a capturing lambda twice when it is a temporary inside a co_await expression: if it
// owns anything (a string, a vector), make it a named local first.
#pragma once

#include <coroutine>
#include <cstddef>
#include <utility>

namespace spelltide {

struct Task;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
      void await_resume() noexcept {}
    };

    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Seconds of scaled time. It does not end while the time scale is 0, even if it is a wait of 0.
class Wait {
 public:
  explicit Wait(float seconds) : seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}

 protected:
  float seconds_;
  bool realtime_ = false;
};

// Seconds of real time, for what goes on while the game is paused.
struct WaitRealtime : Wait {
  explicit WaitRealtime(float seconds) : Wait(seconds) { realtime_ = true; }
};

// A stepwise fade: calls step(i) for i = 0 to `last`, with `wait` after each.
template <class Step>
Routine Steps(int last, Wait wait, Step step) {
  for (int i = 0; i <= last; ++i) {
    step(i);
    co_await wait;
  }
}

}  // namespace spelltide
