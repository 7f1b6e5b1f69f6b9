/*
 * Resumes the started routines in order; stopping only sets a flag and the list shrinks only in
 * DropEnded, so a loop over it holds while routines start or stop others.
 */
#include "engine/scene/routine_scheduler.h"

#include <list>

#include "engine/scene/lifecycle.h"

namespace skyhook::RoutineScheduler {
namespace {

struct Task {
  Ref<Component> owner;
  Routine routine;
  bool stopped = false;

  bool HasEnded() const { return stopped || routine.IsDone() || !owner || owner->IsDestroyed(); }
};

/// A list, so that a task stays where it is while its routine starts others.
std::list<Task> tasks;

void Advance(Task& task) {
  if (task.HasEnded()) return;
  // Passed by reference, so a routine that stops itself does not run past its next co_await.
  task.routine.Advance(task.stopped);
  // A routine that threw is done, so its failure is logged once.
  Lifecycle::Guard(*task.owner, [&] { task.routine.RethrowFailure(); });
}

}  // namespace

void Start(Component& owner, Routine routine) {
  if (!owner.Object().IsActive()) return;
  tasks.push_back({owner, std::move(routine)});
  Advance(tasks.back());
}

void ResumeAll() {
  for (Task& task : tasks) Advance(task);
}

void Stop(const Component& owner) {
  for (Task& task : tasks) task.stopped |= task.owner.Get() == &owner;
}

void StopThoseOfInactiveObjects() {
  for (Task& task : tasks) task.stopped |= !task.owner || !task.owner->Object().IsActive();
}

void DropEnded() {
  tasks.remove_if([](const Task& task) { return task.HasEnded(); });
}

}  // namespace skyhook::RoutineScheduler
