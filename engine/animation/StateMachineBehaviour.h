#pragma once
// Code attached to animator states in the data (the "behaviours" of a state): told when its state is entered,
// updated and left. Each animator gets its own instances, copied from the prototype the data describes.
//
// A behaviour class declares its designer fields with WL_FIELDS / WL_DEFINE_FIELDS (base
// `engine::StateMachineBehaviour`) and is registered with RegisterStateBehaviours<Namespace::Class>() from its
// module's registration function; the data names it by that type.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Reflection.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    /// The registered type name.
    virtual std::string TypeName() const;
};

/// Creating behaviours by type name (registered at start-up; never reset).
class StateMachineBehaviourRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<StateMachineBehaviour>()> create;
        /// The class's fields (nullptr when it declares none) and the behaviour as that record's class.
        const RecordInfo* record = nullptr;
        void* (*recordOwner)(StateMachineBehaviour&) = nullptr;
        const std::type_info* type = nullptr;
    };
    static void Add(Entry entry);
    static const Entry* Find(std::string_view name);
    static const Entry* Of(const StateMachineBehaviour& behaviour);
    /// A new instance with the fields of `prototype`.
    static std::unique_ptr<StateMachineBehaviour> Clone(const StateMachineBehaviour& prototype);

    template <typename T>
    static Entry EntryOf() {
        Entry entry;
        entry.name = QualifiedTypeName(typeid(T));
        entry.create = [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); };
        entry.type = &typeid(T);
        if constexpr (RecordAccess::Has<T>) {
            entry.record = &RecordAccess::Of<T>();
            entry.recordOwner = [](StateMachineBehaviour& b) -> void* { return RecordAccess::Owner(static_cast<T&>(b)); };
        }
        return entry;
    }
};

/// Registers each listed behaviour class (registering twice is harmless).
template <typename... T>
void RegisterStateBehaviours() {
    (StateMachineBehaviourRegistry::Add(StateMachineBehaviourRegistry::EntryOf<T>()), ...);
}

}  // namespace engine
