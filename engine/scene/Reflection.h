#pragma once
// Field reflection: a component class or a designer record declares its fields once; the same declaration reads
// them from JSON, writes them back and copies them (Instantiate). The component registry creates components by
// their qualified type name ("Namespace::Class").
//
// Declaring (inside the class body; member names are the JSON keys):
//
//   class Propeller : public engine::Behaviour {
//   public:
//       float maxSpeed = 30.0f;                        // number
//       engine::AnimationCurve thrust;                 // keyed curve
//       engine::Ref<engine::Transform> blade;          // {"ref": "Blade"} (relative) or {"ref": "/Airplane/Blade"}
//       engine::AssetRef<Settings> settings;           // {"asset": "AirplaneComponentsSettings"}
//       engine::TemplateRef smoke;                     // "FX/Smoke"
//       WL_FIELDS(Propeller, engine::Behaviour, maxSpeed, thrust, blade, settings, smoke)
//   };
//   // another key, or a property through accessors: WL_FIELDS(C, B, ("speed", speed_), ("size", size, set_size))
//   // in the .cpp, at any namespace scope:
//   WL_COMPONENT(Game::Airplane::Propeller)
//
//   struct WingOffset { float x = 0; float y = 0; WL_RECORD(WingOffset, x, y) };  // a nested or data-asset record
//   enum class HitOwner { Enemy = 9, Friend = 10 };
//   WL_ENUM(HitOwner, Enemy, Friend)          // next to the enum (for an enum inside a class: WL_NESTED_ENUM)
//
// WL_FIELDS ends in `private:` (like WL_METHODS), WL_RECORD in `public:`. A class's fields follow its base's (the
// base named in WL_FIELDS, when that base declares fields). Only the listed members are read, written and copied.
//
// Value kinds and their JSON forms:
//   bool: true/false. Integers: whole numbers in the member's range. float/double: numbers, or "Infinity",
//   "-Infinity", "NaN". std::string: text. Enums: an integer, or a member name when WL_ENUM names them (written as
//   the name). glm vectors: [x, y(, z(, w))], exactly as many numbers as the vector has; glm::quat: [x, y, z, w].
//   engine::Color: [r, g, b],
//   [r, g, b, a], "#RRGGBB" or "#RRGGBBAA". engine::AnimationCurve: an array of keys, each [time, value],
//   [time, value, inTangent, outTangent] or {"time", "value", "inTangent", "outTangent"}. std::vector<T>: an array;
//   std::array<T, N>: an array of exactly N. Records (WL_RECORD / WL_FIELDS): an object of their fields; a missing
//   field keeps the member's default, an unknown one is an error. Ref<T>: null or {"ref": path, "component": type},
//   resolved once the whole batch exists (see ObjectFile.h). AssetRef<T>: null or {"asset": "Name"}. TemplateRef:
//   null or the template's path as text. Another type: specialise engine::ValueCodec<T> (static Read, Write, Copy).
//
// Errors: a wrong kind, an unknown field or an unresolved reference throws engine::LoadError naming the file, the
// object path, the component and the field ("Wings[2].offset").
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Color.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/detail/ForEach.h"

namespace engine {

/// The JSON document type of designer files (member order kept when written back).
using Json = nlohmann::ordered_json;

/// "Namespace::Class" of a type.
std::string QualifiedTypeName(const std::type_info& type);
std::string QualifiedTypeName(std::type_index type);

/// A designer file that cannot be used. `what()` is the whole message: "<file>: <object path>: <Type>.<field>: ...".
class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string objectPath, std::string field, std::string detail);
    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }
    /// "Component::Type.field[2].sub" (or just the field path outside a component); may be empty.
    const std::string& field() const { return field_; }
    const std::string& detail() const { return detail_; }

private:
    std::string file_, objectPath_, field_, detail_;
};

/// Short description of a JSON value for messages ("text \"abc\"", "the number 3.5", "an object").
std::string DescribeJson(const Json& value);

// ---------------------------------------------------------------- contexts

/// Where the value being read sits (for messages) and the services that reading needs. Usable as is for records
/// without object references; the scene loader derives from it to resolve references.
class ReadContext {
public:
    explicit ReadContext(std::string file = {}) : file(std::move(file)) {}
    virtual ~ReadContext() = default;

