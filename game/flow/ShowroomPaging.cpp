/*
 * Steps through the vehicles in a ring, showing the new one and hiding its neighbour through the
 * caller's hooks; setActive must be set, the other two may be empty.
 */
#include "game/flow/ShowroomPaging.h"

namespace {

void Call(const std::function<void(int)>& hook, int index) {
    if (hook) hook(index);
}

}  // namespace

int ShowroomPaging::Next(int index) const {
    ++index;
    Call(logIndex, index);
    if (index > count - 1) index = 0;
    Call(logIndex, index);
    Call(panelRule, index);
    // The -1 makes the next call's increment land on 0. With three vehicles, Next(1) shows 2 and
    // returns -1; Next(-1) then hides 2 and shows 0.
    if (index == count - 1) {
        setActive(index, true);
        setActive(index - 1, false);
        return -1;
    }
    if (index == 0) setActive(count - 1, false);
    setActive(index, true);
    if (index > 0) setActive(index - 1, false);
    return index;
}

int ShowroomPaging::Previous(int index) const {
    const int previous = index - 1;
    if (previous >= 0) {
        Call(panelRule, previous);
        setActive(previous, true);
        setActive(previous + 1, false);
        return previous;
    }
    setActive(count - 1, true);
    setActive(0, false);
    Call(panelRule, count - 1);
    return count - 1;
}
