// A magazine of the main menu, shown as an open book whose pages turn under the finger with a curl. One spread holds
// a blueprint car, under a scratch card until the player claims it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "garage/magazine/BookGeometry.h"

namespace zv {

class Animator;
class Image;
class PointerArea;
class RectTransform;
class ScratchMagazine;
struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Book : public Component {
public:
    enum class FlipMode { RightToLeft, LeftToRight };  // Forward, and back.

    void Bind(Binder& bind) override;

    // Turning by the finger. A drag waits for a turn in progress to end.
    void OnMouseDragRightPage();
    void OnMouseDragLeftPage();
    void OnMouseRelease();
    void DragRightPageToPoint(Vec2 point);  // In the book's coordinates.
    void DragLeftPageToPoint(Vec2 point);
    void ReleasePage();
    void UpdateBookRTLToPoint(Vec2 follow);
    void UpdateBookLTRToPoint(Vec2 follow);
    void TweenForward();
    void TweenBack();
    void Flip();
    // The arrows: a whole turn from the corner.
    void TurnForward();
    void TurnBack();

    void UpdateSprites();
    void ResetBook();
    void GoToLastPage();
    void CloseBook();
    void BookCloseAnimation();  // At the end of the closing animation.
    void BookPositionSet();     // At the end of the opening animation.

    int TotalPageCount() const { return int(bookPages.size()); }
    Vec2 EndBottomLeft() const { return frame.ebl; }
    Vec2 EndBottomRight() const { return frame.ebr; }
    float Height() const;
    const BookGeometry::Frame& Geometry() const { return frame; }
    Vec2 FollowPoint() const { return f; }
    Vec2 CornerPoint() const { return c; }
    bool IsOnTargetSpread() const { return currentPage == targetPage; }
    bool IsTurning() const;
    bool TurnedThisGesture() const { return turnedThisGesture; }  // The finger down now, or last, turned a page.
    const Ref<Node>& claimButtonNode() const { return claimButton; }

    Event<> OnFlip;  // After every completed turn.

    int magazineNumber = 0, targetPage = 2;
    int currentPage = 0;
    bool interactable = true, enableShadowEffect = true, pageDragging = false;
    FlipMode mode = FlipMode::RightToLeft;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetUpGeometry();
    Vec2 PointerInBook() const;
    SpritePtr PageOr(int page, int first) const;  // The background outside `first`..the last page.
    bool BlueprintAcquired() const;
    void ShowBlueprintPages(bool revealed);
    void ShowMagazineObjects(bool leadsToTarget);
    void RestAll();
    void Place(Image& layer, Node& parent, Vec2 pivot, Vec2 position, float degrees);
    void PlaceMask(RectTransform& mask, Node& frameInside, Vec2 pivot, Vec2 at, float degrees);
    Task TweenTo(Vec2 target, float seconds, std::function<void()> done);
    Task SlideIn();
    Task OpeningDelay();

    // Pages.
    std::vector<SpritePtr> bookPages;
    SpritePtr background, leftBlueprint, rightBlueprint, leftLocked, rightLocked, scratchCard;

    // Layers, and the two frames inside the masks that the layers are placed in as if in the book itself.
    Ref<Image> Left, Right, LeftNext, RightNext, Shadow, ShadowLTR;
    Ref<RectTransform> ClippingPlane, NextPageClip, BookPanel;
    Ref<Node> clipFrame, nextClipFrame;
    Ref<PointerArea> leftPageArea, rightPageArea;

    // The magazine's own.
    Ref<ScratchMagazine> scratchMagazine;
    Ref<Node> scratchTexture, claimButton, infoButton, bpCancelInfoButton, swipeObject, overlayBook;
    Ref<Image> scratchImage;
    Ref<Animator> bookAnimator;
    float closedBookX = -100;  // Where the closed book stands, so that its cover is in the middle.
    float lockedSeconds = 2;

    BookGeometry::Frame frame;
    Vec2 panelSize{0};
    Vec2 f{0}, c{0};
    TaskHandle tween, slide, opening;
    bool turnedThisGesture = false;
};

}  // namespace zv
