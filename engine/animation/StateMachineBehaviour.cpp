/*
 * Keeps the registry of state behaviour types and uses it to create, copy, read and write
 * behaviours whose class is known only by name or at run time. Reading finds the entry by its
 * "type" text and fills a prototype; the animator later clones that prototype for itself. Cloning
 * and writing go the other way, finding the entry from the object's dynamic type.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <typeindex>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

std::vector<StateMachineBehaviourRegistry::Entry>& Entries() {
    // Created at the first call, so adding an entry works even from a static initialiser in
    // another source file. Find and Of return pointers into this vector, which a later Add may
    // invalidate.
    static std::vector<StateMachineBehaviourRegistry::Entry> entries;
    return entries;
}

bool IsTypeKey(std::string_view name) { return name == "type"; }

}  // namespace

// typeid of the dereferenced object yields the derived class, so subclasses need no override.
std::string StateMachineBehaviour::TypeName() const { return QualifiedTypeName(typeid(*this)); }

void StateMachineBehaviourRegistry::Add(Entry entry) {
    for (const auto& e : Entries())
        if (e.name == entry.name) return;
    Entries().push_back(std::move(entry));
}

const StateMachineBehaviourRegistry::Entry* StateMachineBehaviourRegistry::Find(std::string_view name) {
    for (const auto& e : Entries())
        if (e.name == name) return &e;
    return nullptr;
}

const StateMachineBehaviourRegistry::Entry* StateMachineBehaviourRegistry::Of(const StateMachineBehaviour& behaviour) {
    // Matches the exact class only: an unregistered subclass of a registered type is not found.
    for (const auto& e : Entries())
        if (e.type && std::type_index(*e.type) == std::type_index(typeid(behaviour))) return &e;
    return nullptr;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Clone(const StateMachineBehaviour& prototype) {
    const Entry* entry = Of(prototype);
    if (!entry) return nullptr;
    auto copy = entry->create();
    // A type without a record has no listed fields, so its copy is a newly created object.
    if (entry->record) {
        CopyContext context;
        CopyFields(*entry->record, entry->recordOwner(*copy),
                   entry->recordOwner(const_cast<StateMachineBehaviour&>(prototype)), context);
    }
    return copy;
}

void ValueCodec<StateBehaviourSpec>::Read(StateBehaviourSpec& value, const Json& json, ReadContext& context) {
    // Relies on Fail not returning, since type and entry are dereferenced right after their
    // checks.
    if (!json.is_object()) context.Fail("expected a state behaviour {\"type\": ...}, got " + DescribeJson(json));
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) context.Fail("a state behaviour needs its \"type\" as text");
    const std::string name = type->get<std::string>();
    const auto* entry = StateMachineBehaviourRegistry::Find(name);
    if (!entry) context.Fail("unknown state behaviour type \"" + name + "\"");
    std::shared_ptr<StateMachineBehaviour> prototype = entry->create();
    if (entry->record) {
        ReadFields(*entry->record, entry->recordOwner(*prototype), json, context, &IsTypeKey);
    } else if (json.size() > 1) {
        // A type without a record accepts no key but "type", so a stray or misspelt field is
        // reported instead of ignored.
        for (auto it = json.begin(); it != json.end(); ++it)
            if (it.key() != "type") context.Fail("unknown field \"" + it.key() + "\" of " + name);
    }
    // Assigned only after the reading is done, so a half-read prototype does not reach the value.
    value.type = name;
    value.prototype = std::move(prototype);
}

void ValueCodec<StateBehaviourSpec>::Write(const StateBehaviourSpec& value, Json& json, WriteContext& context) {
    json = Json::object();
    json["type"] = value.type;
    // Without a prototype, or for a type without a record, only "type" is written, which Read
    // accepts for a registered type.
    if (!value.prototype) return;
    if (const auto* entry = StateMachineBehaviourRegistry::Of(*value.prototype); entry && entry->record)
        WriteFields(*entry->record, entry->recordOwner(const_cast<StateMachineBehaviour&>(*value.prototype)), json,
                    context);
}

}  // namespace engine
