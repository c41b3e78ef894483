/*
 * Connects a behaviour to its scene: routines go to the scheduler, waking enrols it, and sleeping
 * stops its routines.
 */
#include "engine/behaviour.h"

#include "engine/scene.h"
#include "engine/scheduler.h"

namespace spelltide {

void Behaviour::Run(Routine routine, RoutineName name, int number) {
  object().scene().scheduler().Start(*this, std::move(routine), name, number);
}

void Behaviour::Stop(RoutineName routine, std::optional<int> number) {
  object().scene().scheduler().Stop(*this, routine, number);
}

// An empty name with no number stands for every routine of this behaviour.
void Behaviour::StopAll() { object().scene().scheduler().Stop(*this, {}, {}); }

bool Behaviour::IsRunning(RoutineName routine) const {
  // Walks only this behaviour's own tasks.
  for (const Task* task = tasks_; task; task = task->next_of_owner) {
    if (task->name == routine) return true;
  }
  return false;
}

void Behaviour::Wake() {
  object().scene().Enrol(*this);
  OnEnable();
}

void Behaviour::Sleep() { StopAll(); }

}  // namespace spelltide
