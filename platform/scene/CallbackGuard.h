#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace platform {

class Component;

/// Logs one error line naming the object, the component type and the callback that threw; a null
/// component is one destroyed meanwhile.
void ReportCallbackError(const Component* component, std::string_view callback, std::string_view what);

/// Runs one callback of a component. A throw goes no further than here: it is logged once, with
/// the object's name, the component type and the callback, and the caller carries on with the
/// next component, so one faulty behaviour never ends the frame or the process.
template <class Call>
void GuardedCall(const Component* component, std::string_view callback, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportCallbackError(component, callback, error.what());
    } catch (...) {
        ReportCallbackError(component, callback, "an exception that is not a std::exception");
    }
}

template <class Call>
void GuardedCall(const Component& component, std::string_view callback, Call&& call) {
    GuardedCall(&component, callback, std::forward<Call>(call));
}

}  // namespace platform
