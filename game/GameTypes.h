#pragma once

namespace platform {
class TypeRegistry;
}

/// Enters every component class of the game in the registry; programs that link the game call it
/// from main, after `platform::RegisterPlatformTypes`.
void RegisterGameTypes(platform::TypeRegistry& registry);
