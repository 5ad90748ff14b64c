/*
 * Keeps one prefab per name and turns its XML into nodes: the element tree is loaded and expanded
 * once, then every instantiation builds fresh nodes from it.
 */
#include "engine/scene/Prefab.h"

#include <map>
#include <mutex>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Xml.h"
#include "engine/storage/Files.h"

namespace zv {
namespace {

std::string FileOf(const std::string& prefabName) {
    return "prefabs/" + prefabName + ".xml";
}

}  // namespace

bool Prefab::Exists() const {
    return source || std::filesystem::exists(AssetPath(FileOf(name)));
}

Node& Prefab::Instantiate(Node* parent) const {
    return Instantiate(parent, [](Node&) {});
}

Node& Prefab::Instantiate(Node* parent, const std::function<void(Node&)>& prepare) const {
    SceneBuilder builder({&Source()});
    // The builder has made and filled the nodes by now, so prepare sees their authored values.
    builder.Place(parent ? *parent : Scenes::Root(), [&] { prepare(builder.First()); });
    return builder.First();
}

const Node& Prefab::Inspect() const {
    if (!inspected) {
        SceneBuilder builder({&Source()});
        // Otherwise the builder's destructor would destroy the nodes that inspected refers to.
        builder.KeepDormant();
        inspected = &builder.First();
    }
    return *inspected;
}

const Element& Prefab::Source() const {
    if (!source) source = std::make_shared<const Element>(ExpandTemplates(LoadXml(FileOf(name))));
    return *source;
}

PrefabPtr LoadPrefab(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, PrefabPtr> prefabs;
    // The lock covers lookup and insertion, so threads asking for one name share one prefab.
    const std::scoped_lock lock(mutex);
    PrefabPtr& prefab = prefabs[name];
    if (!prefab) prefab = std::make_shared<const Prefab>(name);
    return prefab;
}

}  // namespace zv
