/*
 * Keeps the label equal to the saved coin total by rereading the preference on start and every
 * frame, so coins changed elsewhere show up too.
 */
#include "game/race/ItemDisplayer.h"

#include <string>

#include "game/keys/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void ItemDisplayer::Bind(TypeBinder<ItemDisplayer>& b) {
    b.Field("_itemDisplay", &ItemDisplayer::_itemDisplay).Method("AddItem", &ItemDisplayer::AddItem);
}

void ItemDisplayer::Refresh() {
    _itemQuantity = PlayerPrefs::GetInt(ProgressKeys::TotalCoin);
    Show();
}

void ItemDisplayer::Show() {
    if (_itemDisplay) _itemDisplay->text = std::to_string(_itemQuantity);
}

void ItemDisplayer::AddItem(int quantity) {
    // AddCoins returns the new total, so the label needs no second read.
    _itemQuantity = Progress::AddCoins(quantity);
    Show();
}
