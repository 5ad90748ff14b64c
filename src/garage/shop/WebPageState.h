// The plain state and the scene objects of `WebPage`, one struct for each concern.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "garage/shop/EngineData.h"

namespace zv {

class Animator;
class Button;
class CanvasGroup;
class ColorPicker;
class Decal;
class DecalSelectionButton;
class Label;
class PartsGarrageScrollView;
class PartTileGrid;
class RecentColors;
class RectTransform;
class ScrollView;
class Slider;
class TextInput;
class WebPage;
class WebPageSelectedItem;

// A component on a tab's page that wants to know when the tab is chosen.
class IWebPageState {
public:
    virtual ~IWebPageState() = default;
    virtual void Initiate() = 0;
};

// The frame and its tabs.
struct ShopWindow {
    enum webState { carzon, warpzone, kTabCount };

    struct WebPageState {
        void Bind(Binder& bind);
        void Activate() const;
        void Deactivate() const;

        Ref<Node> page;
        Ref<CanvasGroup> button;
    };

    void BindWindow(Binder& bind);

    Ref<RectTransform> trans;      // Stretched over the shop's node; its offsets are animated.
    Ref<Node> grip;                // Sticks out, so it would linger at the edge of the screen while the window closes.
    Ref<Node> openButton;          // Optional; hidden while the window is in view.
    float CanvasWidth = 0;         // As wide as the screen is now, in canvas units.
    float webPageMinWidth = 0.5f;  // The share of that which the open window leaves free.
    bool resize = false;           // The right edge follows the pointer.
    bool isOpen = false;           // Changes when an animation ends.
    void (WebPage::*WindowAnimations)() = nullptr;

    std::array<WebPageState, kTabCount> states;  // By `webState`.
    int currentState = carzon;
};

// The parts tab.
struct ShopCatalogue {
    enum class WebpageLevels { main, cart, owned };

    void BindCatalogue(Binder& bind);

    WebpageLevels level = WebpageLevels::main;
    Ref<Node> mainPage, cartPage, ownedPage;
    Ref<PartsGarrageScrollView> partsGarrageScrollView;

    std::optional<EngineData> searchEngineData;  // Made at the first search of a visit: most visits make none.
    Ref<TextInput> searchInputField;
    Ref<Label> trailText;  // Says what the list shows.

    PrefabPtr sideButton, sideHeader;
    Ref<Node> buttonSpace;

    CarModel selectedCarType = CarModel::AMG_GT;  // Whose parts are listed; not always the shown car's model.
    Ref<PartTileGrid> commonSpace;
    Ref<ScrollView> screct;

    PartPtr selectedCustPart;
    Ref<WebPageSelectedItem> selectedPartDisplay;
    Ref<Node> gearTuneObject;
};

// The paint booth, a drawer over the decals.
struct ShopPaint {
    void BindPaint(Binder& bind);

    Ref<Node> lockPaint, buttonSpaceWarpZone;
    Ref<ColorPicker> colorPicker;
    Ref<Slider> rimLightSlider;
    Ref<Button> payButton;
    Ref<Label> paintPriceText;
    Ref<RecentColors> recentPaint;  // Takes every colour that a purchase puts on the car.

    bool paintOpen = true;
    Ref<Animator> paintButotnAnimator;
    Ref<Button> paintButton;  // Opens and closes the drawer.
};

struct ShopDecals {
    void BindDecals(Binder& bind);

    static inline float decalshowerPOs = 1;  // Where the list stood when the decal editor was opened.

    PrefabPtr decalButton;
    Ref<Node> colorZonecontentTrans, noDecals;
    std::vector<Ref<DecalSelectionButton>> decalSelectionButtons;
    Ref<ScrollView> decalShowerScrollView;

    std::vector<int> decalBuyCoins;  // The price of a new decal, by how many the model has.
    int decalGiveCoin = 0;           // The entry that applies.
    Ref<Label> decalBuyText, decalConformationAnim;
    Ref<Animator> decalAnimator;
    bool leavingForEditor = false;
};

}  // namespace zv
