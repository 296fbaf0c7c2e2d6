#pragma once
// Enumerations, records and interfaces shared by every part of the game. The
// numeric values are stored in save files: never renumber them.
#include <array>
#include <string>

#include "engine/content/field_codec.h"

namespace engine {
class Transform;
class Mesh;
class VirtualCamera;
}  // namespace engine

namespace game {

enum class CollectibleType { Money = 0, Macbook = 1, Iphone = 2, VisionPro = 3, Watch = 4, Ticket = 5 };
enum class UpgradeType { PlayerSpeed = 0, PlayerStack = 1, Employee = 2, EmployeeCapacity = 3, EmployeeSpeed = 4 };
enum class UpgradeMenuType { HR = 0, Upgrade = 1 };
enum class SkinTypes { Head = 0, Accessory = 1, Beard = 2, Chest = 3, Pants = 4 };
enum class ItemUseType { None = 0, AddMoney = 1, AddTickets = 2, UseTicket = 3, Other = 4, Hoverboard3Min = 5 };

// Every kind but tickets is credited to the money balance.
constexpr bool CountsAsMoney(CollectibleType type) { return type != CollectibleType::Ticket; }

// The upgrade names are also the preference keys of the bought levels.
std::string UpgradeKey(UpgradeType type);

// A catalogue entry of an inventory item.
struct ItemData {
    static constexpr const char* kAssetFile = "data/items.json";

    std::string Name;
    std::string Icon;
    bool IsConsumable = false;
    int Value = 0;
    ItemUseType UseType = ItemUseType::None;
    std::string description;

    const std::string& AssetName() const { return Name; }
    static void DeclareFields(engine::FieldTable<ItemData>& f);
};

// A weekly quest definition, known in save files by its asset name.
struct WeeklyQuestSO {
    static constexpr const char* kAssetFile = "data/weekly_quests.json";

    std::string assetName;
    std::string title;
    int starAmount = 0;
    const ItemData* reward = nullptr;
    bool isInventoryItem = false;

    const std::string& AssetName() const { return assetName; }
    static void DeclareFields(engine::FieldTable<WeeklyQuestSO>& f);
};

// Everything the tutorial can point at. An empty trigger id takes no part.
class ITutorialElement {
public:
    virtual ~ITutorialElement() = default;
    virtual std::string TriggerId() const = 0;
    virtual engine::Transform* TargetTransform() const = 0;
    virtual engine::VirtualCamera* CameraUse() const = 0;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::CollectibleType> {
    static constexpr std::array names{"Money", "Macbook", "Iphone", "VisionPro", "Watch", "Ticket"};
};
template <>
struct EnumNames<game::UpgradeType> {
    static constexpr std::array names{"PlayerSpeed", "PlayerStack", "Employee", "EmployeeCapacity", "EmployeeSpeed"};
};
template <>
struct EnumNames<game::UpgradeMenuType> {
    static constexpr std::array names{"HR", "Upgrade"};
};
template <>
struct EnumNames<game::SkinTypes> {
    static constexpr std::array names{"Head", "Accessory", "Beard", "Chest", "Pants"};
};
template <>
struct EnumNames<game::ItemUseType> {
    static constexpr std::array names{"None", "AddMoney", "AddTickets", "UseTicket", "Other", "Hoverboard3Min"};
};
}  // namespace engine
