#pragma once

#include <chrono>
#include <functional>
#include <thread>

// For work of the store's background threads: polls `done` until it holds or `limit` passed.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
