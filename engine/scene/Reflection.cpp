/*
 * Moves the fields of C++ objects to and from JSON and from one object to another, driven by
 * RecordInfo descriptions. ReadFields, WriteFields and CopyFields walk a record and its bases,
 * adjusting the owner pointer at each base, and call the functions stored with each field; the
 * detail functions convert single values for such callers. The contexts carry what a value alone
 * cannot tell: where reading has got to, for error messages, and how object references are
 * expressed. A mutex-guarded registry shared by the whole process maps component classes to their
 * descriptions, by name and by C++ type.
 */
#include "engine/scene/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

namespace {
// The demangler allocates its result with malloc, hence std::free as the deleter. If demangling
// fails, the mangled name is returned unchanged.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
}  // namespace

std::string QualifiedTypeName(const std::type_info& type) { return Demangle(type.name()); }
std::string QualifiedTypeName(std::type_index type) { return Demangle(type.name()); }

namespace {

// Empty parts vanish along with their separator: file "a.json", path "Root/A", no field and detail
// "bad" give "a.json: Root/A: bad".
std::string JoinMessage(const std::string& file, const std::string& objectPath, const std::string& field,
                        const std::string& detail) {
    std::string message;
    for (const std::string* part : {&file, &objectPath, &field}) {
        if (part->empty()) continue;
        message += *part;
        message += ": ";
    }
    return message + detail;
}

}  // namespace

// The base class is initialised before the members, so JoinMessage reads the strings before they
// are moved from.
LoadError::LoadError(std::string file, std::string objectPath, std::string field, std::string detail)
    : std::runtime_error(JoinMessage(file, objectPath, field, detail)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      detail_(std::move(detail)) {}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            std::string text = value.get<std::string>();
            // Keeps error messages short: a text of 41 bytes is shown as its first 40 followed by
            // "...".
            if (text.size() > 40) text = text.substr(0, 40) + "...";
            return "text \"" + text + "\"";
        }
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + value.dump();
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        default: return "a value of another kind";
    }
}

// ---------------------------------------------------------------- contexts

void ReadContext::PushField(std::string_view name) { fieldPath_.emplace_back(name); }

void ReadContext::PushIndex(std::size_t index) { fieldPath_.push_back("[" + std::to_string(index) + "]"); }

// Names are joined with dots while indices attach directly: component "Light" with the parts
// "keys", "[2]" and "time" gives "Light.keys[2].time".
std::string ReadContext::FieldPath() const {
    std::string path = component;
    for (const auto& part : fieldPath_) {
        if (!path.empty() && part.front() != '[') path += '.';
        path += part;
    }
    return path;
}

// Always throws, so code after a failed check can rely on the condition that was checked.
void ReadContext::Fail(const std::string& detail) const { throw LoadError(file, objectPath, FieldPath(), detail); }

void ReadContext::RequestRef(const Json&, RefAssign) { Fail("object references are not allowed here"); }

// The default form uses the target's full path and the component's TypeName. TreeWriter overrides
// it to write relative paths and registered names. Starting from null covers both a missing target
// and one that is neither object nor component.
void WriteContext::WriteRef(const Object* target, Json& out) {
    out = nullptr;
    if (!target) return;
    if (const auto* object = dynamic_cast<const GameObject*>(target)) {
        out = Json{{"ref", object->Path()}};
        return;
    }
    const auto* component = dynamic_cast<const Component*>(target);
    if (!component) return;
    if (dynamic_cast<const Transform*>(component))
        out = Json{{"ref", component->gameObject().Path()}};
    else
        out = Json{{"ref", component->gameObject().Path()}, {"component", component->TypeName()}};
}

// ---------------------------------------------------------------- field lists

const FieldInfo* RecordInfo::Find(std::string_view fieldName, void*& owner) const {
    // Own fields are searched before the base's, so a derived field hides a base field of the same
    // name.
    for (const auto& field : fields)
        if (fieldName == field.name) return &field;
    if (base) {
        // The adjusted pointer stays local until the base reports a match. A failed search thus
        // leaves the caller's owner untouched, and a successful one leaves it pointing at the
        // subobject that holds the field, through any number of bases.
        void* baseOwner = toBase(owner);
        if (const FieldInfo* found = base->Find(fieldName, baseOwner)) {
            owner = baseOwner;
            return found;
        }
    }
    return nullptr;
}

