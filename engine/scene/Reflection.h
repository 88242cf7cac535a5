#pragma once
// Field reflection: a component class or a designer record declares its fields once; the same declaration reads
// them from JSON, writes them back and copies them (Instantiate).
//
// This header is what a class's own header needs: it is light (no JSON parser, no glm). The field list itself
// lives in the class's source file, next to the JSON code it instantiates (engine/scene/FieldCodec.h):
//
//   // Propeller.h
//   class Propeller : public engine::Behaviour {
//   public:
//       float maxSpeed = 30.0f;                        // designer field
//       engine::AnimationCurve thrust;                 // designer field
//       WL_FIELDS(Propeller)
//   private:
//       engine::Ref<engine::Transform> blade_;         // designer field "blade"
//   };
//
//   // Propeller.cpp
//   #include "engine/scene/FieldCodec.h"
//   WL_DEFINE_FIELDS(Game::Airplane::Propeller, engine::Behaviour, maxSpeed, thrust, ("blade", blade_))
//
//   // a nested or data-asset record: WL_FIELDS(WingOffset) in the struct, WL_DEFINE_RECORD(Ns::WingOffset, x, y)
//
//   enum class HitOwner { Enemy = 9, Friend = 10 };
//   WL_ENUM(HitOwner, Enemy, Friend)          // next to the enum (for an enum inside a class: WL_NESTED_ENUM)
//
// The macros leave member access as they found it: they declare what they need and make engine::RecordAccess a
// friend, so private members can be designer fields. A class's fields follow its base's (the base named in
// WL_DEFINE_FIELDS, when that base declares fields). Only the listed members are read, written and copied.
// Value kinds, their JSON forms and the errors are described in FieldCodec.h.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/detail/ForEach.h"

namespace engine {

/// The JSON document type of designer files (member order kept when written back).
using Json = nlohmann::ordered_json;

class ReadContext;
class WriteContext;
class CopyContext;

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

/// The engine's one way into what WL_FIELDS declares, whatever the access it was declared under.
struct RecordAccess {
    template <typename T>
    static constexpr bool Has = requires {
        T::WlRecord();
        typename T::WlRecordOwner;
    };
    template <typename T>
    static const RecordInfo& Of() {
        return T::WlRecord();
    }
    /// `object` as the class that declared the record (a class without fields of its own reads its base's).
    template <typename T>
    static void* Owner(T& object) {
        return static_cast<typename T::WlRecordOwner*>(&object);
    }
    template <typename T>
    static const void* Owner(const T& object) {
        return static_cast<const typename T::WlRecordOwner*>(&object);
    }
};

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

}  // namespace engine

/// Declares that a class has designer fields (inside its body; the list is given to WL_DEFINE_FIELDS or
/// WL_DEFINE_RECORD in the class's source file). Leaves member access as it was.
#define WL_FIELDS(Class)                      \
    friend struct ::engine::RecordAccess;     \
    using WlRecordOwner = Class;              \
    static const ::engine::RecordInfo& WlRecord();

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
