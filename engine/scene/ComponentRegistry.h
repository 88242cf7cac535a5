#pragma once
// The component registry: scene and template files create components by their qualified type name
// ("Namespace::Class"). Nothing registers itself: each module lists its component types in one registration
// function (engine::RegisterComponents(), foundation::RegisterComponents(), ...), which the executable and the
// test mains call before any scene loads, so a type missing from that list shows in the registration test rather
// than when a scene happens to name it.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Reflection.h"

namespace engine {

struct ComponentType {
    std::string name;  // "Namespace::Class"
    std::type_index type{typeid(void)};
    /// Adds a new instance to `object` (a Transform kind replaces the object's Transform).
    Component* (*create)(GameObject& object) = nullptr;
    bool (*isInstance)(const Component& component) = nullptr;
    /// The class's fields (nullptr when it declares none) and the component as that record's class.
    const RecordInfo* record = nullptr;
    void* (*recordOwner)(Component& component) = nullptr;
    /// For a Transform kind: the object member that holds its fields ("rect").
    std::string transformKey;
};

class ComponentRegistry {
public:
    /// Adds a type (a second registration of the same class is ignored, so registering twice is harmless).
    static void Add(ComponentType type);
    /// By qualified name.
    static const ComponentType* Find(std::string_view qualifiedName);
    /// By qualified name, or by the class name alone when exactly one registered class has it.
    static const ComponentType* FindLoose(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    /// The registered type of a live component (exact class), or nullptr.
    static const ComponentType* Of(const Component& component);
    static const ComponentType* FindTransformKind(std::string_view key);
    static std::vector<const ComponentType*> All();
};

/// The registry entry of a component class (a Transform kind when `transformKey` is given).
template <typename T>
ComponentType ComponentTypeOf(std::string transformKey = {}) {
    static_assert(std::is_base_of_v<Component, T>, "only component classes are registered");
    ComponentType type;
    type.name = QualifiedTypeName(typeid(T));
    type.type = typeid(T);
    if constexpr (std::is_base_of_v<Transform, T>) {
        type.create = [](GameObject& object) -> Component* { return object.UseTransform<T>(); };
    } else {
        type.create = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    }
    type.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    if constexpr (RecordAccess::Has<T>) {
        type.record = &RecordAccess::Of<T>();
        type.recordOwner = [](Component& component) -> void* { return RecordAccess::Owner(static_cast<T&>(component)); };
    }
    type.transformKey = std::move(transformKey);
    return type;
}

/// Registers each listed component class.
template <typename... T>
void RegisterComponentTypes() {
    (ComponentRegistry::Add(ComponentTypeOf<T>()), ...);
}

/// Registers a Transform kind whose fields an object holds in the member `key` ("rect" for RectTransform).
template <typename T>
void RegisterTransformKind(std::string key) {
    ComponentRegistry::Add(ComponentTypeOf<T>(std::move(key)));
}

}  // namespace engine
