// The preference store's file as a damaged disk may leave it: opened, read, written, reopened.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>

#include "fuzz/FuzzSupport.h"
#include "platform/prefs/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool silenced = (fuzz::SilenceLog(), true);
    (void)silenced;
    const auto folder = fuzz::Scratch() / "prefs";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    fuzz::WriteInput(folder / "prefs.sqlite", data, size);
    {
        auto store = platform::PreferenceStore::Open(folder / "prefs.sqlite");
        store->GetInt("Total_Coin");
        // As the game adds coins: a balance at the top of the range stays there.
        const int64_t coins = static_cast<int64_t>(store->GetInt("Total_Coin")) + 50;
        store->SetInt("Total_Coin", static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max())));
        store->HasKey("Current_Car");
    }
    platform::PreferenceStore::Open(folder / "prefs.sqlite")->GetInt("Total_Coin");
    return 0;
}
