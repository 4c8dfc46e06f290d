#pragma once

#include <QCoroTask>
#include <vector>

namespace Tallyglass {

// Waits for every task, in the given order, and gives their results in that
// order. QCoro tasks start when created, so the tasks all run concurrently
// from the moment the caller made them; this only collects them.
template<typename T> QCoro::Task<std::vector<T>> awaitAll(std::vector<QCoro::Task<T>> tasks)
{
    std::vector<T> results;
    results.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        results.push_back(co_await tasks[i]);
    co_return results;
}

} // namespace Tallyglass