    std::string file;        // "assets/scenes/Game.json"
    std::string objectPath;  // "/Canvas/Hud/Speed"
    std::string component;   // "Game::UI::Speedometer"

    void PushField(std::string_view name);
    void PushIndex(std::size_t index);
    void PopField() { fieldPath_.pop_back(); }
    /// "Type.field[2].sub" for the current position.
    std::string FieldPath() const;
    /// Throws LoadError at the current position.
    [[noreturn]] void Fail(const std::string& detail) const;

    /// Sets the field to the object (and component) that a reference names; returns "" or why it cannot.
    using RefAssign = std::function<std::string(GameObject& target, const std::string& component)>;
    /// A reference {"ref": path, "component": type} to resolve once the whole batch exists. Without a loader
    /// behind it (a record read on its own) references are an error.
    virtual void RequestRef(const Json& value, RefAssign assign);

    using AssetFactory = std::shared_ptr<void> (*)(const Json& fields, ReadContext& context);
    /// The data asset `name` read as `type` by `factory` (cached: one instance per name).
    virtual std::shared_ptr<void> LoadAsset(const std::string& name, std::type_index type, AssetFactory factory);
    /// Checks that the template at `path` exists (it is parsed when first loaded).
    virtual void CheckTemplate(const std::string& path);

private:
    std::vector<std::string> fieldPath_;
};

/// Pushes a field name (or index) for messages while in scope.
class FieldScope {
public:
    FieldScope(ReadContext& context, std::string_view name) : context_(context) { context_.PushField(name); }
    FieldScope(ReadContext& context, std::size_t index) : context_(context) { context_.PushIndex(index); }
    ~FieldScope() { context_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& context_;
};

/// How references are written; the default writes scene paths ({"ref": "/A/B", "component": "Ns::Type"}).
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json WriteRef(const Object* target);
};

/// How references are copied; the default keeps the target. Instantiate maps targets inside the copied tree.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* source) { return source; }
};

// ---------------------------------------------------------------- field lists

struct FieldInfo {
    const char* name;
    void (*read)(void* owner, const Json& value, ReadContext& context);
    void (*write)(const void* owner, Json& value, WriteContext& context);
    void (*copy)(void* target, const void* source, CopyContext& context);
};

/// The fields one class declares, after those of its base. `owner` pointers are the declaring class.
struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    const RecordInfo* base = nullptr;
    void* (*toBase)(void* owner) = nullptr;

    /// The field of that name here or in a base, with `owner` adjusted to its class; nullptr when there is none.
    const FieldInfo* Find(std::string_view name, void*& owner) const;
    /// Every field, base first, with its adjusted owner.
    void ForEach(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const;
};

/// Reads the members of `object` into the fields; an unknown member is an error unless `skip` accepts its name.
void ReadFields(const RecordInfo& record, void* owner, const Json& object, ReadContext& context,
                bool (*skip)(std::string_view) = nullptr);
/// Writes every field into `object` (member order: declaration order, base first).
void WriteFields(const RecordInfo& record, const void* owner, Json& object, WriteContext& context);
void CopyFields(const RecordInfo& record, void* target, const void* source, CopyContext& context);

/// Member names of an enumeration (WL_ENUM).
struct EnumName {
    const char* name;
    std::int64_t value;
};
using EnumNames = std::vector<EnumName>;

/// Extension point: specialise with `static void Read(T&, const Json&, ReadContext&)`,
/// `static void Write(const T&, Json&, WriteContext&)` and optionally `static void Copy(T&, const T&, CopyContext&)`.
template <typename T>
struct ValueCodec {
    static constexpr bool unspecialised = true;
};

// ---------------------------------------------------------------- component registry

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
    /// Adds a type (a second registration of the same class is ignored).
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

/// The first component of `object` of the named registered type (or a class derived from it); nullptr and a
/// reason in `error` when there is none.
Component* FindComponentByName(const GameObject& object, std::string_view typeName, std::string& error);

struct ComponentRegistration {
    explicit ComponentRegistration(ComponentType type) { ComponentRegistry::Add(std::move(type)); }
};

// ---------------------------------------------------------------- value codecs

