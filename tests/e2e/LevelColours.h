#pragma once

#include <cstdlib>

// What the levels' pictures are checked for, by colour.
inline bool Gold(int r, int g, int b) { return r > 200 && g > 140 && b < 100; }
inline bool Green(int r, int g, int b) { return g > 110 && g > r + 40 && g > b + 30; }
inline bool Asphalt(int r, int g, int b) { return r > 35 && r < 120 && std::abs(r - g) < 18 && std::abs(g - b) < 25; }
inline bool Grass(int r, int g, int b) { return g > r + 40 && g > b + 40; }
inline bool Dark(int r, int g, int b) { return r < 70 && g < 70 && b < 80; }
inline bool Sky(int r, int, int b) { return b > 140 && b > r + 30; }
/// The hazards' red and yellow stripes.
inline bool Warning(int r, int g, int b) { return r > 170 && b < 80 && (g < 70 || g > 150); }
