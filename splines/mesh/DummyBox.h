#pragma once

#include "platform/geometry/Mesh.h"

/// The unit cube centred on the origin, four vertices per face, built on first request and
/// shared by every spline for the life of the process.
platform::MeshPtr DummyBox();
