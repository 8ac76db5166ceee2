#pragma once

#include <vector>

#include "engine/core/ticket.h"

namespace dz {

/// Tasks in the order of their adding. While it is being walked, tasks may be added (they wait for the next walk) or
/// cancelled, and the list itself may be cleared or destroyed.
class TaskList {
public:
    using Snapshot = std::vector<std::shared_ptr<Task>>;

    TaskList() = default;
    TaskList(TaskList&&) = default;
    TaskList& operator=(TaskList&&) = delete;
    ~TaskList();

    Ticket add(std::shared_ptr<Task> task);
    /// Ends every task.
    void clear();
    int activeCount() const;
    bool isEmpty() const { return tasks_.empty() || activeCount() == 0; }

    /// The tasks active now, kept in memory for the walk. Ask each `isActive` again just before calling it.
    Snapshot snapshot();

private:
    void dropEnded();

    Snapshot tasks_;
};

}  // namespace dz
