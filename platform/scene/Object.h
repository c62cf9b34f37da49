#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// Shared between an object and every handle to it; `alive` drops to false when it is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Base of everything a scene holds (objects and components): identity and lifetime.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
    uint64_t instanceId_;
};

/// A weak handle: reads as null once its object is destroyed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life_(object ? object->lifeToken() : nullptr), object_(object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

private:
    std::shared_ptr<LifeToken> life_;
    T* object_ = nullptr;
};

}  // namespace platform
