/*
 * Pins down the text of the ownership keys and the way stored numbers are read: a missing key as
 * 0, ownership as exactly 1, and a price as affordable up to the full balance. The fixture gives
 * each test an empty in-memory store.
 */
#include <gtest/gtest.h>

#include "game/keys/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

using namespace platform;

namespace {

class ProgressKeysTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Use(PreferenceStore::OpenInMemory()); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

// The spelling of the prefix is part of the stored data: with another spelling, purchases already
// saved would no longer be found.
TEST_F(ProgressKeysTest, OwnershipKeyAppendsThePlainDecimalIndex) {
    EXPECT_EQ(ProgressKeys::PurchasedVehicle(0), "PrchasedVehicle0");
    EXPECT_EQ(ProgressKeys::PurchasedVehicle(12), "PrchasedVehicle12");
    EXPECT_EQ(ProgressKeys::PurchasedVehicle(105), "PrchasedVehicle105");
}

TEST_F(ProgressKeysTest, FirstRunReadsZeroEverywhere) {
    for (const char* key : {ProgressKeys::TotalCoin, ProgressKeys::CurrentCar, ProgressKeys::CurrentBike,
                            ProgressKeys::CurrentLevel, ProgressKeys::CurrentLevelNumber}) {
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    }
    EXPECT_FALSE(Progress::IsCarOwned(1));
}

TEST_F(ProgressKeysTest, OnlyTheValueOneMeansOwned) {
    const struct {
        int stored;
        bool owned;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    // The same key is overwritten for each row, so 2 and -1 are judged on their own and neither
    // counts as owned.
    for (const auto& c : cases) {
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(3), c.stored);
        EXPECT_EQ(Progress::IsCarOwned(3), c.owned) << "stored " << c.stored;
    }
}

TEST_F(ProgressKeysTest, AffordabilityCountsAnExactBalance) {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 500);
    EXPECT_TRUE(Progress::CanAfford(500));
    EXPECT_TRUE(Progress::CanAfford(499));
    EXPECT_FALSE(Progress::CanAfford(501));
}

}  // namespace
