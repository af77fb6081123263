#pragma once

#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// Large statements are cut into a few parts worked on side by side; small ones stay whole, where
// starting threads would cost more than it saves.
inline int partsFor(qsizetype amount, qsizetype smallest) {
    const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return int(std::clamp<qsizetype>(amount / smallest, 1, cores));
}

// Runs work(i) for each part i: part 0 on this thread, the others on threads of their own when
// the system gives them, else here too. A failure of any part is raised here once all are done.
template <typename Work> void runParts(int parts, const Work& work) {
    std::vector<std::exception_ptr> failures(size_t(std::max(parts, 1)));
    const auto guarded = [&](int part) {
        try {
            work(part);
        } catch (...) {
            failures[size_t(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    others.reserve(size_t(std::max(parts - 1, 0)));
    std::vector<int> here{0};
    for (int part = 1; part < parts; ++part) {
        try {
            others.emplace_back(guarded, part);
        } catch (const std::system_error&) {
            here.push_back(part);
        }
    }
    for (int part : here)
        guarded(part);
    for (std::thread& other : others)
        other.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}
