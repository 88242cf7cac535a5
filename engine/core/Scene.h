#pragma once
// A scene: a named set of root objects. The runtime holds the active scene and a scene for the objects kept across
// scene loads.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t index) const { return roots_[index].get(); }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Runtime;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
