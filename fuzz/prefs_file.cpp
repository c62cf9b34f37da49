// The preference store's file as a damaged disk may leave it: opened, read, written, reopened.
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
        store->SetInt("Total_Coin", store->GetInt("Total_Coin") + 50);
        store->HasKey("Current_Car");
    }
    platform::PreferenceStore::Open(folder / "prefs.sqlite")->GetInt("Total_Coin");
    return 0;
}
