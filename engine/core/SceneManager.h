#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Scene;

// Progress of an asynchronous scene load.
struct SceneLoadOperation {
    int sceneIndex = -1;
    float progress = 0;
    bool isDone = false;
    // While false the load stops at 0.9, as a loading screen may want.
    bool allowSceneActivation = true;
    std::vector<std::function<void()>> completed;
};

// Scenes are built by code: each index has a builder that creates its objects.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine) : _engine(engine) {}
    void Register(int index, std::string name, Builder builder);
    bool IsRegistered(int index) const { return _builders.count(index) > 0; }

    // Loads at once: the current scene's objects are destroyed, the builder runs.
    bool LoadScene(int index);
    // Completes on a later frame; the returned operation reports progress.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

    // Driven by the engine each frame.
    void Step();
    int ActiveIndex() const;

  private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Engine& _engine;
    std::map<int, Entry> _builders;
    std::vector<std::shared_ptr<SceneLoadOperation>> _pending;
};

}  // namespace engine
