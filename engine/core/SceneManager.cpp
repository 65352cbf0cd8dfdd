#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::Register(int index, std::string name, Builder builder) {
    _builders[index] = {std::move(name), std::move(builder)};
}

int SceneManager::ActiveIndex() const {
    return _engine.ActiveScene().Index();
}

bool SceneManager::LoadScene(int index) {
    auto it = _builders.find(index);
    if (it == _builders.end()) {
        Log::Error("Scene " + std::to_string(index) + " is not registered.");
        return false;
    }
    if (_engine.InFrame()) {
        // Components of the old scene may still be on the call stack: swap at this frame's
        // scene step instead.
        auto op = std::make_shared<SceneLoadOperation>();
        op->sceneIndex = index;
        op->progress = 0.9f;
        _pending.insert(_pending.begin(), op);
        return true;
    }
    Scene& scene = _engine.ReplaceActiveScene(index, it->second.name);
    it->second.builder(scene);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneIndex = index;
    if (!IsRegistered(index)) {
        Log::Error("Scene " + std::to_string(index) + " is not registered.");
        op->isDone = true;
        return op;
    }
    _pending.push_back(op);
    return op;
}

void SceneManager::Step() {
    if (_pending.empty()) return;
    // One load at a time, in request order: the first frame reads the scene (progress 0.9),
    // a later one activates it when allowed.
    auto op = _pending.front();
    if (op->progress < 0.9f) {
        op->progress = 0.9f;
        return;
    }
    if (!op->allowSceneActivation) return;
    _pending.erase(_pending.begin());
    LoadScene(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
    auto callbacks = std::move(op->completed);
    for (auto& cb : callbacks) cb();
}

}  // namespace engine
