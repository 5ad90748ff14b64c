// The developer panel of the menu: money, levels, online score, the electric cars' values, the older leaderboard and
// the decal scene at a touch. Only the developers' program (and the play tool, when asked) puts it into the menu.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frontend/menu/MenuActionObjects.h"

namespace zv {

// On the panel: hands its controls to the menu, whose operations its buttons call.
class DeveloperPanel : public Component {
public:
    void Bind(Binder& bind) override;
    void Open();  // Showing the electric cars' values as they are.

private:
    void Awake() override;

    MenuDeveloperObjects objects;
    Ref<Node> window;
};

// Lasts the whole run, and brings the panel and the button that opens it into every menu that opens.
class DeveloperMenuEntry : public Component {
public:
    static inline Ref<DeveloperMenuEntry> instance;

    void Bind(Binder& bind) override;

private:
    void Awake() override;
    void OnSceneLoaded(const std::string& scene);

    PrefabPtr panel, opener;
    std::string panelPlace, openerPlace;  // Paths in the menu scene.
};

}  // namespace zv
