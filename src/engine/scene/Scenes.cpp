/*
 * Changes the scene and searches it. Load hands the reading to a worker and stores the request,
 * which CompletePendingLoad activates once it is read and allowed; LoadNow activates at once,
 * taking over a read begun by ReadAhead if the name matches. Both end in Activate, which removes
 * the old scene, builds the new one and announces it. The pending request, active name and
 * generation live in the Director.
 */
#include "engine/scene/Scenes.h"

#include <future>
#include <mutex>

#include "engine/base/Json.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/scene/Xml.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace zv::Scenes {
namespace {

using SceneSource = std::shared_ptr<const Element>;

struct Director : System {
    struct Request {
        std::string name;
        Future<SceneSource> source;
        std::shared_ptr<Loading> status;
    };

    std::string activeName;
    int generation = 0;
    std::optional<Request> pending;
    Event<const std::string&, int> loaded;
};

const std::vector<std::string>& Index() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        for (const Json& name : Json::LoadAsset(AssetPath("scenes/index.json"))) read.push_back(name.String());
        return read;
    }();
    return names;
}

SceneSource ReadScene(const std::string& name) {
    const Element& file = LoadXml("scenes/" + name + ".xml");
    if (file.tag != "scene") file.source.Fail("a scene file holds one <scene>");
    return std::make_shared<const Element>(ExpandTemplates(file));
}

// Kept in a static of its own and guarded by its mutex, so that it can be used without a runtime.
struct ReadingAhead {
    std::mutex mutex;
    std::string name;
    std::future<SceneSource> source;
};

ReadingAhead& Ahead() {
    static ReadingAhead ahead;
    return ahead;
}

SceneSource ReadOrTakeAhead(const std::string& name) {
    std::future<SceneSource> taken;
    {
        ReadingAhead& ahead = Ahead();
        const std::scoped_lock lock(ahead.mutex);
        // The name is cleared whether it matches or not, so a read is taken at most once.
        if (std::exchange(ahead.name, {}) == name) taken = std::move(ahead.source);
        // Dropping a future from std::async waits for its task, so a read for another scene is
        // finished before it is thrown away.
        ahead.source = {};
    }
    // Waits outside the lock, and rethrows what the read threw.
    return taken.valid() ? taken.get() : ReadScene(name);
}

void Activate(const std::string& name, const Element& source) {
    World& world = Runtime::Get<World>();
    world.DestroyScene(false);
    world.FreeDestroyed();

    Director& director = Runtime::Get<Director>();
    // Set before the build, so that components asking during their wake get the new name.
    director.activeName = name;
    ++director.generation;
    Clock& clock = Runtime::Get<Clock>();
    clock.sceneLoadedAt = clock.now;

    std::vector<const Element*> tops;
    for (const Element& top : source.children) tops.push_back(&top);
    SceneBuilder(tops).Place(world.Root());
    world.RunDeferredDestruction();  // Duplicates of persistent services, which must not get to start.
    director.loaded(name, ActiveIndex());
}

template <class Test>
Node* FindActive(const Node& below, const Test& matches) {
    for (Node* child : below.Children()) {
        // An inactive node hides everything below it, and the first match in depth-first order
        // wins.
        if (!child->ActiveSelf()) continue;
        if (matches(*child)) return child;
        if (Node* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Loading> Load(const std::string& name) {
    auto status = std::make_shared<Loading>();
    // Overwriting an earlier request leaves its status as it was, so that one is not marked done.
    Runtime::Get<Director>().pending = {name, Workers().Run([name] { return ReadScene(name); }), status};
    return status;
}

void LoadNow(const std::string& name) {
    // An older request would otherwise replace this scene in a later frame.
    Runtime::Get<Director>().pending.reset();
    Activate(name, *ReadOrTakeAhead(name));
    Log::ThrowIfFatal();
}

void ReadAhead(const std::string& name, std::function<void(const Element&)> then) {
    ReadingAhead& ahead = Ahead();
    const std::scoped_lock lock(ahead.mutex);
    ahead.name = name;
    ahead.source = std::async(std::launch::async, [name, then = std::move(then)] {
        SceneSource source = ReadScene(name);
        if (then) then(*source);
        return source;
    });
}

void CompletePendingLoad() {
    auto& pending = Runtime::Get<Director>().pending;
    if (!pending || !pending->source.IsReady()) return;
    // Set again at each call while activation is held, so a caller sees 0.9 until it allows the
    // change.
    pending->status->progress = Loading::kReady;
    if (!pending->status->allowActivation) return;

    // Taken out first, so a Load made while the new scene wakes is kept as the next request.
    const Director::Request request = *std::exchange(pending, std::nullopt);
    Activate(request.name, *request.source.Get());
    request.status->progress = 1;
    request.status->isDone = true;
}

const std::string& ActiveName() {
    return Runtime::Get<Director>().activeName;
}

int Generation() {
    return Runtime::Get<Director>().generation;
}

int ActiveIndex() {
    const auto found = std::ranges::find(Index(), ActiveName());
    return found == Index().end() ? -1 : int(found - Index().begin());
}

const std::string& NameAt(int index) {
    if (index < 0 || index >= std::ssize(Index())) {
        throw AssetError(fmt::format("assets/scenes/index.json: it lists no scene number {}", index));
    }
    return Index()[index];
}

Event<const std::string&, int>& Loaded() {
    return Runtime::Get<Director>().loaded;
}

Node& Root() {
    return Runtime::Get<World>().Root();
}

Node* Find(std::string_view path) {
    return FindActive(Root(), [path](const Node& node) { return node.PathEndsWith(path); });
}

Node* FindWithTag(std::string_view tag) {
    return FindActive(Root(), [tag](const Node& node) { return node.tag == tag; });
}

}  // namespace zv::Scenes
