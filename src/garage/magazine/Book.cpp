/*
 * Turns the pages of a magazine by folding a leaf after the pointer, and manages the spread that
 * holds a car's blueprint. currentPage is the index of the right-hand page, and a turn moves it by
 * two. A press dresses the layers and sets the mode, Update eases the fold towards the pointer,
 * and the release sends the corner on to Flip or back to rest. TurnForward and TurnBack take the
 * same path without a pointer. Two masks cut the layers along the fold, and RestAll puts the
 * layers back into the panel afterwards.
 */
#include "garage/magazine/Book.h"

#include "core/state/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/RectTransform.h"
#include "garage/CarBuilder.h"
#include "garage/dealership/Trade.h"
#include "garage/magazine/ScratchMagazine.h"

namespace zv {
namespace {

using namespace BookGeometry;

constexpr float kTurnSeconds = 0.15f, kTweenStep = 0.025f;
constexpr float kFollowRate = 10;
constexpr float kSlideSeconds = 1.5f;
constexpr Vec2 kNextClipForward{0, 0.12f}, kNextClipBack{1, 0.12f};
constexpr Vec2 kClipForward{1, 0.35f}, kClipBack{0, 0.35f};
constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0};

// An unset reference is skipped, so callers needn't check their nodes.
void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void Book::Bind(Binder& bind) {
    bind.Field("magazineNumber", magazineNumber);
    bind.Field("targetPage", targetPage);
    bind.Field("bookPages", bookPages);
    bind.Field("background", background);
    bind.Field("leftBlueprint", leftBlueprint);
    bind.Field("rightBlueprint", rightBlueprint);
    bind.Field("leftLocked", leftLocked);
    bind.Field("rightLocked", rightLocked);
    bind.Field("scratchCard", scratchCard);
    bind.Optional("interactable", interactable);
    bind.Optional("enableShadowEffect", enableShadowEffect);
    bind.Field("Left", Left);
    bind.Field("Right", Right);
    bind.Field("LeftNext", LeftNext);
    bind.Field("RightNext", RightNext);
    bind.Field("Shadow", Shadow);
    bind.Field("ShadowLTR", ShadowLTR);
    bind.Field("ClippingPlane", ClippingPlane);
    bind.Field("NextPageClip", NextPageClip);
    bind.Field("BookPanel", BookPanel);
    bind.Field("clipFrame", clipFrame);
    bind.Field("nextClipFrame", nextClipFrame);
    bind.Field("leftPageArea", leftPageArea);
    bind.Field("rightPageArea", rightPageArea);
    bind.Field("scratchMagazine", scratchMagazine);
    bind.Field("scratchTexture", scratchTexture);
    bind.Field("scratchImage", scratchImage);
    bind.Field("claimButton", claimButton);
    bind.Field("infoButton", infoButton);
    bind.Field("bpCancelInfoButton", bpCancelInfoButton);
    bind.Field("swipeObject", swipeObject);
    bind.Field("overlayBook", overlayBook);
    bind.Field("bookAnimator", bookAnimator);
    bind.Optional("closedBookX", closedBookX);
    bind.Action("TurnForward", this, &Book::TurnForward);
    bind.Action("TurnBack", this, &Book::TurnBack);
    bind.Action("CloseBook", this, &Book::CloseBook);
    bind.Action("BookCloseAnimation", this, &Book::BookCloseAnimation);
    bind.Action("BookPositionSet", this, &Book::BookPositionSet);
    bind.Action("GoToLastPage", this, &Book::GoToLastPage);
}

void Book::Awake() {
    if (!GetNode().GetInParents<Canvas>()) Log::Error("Book should be a child to canvas");
    rightPageArea->Down.Add(this, [this](const Pointer&) { OnMouseDragRightPage(); });
    leftPageArea->Down.Add(this, [this](const Pointer&) { OnMouseDragLeftPage(); });
    for (PointerArea* area : {rightPageArea.Get(), leftPageArea.Get()}) {
        // Both areas report a release, since either may have started the drag. ReleasePage ignores
        // one that comes without a drag.
        area->Up.Add(this, [this](const Pointer&) { OnMouseRelease(); });
    }
    SetUpGeometry();
}

float Book::Height() const {
    return BookPanel->Size().y;
}

// Again whenever the panel changes its size, so that the fold stays under the finger.
void Book::SetUpGeometry() {
    panelSize = BookPanel->Size();
    frame = FromPanel(panelSize.x, panelSize.y);
    const Vec2 page{panelSize.x / 2, panelSize.y};
    NextPageClip->SetSize(frame.nextPageClipSize);
    ClippingPlane->SetSize(frame.clippingPlaneSize);
    Shadow->GetRect().SetSize(frame.shadowSize);
    Shadow->GetRect().SetPivot({1, frame.shadowPivotY});
    ShadowLTR->GetRect().SetSize(frame.shadowSize);
    ShadowLTR->GetRect().SetPivot({0, frame.shadowPivotY});
    for (Image* layer : {Left.Get(), Right.Get(), LeftNext.Get(), RightNext.Get()}) layer->GetRect().SetSize(page);
    // In the middle of a turn the layers sit inside the masks, and RestAll would pull them out;
    // the next fold update places them by the new frame.
    if (!pageDragging && !tween.IsRunning()) RestAll();
    Show(&Left->GetNode(), false);
    Show(&Right->GetNode(), false);
}

// Opening, or coming back to, the magazine.
void Book::OnEnable() {
    GameData& game = *GameData::gameData;
    game.selectedMagazine = magazineNumber;
    Show(swipeObject, false);
    Show(overlayBook, true);
    // A delay left from an earlier opening would otherwise end early and reveal the pages of this
    // one.
    opening.Stop();
    opening = StartTask(OpeningDelay());

    scratchImage->SetSprite(scratchCard);
    // The pages are chosen before UpdateSprites or ResetBook below copies them to the layers.
    ShowBlueprintPages(BlueprintAcquired());
    GetNode().Get<RectTransform>()->SetAnchoredPosition({0, 0});
    // A book disabled in mid-turn may still hold a tween, a slide or a drag, and these would act
    // on the page set below.
    tween.Stop();
    slide.Stop();
    pageDragging = false;
    if (game.goToLastPageMagazine) {
        currentPage = targetPage;
        UpdateSprites();
    } else {
        ResetBook();
    }
}

// The locked pages show for a moment before the blueprint comes through.
Task Book::OpeningDelay() {
    co_await Seconds(lockedSeconds);
    Show(swipeObject, true);
    Show(overlayBook, false);
    // The player may have moved on during the wait; a turn in progress has its own sprites on the
    // layers, which UpdateSprites would overwrite.
    if (currentPage == targetPage && !IsTurning()) {
        ShowBlueprintPages(true);
        UpdateSprites();
    }
}

bool Book::BlueprintAcquired() const {
    const CarBlueprintEntry* entry = CarBuilder::FindEntry(Trade::kBlueprints.at(magazineNumber).built);
    // A car without an entry counts as not acquired.
    return entry && entry->blueprintAcquired;
}

// Changes the page list and not the layers, so a caller has to refresh the sprites to make it
// visible. targetPage must be at least 1, as the blueprint's left half lies one page before it.
void Book::ShowBlueprintPages(bool revealed) {
    const std::size_t left = std::size_t(targetPage - 1), right = std::size_t(targetPage);
    if (right >= bookPages.size()) return;
    bookPages[left] = revealed ? leftBlueprint : leftLocked;
    bookPages[right] = revealed ? rightBlueprint : rightLocked;
}

// Pages outside the range come back as the background, which lets the drags ask for pages before
// the cover or after the end without checks.
SpritePtr Book::PageOr(int page, int first) const {
    return page >= first && page < TotalPageCount() ? bookPages[std::size_t(page)] : background;
}

void Book::Update() {
    if (BookPanel->Size() != panelSize) SetUpGeometry();
    // Cleared when a new touch begins and not at the release, so the flag still tells after the
    // drag that this gesture turned a page.
    if (Input::GetTouch(0).began && !pageDragging) turnedThisGesture = false;
    if (claimButton->ActiveSelf() && BlueprintAcquired()) claimButton->SetActive(false);  // Claimed: the card is done.
    if (!pageDragging || !interactable) return;
    // Covers a share of the remaining gap: about a sixth at 60 frames a second. The clamp stops
    // frames longer than 0.1 s from overshooting the pointer.
    f += (PointerInBook() - f) * Clamp01(kFollowRate * Time::Delta());
    mode == FlipMode::RightToLeft ? UpdateBookRTLToPoint(f) : UpdateBookLTRToPoint(f);
}

Vec2 Book::PointerInBook() const {
    return BookPanel->ScreenToLocal(Input::PointerPosition());
}

bool Book::IsTurning() const {
    return pageDragging || tween.IsRunning();
}

void Book::OnMouseDragRightPage() {
    // A press during the finishing tween is refused, because the tween and the drag would both
    // move the fold.
    if (interactable && !tween.IsRunning()) DragRightPageToPoint(PointerInBook());
}

void Book::OnMouseDragLeftPage() {
    if (interactable && !tween.IsRunning()) DragLeftPageToPoint(PointerInBook());
}

void Book::OnMouseRelease() {
    if (interactable) ReleasePage();
}

void Book::DragRightPageToPoint(Vec2 point) {
    // With 8 pages, page 6 can still be turned, to 8, where the right side is background; from 8
    // there is no further turn.
    if (currentPage >= TotalPageCount() - 1) return;
    mode = FlipMode::RightToLeft;
    pageDragging = turnedThisGesture = true;
    f = point;
    // The closed book was moved aside by BookPositionSet. A second drag during the slide must not
    // start another one.
    if (currentPage == 0 && GetNode().LocalPosition().x != 0 && !slide.IsRunning()) slide = StartTask(SlideIn());

    // From page 4, Left shows 4, the front of the turning leaf, Right shows 5, its back, and
    // RightNext uncovers 6. LeftNext keeps page 3.
    Left->SetSprite(PageOr(currentPage, 0));
    Right->SetSprite(PageOr(currentPage + 1, 0));
    RightNext->SetSprite(PageOr(currentPage + 2, 0));
    Show(&Left->GetNode(), true);
    Show(&Right->GetNode(), true);
    Show(&RightNext->GetNode(), true);
    Show(&Shadow->GetNode(), enableShadowEffect);
    LeftNext->GetNode().SetSiblingIndex(0);
    UpdateBookRTLToPoint(f);
}

void Book::DragLeftPageToPoint(Vec2 point) {
    if (currentPage <= 0) return;
    mode = FlipMode::LeftToRight;
    pageDragging = turnedThisGesture = true;
    f = point;

    // The mirror image of the forward drag: from page 6, Right shows 5, Left shows 4 on the leaf's
    // other side, and LeftNext uncovers 3. From page 2 the uncovered side is background.
    Right->SetSprite(PageOr(currentPage - 1, 0));
    Left->SetSprite(PageOr(currentPage - 2, 0));
    LeftNext->SetSprite(PageOr(currentPage - 3, 0));
    Show(&Left->GetNode(), true);
    Show(&Right->GetNode(), true);
    Show(&LeftNext->GetNode(), true);
    Show(&ShadowLTR->GetNode(), enableShadowEffect);
    RightNext->GetNode().SetSiblingIndex(0);
    UpdateBookLTRToPoint(f);
}

// The closed book stands aside with its cover in the middle, and comes across as it opens.
Task Book::SlideIn() {
    RectTransform& rect = *GetNode().Get<RectTransform>();
    const float from = rect.AnchoredPosition().x;
    for (float t = 0; t < kSlideSeconds; t += Time::Delta()) {
        rect.SetAnchoredPosition({Lerp(from, 0, t / kSlideSeconds), 0});
        co_await NextFrame();
    }
    // The loop stops short of the full share, so the exact end is set here.
    rect.SetAnchoredPosition({0, 0});
}

// A layer is placed in the book's own coordinates, whichever frame it is in: the frames inside the masks undo the
// masks' own turn, so a layer keeps where it lies on the page however its mask moves.
void Book::Place(Image& layer, Node& parent, Vec2 pivot, Vec2 position, float degrees) {
    Node& node = layer.GetNode();
    if (node.Parent() != &parent) node.SetParent(&parent);
    RectTransform& rect = layer.GetRect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(pivot);
    // Set after the parent, anchors and pivot, since position and turn are measured by them.
    node.SetLocalPosition({position, 0});
    node.SetLocalRotation(degrees);
}

void Book::PlaceMask(RectTransform& mask, Node& frameInside, Vec2 pivot, Vec2 at, float degrees) {
    mask.SetPivot(pivot);
    mask.GetNode().SetLocalPosition({at, 0});
    mask.GetNode().SetLocalRotation(degrees);
    RectTransform& inner = *frameInside.Get<RectTransform>();
    inner.SetAnchors(pivot, pivot);  // The mask's own origin.
    const float radians = -degrees * 3.14159265f / 180;
    const Vec2 back = -at;
    // The inverse of the mask's placement: minus its position, turned by minus its angle. For a
    // mask at (100, 0) turned by 90 degrees, the frame goes to (0, 100) with -90 degrees; the
    // mask's turn makes that (-100, 0), and its position brings it back to (0, 0).
    frameInside.SetLocalPosition({back.x * std::cos(radians) - back.y * std::sin(radians),
                                  back.x * std::sin(radians) + back.y * std::cos(radians), 0});
    frameInside.SetLocalRotation(-degrees);
}

void Book::UpdateBookRTLToPoint(Vec2 follow) {
    mode = FlipMode::RightToLeft;
    f = follow;
    c = FoldPoint(f, frame);
    const Fold fold = FoldLine(c, frame.ebr, frame);
    const float angle = ForwardMaskAngle(fold.clipAngle);

    PlaceMask(*ClippingPlane, *clipFrame, kClipForward, fold.t1, angle);
    PlaceMask(*NextPageClip, *nextClipFrame, kNextClipForward, fold.t1, angle);
    // The page already lying on the left takes no part in the fold and stays in the panel, outside
    // both masks.
    Place(*LeftNext, BookPanel->GetNode(), kBottomRight, frame.sb, 0);
    Place(*Left, *clipFrame, kBottomLeft, frame.sb, 0);
    // The leaf's back hangs by its bottom left corner from the folded corner, its lower edge
    // pointing at the place where the masks are set.
    Place(*Right, *clipFrame, kBottomLeft, c, AngleOf(fold.t1 - c));
    Place(*Shadow, *clipFrame, Shadow->GetRect().Pivot(), fold.t1, angle);
    Place(*RightNext, *nextClipFrame, kBottomLeft, frame.sb, 0);
    // Within the frame the flat page lies lowest, the folded leaf above it and the shadow on top.
    Left->GetNode().SetSiblingIndex(0);
    Shadow->GetNode().SetAsLastSibling();
    // Checked on each redraw: with a target of 6, a forward turn from 4 leads there, and one from
    // 6 hides the card and buttons as soon as the fold begins.
    ShowMagazineObjects(targetPage == currentPage + 2);
}

void Book::UpdateBookLTRToPoint(Vec2 follow) {
    mode = FlipMode::LeftToRight;
    f = follow;
    c = FoldPoint(f, frame);
    const Fold fold = FoldLine(c, frame.ebl, frame);
    const float angle = BackwardMaskAngle(fold.clipAngle);

    PlaceMask(*ClippingPlane, *clipFrame, kClipBack, fold.t1, angle);
    PlaceMask(*NextPageClip, *nextClipFrame, kNextClipBack, fold.t1, angle);
    Place(*RightNext, BookPanel->GetNode(), kBottomLeft, frame.sb, 0);
    Place(*Right, *clipFrame, kBottomRight, frame.sb, 0);
    // Hung by its bottom right corner, the leaf has its lower edge running left, which is already
    // 180 degrees when flat. Taking the half turn off gives a flat leaf no tilt.
    Place(*Left, *clipFrame, kBottomRight, c, AngleOf(fold.t1 - c) - 180);
    Place(*ShadowLTR, *clipFrame, ShadowLTR->GetRect().Pivot(), fold.t1, angle);
    Place(*LeftNext, *nextClipFrame, kBottomRight, frame.sb, 0);
    Right->GetNode().SetSiblingIndex(0);
    ShadowLTR->GetNode().SetAsLastSibling();
    ShowMagazineObjects(currentPage == targetPage + 2);
}

void Book::ShowMagazineObjects(bool leadsToTarget) {
    if (leadsToTarget) {
        Show(infoButton, true);
        Show(bpCancelInfoButton, true);
        return;
    }
    for (const Ref<Node>& shown : {claimButton, infoButton, bpCancelInfoButton, scratchTexture}) Show(shown, false);
}

void Book::ReleasePage() {
    if (!pageDragging) return;
    pageDragging = false;
    const float toRight = glm::distance(c, frame.ebr), toLeft = glm::distance(c, frame.ebl);
    // Back means the corner is nearer to the side it came from. In a forward turn, 300 from the
    // right and 500 from the left goes back; an equal distance completes the turn.
    const bool back = mode == FlipMode::RightToLeft ? toRight < toLeft : toRight > toLeft;
    back ? TweenBack() : TweenForward();
}

void Book::TweenForward() {
    // Forward means completing the turn in its own direction, so TurnBack ends up here as well;
    // mode picks the side.
    const Vec2 target = mode == FlipMode::RightToLeft ? frame.ebl : frame.ebr;
    tween.Stop();
    tween = StartTask(TweenTo(target, kTurnSeconds, [this] { Flip(); }));
}

void Book::TweenBack() {
    const Vec2 target = mode == FlipMode::RightToLeft ? frame.ebr : frame.ebl;
    tween.Stop();
    tween = StartTask(TweenTo(target, kTurnSeconds, [this] {
        // The drag put other pages on the layers, so those of the unchanged currentPage are set
        // again.
        UpdateSprites();
        RestAll();
        pageDragging = false;
    }));
}

// Five redraws 0.025 s apart carry the corner most of the way; the completion does the rest.
Task Book::TweenTo(Vec2 target, float seconds, std::function<void()> done) {
    // 0.15 / 0.025 makes 6 steps; rounding guards against a quotient just below 6. From 300 to
    // -300 each step is -100, so the five redraws reach -200.
    const int steps = RoundToInt(seconds / kTweenStep);
    const Vec2 step = (target - f) / float(steps);
    for (int i = 0; i < steps - 1; ++i) {
        // The update stores the point in f, so the steps add up from one pass to the next.
        const Vec2 next = f + step;
        mode == FlipMode::RightToLeft ? UpdateBookRTLToPoint(next) : UpdateBookLTRToPoint(next);
        co_await Seconds(kTweenStep);
    }
    done();
}

void Book::TurnForward() {
    if (!interactable || IsTurning() || currentPage >= TotalPageCount() - 1) return;
    // Starts the fold one unit in from the corner, as if a pointer had pressed there.
    DragRightPageToPoint(frame.ebr + Vec2(-1, 1));
    // Cleared so that Update doesn't pull the leaf to the pointer; the running tween keeps
    // IsTurning true and holds off further turns.
    pageDragging = false;
    TweenForward();
}

void Book::TurnBack() {
    if (!interactable || IsTurning() || currentPage <= 0) return;
    DragLeftPageToPoint(frame.ebl + Vec2(1, 1));
    pageDragging = false;
    TweenForward();
}

void Book::Flip() {
    currentPage += mode == FlipMode::RightToLeft ? 2 : -2;
    if (currentPage != targetPage) {
        for (const Ref<Node>& shown : {infoButton, bpCancelInfoButton, claimButton, scratchTexture}) Show(shown, false);
    }
    // The layers leave the masks before they get the new spread's pages, and OnFlip comes last,
    // when currentPage and the sprites agree.
    RestAll();
    UpdateSprites();
    OnFlip();
}

// Every layer back into the book at its place of rest; the turning ones hidden.
void Book::RestAll() {
    Node& panel = BookPanel->GetNode();
    // Both resting pages hang from the same point, one by its right corner and one by its left, so
    // they lie side by side.
    Place(*LeftNext, panel, kBottomRight, frame.sb, 0);
    Place(*RightNext, panel, kBottomLeft, frame.sb, 0);
    Place(*Left, panel, kBottomLeft, frame.sb, 0);
    Place(*Right, panel, kBottomLeft, frame.sb, 0);
    LeftNext->GetNode().SetSiblingIndex(0);
    RightNext->GetNode().SetSiblingIndex(1);
    for (Image* layer : {Left.Get(), Right.Get(), Shadow.Get(), ShadowLTR.Get()}) layer->GetNode().SetActive(false);
}

void Book::UpdateSprites() {
    const SpritePtr left = currentPage <= 0 ? background : PageOr(currentPage - 1, 0);
    LeftNext->SetSprite(left);
    // At page 0 the left side is background and is hidden, which leaves the cover alone on the
    // right.
    LeftNext->GetNode().SetActive(left != background);
    RightNext->SetSprite(PageOr(currentPage, 0));
    RightNext->GetNode().SetActive(true);
    if (currentPage != targetPage) return;

    const bool card = !BlueprintAcquired();
    Show(scratchTexture, card);
    if (card) {
        scratchMagazine->ResetScratch();
        // Moves the card's holder behind its siblings in the order, after RestAll or a drag has
        // rearranged the layers.
        if (Node* holder = scratchTexture->Parent()) holder->SetAsLastSibling();
    }
    // Read and cleared in one step: the locked pages show once after a jump to this spread, and
    // the next refresh reveals the blueprint.
    if (std::exchange(GameData::gameData->goToLastPageMagazine, false)) {
        ShowBlueprintPages(false);
    } else {
        ShowBlueprintPages(true);
    }
    Show(infoButton, true);
    Show(bpCancelInfoButton, true);
    // ShowBlueprintPages has just changed the page list, so the sprites set at the top of this
    // method are out of date.
    const SpritePtr again = PageOr(currentPage - 1, 0);
    LeftNext->SetSprite(again);
    LeftNext->GetNode().SetActive(again != background);
    RightNext->SetSprite(PageOr(currentPage, 0));
}

void Book::ResetBook() {
    currentPage = 0;
    UpdateSprites();
    // Comes after UpdateSprites, which may have shown these.
    for (const Ref<Node>& hidden : {infoButton, bpCancelInfoButton, scratchTexture}) Show(hidden, false);
    RestAll();
}

// A jump without a turn: neither Flip nor OnFlip runs.
void Book::GoToLastPage() {
    currentPage = targetPage;
    UpdateSprites();
}

// Sets the trigger alone; the parent node is switched off by BookCloseAnimation, a separate
// action.
void Book::CloseBook() {
    bookAnimator->SetTrigger("Close");
}

void Book::BookCloseAnimation() {
    if (Node* parent = GetNode().Parent()) parent->SetActive(false);
}

void Book::BookPositionSet() {
    // A book left open at another spread keeps its place. From the offset set here, the next
    // forward drag starts SlideIn.
    if (currentPage != 0) return;
    GetNode().Get<RectTransform>()->SetAnchoredPosition({closedBookX, 0});
}

}  // namespace zv
