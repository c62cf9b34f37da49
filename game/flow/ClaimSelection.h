#pragma once

#include <vector>

namespace platform {
class Random;
}

/// One pass of choosing the car offered after a finish, with the state the pass leaves behind.
struct ClaimSelection {
    /// Loop index after the pass (the car count).
    int j = 0;
    /// First unowned index above 0, or 0 when there is none.
    int a = 0;
    /// Owned cars counted during the pass.
    int Unlocked_car_counter = 0;
    /// Entry i holds i for every unowned car i, 0 otherwise.
    std::vector<int> vehicle_index_number_temp;
    /// The car offered.
    int Claimed_car = 0;
};

/// Counts owned cars, clears the ownership of cars 1 to N-1 when every car is owned (car 0
/// keeps its flag), then offers a random index r with a <= r < m, where a is the first and m the
/// last unowned index (a itself when m equals a). The upper bound is exclusive on purpose:
/// between unowned cars an owned one can be offered, and the last unowned car never is.
ClaimSelection SelectClaimedCar(int carCount, platform::Random& random);
