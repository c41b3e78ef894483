#include "engine/scheduler.h"

namespace spelltide {
namespace {

constexpr int kTasksAtFirst = 8192;

// 0.05f is a hair over three frames; without this it would take four.
constexpr double kTolerance = 1e-5;

}  // namespace

Scheduler::Scheduler() : storage_(kTasksAtFirst) {
  running_.reserve(kTasksAtFirst);
  spare_.reserve(kTasksAtFirst);
  for (auto task = storage_.rbegin(); task != storage_.rend(); ++task) spare_.push_back(&*task);
}

Task& Scheduler::NewTask() {
  if (spare_.empty()) return storage_.emplace_back();
  Task& task = *spare_.back();
  spare_.pop_back();
  return task;
}

void Scheduler::Start(Behaviour& owner, Routine routine, RoutineName name, int number) {
  const Routine::Handle handle = routine.Release();
  Task& task = NewTask();
  task = {.outermost = handle,
          .waiting = handle,
          .scheduler = this,
          .owner = &owner,
          .next_of_owner = owner.tasks_,
          .name = name,
          .number = number};
  handle.promise().task = owner.tasks_ = &task;
  running_.push_back(&task);
  Resume(task);
}

void Scheduler::Stop(Behaviour& owner, std::optional<RoutineName> name, std::optional<int> number) {
  // A routine's locals may do anything as they are destroyed, so the list is searched afresh after each.
  for (Task* task = owner.tasks_; task;) {
    if ((!name || task->name == *name) && (!number || task->number == *number)) {
      Finish(*task);
      task = owner.tasks_;
    } else {
      task = task->next_of_owner;
    }
  }
}

void Scheduler::Suspend(Task& task, std::coroutine_handle<> routine, float seconds, bool realtime) {
  const double now = realtime ? real_now_ : scaled_now_;
  const double from = task.late_counts && task.realtime == realtime ? task.due : now;
  task.waiting = routine;
  task.due = from + seconds;
  task.realtime = realtime;
  // A wait shorter than a frame is always late, and must not leave that to the waits after it.
  task.late_counts = seconds >= (realtime ? Time::kFrame : Time::Delta());
}

void Scheduler::AdvanceClocks() {
  ++frame_;
  real_now_ += 1.0 / Time::kFramesPerSecond;
  scaled_now_ += static_cast<double>(Time::scale) / Time::kFramesPerSecond;
}

void Scheduler::ResumeDue() {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Task& task = *running_[i];
    if (task.due > (task.realtime ? real_now_ : scaled_now_) + kTolerance) continue;
    if (task.stopped || task.frame == frame_ || (!task.realtime && Time::scale == 0)) continue;
    Resume(task);
  }
  std::erase_if(running_, [this](Task* task) {
    if (task->stopped) spare_.push_back(task);
    return task->stopped;
  });
}

void Scheduler::Resume(Task& task) {
  task.frame = frame_;
  task.executing = true;
  try {
    task.waiting.resume();
  } catch (...) {
    task.executing = false;
    Finish(task);
    throw;
  }
  task.executing = false;
  if (task.stopped || task.outermost.done()) Finish(task);
}

// A routine that is somewhere up the call stack cannot be destroyed yet: Resume finishes it when it next waits.
void Scheduler::Finish(Task& task) {
  if (!task.stopped) {
    task.stopped = true;
    Task** link = &task.owner->tasks_;
    while (*link != &task) link = &(*link)->next_of_owner;
    *link = task.next_of_owner;
  }
  if (!task.executing) task.outermost.destroy();
}

}  // namespace spelltide
