// The decal editor's tool bar: paint and erase, stamp, the brush list, moving and zooming the car, undo and redo, and
// hiding the interface to see the car whole. Also the press-to-stamp button.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace zv {

class CanvasGroup;
class Image;

class DecalTools : public Component {
public:
    enum class Tools { PaintBrush, Eracer };

    static inline Ref<DecalTools> instance;

    void Bind(Binder& bind) override;

    void PaintBrush();
    void Eracer();
    void Stamp();
    void StampSelector();
    void OpenStampSelecter();
    void CloseStampSelecter();
    void Move();
    void ZoomIn(int direction);
    void Undo();
    void Redo();
    void DisableAllButtons();
    void CreateHistory();
    void MoveOff();  // Every tool but the move tool turns it off first.

    Vec2 zoomEnds{0.5f, 2};
    int numberOfZooms = 4;
    float currentZoom = 0;
    Tools tool = Tools::PaintBrush;
    bool isDrawing = false;
    bool move = false;
    Vec2 pointer{0};  // Screen pixels of the move pointer.
    bool transformsEnabled = true;
    std::vector<Ref<Node>> objectsForDisable;
    bool inStartingMode = false;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Switch(Tools chosen);
    void Highlight(const Ref<Image>& button, bool on) const;

    Ref<CanvasGroup> stampCanvasGroup;
    Ref<Image> paintButton, eracerButton, moveButton;
    Color selectColor = Color::white;
    Curve zoomCurve;
    Ref<Node> watermark, hideButton, unHideButton;
    Ref<Node> hint;  // How to paint; gone once the player has.
    bool disableButtonsIsDrawing = false;
};

// Stamps a dot at the pointer while pressed, in any tool.
class PaintButton : public Component {
public:
    void Bind(Binder& bind) override;
    void OnPointerDown();
    void OnPointerExit();

private:
    void Awake() override;

    Ref<Image> image;
    Color released;
};

}  // namespace zv
