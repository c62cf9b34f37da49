/*
 * Numbers objects from 1 upwards and marks the shared life token dead on destruction, for
 * remaining handles.
 */
#include "platform/scene/Object.h"

namespace platform {
namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(NextInstanceId()) {}

Object::~Object() { life_->alive = false; }

}  // namespace platform
