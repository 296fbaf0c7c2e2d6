#pragma once
// What a hiring spot offers: the worker's model, its name key (also the key
// of its save record, its reward identifier and its free-hire marker), its
// pictures, its prices and how long a hire lasts.
#include <string>

#include "engine/content/field_codec.h"
#include "engine/core/transform.h"

namespace game {

struct WorkerAttributes {
    // Prices have no default: content must give them.
    static constexpr float kUnsetPrice = -1.0f;

    engine::Ref<engine::Transform> workerModel;
    std::string workerName;
    std::string workerIcon;
    std::string workerPanelIcon;
    float priceMoney = kUnsetPrice;
    float priceTicket = kUnsetPrice;
    // Seconds a temporary hire lasts.
    float totalTime = 240.0f;
    // Seconds a permanent desk worker stays awake.
    float sleepTime = 180.0f;

    // Every price test drops the fraction: 150.7 costs 150, 0.5 is free.
    int WholeMoneyPrice() const { return static_cast<int>(priceMoney); }
    int WholeTicketPrice() const { return static_cast<int>(priceTicket); }

    std::string Validate() const;
    static void DeclareFields(engine::FieldTable<WorkerAttributes>& f);
};

}  // namespace game
