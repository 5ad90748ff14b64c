#pragma once

#include "bake/cars/BodyPainter.h"

namespace zv::bake::cars {

// The designs of the bolt-on body parts. Each is drawn once, against a mount, and stretched to fit every model.
class BodyKit {
public:
    struct Kind {
        std::string name;
        std::string layer;  // The car view's layer that shows it.
    };

    static constexpr int kStyles = 4;
    static const std::vector<Kind>& Kinds();

    explicit BodyKit(const std::filesystem::path& file);

    // Style 0 is the model's stock design; the others are the boldest of those that remain.
    Canvas Draw(const BodyPainter& body, const std::string& kind, int style) const;

private:
    struct Design {
        std::string name;
        std::vector<Statement> statements;
    };

    const Design& Choose(const CarProfile& car, const std::string& kind, int style) const;

    std::map<std::string, std::vector<Design>> designs;  // By kind, mildest first.
};

}  // namespace zv::bake::cars
