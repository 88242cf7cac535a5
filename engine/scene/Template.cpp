/*
 * Delays freeing dormant object trees until the end of a frame, and resolves objects and asset
 * files by path. A dying Template hands its holder scene to Bury, which parks it and hooks
 * EmptyGraveyard into the current runtime; without a runtime the scene is freed at once.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/base/StaticState.h"
#include "engine/scene/detail/SceneInternals.h"

namespace engine {
namespace detail {
namespace {

std::vector<std::unique_ptr<Scene>>& Graveyard() {
    static std::vector<std::unique_ptr<Scene>> graveyard;
    return graveyard;
}

RuntimeBinding& GraveyardBinding() {
    static RuntimeBinding binding;
    return binding;
}

const StaticReset resetGraveyard{[] { EmptyGraveyard(); }};

}  // namespace

void Bury(std::unique_ptr<Scene> holder) {
    if (!holder) return;
    if (!Runtime::HasCurrent()) return;  // nothing can list its objects: free it now
    Graveyard().push_back(std::move(holder));
    // Called for every burial, but a hook is added only when none from this binding is alive.
    GraveyardBinding().Bind(FrameEndPhase::TemplateGraveyard, [] { EmptyGraveyard(); });
}

void EmptyGraveyard() {
    // The list is moved out first, so a burial set off by these destructors goes into the emptied
    // list and not the one being destroyed.
    auto buried = std::move(Graveyard());
    Graveyard().clear();
    buried.clear();
}

// The hook's closure keeps the token alive, so `token_` expires once the hook is destroyed, and
// the next call registers again. `this` is the key by which Release finds the hook.
bool RuntimeBinding::Bind(FrameEndPhase phase, std::function<void()> frameEnd) {
    if (!token_.expired()) return true;
    auto token = std::make_shared<int>(0);
    token_ = token;
    Runtime::Current().AddFrameEndHook(
        phase, [token, frameEnd = std::move(frameEnd)] { frameEnd(); }, this);
    return false;
}

void RuntimeBinding::Release() {
    if (!token_.expired() && Runtime::HasCurrent()) Runtime::Current().RemoveHooks(this);
    token_.reset();
}

Scene& TemplateAccess::Holder(Template& t) {
    if (!t.holder_) t.holder_ = std::make_unique<Scene>("Templates", -1);
    return *t.holder_;
}

// An empty path gives the root itself; {1, 0} gives the first child of the root's second child.
GameObject* FollowChildPath(GameObject& root, const std::vector<std::size_t>& path) {
    GameObject* current = &root;
    for (std::size_t index : path) {
        if (index >= current->childCount()) return nullptr;
        current = current->child(index);
    }
    return current;
}

// "FX/Refill" is checked as "FX", then "Refill"; "a//b" and "a/" fail on an empty part.
bool IsPlainAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    while (true) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

GameObject* FindLiveByPath(std::string_view path) {
    if (path.empty() || path.front() != '/') return nullptr;
    path.remove_prefix(1);
    const auto slash = path.find('/');
    const auto head = path.substr(0, slash);
    auto& runtime = Runtime::Current();
    for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()}) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            GameObject* root = scene->root(i);
            if (root->IsDestroyRequested() || root->name() != head) continue;
            if (slash == std::string_view::npos) return root;
            // A miss below this root does not end the search, since a later root may have the same
            // name.
            if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

}  // namespace detail

Template::Template(std::string path, std::string file) : path_(std::move(path)), file_(std::move(file)) {}

Template::~Template() {
    roots_.clear();
    detail::Bury(std::move(holder_));
}

const std::string& Template::name() const { return root().name(); }

const GameObject& Template::root() const {
    GameObject* object = roots_.empty() ? nullptr : roots_.front().object.Get();
    // Also reached when a root is listed but its reference no longer yields an object.
    if (!object) throw std::logic_error("Template " + path_ + " has no root object");
    return *object;
}

std::size_t Template::objectCount() const {
    std::size_t count = 0;
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        ++count;
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i));
    };
    for (const auto& r : roots_)
        if (auto* object = r.object.Get()) visit(*object);
    return count;
}

}  // namespace engine
