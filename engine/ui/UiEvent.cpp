/*
 * Gives the event template's codec plain functions to call, so its header needs no field codec;
 * each hands the whole call list to the generic Read, Write or Copy.
 */
#include "engine/ui/UiEvent.h"

#include "engine/scene/FieldCodec.h"

WL_DEFINE_RECORD(engine::PersistentCall, target, method)

namespace engine {

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& json, ReadContext& context) {
    Read(calls, json, context);
}

void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& json, WriteContext& context) {
    Write(calls, json, context);
}

void CopyPersistentCalls(std::vector<PersistentCall>& target, const std::vector<PersistentCall>& source,
                         CopyContext& context) {
    Copy(target, source, context);
}

}  // namespace engine