// Visits the outermost base first and the record's own fields last. If a name occurs in both,
// WriteFields therefore ends up with the derived value, the same field that Find picks when
// reading.
void RecordInfo::ForEach(void* owner, const std::function<void(const FieldInfo&, void*)>& visit) const {
    if (base) base->ForEach(toBase(owner), visit);
    for (const auto& field : fields) visit(field, owner);
}

// Driven by the keys in the JSON, not by the record: fields without a key keep their current
// value, and an unknown key is an error unless skip claims it. Fields are stored as they are met,
// so a failure part way leaves the earlier ones changed.
void ReadFields(const RecordInfo& record, void* owner, const Json& object, ReadContext& context,
                bool (*skip)(std::string_view)) {
    if (!object.is_object()) context.Fail("expected an object of " + record.name + " fields, got " + DescribeJson(object));
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (skip && skip(key)) continue;
        // Starts afresh for each key, because Find may redirect it to a base subobject.
        void* fieldOwner = owner;
        const FieldInfo* field = record.Find(key, fieldOwner);
        if (!field) {
            // The scope is opened before failing so that the reported path includes the unknown
            // key.
            FieldScope scope(context, key);
            context.Fail("unknown field of " + record.name);
        }
        FieldScope scope(context, key);
        field->read(fieldOwner, it.value(), context);
    }
}

// Keys already present in the object survive unless a field has the same name; WriteOne relies on
// this to keep its "type". Anything other than an object is replaced by an empty one, so a record
// without fields still yields an object.
void WriteFields(const RecordInfo& record, const void* owner, Json& object, WriteContext& context) {
    if (!object.is_object()) object = Json::object();
    record.ForEach(const_cast<void*>(owner), [&](const FieldInfo& field, void* fieldOwner) {
        Json value;
        field.write(fieldOwner, value, context);
        object[field.name] = std::move(value);
    });
}

// Copies directly from object to object without passing through JSON, bases first. Both pointers
// must refer to instances of the same record, since each is shifted by the same toBase and handed
// to the same field functions.
void CopyFields(const RecordInfo& record, void* target, const void* source, CopyContext& context) {
    // Walk both chains in step: the same base adjustments apply to both.
    if (record.base) CopyFields(*record.base, record.toBase(target), record.toBase(const_cast<void*>(source)), context);
    for (const auto& field : record.fields) field.copy(target, source, context);
}

// ---------------------------------------------------------------- component registry

namespace {

// The vector owns the descriptions and the two maps point into it. Holding them through unique_ptr
// keeps their addresses stable while the vector grows, which the pointers handed out by the
// lookups depend on.
struct Registry {
    std::mutex mutex;
    std::vector<std::unique_ptr<ComponentType>> types;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, const ComponentType*, std::less<>> byName;
    std::map<std::type_index, const ComponentType*> byType;
};

// Constructed on first use, so registration also works from static initialisers, whatever order
// they run in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Cuts after the last "::", so "engine::Light" becomes "Light"; a name without a qualifier is
// returned whole.
std::string_view SimpleName(std::string_view qualified) {
    const auto colon = qualified.rfind("::");
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 2);
}

}  // namespace

// The first registration of a C++ type wins and later ones are ignored. Two different types
// sharing a name are both kept, but the name lookup then gives the later one.
void ComponentRegistry::Add(ComponentType type) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (registry.byType.count(type.type)) return;
    auto owned = std::make_unique<ComponentType>(std::move(type));
    // The keys are taken from the owned copy because the parameter has already been moved from.
    registry.byName[owned->name] = owned.get();
    registry.byType[owned->type] = owned.get();
    registry.types.push_back(std::move(owned));
}

const ComponentType* ComponentRegistry::Find(std::string_view qualifiedName) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byName.find(qualifiedName);
    return it == registry.byName.end() ? nullptr : it->second;
}

