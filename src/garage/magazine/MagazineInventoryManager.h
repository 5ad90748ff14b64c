// The rack of magazines on the main menu: each cover is stamped with whether its blueprint car has been built.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class Image;
struct Sprite;

class MagazineInventoryManager : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnEnable() override;

    std::vector<Ref<Image>> magazinesImages;               // The stamp on each magazine, by number.
    std::vector<std::shared_ptr<const Sprite>> stampSprites;  // 1 not built yet, 2 built; 0 is not used.
};

}  // namespace zv
