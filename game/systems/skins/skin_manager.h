#pragma once
// The skin shop panel: one item for every look of the five slots but the
// default one (entry 0). Its first child slides up to open and down to close.
#include <string>
#include <vector>

#include "engine/animation/mesh.h"
#include "engine/content/content.h"
#include "engine/content/field_codec.h"
#include "engine/content/scene_methods.h"
#include "engine/core/component.h"
#include "game/systems/skins/skin_ids.h"

namespace game {

class SkinItemController;

// One look.
struct SkinGenre {
    int price = 0;
    std::string icon;
    const engine::Mesh* mesh = nullptr;
    SkinPaymentType paymentType = SkinPaymentType::Money;
    // The item built from it is a tutorial copy of a regular item.
    bool isTutorial = false;
    static void DeclareFields(engine::FieldTable<SkinGenre>& f);
};

// One slot: its looks, entry 0 the default.
struct SkinLists {
    SkinTypes skinTypes = SkinTypes::Head;
    engine::Ref<engine::Transform> parentItem;
    std::vector<SkinGenre> skins;
    static void DeclareFields(engine::FieldTable<SkinLists>& f);
};

class SkinManager : public engine::Component {
public:
    static constexpr float kOpenY = -625.0f;
    static constexpr float kClosedY = -2785.0f;
    static constexpr float kSlideSeconds = 0.5f;
    // Items of a slot stand side by side, this far apart, from the left.
    static constexpr float kItemSpacing = 200.0f;
    static constexpr float kFirstItemX = -250.0f;

    // The first panel to wake.
    static inline engine::Ref<SkinManager> instance;

    // In SkinTypes order: the list at index n serves slot n.
    std::vector<SkinLists> skinList;
    std::vector<engine::Ref<SkinItemController>> skinItems;
    engine::Template itemTemplate;

    void OpenSkinMenu();
    void CloseSkinMenu();
    // The slot's default mesh; none for a value outside the five slots.
    const engine::Mesh* GetDefaultMesh(SkinTypes slot) const;
    // Dresses the character from the stored choices.
    void SetSelectedCostume();

    bool isOpen() const { return open_; }

    static void DeclareFields(engine::FieldTable<SkinManager>& f);
    static void DeclareMethods(engine::MethodTable<SkinManager>& m);
    std::string Validate() const override;

protected:
    void Wake() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

private:
    void BuildItems();
    void Slide(float y);

    bool open_ = false;
};

}  // namespace game