// Tries the qualified name first, then the last part of each registered name. With "a::Light" and
// "b::Light" registered, "Light" gives null while "a::Light" still matches exactly.
const ComponentType* ComponentRegistry::FindLoose(std::string_view name) {
    // Find takes the registry mutex itself, and that mutex is not recursive, so this call has to
    // come before the lock below.
    if (const auto* exact = Find(name)) return exact;
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const ComponentType* match = nullptr;
    for (const auto& type : registry.types) {
        if (SimpleName(type->name) != name) continue;
        if (match) return nullptr;  // ambiguous
        match = type.get();
    }
    return match;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

// Looks up the dynamic type exactly: an unregistered subclass of a registered component gives
// null, not its base's description.
const ComponentType* ComponentRegistry::Of(const Component& component) { return Find(std::type_index(typeid(component))); }

// Scans in registration order and returns the first type with this key, as there is no map for
// transform keys.
const ComponentType* ComponentRegistry::FindTransformKind(std::string_view key) {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    for (const auto& type : registry.types)
        if (type->transformKey == key) return type.get();
    return nullptr;
}

// Returns a snapshot in registration order. The lock is released on return, so callers may use
// other registry functions while iterating.
std::vector<const ComponentType*> ComponentRegistry::All() {
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const ComponentType*> out;
    for (const auto& type : registry.types) out.push_back(type.get());
    return out;
}

// Returns the first component, in the object's order, that passes the type's isInstance test and
// is not marked for destruction. The error text is set on failure and left alone on success. An
// ambiguous short name is reported like an unknown one, since FindLoose gives null for both.
Component* FindComponentByName(const GameObject& object, std::string_view typeName, std::string& error) {
    const ComponentType* type = ComponentRegistry::FindLoose(typeName);
    if (!type) {
        error = "no registered component type is named " + std::string(typeName);
        return nullptr;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.component(i);
        if (!component->IsDestroyRequested() && type->isInstance(*component)) return component;
    }
    error = "the object has no " + type->name;
    return nullptr;
}

// ---------------------------------------------------------------- value codecs

namespace detail {

double ReadNumber(const Json& value, ReadContext& context) {
    if (value.is_number()) return value.get<double>();
    // JSON numbers cannot express infinities or NaN, so these three texts stand for them, matching
    // what FloatJson writes.
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    }
    context.Fail("expected a number, got " + DescribeJson(value));
}

// Accepts the three ways the JSON library stores numbers and applies one range to them. The limit
// max must not be negative, because the unsigned branch compares against it as an unsigned value.
std::int64_t ReadInteger(const Json& value, ReadContext& context, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    // This test has to come first: is_number_integer is also true for unsigned values, and the
    // check against max must happen before the conversion to a signed type.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) context.Fail("the number " + value.dump() + " is out of range");
        result = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        result = value.get<std::int64_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // Lets 3.0 through as 3 but rejects 3.5. NaN fails the floor comparison since it never
        // equals itself; infinity equals its own floor and needs the isfinite test.
        if (std::floor(d) != d || !std::isfinite(d)) context.Fail("expected a whole number, got " + DescribeJson(value));
        if (d < static_cast<double>(min) || d > static_cast<double>(max))
            context.Fail("the number " + value.dump() + " is out of range");
        result = static_cast<std::int64_t>(d);
    } else {
        context.Fail("expected a whole number, got " + DescribeJson(value));
    }
    // Needed for the integer branches: the unsigned one has not been compared with min, and the
    // signed one with neither limit.
    if (result < min || result > max) context.Fail("the number " + value.dump() + " is out of range");
    return result;
}

std::uint64_t ReadUnsigned(const Json& value, ReadContext& context, std::uint64_t max) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > max) context.Fail("the number " + value.dump() + " is out of range");
        return u;
    }
    // The parser stores whole numbers without a minus sign as unsigned, so a parsed number that is
    // still signed here was written with one.
    if (value.is_number_integer()) context.Fail("the number " + value.dump() + " is out of range");
    // What remains is a float, or no number at all, which ReadInteger rejects. Its limits are
    // signed, so max is clipped: 255 stays 255, while the largest 64-bit unsigned value becomes
    // the largest signed one.
    const auto clipped = static_cast<std::int64_t>(std::min<std::uint64_t>(max, std::numeric_limits<std::int64_t>::max()));
    return static_cast<std::uint64_t>(ReadInteger(value, context, 0, clipped));
}

