#pragma once

#include "platform/app/PlatformTypes.h"
#include "platform/scene/TypeRegistry.h"
#ifdef CURVED_LINKS_SPLINES
#include "splines/SplineTypes.h"
#endif
#ifdef CURVED_LINKS_GAME
#include "game/GameTypes.h"
#endif

// Registers the component classes of every library of ours that the program links; the build
// defines CURVED_LINKS_SPLINES and CURVED_LINKS_GAME from its link list (curved_link_our_libraries).
inline void RegisterLinkedTypes() {
    platform::TypeRegistry& registry = platform::TypeRegistry::Instance();
    platform::RegisterPlatformTypes(registry);
#ifdef CURVED_LINKS_SPLINES
    RegisterSplineTypes(registry);
#endif
#ifdef CURVED_LINKS_GAME
    RegisterGameTypes(registry);
#endif
}
