/*
 * Scales the forward step by the frame time: a 0.02 s frame moves the object 0.3 units.
 */
#include "game/race/Move_Car.h"

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

void Move_Car::Bind(TypeBinder<Move_Car>&) {}

void Move_Car::Update() { transform()->SetPosition(transform()->position() + transform()->forward() * (15.0f * Time::deltaTime())); }
