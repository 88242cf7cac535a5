#pragma once
// The JSON side of field reflection: the codecs that read, write and copy each value kind, the contexts they run
// in, and WL_DEFINE_FIELDS / WL_DEFINE_RECORD, which a class's source file uses to list its fields (see
// Reflection.h for the declaration in the header). The codecs reach the document only through the out-of-line
// helpers below, so a source that lists fields never parses the JSON library's header.
//
// Value kinds and their JSON forms:
//   bool: true/false. Integers: whole numbers in the member's range. float/double: numbers, or "Infinity",
//   "-Infinity", "NaN". std::string: text. Enums: an integer, or a member name when WL_ENUM names them (written as
//   the name). glm vectors: [x, y(, z(, w))], exactly as many numbers as the vector has; glm::quat: [x, y, z, w].
//   engine::Color: [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA". engine::AnimationCurve: an array of keys,
//   each [time, value], [time, value, inTangent, outTangent] or {"time", "value", "inTangent", "outTangent"}.
//   std::vector<T>: an array; std::array<T, N>: an array of exactly N. Records (WL_FIELDS): an object of their
//   fields; a missing field keeps the member's default, an unknown one is an error. Ref<T>: null or
//   {"ref": path, "component": type}, resolved once the whole batch exists (see ObjectFile.h). AssetRef<T>: null or
//   {"asset": "Name"}. TemplateRef: null or the template's path as text. Another type: specialise
//   engine::ValueCodec<T> (static Read, Write, Copy).
//
// Field list items: `member` (read under its own name), `("key", member)` (under another key) or
// `("key", getter, setter)` (a property: read into a temporary and set through the setter, so it cannot hold
// object references).
//
// Errors: a wrong kind, an unknown field or an unresolved reference throws engine::LoadError naming the file, the
// object path, the component and the field ("Wings[2].offset").
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"

namespace engine {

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
    virtual void WriteRef(const Object* target, Json& out);
};

/// How references are copied; the default keeps the target. Instantiate maps targets inside the copied tree.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* source) { return source; }
};

/// The first component of `object` of the named registered type (or a class derived from it); nullptr and a
/// reason in `error` when there is none.
Component* FindComponentByName(const GameObject& object, std::string_view typeName, std::string& error);

// ---------------------------------------------------------------- the document, out of line

namespace detail {

template <typename T>
concept HasRecord = RecordAccess::Has<T>;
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

bool ReadBool(const Json& value, ReadContext& context);
std::string ReadString(const Json& value, ReadContext& context);
double ReadNumber(const Json& value, ReadContext& context);
std::int64_t ReadInteger(const Json& value, ReadContext& context, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& value, ReadContext& context, std::uint64_t max);
std::int64_t ReadEnum(const Json& value, ReadContext& context, const EnumNames* names);
Color ReadColor(const Json& value, ReadContext& context);
void ReadCurve(AnimationCurve& curve, const Json& value, ReadContext& context);
std::string ReadAssetName(const Json& value, ReadContext& context);
/// The template path of a TemplateRef field (empty for null), checked to exist.
std::string ReadTemplatePath(const Json& value, ReadContext& context);
void CheckRefShape(const Json& value, ReadContext& context);

void ExpectArray(const Json& value, ReadContext& context, std::size_t exactSize = static_cast<std::size_t>(-1));
bool IsNull(const Json& value);
std::size_t ArraySize(const Json& value);
const Json& ArrayElement(const Json& array, std::size_t index);

void WriteBool(bool value, Json& out);
void WriteString(const std::string& value, Json& out);
void WriteSigned(std::int64_t value, Json& out);
void WriteUnsigned(std::uint64_t value, Json& out);
/// Non-finite values as "Infinity", "-Infinity" or "NaN"; a float as the shortest text that reads back the same.
void WriteFloat(double value, bool singlePrecision, Json& out);
void WriteEnum(std::int64_t value, const EnumNames* names, Json& out);
void WriteColor(const Color& value, Json& out);
void WriteCurve(const AnimationCurve& curve, Json& out);
void WriteRef(WriteContext& context, const Object* target, Json& out);
void WriteAssetName(const std::string& name, Json& out);
void WriteTemplatePath(const std::string& path, Json& out);
void WriteNull(Json& out);
/// Makes `out` an empty array / object.
void MakeArray(Json& out);
void MakeObject(Json& out);
/// Appends a null element to the array `out` and returns it.
Json& AppendElement(Json& out);

}  // namespace detail

