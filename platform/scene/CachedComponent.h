#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace platform {

/// A component of the owner's object looked up once and kept while it lives, for code that needs
/// it every physics step: a search of the object's components each step costs a type check per
/// component. Once the component is destroyed the next call looks again.
template <class T>
class CachedComponent {
public:
    T* Get(const Component& owner) {
        if (!found_) found_ = owner.GetComponent<T>();
        return found_.get();
    }

private:
    Ref<T> found_;
};

}  // namespace platform
