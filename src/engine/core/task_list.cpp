#include "engine/core/task_list.h"

#include <algorithm>

namespace dz {

TaskList::~TaskList() {
    clear();
}

Ticket TaskList::add(std::shared_ptr<Task> task) {
    // A list that is seldom walked must not pile up ended tasks.
    if (tasks_.size() == tasks_.capacity()) dropEnded();
    return Ticket(tasks_.emplace_back(std::move(task)));
}

void TaskList::clear() {
    const Snapshot tasks = std::exchange(tasks_, {});
    for (const auto& task : tasks) task->end();
}

int TaskList::activeCount() const {
    return static_cast<int>(std::ranges::count_if(tasks_, [](const auto& task) { return task->isActive(); }));
}

TaskList::Snapshot TaskList::snapshot() {
    dropEnded();
    return tasks_;
}

void TaskList::dropEnded() {
    // Freeing a callback frees what it captured, which may reach back into this list: do it last.
    Snapshot ended;
    for (auto& task : tasks_) {
        if (!task->isActive()) ended.push_back(std::move(task));
    }
    std::erase(tasks_, nullptr);
}

}  // namespace dz
