#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class GameObject;

/// A scene's live components of each type somebody looks for, kept in the order a scan of the
/// scene meets them: objects in creation order, then each object's components in order. A
/// type's list is made by one scan the first time it is asked for and then kept up to date as
/// components are attached and removed, so systems that look for cameras, renderers, lights or
/// interface rectangles every frame neither walk the whole scene nor allocate.
class ComponentIndex {
public:
    struct Entry {
        uint64_t objectOrder = 0;
        uint64_t componentOrder = 0;
        Component* component = nullptr;  // null once removed, until the next Compact
        void* typed = nullptr;           // the same component, as the list's type
    };
    /// The component as the list's type, or null when it is not one.
    using Matcher = void* (*)(Component*);

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }

    /// The list in `slot`; made from `objects` (the scene's, in creation order) on first use.
    const std::vector<Entry>& List(size_t slot, Matcher matcher, const std::vector<std::unique_ptr<GameObject>>& objects);

    void Add(Component& component);
    void Remove(Component& component);
    /// Drops the entries of removed components.
    void Compact();
    /// Forgets every component at once (the scene is ending).
    void Clear();

private:
    static size_t NextSlot();

    struct TypeList {
        Matcher matcher = nullptr;
        std::vector<Entry> entries;
    };
    // By slot; a list without a matcher was never asked for. Boxed, so a list stays where it is
    // while a caller walks it and another type's list is made.
    std::vector<std::unique_ptr<TypeList>> lists_;
    bool holes_ = false;
};

}  // namespace platform
