/*
 * Ties a list of timed keys to one field, found by name when the track is built. Fields with a
 * getter blend between keys as numbers, and the rest switch by reading the text of a key. Write
 * depends on what was captured before it: NoteAuthoredValue stores the base of a relative track,
 * and Begin stores the entry value that "*" keys stand for.
 */
#include "engine/animation/ClipTrack.h"

#include "engine/scene/Registry.h"

namespace zv {

ClipTrack::ClipTrack(const Value& value) {
    Ref<Node> node = value.node;
    std::string fieldName, keyList;
    Binder bind;
    bind.Optional("node", node);
    bind.Field("field", fieldName);
    bind.Field("keys", keyList);
    bind.Field("relative", relative);
    ReadRecord(value, bind);

    // The target has to be known before the keys are read, because ReadKey asks the field whether
    // it blends and how to parse a number.
    FindTarget(*node, value.WithText(fieldName));
    for (const std::string& entry : Split(keyList, ";")) keys.push_back(ReadKey(value.WithText(entry)));
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) value.Fail("needs keys in rising order of time");
    if (relative && !Blends()) value.Fail("'" + fieldName + "' cannot be relative");
}

// "Type.field" on that component; a bare name on the last component that has it, else on the node.
void ClipTrack::FindTarget(Node& node, const Value& fieldName) {
    const std::size_t dot = fieldName.text.find('.');
    // Without a dot, npos + 1 wraps to 0 and the whole text is the name.
    const std::string name = fieldName.text.substr(dot + 1);
    const Registry::Type* type = dot == name.npos ? nullptr : Registry::FindType(fieldName.text.substr(0, dot));
    const auto take = [&](Object& candidate, const Binder& bindings) {
        const Binder::FieldEntry* found = bindings.FindField(name);
        if (!found) return false;
        owner = &candidate;
        field = *found;
        return true;
    };

    const std::string_view wanted[] = {name};
    for (auto component = node.Components().rbegin(); component != node.Components().rend(); ++component) {
        const bool isMeant = dot == name.npos || (type && type->matches(**component));
        if (isMeant && take(**component, BindingsOf(**component, Binder::Only(wanted)))) return;
    }
    Binder ofNode = Binder::Only(wanted);
    node.Bind(ofNode);
    if (dot != name.npos || !take(node, ofNode)) {
        fieldName.Fail(fmt::format("'{}' has no field '{}'", node.PathName(), fieldName.text));
    }
}

ClipTrack::Key ClipTrack::ReadKey(const Value& entry) const {
    const std::size_t colon = entry.text.find(':');
    if (colon == entry.text.npos) entry.Fail("expected 'time: value', not '" + entry.text + "'");
    Key key;
    ReadValue(entry.WithText(entry.text.substr(0, colon)), key.time);

    std::string_view text = Trim(std::string_view(entry.text).substr(colon + 1));
    const std::size_t lastSpace = text.rfind(' ');
    // The last word is an easing only if FindEasing knows it: "0.5: 1 0 0 out" leaves "1 0 0" as
    // the value. A single word is always the value, even if it is "step".
    const std::optional<Easing> easing = lastSpace == text.npos ? std::nullopt : FindEasing(text.substr(lastSpace + 1));
    if (easing) text = Trim(text.substr(0, lastSpace));
    key.easing = easing ? *easing : *FindEasing("linear");
    key.written = entry.WithText(std::string(text));
    if (Blends() && text != "*") key.number = field.parse(key.written);
    return key;
}

void ClipTrack::NoteAuthoredValue() {
    if (relative) base = field.get();
}

void ClipTrack::Begin() {
    lastStep = nullptr;
    // Kept as an offset from the base, which is zero unless the track is relative: with base 10
    // and the field at 13, "*" means 3, and Write adds the base again.
    if (owner && Blends()) atEntry = field.get() - base;
}

void ClipTrack::Write(float time, float amount) {
    if (!owner) return;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (!Blends()) {
        if (next == keys.begin()) return;
        // Reads the text only when the key changes, so a value set by other code between two keys
        // is not overwritten in every frame.
        if (const Key* key = &next[-1]; std::exchange(lastStep, key) != key) field.read(key->written);
        return;
    }

    const Key& from = next == keys.begin() ? *next : next[-1];
    Vec4 number = NumberOf(from);
    if (next != keys.begin() && next != keys.end()) {
        // The easing belongs to the key being approached. The divisor is above zero even if keys
        // share a time, since upper_bound gives from.time <= time < next->time.
        number += (NumberOf(*next) - number) * next->easing((time - from.time) / (next->time - from.time));
    }
    field.set(relative ? base + number * amount : number);
}

void ClipTrack::Interrupt() {
    if (owner && relative) field.set(base);
}

}  // namespace zv