namespace detail {

template <typename T>
concept HasRecord = requires { T::WlRecord(); typename T::WlRecordOwner; };
template <typename T>
concept HasEnumNames = std::is_enum_v<T> && requires { WlEnumNames(static_cast<T*>(nullptr)); };
template <typename T>
concept HasCodec = !requires { ValueCodec<T>::unspecialised; };

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsAssetRef : std::false_type {};
template <typename T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <typename T>
struct IsGlmVec : std::false_type {};
template <glm::length_t L, typename T, glm::qualifier Q>
struct IsGlmVec<glm::vec<L, T, Q>> : std::true_type {};

double ReadNumber(const Json& value, ReadContext& context);
std::int64_t ReadInteger(const Json& value, ReadContext& context, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& value, ReadContext& context, std::uint64_t max);
Json WriteFloat(double value, bool singlePrecision);
std::int64_t ReadEnum(const Json& value, ReadContext& context, const EnumNames* names);
Json WriteEnum(std::int64_t value, const EnumNames* names);
Color ReadColor(const Json& value, ReadContext& context);
void ReadCurve(AnimationCurve& curve, const Json& value, ReadContext& context);
Json WriteCurve(const AnimationCurve& curve);
void ExpectArray(const Json& value, ReadContext& context, std::size_t exactSize = static_cast<std::size_t>(-1));
std::string ReadAssetName(const Json& value, ReadContext& context);
void CheckRefShape(const Json& value, ReadContext& context);

}  // namespace detail

template <typename T>
void Read(T& value, const Json& json, ReadContext& context);
template <typename T>
void Write(const T& value, Json& json, WriteContext& context);
template <typename T>
void Copy(T& target, const T& source, CopyContext& context);

namespace detail {
/// Reads a data asset's fields into a new record (the factory behind AssetRef<T>).
template <typename T>
std::shared_ptr<void> MakeAsset(const Json& fields, ReadContext& context) {
    auto asset = std::make_shared<T>();
    Read(*asset, fields, context);
    return asset;
}
}  // namespace detail

