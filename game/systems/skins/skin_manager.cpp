/*
 * Fills the skin shop with items for its looks and slides its window in and out. Start builds the
 * items; the menu events, heard while the component is enabled, open and close the window.
 * Position in skinList carries meaning throughout: the outer index is the slot, the inner one goes
 * into the look's id, and entry 0 is the default look, which gets no item.
 */
#include "game/systems/skins/skin_manager.h"

#include "engine/content/component_registry.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/systems/skins/skin_data_manager.h"
#include "game/systems/skins/skin_item_controller.h"
#include "game/utilities/events.h"

namespace game {

REGISTER_COMPONENT(SkinManager);

void SkinGenre::DeclareFields(engine::FieldTable<SkinGenre>& f)
{
    f("price", &SkinGenre::price);
    f("icon", &SkinGenre::icon);
    f("mesh", &SkinGenre::mesh);
    f("paymentType", &SkinGenre::paymentType);
    f("isTutorial", &SkinGenre::isTutorial);
}

void SkinLists::DeclareFields(engine::FieldTable<SkinLists>& f)
{
    f("skinTypes", &SkinLists::skinTypes);
    f("parentItem", &SkinLists::parentItem);
    f("skins", &SkinLists::skins);
}

void SkinManager::DeclareFields(engine::FieldTable<SkinManager>& f)
{
    f("skinList", &SkinManager::skinList);
    f("itemTemplate", &SkinManager::itemTemplate);
}

void SkinManager::DeclareMethods(engine::MethodTable<SkinManager>& m)
{
    m("OpenSkinMenu", &SkinManager::OpenSkinMenu);
    m("CloseSkinMenu", &SkinManager::CloseSkinMenu);
    m("SetSelectedCostume", &SkinManager::SetSelectedCostume);
}

// The items find their default meshes by slot number, so the lists must be
// complete and in slot order.
std::string SkinManager::Validate() const
{
    if (skinList.size() != kSkinSlotCount) return "the skin shop needs one look list per slot, five in all";
    for (int n = 0; n < kSkinSlotCount; ++n) {
        const SkinLists& list = skinList[n];
        if (static_cast<int>(list.skinTypes) != n)
            return "skinList[" + std::to_string(n) + "] must be the " +
                   std::string(engine::EnumName(static_cast<SkinTypes>(n))) + " list";
        // The default mesh is the fallback when a look is taken off or a stored index lies outside
        // the list.
        if (list.skins.empty() || !list.skins.front().mesh)
            return "skinList[" + std::to_string(n) + "] needs its default look with a mesh first";
        if (!list.parentItem) return "skinList[" + std::to_string(n) + "] needs its parentItem";
    }
    if (!itemTemplate.valid()) return "the skin shop needs its itemTemplate";
    if (transform().childCount() == 0) return "the skin shop's sliding window is its first child";
    return {};
}

void SkinManager::Wake()
{
    // The first one awake stays the instance; a later one does not replace it.
    if (!instance) instance.Reset(this);
}

void SkinManager::OnEnabled()
{
    Events::SkinMenuEvent.Add(this, &SkinManager::OpenSkinMenu);
    Events::SkinMenuCloseEvent.Add(this, &SkinManager::CloseSkinMenu);
}

void SkinManager::OnDisabled()
{
    Events::SkinMenuEvent.Remove(this, &SkinManager::OpenSkinMenu);
    Events::SkinMenuCloseEvent.Remove(this, &SkinManager::CloseSkinMenu);
}

void SkinManager::Start()
{
    // An invalid setup builds no items, since BuildItems relies on parentItem and itemTemplate
    // being there.
    if (Validate().empty()) BuildItems();
}

void SkinManager::BuildItems()
{
    auto& content = engine().Get<engine::Content>();
    for (const SkinLists& list : skinList)
        for (size_t i = 1; i < list.skins.size(); ++i) {
            const SkinGenre& look = list.skins[i];
            // The id comes from the look's place in the list and is saved, so inserting a look
            // before others gives them new ids and breaks the match with stored purchases.
            const int id = SkinId(list.skinTypes, static_cast<int>(i));
            engine::Object* made = content.Instantiate(itemTemplate, list.parentItem.get());
            made->SetName(SkinKey(list.skinTypes, id));
            // Entry 1 sits at kFirstItemX and entry 2 one kItemSpacing further, hence i - 1.
            if (auto* rect = made->GetComponent<engine::RectTransform>())
                rect->anchoredPosition.x = kFirstItemX + kItemSpacing * static_cast<float>(i - 1);
            auto* item = made->GetComponent<SkinItemController>();
            if (!item) continue;
            // Can raise SkinChangeEvent at once, as SetItemData equips the item whose id is stored
            // for the slot.
            item->SetItemData(look.icon, look.price, look.mesh, list.skinTypes, id, look.paymentType, look.isTutorial);
            skinItems.emplace_back(item);
        }
}

void SkinManager::Slide(float y)
{
    engine::Transform* window = transform().GetChild(0);
    if (!window) return;
    // A slide still running is stopped first, or opening and closing in quick succession would
    // have two tweens pulling at the same y.
    engine::KillTweensOf(window);
    engine::LocalMoveYTo(*window, y, kSlideSeconds);
}

void SkinManager::OpenSkinMenu()
{
    open_ = true;
    Slide(kOpenY);
}

void SkinManager::CloseSkinMenu()
{
    open_ = false;
    Slide(kClosedY);
}

const engine::Mesh* SkinManager::GetDefaultMesh(SkinTypes slot) const
{
    const int n = static_cast<int>(slot);
    // The list may be short or empty when Validate has failed, so the index is checked first;
    // callers must allow for null.
    if (n < 0 || n >= static_cast<int>(skinList.size()) || skinList[n].skins.empty()) return nullptr;
    return skinList[n].skins.front().mesh;
}

void SkinManager::SetSelectedCostume()
{
    auto& store = engine().Get<SkinDataManager>();
    for (const SkinLists& list : skinList) {
        if (list.skins.empty()) continue;
        // A stored Beard id of 23 gives index 3; with only three looks in the list that is out of
        // range and the default mesh is used.
        const int index = SkinIndexOf(list.skinTypes, store.GetEquippedSkin(list.skinTypes));
        const bool inList = index >= 0 && index < static_cast<int>(list.skins.size());
        const engine::Mesh* mesh = inList ? list.skins[index].mesh : list.skins.front().mesh;
        if (mesh) Events::SkinChangeEvent.Raise(list.skinTypes, mesh);
    }
}

}  // namespace game