// ---------------------------------------------------------------- value codecs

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
        value = detail::ReadBool(json, context);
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
        value = detail::ReadString(json, context);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        detail::ExpectArray(json, context, static_cast<std::size_t>(T::length()));
        for (glm::length_t i = 0; i < T::length(); ++i) {
            FieldScope scope(context, static_cast<std::size_t>(i));
            Read(value[i], detail::ArrayElement(json, static_cast<std::size_t>(i)), context);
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
        const std::size_t size = detail::ArraySize(json);
        value.clear();
        value.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            FieldScope scope(context, i);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                value[i] = detail::ReadBool(detail::ArrayElement(json, i), context);
            } else {
                Read(value[i], detail::ArrayElement(json, i), context);
            }
        }
    } else if constexpr (detail::IsStdArray<T>::value) {
        detail::ExpectArray(json, context, value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(context, i);
            Read(value[i], detail::ArrayElement(json, i), context);
        }
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value.Reset();
        if (detail::IsNull(json)) return;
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
        if (detail::IsNull(json)) return;
        std::string name = detail::ReadAssetName(json, context);
        auto asset = std::static_pointer_cast<Asset>(
            context.LoadAsset(name, typeid(Asset), &detail::MakeAsset<Asset>));
        value = T(std::move(name), std::move(asset));
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        value = TemplateRef(detail::ReadTemplatePath(json, context));
    } else if constexpr (detail::HasRecord<T>) {
        ReadFields(RecordAccess::Of<T>(), RecordAccess::Owner(value), json, context);
    } else {
        static_assert(sizeof(T) == 0, "This member type has no JSON form: declare it with WL_FIELDS or specialise "
                                      "engine::ValueCodec");
    }
}

template <typename T>
void Write(const T& value, Json& json, WriteContext& context) {
    if constexpr (detail::HasCodec<T>) {
        ValueCodec<T>::Write(value, json, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        detail::WriteBool(value, json);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        detail::WriteSigned(value, json);
    } else if constexpr (std::is_integral_v<T>) {
        detail::WriteUnsigned(value, json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::WriteString(value, json);
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::WriteFloat(static_cast<double>(value), std::is_same_v<T, float>, json);
    } else if constexpr (std::is_enum_v<T>) {
        const EnumNames* names = nullptr;
        if constexpr (detail::HasEnumNames<T>) names = &WlEnumNames(static_cast<T*>(nullptr));
        detail::WriteEnum(static_cast<std::int64_t>(value), names, json);
    } else if constexpr (detail::IsGlmVec<T>::value) {
        detail::MakeArray(json);
        for (glm::length_t i = 0; i < T::length(); ++i) Write(value[i], detail::AppendElement(json), context);
    } else if constexpr (std::is_same_v<T, glm::quat>) {
        Write(glm::vec4(value.x, value.y, value.z, value.w), json, context);
    } else if constexpr (std::is_same_v<T, Color>) {
        detail::WriteColor(value, json);
    } else if constexpr (std::is_same_v<T, AnimationCurve>) {
        detail::WriteCurve(value, json);
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        detail::MakeArray(json);
        for (const auto& element : value) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                detail::WriteBool(static_cast<bool>(element), detail::AppendElement(json));
            } else {
                Write(element, detail::AppendElement(json), context);
            }
        }
    } else if constexpr (detail::IsRef<T>::value) {
        detail::WriteRef(context, value.Get(), json);
    } else if constexpr (detail::IsAssetRef<T>::value) {
        if (value)
            detail::WriteAssetName(value.name(), json);
        else
            detail::WriteNull(json);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        detail::WriteTemplatePath(value.path(), json);
    } else if constexpr (detail::HasRecord<T>) {
        detail::MakeObject(json);
        WriteFields(RecordAccess::Of<T>(), RecordAccess::Owner(value), json, context);
    } else {
        static_assert(sizeof(T) == 0, "This member type has no JSON form: declare it with WL_FIELDS or specialise "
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
        CopyFields(RecordAccess::Of<T>(), RecordAccess::Owner(target), RecordAccess::Owner(source), context);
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

/// A record written to JSON on its own (the caller includes the JSON library to use the result).
template <typename T, typename Document = Json>
Document ToJson(const T& value) {
    WriteContext context;
    Document json;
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
        info.base = &RecordAccess::Of<Base>();
        info.toBase = [](void* owner) -> void* { return RecordAccess::Owner(*static_cast<Base*>(static_cast<Class*>(owner))); };
    }
    return info;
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

/// Lists the designer fields of a class that declared WL_FIELDS, in its source file at any namespace scope that
/// can name it. `Class` is the qualified class name; `Base` its direct base (whose fields come first when it
/// declares any) or `void`.
#define WL_DEFINE_FIELDS(Class, Base, ...)                                                          \
    const ::engine::RecordInfo& Class::WlRecord() {                                                 \
        static const ::engine::RecordInfo wlInfo = ::engine::MakeRecordInfo<Class, Base>(           \
            {__VA_OPT__(WL_FOR_EACH(WL_FIELD_ENTRY_, Class, __VA_ARGS__))});                        \
        return wlInfo;                                                                              \
    }

/// The same for a record without a reflected base (a nested or data-asset struct).
#define WL_DEFINE_RECORD(Class, ...) WL_DEFINE_FIELDS(Class, void __VA_OPT__(, ) __VA_ARGS__)