template <typename T>
void Read(T& value, const Json& json, ReadContext& context) {
    if constexpr (detail::HasCodec<T>) {
        ValueCodec<T>::Read(value, json, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) context.Fail("expected true or false, got " + DescribeJson(json));
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = static_cast<T>(detail::ReadInteger(json, context, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(detail::ReadUnsigned(json, context, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::ReadNumber(json, context));
    } else if constexpr (std::is_enum_v<T>) {
        const EnumNames* names = nullptr;
        if constexpr (detail::HasEnumNames<T>) names = &WlEnumNames(static_cast<T*>(nullptr));
        value = static_cast<T>(detail::ReadEnum(json, context, names));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) context.Fail("expected text, got " + DescribeJson(json));
        value = json.get<std::string>();
    } else if constexpr (detail::IsGlmVec<T>::value) {
        detail::ExpectArray(json, context, static_cast<std::size_t>(T::length()));
        for (glm::length_t i = 0; i < T::length(); ++i) {
            FieldScope scope(context, static_cast<std::size_t>(i));
            Read(value[i], json[static_cast<std::size_t>(i)], context);
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        glm::vec4 xyzw{};
        Read(xyzw, json, context);
        value = glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        value = detail::ReadColor(json, context);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        detail::ReadCurve(value, json, context);
    } else if constexpr (detail::IsVector<T>::value) {
        detail::ExpectArray(json, context);
        value.clear();
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldScope scope(context, i);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool element = false;
                Read(element, json[i], context);
                value[i] = element;
            } else {
                Read(value[i], json[i], context);
            }
        }
    } else if constexpr (detail::IsStdArray<T>::value) {
        detail::ExpectArray(json, context, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(context, i);
            Read(value[i], json[i], context);
        }
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value.Reset();
        if (json.is_null()) return;
        detail::CheckRefShape(json, context);
        T* slot = &value;
        context.RequestRef(json, [slot](GameObject& target, const std::string& component) -> std::string {
            if constexpr (std::is_base_of_v<Target, GameObject>) {
                if (!component.empty()) return "a reference to an object names no component";
                *slot = T(static_cast<Target*>(&target));
                return {};
            } else {
                Target* found = nullptr;
                if (component.empty()) {
                    found = target.GetComponent<Target>();
                    if (!found) return "the object has no " + QualifiedTypeName(typeid(Target));
                } else {
                    std::string error;
                    Component* named = FindComponentByName(target, component, error);
                    if (!named) return error;
                    found = dynamic_cast<Target*>(named);
                    if (!found) return component + " is not a " + QualifiedTypeName(typeid(Target));
                }
                *slot = T(found);
                return {};
            }
        });
    } else if constexpr (detail::IsAssetRef<T>::value) {
        using Asset = std::remove_pointer_t<decltype(value.Get())>;
        value.Reset();
        if (json.is_null()) return;
        std::string name = detail::ReadAssetName(json, context);
        auto asset = std::static_pointer_cast<Asset>(
            context.LoadAsset(name, typeid(Asset), &detail::MakeAsset<Asset>));
        value = T(std::move(name), std::move(asset));
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        if (json.is_null()) {
            value = TemplateRef();
            return;
        }
        if (!json.is_string()) context.Fail("expected a template path as text, got " + DescribeJson(json));
        std::string path = json.get<std::string>();
        if (!path.empty()) context.CheckTemplate(path);
        value = TemplateRef(std::move(path));
    } else if constexpr (detail::HasRecord<T>) {
        ReadFields(T::WlRecord(), static_cast<typename T::WlRecordOwner*>(&value), json, context);
    } else {
        static_assert(sizeof(T) == 0, "This member type has no JSON form: declare it with WL_RECORD or specialise "
                                      "engine::ValueCodec");
    }
}

template <typename T>
void Write(const T& value, Json& json, WriteContext& context) {
    if constexpr (detail::HasCodec<T>) {
        ValueCodec<T>::Write(value, json, context);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        json = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        json = detail::WriteFloat(static_cast<double>(value), std::is_same_v<T, float>);
    } else if constexpr (std::is_enum_v<T>) {
        const EnumNames* names = nullptr;
        if constexpr (detail::HasEnumNames<T>) names = &WlEnumNames(static_cast<T*>(nullptr));
        json = detail::WriteEnum(static_cast<std::int64_t>(value), names);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        json = Json::array();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            Json element;
            Write(value[i], element, context);
            json.push_back(std::move(element));
        }
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        Write(glm::vec4(value.x, value.y, value.z, value.w), json, context);
    } else if constexpr (std::is_same_v<T, Color>) {
        json = Json::array({detail::WriteFloat(value.r, true), detail::WriteFloat(value.g, true),
                            detail::WriteFloat(value.b, true), detail::WriteFloat(value.a, true)});
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        json = detail::WriteCurve(value);
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        json = Json::array();
        for (const auto& element : value) {
            Json item;
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                item = static_cast<bool>(element);
            } else {
                Write(element, item, context);
            }
            json.push_back(std::move(item));
        }
    } else if constexpr (detail::IsRef<T>::value) {
        json = context.WriteRef(value.Get());
    } else if constexpr (detail::IsAssetRef<T>::value) {
        json = value ? Json{{"asset", value.name()}} : Json(nullptr);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        json = value.empty() ? Json(nullptr) : Json(value.path());
    } else if constexpr (detail::HasRecord<T>) {
        json = Json::object();
        WriteFields(T::WlRecord(), static_cast<const typename T::WlRecordOwner*>(&value), json, context);
    } else {
        static_assert(sizeof(T) == 0, "This member type has no JSON form: declare it with WL_RECORD or specialise "
                                      "engine::ValueCodec");
    }
}

template <typename T>
void Copy(T& target, const T& source, CopyContext& context) {
    if constexpr (detail::HasCodec<T>) {
        if constexpr (requires { ValueCodec<T>::Copy(target, source, context); })
            ValueCodec<T>::Copy(target, source, context);
        else
            target = source;
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(source.Get())>;
        Object* mapped = context.Remap(source.Get());
        target = T(mapped ? dynamic_cast<Target*>(mapped) : nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            target = source;
        } else {
            target.resize(source.size());
            for (std::size_t i = 0; i < source.size(); ++i) Copy(target[i], source[i], context);
        }
    } else if constexpr (detail::IsStdArray<T>::value) {
        for (std::size_t i = 0; i < source.size(); ++i) Copy(target[i], source[i], context);
    } else if constexpr (detail::HasRecord<T>) {
        CopyFields(T::WlRecord(), static_cast<typename T::WlRecordOwner*>(&target),
                   static_cast<const typename T::WlRecordOwner*>(&source), context);
    } else {
        target = source;
    }
}

