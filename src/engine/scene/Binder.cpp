/*
 * Reads the text of scene files into typed values and gathers what a component lets a file name. A
 * Binder's field entries hold callbacks that end in the ReadValue overloads, and ReadRecord drives
 * such entries from one element's attributes and children. The readers go on after value.Fail as
 * though it does not return, using the parsed result unchecked.
 */
#include "engine/scene/Binder.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneBuilder.h"

namespace zv {
namespace {

// Reads one number for all components, or at least `fewest` of them.
template <class Vector>
void ReadVector(const Value& value, Vector& out, int fewest) {
    std::vector<float> numbers;
    ReadValue(value, numbers);
    const int count = int(numbers.size());
    // Handled before the range check, which would refuse a count of 1 when `fewest` is 2.
    if (count == 1) {
        out = Vector(numbers[0]);
        return;
    }
    if (count < fewest || count > out.length()) value.Fail(fmt::format("expected {} numbers, not '{}'", fewest, value.text));
    // Components past `count` keep what the caller had in them: "3 4" read into (5, 6, 7) gives
    // (3, 4, 7).
    for (int i = 0; i < count; ++i) out[i] = numbers[i];
}

// The latest entry of that name, so that a derived type can replace its base's.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view name) {
    // Searches from the back, as entries are appended. The pointer leads into the vector, so
    // adding an entry may invalidate it.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

void ReadValue(const Value& value, bool& out) {
    const std::string_view text = Trim(value.text);
    out = text == "true" || text == "1";
    if (!out && text != "false" && text != "0") value.Fail("expected true or false, not '" + value.text + "'");
}

void ReadValue(const Value& value, int& out) {
    const std::optional<int> number = ParseInt(value.text);
    if (!number) value.Fail("expected a whole number, not '" + value.text + "'");
    out = *number;
}

void ReadValue(const Value& value, float& out) {
    const std::optional<float> number = ParseFloat(value.text);
    if (!number) value.Fail("expected a number, not '" + value.text + "'");
    out = *number;
}

void ReadValue(const Value& value, std::string& out) {
    out = value.text;
}

void ReadValue(const Value& value, Vec2& out) {
    ReadVector(value, out, 2);
}

void ReadValue(const Value& value, Vec3& out) {
    ReadVector(value, out, 2);
}

void ReadValue(const Value& value, Vec4& out) {
    ReadVector(value, out, 4);
}

void ReadValue(const Value& value, Color& out) {
    const std::vector<std::string> words = Split(value.text, " ");
    const std::optional<Color> color = words.empty() || words.size() > 2 ? std::nullopt : Color::Parse(words[0]);
    if (!color) value.Fail("'" + value.text + "' is not a colour");
    out = *color;
    // Must follow the assignment above, which would overwrite the opacity.
    if (words.size() == 2) ReadValue(value.WithText(words[1]), out.a);
}

void ReadValue(const Value& value, PrefabPtr& out) {
    out = LoadPrefab(value.text);
    if (!out->Exists()) value.Fail("there is no prefab '" + value.text + "'");
}

void ReadValue(const Value& value, Ref<Node>& out) {
    out = &value.FindNode();
}

void ReadRecord(const Value& value, const Binder& fields) {
    if (!value.element) value.Fail("needs an element of its own, not an attribute");
    FieldReader reader(value.node);
    reader.Add(fields);
    for (const Attribute& attribute : value.element->attributes) {
        // On a map's item, `key` names the entry and is no field of the record, unless the record
        // binds a field called "key" itself.
        const bool isMapKey = attribute.name == "key" && !fields.FindField("key");
        if (!isMapKey) reader.Read(attribute, *value.element);
    }
    for (const Element& child : value.element->children) reader.Read(child, *value.element);
    // Only after both loops, since a required field may come as an attribute or as a child.
    reader.CheckRequired(*value.element);
}

int ReadChoice(const Value& value, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, Trim(value.text));
    if (found == names.end()) value.Fail(fmt::format("'{}' is not one of {}", value.text, fmt::join(names, ", ")));
    // Enum casts this position to its type, so with names {"A", "B", "C"}, "B" must have the value
    // 1.
    return int(found - names.begin());
}

const Binder::FieldEntry* Binder::FindField(std::string_view name) const {
    return FindEntry(fields, name);
}

const Binder::ActionEntry* Binder::FindAction(std::string_view name) const {
    return FindEntry(actions, name);
}

Binder BindingsOf(Component& component, Binder bind) {
    bind.Property<bool>(
        "enabled", [&component] { return component.Enabled(); }, [&component](bool on) { component.SetEnabled(on); });
    bind.Field("startOrder", component.startOrder);
    bind.Action("SetEnabled", &component, &Component::SetEnabled);
    // Comes last, so that a component's own entry replaces a common one of the same name. The
    // entries refer to the component, which must outlive them.
    component.Bind(bind);
    return bind;
}

}  // namespace zv
