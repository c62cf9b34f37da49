/*
 * Walks the cars once, noting the unowned ones, and draws the offer from the span between the
 * first and last of them.
 */
#include "game/flow/ClaimSelection.h"

#include <algorithm>

#include "game/keys/ProgressKeys.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs::SetInt;

ClaimSelection SelectClaimedCar(int carCount, platform::Random& random) {
    ClaimSelection s;
    s.vehicle_index_number_temp.assign(static_cast<size_t>(std::max(carCount, 0)), 0);
    for (s.j = 0; s.j < carCount; ++s.j) {
        if (Progress::IsCarOwned(s.j)) ++s.Unlocked_car_counter;
        // The count can reach carCount only at the last car. With 4 owned cars, j = 3 clears cars
        // 1 to 3; car 3 then reads as unowned, so a and m are both 3 and car 3 is offered.
        if (s.Unlocked_car_counter == carCount) {
            // Every car is owned: the offers start over. Car 0 is free and stays owned.
            for (int k = 1; k < carCount; ++k) SetInt(ProgressKeys::PurchasedVehicle(k), 0);
        }
        if (!Progress::IsCarOwned(s.j)) {
            if (s.a == 0) s.a = s.j;
            s.vehicle_index_number_temp[static_cast<size_t>(s.j)] = s.j;
        }
    }
    const int m = s.vehicle_index_number_temp.empty()
                      ? 0
                      : *std::max_element(s.vehicle_index_number_temp.begin(), s.vehicle_index_number_temp.end());
    // With cars 2 and 5 unowned, the draw gives 2, 3 or 4.
    s.Claimed_car = m == s.a ? s.a : random.Range(s.a, m);
    return s;
}
