#pragma once

#include <stdexcept>
#include <string>

/// Raised when lofting reads a mesh channel, piece or result mesh that is absent.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

/// The channel itself, or a NullReferenceError naming it when it is absent.
template <class Pointer>
decltype(auto) Required(Pointer&& channel, const char* name) {
    if (!channel) throw NullReferenceError(std::string(name) + " is absent");
    return *channel;
}
