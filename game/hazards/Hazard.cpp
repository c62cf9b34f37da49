/*
 * Binds no fields, since the component's presence on an object is its whole meaning.
 */
#include "game/hazards/Hazard.h"

#include "platform/scene/TypeBinder.h"

void Hazard::Bind(platform::TypeBinder<Hazard>&) {}
