#pragma once

#include <string>
#include <vector>

namespace platform {

/// A number that scene data may set inside a bound field: where it lies below the field (an empty
/// path is the field itself; a record's field by its name; "[]" steps into a list's entries),
/// whether it is whole, and the values it may take, both ends included. Numbers without a declared
/// range take any finite value of their type; the range table test holds every number to having one.
struct FieldNumber {
    std::vector<std::string> path;
    bool whole = false;
    bool ranged = false;
    double least = 0.0;
    double most = 0.0;
};

/// `numbers` with `step` put in front of each path.
inline std::vector<FieldNumber> NumbersBelow(const std::string& step, std::vector<FieldNumber> numbers) {
    for (FieldNumber& number : numbers) number.path.insert(number.path.begin(), step);
    return numbers;
}

/// How a number appears in a refusal: whole numbers without a fraction, others as "%g" would.
std::string DescribeNumber(double value);

}  // namespace platform
