#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects. The engine keeps the active scene and a persistent one that holds the
// objects marked to survive scene loads.
class Scene {
  public:
    Scene(int index, std::string name) : _index(index), _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return _roots; }

    void AddRoot(std::shared_ptr<GameObject> object);
    void RemoveRoot(GameObject* object);
    // A path whose first part names a root ("Canvas/Home/OnClickBattle").
    GameObject* Find(std::string_view path) const;
    // Runs OnDisable/OnDestroy of everything and drops it.
    void DestroyAll();

  private:
    int _index;
    std::string _name;
    std::vector<std::shared_ptr<GameObject>> _roots;
};

}  // namespace engine
