// A part that can be fitted to a car. Within one model, kind and number identify it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/model/CarEnums.h"
#include "core/model/Picture.h"
#include "engine/base/Math.h"

namespace zv {

class CustPart;
using PartPtr = std::shared_ptr<CustPart>;
using PartList = std::vector<PartPtr>;

// The kinds, with the fields of their own, are in PartKinds.h.
class CustPart {
public:
    virtual ~CustPart() = default;
    CustPart& operator=(const CustPart&) = delete;

    // A blank part of the kind's own class; none for a kind without a slot.
    static PartPtr Create(CarParts kind);
    virtual PartPtr Clone() const = 0;

    // This part as its own class; null when it is of another kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    SpritePtr Sprite() const { return sprite.Load(); }  // None for a part that the shop shows by its kind's icon.
    int Price() const;                                  // In coins, with the economy's multiplier.

    const CarParts part;  // Fixed by the class, so the two cannot disagree.
    int partnum = 0;      // Position in the full catalogue's list of this kind for the model.

    // What the shop shows.
    Picture sprite;
    std::string CarName, parttype, partname, description;
    std::string spes1, spes2, spes3;
    std::vector<std::string> keywords;  // Lower case, or the search never finds them.
    int price = 0;                      // Before the economy's multiplier.

    // Looks.
    bool paintable = false;
    bool decalable = false;
    bool inch_13 = false;  // A small rim or tyre.
    Color color = Color::white;

    // Bonuses; `speed` is percent of the base top speed.
    float grip = 0, speed = 0, power = 0, weight = 0;
    float torqueIncPercent = 0, brakeForceIncPercent = 0, suspensionPercent = 0;

protected:
    explicit CustPart(CarParts kind) : part(kind) {}
    CustPart(const CustPart&) = default;
};

}  // namespace zv
