#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace korvi {

/// Runs the started routines, always in the order in which they were started.
class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle start(Lifetime owner, Routine routine);
    /// Resumes the routines that were waiting for this phase when the call began and are due.
    void resume(Wait::Phase phase);
    void stopAll(const Lifetime& owner);
    /// Frees the routines that have ended or lost their owners.
    void sweep();
    std::size_t liveCount() const;

private:
    static void run(Task& task);

    std::vector<std::shared_ptr<Task>> tasks_;
};

} // namespace korvi
