// One animated field of a node or component. For the engine only.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Binder.h"

namespace zv {

class ClipTrack {
public:
    explicit ClipTrack(const Value& value);

    float Length() const { return keys.back().time; }
    bool Blends() const { return bool(field.get); }
    bool HasSameTarget(const ClipTrack& other) const { return owner == other.owner && field.name == other.field.name; }

    void NoteAuthoredValue();
    void Begin();
    void Write(float time, float amount);  // `amount` scales a relative track.
    void Interrupt();                      // A relative track gives the field back.

private:
    struct Key {
        float time = 0;
        Easing easing = nullptr;
        Value written;
        std::optional<Vec4> number;  // Of a blending field; empty for "*".
    };

    void FindTarget(Node& node, const Value& fieldName);
    Key ReadKey(const Value& entry) const;
    Vec4 NumberOf(const Key& key) const { return key.number.value_or(atEntry); }

    Ref<Object> owner;
    Binder::FieldEntry field;
    std::vector<Key> keys;
    bool relative = false;
    Vec4 base{0}, atEntry{0};
    const Key* lastStep = nullptr;
};

}  // namespace zv
