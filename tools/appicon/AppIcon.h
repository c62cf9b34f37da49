#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace appicon {

/// The game's icon, `size` pixels square, as straight RGBA rows from the top: a rounded tile with a
/// sky, a sun and a meadow, and a road bending away to the horizon. Outside the tile's rounded
/// corners it is transparent. Each pixel averages a 4x4 grid of samples, so edges are smooth.
std::vector<std::uint8_t> IconPixels(int size);

/// Writes the icon as a PNG; false when the file cannot be written.
bool WriteIconPng(const std::string& path, int size);

}  // namespace appicon
