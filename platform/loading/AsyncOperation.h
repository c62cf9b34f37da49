#pragma once

#include <string>

namespace platform {

/// Progress of an asynchronous scene load, polled by game code. `progress` climbs to 0.9 while the
/// scene is read and built, and reaches 1 with `isDone` when the new scene has replaced the old.
/// A load that fails ends with `isDone`, `failed` and the error; the old scene stays.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    std::string error_;
};

}  // namespace platform
