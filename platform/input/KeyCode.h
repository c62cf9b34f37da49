#pragma once

namespace platform {

/// The keys the game reads: letters, digits, arrows and a few controls, and a game controller's
/// buttons (named by their place on an Xbox-style pad: A is the bottom face button).
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Escape, Return, Tab, LeftShift, RightShift, PageUp, PageDown,
    F1, F2, F3, F4,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftShoulder, PadRightShoulder,
    PadUp, PadDown, PadLeft, PadRight,
    Count  // number of codes; not a key
};

/// The game controller's buttons, for releasing them all when it is unplugged.
inline constexpr KeyCode kPadButtons[] = {KeyCode::PadA, KeyCode::PadB, KeyCode::PadX, KeyCode::PadY,
                                          KeyCode::PadBack, KeyCode::PadStart, KeyCode::PadLeftShoulder,
                                          KeyCode::PadRightShoulder, KeyCode::PadUp, KeyCode::PadDown,
                                          KeyCode::PadLeft, KeyCode::PadRight};

}  // namespace platform