namespace {
Json FloatJson(double value, bool singlePrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (singlePrecision) {
        // The shortest text that reads back as the same float, so 0.1f is written as 0.1.
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
        if (ec == std::errc()) {
            // The text is parsed as a double on purpose. Widening 0.1f directly would give about
            // 0.100000001490116, whereas parsing "0.1" gives the double that prints as 0.1.
            double shortest = 0.0;
            std::from_chars(buffer, end, shortest);
            return shortest;
        }
    }
    return value;
}
}  // namespace

void WriteFloat(double value, bool singlePrecision, Json& out) { out = FloatJson(value, singlePrecision); }

// Accepts a listed name or any whole number in the 32-bit signed range, even one no name stands
// for. Without a name table, text is rejected.
std::int64_t ReadEnum(const Json& value, ReadContext& context, const EnumNames* names) {
    if (value.is_string() && names) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& entry : *names)
            if (text == entry.name) return entry.value;
        std::string known;
        for (const auto& entry : *names) known += (known.empty() ? "" : ", ") + std::string(entry.name);
        context.Fail("\"" + text + "\" is not one of " + known);
    }
    if (!value.is_number())
        context.Fail(std::string(names ? "expected a member name or a whole number" : "expected a whole number") +
                     ", got " + DescribeJson(value));
    return ReadInteger(value, context, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max());
}

// Writes the first name listed for the value, so aliases collapse into the earliest entry. A value
// without a name is written as a number, a form ReadEnum also takes.
void WriteEnum(std::int64_t value, const EnumNames* names, Json& out) {
    if (names)
        for (const auto& entry : *names)
            if (entry.value == value) {
                out = entry.name;
                return;
            }
    out = value;
}

// Takes hex text or an array of channels; alpha defaults to 1 in both. "#FF8000" gives 1, 128/255
// (about 0.502) and 0. Array channels are not clamped, so values above 1 pass through.
Color ReadColor(const Json& value, ReadContext& context) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Checking length, prefix and digits up front means std::stoi below sees two valid hex
        // digits each time and cannot throw.
        const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                             std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!shapeOk) context.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + DescribeJson(value));
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return Color(channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f);
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        context.Fail("expected a colour [r, g, b] or [r, g, b, a], got " + DescribeJson(value));
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, i);
        channels[i] = static_cast<float>(ReadNumber(value[i], context));
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Keys are collected in a local vector and the curve is assigned at the end, so a malformed key
// leaves the old curve as it was.
void ReadCurve(AnimationCurve& curve, const Json& value, ReadContext& context) {
    ExpectArray(value, context);
    std::vector<Keyframe> keys;
    keys.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(context, i);
        const Json& key = value[i];
        Keyframe frame;
        if (key.is_array()) {
            if (key.size() != 2 && key.size() != 4)
                context.Fail("expected a key [time, value] or [time, value, inTangent, outTangent], got an array of " +
                             std::to_string(key.size()));
            // The order must match WriteCurve. A key of two elements fills time and value and
            // leaves the tangents at their Keyframe defaults.
            float* parts[4] = {&frame.time, &frame.value, &frame.inTangent, &frame.outTangent};
            for (std::size_t k = 0; k < key.size(); ++k) *parts[k] = static_cast<float>(ReadNumber(key[k], context));
        } else if (key.is_object()) {
            for (auto it = key.begin(); it != key.end(); ++it) {
                FieldScope member(context, it.key());
                // Members may come in any order and may be absent, in which case the Keyframe
                // default stays.
                float* target = it.key() == "time"         ? &frame.time
                                : it.key() == "value"      ? &frame.value
                                : it.key() == "inTangent"  ? &frame.inTangent
                                : it.key() == "outTangent" ? &frame.outTangent
                                                           : nullptr;
                if (!target) context.Fail("unknown member of a curve key");
                *target = static_cast<float>(ReadNumber(it.value(), context));
            }
        } else {
            context.Fail("expected a curve key, got " + DescribeJson(key));
        }
        keys.push_back(frame);
    }
    curve = AnimationCurve(std::move(keys));
}

// Writes the four-element form for each key, so the tangents survive a round trip.
void WriteCurve(const AnimationCurve& curve, Json& out) {
    out = Json::array();
    for (const auto& key : curve.keys())
        out.push_back(Json::array({FloatJson(key.time, true), FloatJson(key.value, true),
                                   FloatJson(key.inTangent, true), FloatJson(key.outTangent, true)}));
}