/// A record read from JSON on its own (no object references). Throws LoadError.
template <typename T>
T FromJson(const Json& json, std::string file = {}) {
    ReadContext context(std::move(file));
    T value{};
    Read(value, json, context);
    return value;
}

template <typename T>
Json ToJson(const T& value) {
    WriteContext context;
    Json json;
    Write(value, json, context);
    return json;
}

// ---------------------------------------------------------------- declaration helpers

namespace detail {

template <typename Class, auto Member>
void ReadMember(void* owner, const Json& value, ReadContext& context) {
    Read(static_cast<Class*>(owner)->*Member, value, context);
}
template <typename Class, auto Member>
void WriteMember(const void* owner, Json& value, WriteContext& context) {
    Write(static_cast<const Class*>(owner)->*Member, value, context);
}
template <typename Class, auto Member>
void CopyMember(void* target, const void* source, CopyContext& context) {
    Copy(static_cast<Class*>(target)->*Member, static_cast<const Class*>(source)->*Member, context);
}

}  // namespace detail

namespace detail {
template <typename Class, auto Getter>
using PropertyValue = std::remove_cvref_t<decltype((std::declval<const Class&>().*Getter)())>;

template <typename Class, auto Getter, auto Setter>
void ReadProperty(void* owner, const Json& value, ReadContext& context) {
    auto& object = *static_cast<Class*>(owner);
    PropertyValue<Class, Getter> temporary = (object.*Getter)();
    Read(temporary, value, context);
    (object.*Setter)(temporary);
}
template <typename Class, auto Getter>
void WriteProperty(const void* owner, Json& value, WriteContext& context) {
    Write((static_cast<const Class*>(owner)->*Getter)(), value, context);
}
template <typename Class, auto Getter, auto Setter>
void CopyProperty(void* target, const void* source, CopyContext&) {
    (static_cast<Class*>(target)->*Setter)((static_cast<const Class*>(source)->*Getter)());
}
}  // namespace detail

template <typename Class, auto Getter, auto Setter>
FieldInfo PropertyOf(const char* name) {
    static_assert(!detail::IsRef<detail::PropertyValue<Class, Getter>>::value,
                  "A property cannot hold an object reference: declare the member itself");
    return FieldInfo{name, &detail::ReadProperty<Class, Getter, Setter>, &detail::WriteProperty<Class, Getter>,
                     &detail::CopyProperty<Class, Getter, Setter>};
}

template <typename Class, auto Member>
FieldInfo FieldOf(const char* name) {
    return FieldInfo{name, &detail::ReadMember<Class, Member>, &detail::WriteMember<Class, Member>,
                     &detail::CopyMember<Class, Member>};
}

template <typename Class, typename Base>
RecordInfo MakeRecordInfo(std::vector<FieldInfo> fields) {
    RecordInfo info;
    info.name = QualifiedTypeName(typeid(Class));
    info.fields = std::move(fields);
    if constexpr (!std::is_void_v<Base> && detail::HasRecord<Base>) {
        info.base = &Base::WlRecord();
        info.toBase = [](void* owner) -> void* {
            return static_cast<typename Base::WlRecordOwner*>(static_cast<Class*>(owner));
        };
    }
    return info;
}

/// The registry entry of a component class (a Transform kind when `transformKey` is given).
template <typename T>
ComponentType ComponentTypeOf(std::string transformKey = {}) {
    static_assert(std::is_base_of_v<Component, T>, "WL_COMPONENT takes a component class");
    ComponentType type;
    type.name = QualifiedTypeName(typeid(T));
    type.type = typeid(T);
    if constexpr (std::is_base_of_v<Transform, T>) {
        type.create = [](GameObject& object) -> Component* { return object.UseTransform<T>(); };
    } else {
        type.create = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    }
    type.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    if constexpr (detail::HasRecord<T>) {
        type.record = &T::WlRecord();
        type.recordOwner = [](Component& component) -> void* {
            return static_cast<typename T::WlRecordOwner*>(static_cast<T*>(&component));
        };
    }
    type.transformKey = std::move(transformKey);
    return type;
}

}  // namespace engine

