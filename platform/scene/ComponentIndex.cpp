/*
 * Keeps a sorted list for each component type somebody has asked for. List scans the scene on a
 * slot's first use and stores the matcher there; from then on Add and Remove put each component
 * through the stored matchers. Remove only blanks an entry, so positions do not shift under a
 * caller walking the list, and Compact later drops the blanks.
 */
#include "platform/scene/ComponentIndex.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Instance ids grow with creation, and a component is attached right after it is made, so the
// ids give the scan's order.
ComponentIndex::Entry EntryFor(Component& component, void* typed) {
    return {component.gameObject()->GetInstanceID(), component.GetInstanceID(), &component, typed};
}

bool Before(const ComponentIndex::Entry& a, const ComponentIndex::Entry& b) {
    return std::tie(a.objectOrder, a.componentOrder) < std::tie(b.objectOrder, b.componentOrder);
}

}  // namespace

// The counter is shared by all indexes, so a type has the same slot in each scene. An index asked
// only for slot 5 holds null boxes in 0 to 4.
size_t ComponentIndex::NextSlot() {
    static size_t next = 0;
    return next++;
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::List(size_t slot, Matcher matcher,
                                                               const std::vector<std::unique_ptr<GameObject>>& objects) {
    if (slot >= lists_.size()) lists_.resize(slot + 1);
    if (!lists_[slot]) lists_[slot] = std::make_unique<TypeList>();
    TypeList& list = *lists_[slot];
    // The matcher doubles as the mark of a finished scan, so a type with no components is not
    // scanned for again.
    if (!list.matcher) {
        list.matcher = matcher;
        for (const auto& object : objects) {
            for (const auto& component : object->components()) {
                if (!component->IsAlive()) continue;
                if (void* typed = matcher(component.get())) list.entries.push_back(EntryFor(*component, typed));
            }
        }
    }
    return list.entries;
}

void ComponentIndex::Add(Component& component) {
    for (const auto& boxed : lists_) {
        if (!boxed) continue;
        TypeList& list = *boxed;
        void* typed = list.matcher(&component);
        if (!typed) continue;
        const Entry entry = EntryFor(component, typed);
        // Nearly always the newest, so the search ends at the back.
        if (list.entries.empty() || Before(list.entries.back(), entry)) {
            list.entries.push_back(entry);
        } else {
            // The object's id is compared first: a component 12 added late to object 3 goes ahead
            // of component 8 on object 7.
            list.entries.insert(std::upper_bound(list.entries.begin(), list.entries.end(), entry, Before), entry);
        }
    }
}

void ComponentIndex::Remove(Component& component) {
    for (const auto& boxed : lists_) {
        if (!boxed || !boxed->matcher(&component)) continue;
        TypeList& list = *boxed;
        // The key reads the ids through the component's object, so Remove must run while that link
        // still holds.
        const Entry key = EntryFor(component, nullptr);
        const auto found = std::lower_bound(list.entries.begin(), list.entries.end(), key, Before);
        if (found != list.entries.end() && found->component == &component) {
            found->component = nullptr;
            found->typed = nullptr;
            holes_ = true;
        }
    }
}

void ComponentIndex::Compact() {
    if (!holes_) return;
    holes_ = false;
    for (const auto& list : lists_) {
        if (list) std::erase_if(list->entries, [](const Entry& entry) { return entry.component == nullptr; });
    }
}

// Matchers stay, so a cleared list is not scanned for again and is filled only by Add.
void ComponentIndex::Clear() {
    for (const auto& list : lists_) {
        if (list) list->entries.clear();
    }
    holes_ = false;
}

}  // namespace platform
