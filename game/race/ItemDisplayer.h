#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The coin counter: its label always shows the saved total "Total_Coin", and arriving coin
/// icons add to that total through it.
class ItemDisplayer : public platform::Behaviour {
    CURVED_COMPONENT(ItemDisplayer, platform::Behaviour)
    static void Bind(platform::TypeBinder<ItemDisplayer>& b);

    platform::Ref<platform::Text> _itemDisplay;

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    /// Adds to the stored total (read afresh, so two arrivals in one step add both) and shows it.
    void AddItem(int quantity);

    int itemQuantity() const { return _itemQuantity; }

private:
    void Refresh();
    void Show();

    int _itemQuantity = 0;
};
