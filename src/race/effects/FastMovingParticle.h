// Speed lines: streaks that appear beside a fast car and chase it for a moment.
#pragma once

#include <queue>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {

class TrailRenderer;

class FastMovingParticle : public Component {
public:
    void Bind(Binder& bind) override;

private:
    struct Par {
        Ref<Node> particleobj;
        Ref<TrailRenderer> tr;
        float lifetime = 0;  // The game time at which it dies.
        float speed = 0;
    };

    void Start() override;
    void Update() override;
    void OnDisable() override;

    Par TakeSpare() const;
    void Spawn(Vec3 car);
    void Advance(Vec3 car);
    static void Retire(const Par& streak);

    PrefabPtr particleObj;
    float mindistance = 0;       // World units a frame from which the car counts as fast.
    float nextSpawningTime = 0;  // Seconds between streaks.
    float lifetime = 0;          // Seconds.
    float speed = 0;             // World units a second.
    float randomspawnRange = 0;  // How far above or below the node a streak may appear.

    Vec3 prePos{0};
    float tme = 0;  // The game time from which the next streak may appear.
    std::vector<Par> live;
    static inline std::queue<Par> unloadedPars;  // Spare streaks, shared by all cars.
};

}  // namespace zv
