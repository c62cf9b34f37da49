#pragma once

namespace platform {

/// The keys the game reads: letters, digits, arrows and a few controls.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Escape, Return, LeftShift, RightShift, PageUp, PageDown,
    F1, F2, F3, F4,
    Count  // number of codes; not a key
};

}  // namespace platform
