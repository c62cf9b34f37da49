/*
 * Formats a number as message text with up to nine significant digits.
 */
#include "platform/scene/FieldNumber.h"

#include <cstdio>

namespace platform {

std::string DescribeNumber(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

}  // namespace platform
