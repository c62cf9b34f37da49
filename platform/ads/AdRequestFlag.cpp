/*
 * Gives the ad request flag its storage, starting with nothing requested.
 */
#include "platform/ads/AdRequestFlag.h"

namespace platform {

int32_t adRequestFlag = 0;

}  // namespace platform
