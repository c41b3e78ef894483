// Keeps a scene's routines and resumes those that are due, in the order they were started.
// A frame costs one comparison for each waiting routine.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/behaviour.h"

namespace spelltide {

class Scheduler;

// One running instance of a routine.
struct Task {
  double due = 0;
  std::uint32_t frame = 0;  // the last one it ran in
  bool realtime = false;
  bool late_counts = false;  // whether the next wait counts from `due` and not from now
  bool executing = false;
  bool stopped = false;
  Routine::Handle outermost;
  std::coroutine_handle<> waiting;  // differs from `outermost` while that awaits another routine
  Scheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  Task* next_of_owner = nullptr;
  RoutineName name;
  int number = 0;
};

class Scheduler {
 public:
  Scheduler();

  void Start(Behaviour& owner, Routine routine, RoutineName name, int number);
  // Without a name, stops all of the owner's.
  void Stop(Behaviour& owner, std::optional<RoutineName> name, std::optional<int> number);
  void Suspend(Task& task, std::coroutine_handle<> routine, float seconds, bool realtime);

  void AdvanceClocks();
  void ResumeDue();

 private:
  Task& NewTask();
  void Resume(Task& task);
  void Finish(Task& task);

  std::deque<Task> storage_;
  std::vector<Task*> running_, spare_;
  double scaled_now_ = 0, real_now_ = 0;
  std::uint32_t frame_ = 0;
};

}  // namespace spelltide
