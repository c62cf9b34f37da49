#pragma once

namespace platform {
class TypeRegistry;
}

/// Enters every component class of the spline toolkit in the registry; programs that link the
/// toolkit call it from main, after `platform::RegisterPlatformTypes`.
void RegisterSplineTypes(platform::TypeRegistry& registry);