// A list item is a member name, ("key", member) for a member read under another key, or ("key", getter, setter)
// for a property read and written through accessors.
#define WL_FIELD_ENTRY_(Class, item) WL_PP_CAT(WL_FIELD_ENTRY_, WL_PP_IS_PAREN(item))(Class, item)
#define WL_FIELD_ENTRY_0(Class, member) ::engine::FieldOf<Class, &Class::member>(#member),
#define WL_FIELD_ENTRY_1(Class, tuple) WL_FIELD_TUPLE_(Class, WL_PP_UNPAREN tuple)
#define WL_FIELD_TUPLE_(Class, ...) WL_PP_EXPAND(WL_PP_CAT(WL_FIELD_TUPLE_, WL_PP_COUNT(__VA_ARGS__))(Class, __VA_ARGS__))
#define WL_FIELD_TUPLE_2(Class, key, member) ::engine::FieldOf<Class, &Class::member>(key),
#define WL_FIELD_TUPLE_3(Class, key, getter, setter) ::engine::PropertyOf<Class, &Class::getter, &Class::setter>(key),

/// Declares the designer fields of a class (inside its body). `Base` is the direct base (its fields come first when
/// it declares any) or `void`. Items: `member`, `("key", member)` or `("key", getter, setter)` (a property: read
/// into a temporary and set through the setter, so it cannot hold object references). Ends in `private:`.
#define WL_FIELDS(Class, Base, ...)                                                                  \
public:                                                                                              \
    using WlRecordOwner = Class;                                                                     \
    static const ::engine::RecordInfo& WlRecord() {                                                  \
        static const ::engine::RecordInfo wlInfo = ::engine::MakeRecordInfo<Class, Base>(            \
            {__VA_OPT__(WL_FOR_EACH(WL_FIELD_ENTRY_, Class, __VA_ARGS__))});                         \
        return wlInfo;                                                                               \
    }                                                                                                \
                                                                                                     \
private:

/// Declares the fields of a designer record (a struct without a reflected base). Ends in `public:`.
#define WL_RECORD(Class, ...) \
    WL_FIELDS(Class, void __VA_OPT__(, ) __VA_ARGS__) \
public:

#define WL_ENUM_ENTRY_(Type, member) ::engine::EnumName{#member, static_cast<std::int64_t>(Type::member)},

/// Names the members of an enumeration, at the namespace scope of the enum (found by argument-dependent lookup).
#define WL_ENUM(Type, ...)                                                                             \
    [[maybe_unused]] inline const ::engine::EnumNames& WlEnumNames(Type*) {                           \
        static const ::engine::EnumNames wlNames{WL_FOR_EACH(WL_ENUM_ENTRY_, Type, __VA_ARGS__)};     \
        return wlNames;                                                                                \
    }
/// The same for an enumeration declared inside a class (in that class's body).
#define WL_NESTED_ENUM(Type, ...)                                                                      \
    friend const ::engine::EnumNames& WlEnumNames(Type*) {                                            \
        static const ::engine::EnumNames wlNames{WL_FOR_EACH(WL_ENUM_ENTRY_, Type, __VA_ARGS__)};     \
        return wlNames;                                                                                \
    }

/// Registers a component class by its qualified name, in a source file at any namespace scope.
#define WL_COMPONENT(Type)                                                                             \
    [[maybe_unused]] static const ::engine::ComponentRegistration WL_PP_CAT(wlComponentRegistration_, \
                                                                            __LINE__){                 \
        ::engine::ComponentTypeOf<Type>()};
/// Registers a Transform kind whose fields an object holds in the member `key` ("rect" for RectTransform).
#define WL_TRANSFORM_KIND(Type, key)                                                                   \
    [[maybe_unused]] static const ::engine::ComponentRegistration WL_PP_CAT(wlComponentRegistration_, \
                                                                            __LINE__){                 \
        ::engine::ComponentTypeOf<Type>(key)};
