#pragma once

/// Hands `now` to `apply` only when it differs from the last value handed on, and remembers it.
/// The driving inputs beside the on-screen controls (keys, a pad, tilt) pass demands this way, so
/// a device left alone never overrides a button the player holds on the screen.
template <class T, class Apply>
void PassOnChange(T& last, T now, Apply&& apply) {
    if (now == last) return;
    last = now;
    apply(now);
}