// Passing size_t(-1) as exactSize turns the length check off, leaving just the test for an array.
void ExpectArray(const Json& value, ReadContext& context, std::size_t exactSize) {
    if (!value.is_array()) context.Fail("expected an array, got " + DescribeJson(value));
    if (exactSize != static_cast<std::size_t>(-1) && value.size() != exactSize)
        context.Fail("expected an array of " + std::to_string(exactSize) + " values, got " +
                     std::to_string(value.size()));
}

// Requires an object whose sole key is "asset" with non-empty text. The contains test must precede
// the indexing, since a const JSON object may not be indexed by a missing key.
std::string ReadAssetName(const Json& value, ReadContext& context) {
    if (!value.is_object() || !value.contains("asset") || value.size() != 1 || !value["asset"].is_string() ||
        value["asset"].get_ref<const std::string&>().empty())
        context.Fail("expected a data asset reference {\"asset\": \"Name\"}, got " + DescribeJson(value));
    return value["asset"].get<std::string>();
}

// Requires a text "ref", allows a text "component" and rejects other keys. Null fails too,
// although WriteRef produces it for a missing target, so callers have to handle null beforehand.
void CheckRefShape(const Json& value, ReadContext& context) {
    bool ok = value.is_object() && value.contains("ref") && value["ref"].is_string();
    if (ok)
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() == "component" ? !it.value().is_string() : it.key() != "ref") ok = false;
    if (!ok)
        context.Fail("expected an object reference {\"ref\": path} or {\"ref\": path, \"component\": type}, got " +
                     DescribeJson(value));
}

bool ReadBool(const Json& value, ReadContext& context) {
    if (!value.is_boolean()) context.Fail("expected true or false, got " + DescribeJson(value));
    return value.get<bool>();
}

std::string ReadString(const Json& value, ReadContext& context) {
    if (!value.is_string()) context.Fail("expected text, got " + DescribeJson(value));
    return value.get<std::string>();
}

// Null stands for no template and becomes an empty path, the reverse of WriteTemplatePath. The
// context checks non-empty paths and is not asked about empty ones.
std::string ReadTemplatePath(const Json& value, ReadContext& context) {
    if (value.is_null()) return {};
    if (!value.is_string()) context.Fail("expected a template path as text, got " + DescribeJson(value));
    std::string path = value.get<std::string>();
    if (!path.empty()) context.CheckTemplate(path);
    return path;
}

bool IsNull(const Json& value) { return value.is_null(); }
// Meaningful once ExpectArray has passed: the library reports size 1 for a plain number or text
// and 0 for null.
std::size_t ArraySize(const Json& value) { return value.size(); }
// Does no bounds check, so the index must be below ArraySize.
const Json& ArrayElement(const Json& array, std::size_t index) { return array[index]; }

void WriteBool(bool value, Json& out) { out = value; }
void WriteString(const std::string& value, Json& out) { out = value; }
void WriteSigned(std::int64_t value, Json& out) { out = value; }
void WriteUnsigned(std::uint64_t value, Json& out) { out = value; }

// Uses the array form instead of hex text, which keeps channels outside 0 to 1 and finer steps
// than 1/255.
void WriteColor(const Color& value, Json& out) {
    out = Json::array({FloatJson(value.r, true), FloatJson(value.g, true), FloatJson(value.b, true),
                       FloatJson(value.a, true)});
}

void WriteRef(WriteContext& context, const Object* target, Json& out) { context.WriteRef(target, out); }
void WriteAssetName(const std::string& name, Json& out) { out = Json{{"asset", name}}; }
void WriteTemplatePath(const std::string& path, Json& out) {
    if (path.empty())
        out = nullptr;
    else
        out = path;
}
void WriteNull(Json& out) { out = nullptr; }
void MakeArray(Json& out) { out = Json::array(); }
void MakeObject(Json& out) { out = Json::object(); }
// The returned reference points into the array's storage and may dangle after the next append, so
// fill each element before adding another.
Json& AppendElement(Json& out) {
    out.push_back(nullptr);
    return out.back();
}

}  // namespace detail
}  // namespace engine
