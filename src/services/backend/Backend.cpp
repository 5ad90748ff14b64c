/*
 * Holds the one backend of this run, makes a local one on first use if none was set, and has it
 * deliver its results in each frame's input step.
 */
#include "services/backend/Backend.h"

#include "engine/Runtime.h"
#include "services/backend/local/LocalBackend.h"

namespace zv {
namespace {

struct BackendInUse : System {
    void OnInput() override {
        if (backend) backend->DeliverResults();
    }

    std::unique_ptr<Backend> backend;
};

}  // namespace

Backend& Backend::Current() {
    // A reference, so that it sees the backend which `Use` stores on the next line.
    const std::unique_ptr<Backend>& backend = Runtime::Get<BackendInUse>().backend;
    if (!backend) Use(std::make_unique<LocalBackend>(Application::DataFolder() / "backend.sqlite"));
    return *backend;
}

void Backend::Use(std::unique_ptr<Backend> backend) {
    Runtime::Get<BackendInUse>().backend = std::move(backend);
}

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) {
    Backend::Current().GetAnalytics().Record(name, parameters);
}

}  // namespace zv
