#pragma once

#include "platform/scene/TypeBinder.h"
#include "platform/scene/TypeRegistry.h"

// Registers components that tests define for themselves; a second call is harmless, so each
// fixture or test registers what it uses.
template <class... Types>
void RegisterTestTypes() {
    (platform::RegisterComponent<Types>(platform::TypeRegistry::Instance()), ...);
}
