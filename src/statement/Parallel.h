#pragma once

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

// Large statements are cut into a few parts worked on side by side; small ones stay whole, where
// starting threads would cost more than it saves. Work must not throw.
inline int partsFor(qsizetype amount, qsizetype smallest) {
    const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return int(std::clamp<qsizetype>(amount / smallest, 1, cores));
}

// Runs work(i) for each part i: part 0 on this thread, the others on threads of their own.
template <typename Work> void runParts(int parts, const Work& work) {
    std::vector<std::thread> others;
    others.reserve(size_t(std::max(0, parts - 1)));
    for (int i = 1; i < parts; ++i)
        others.emplace_back(std::cref(work), i);
    work(0);
    for (std::thread& other : others)
        other.join();
}
