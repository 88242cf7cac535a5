#pragma once
// A parsed template (`assets/resources/<path>.json`): a dormant object tree that is never awakened, never updated
// and not part of any loaded scene (FindObjectsOfType and GameObject::Find do not see it). `Instantiate` copies it.
// Get one from `Resources::Load` / `LoadAsync`; it is parsed once and shared.
//
// The dormant root is kept inactive so that nothing in it wakes; `activeSelf()` is the root's flag in the file, which
// an instance gets. References that leave the template (scene paths, or relative paths above its root) are resolved
// for each instance, against the instance's place.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"

namespace engine {

class Scene;

namespace detail {
struct TemplateAccess;
}

class Template {
public:
    Template(std::string path, std::string file);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// "FX/Refill_Reload"; for a staged scene, the scene's name.
    const std::string& path() const { return path_; }
    /// The file it was read from.
    const std::string& file() const { return file_; }
    /// The root object's name.
    const std::string& name() const;
    /// The root's own active flag as the file gives it.
    bool activeSelf() const { return roots_.empty() ? false : roots_.front().active; }
    /// The dormant root: read its components, never change them.
    const GameObject& root() const;
    template <typename T>
    T* GetComponent() const {
        return root().GetComponent<T>();
    }
    template <typename T>
    T* GetComponentInChildren() const {
        return root().GetComponentInChildren<T>(true);
    }
    /// Objects in the tree (all roots).
    std::size_t objectCount() const;

private:
    friend struct detail::TemplateAccess;

    struct Root {
        Ref<GameObject> object;
        bool active = true;
    };
    /// A top-level component field holding a reference that leaves the tree; read again for every instance.
    struct LateField {
        std::size_t root = 0;
        std::vector<std::size_t> childPath;  // child indices from the root
        std::size_t component = 0;           // index on its object
        std::string field;
        std::shared_ptr<const Json> value;  // shared: the parsed document stays out of this header
    };

    std::string path_;
    std::string file_;
    std::unique_ptr<Scene> holder_;
    std::vector<Root> roots_;
    std::vector<LateField> late_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
