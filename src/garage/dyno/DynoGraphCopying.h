// A design tool that no scene uses: it gives a stock car the power and torque curves read off a picture of a graph.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Car;
struct Sprite;

class DynoGraphCopying : public Component {
public:
    void Bind(Binder& bind) override;

    void SetGraph();       // Replaces the car's curves with those of the picture.
    void RefactorGraph();  // Rounds both curves through their keys.

    std::shared_ptr<Car> car;  // When unset, the stock car of `model`.
    std::string model;
    std::shared_ptr<const Sprite> graphSprite;
    int spriteWidth = 0, spriteHeight = 0;
    float res = 100;  // Samples per unit of the engine speed fraction.

private:
    Car& Target();
};

}  // namespace zv
