#pragma once
// Data assets: designer records in `assets/data/<Name>.json`, each file an object of the record's fields (value
// forms in Reflection.h). An asset is read once and shared by every reference to its name; fields refer to one
// with `AssetRef<T>` ({"asset": "Name"} in files). One name is one record type: asking for it as another type is an
// error. Data assets hold no object references.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class DataAssets {
public:
    /// The asset `name` read as a `T`; throws LoadError (naming the file and the field) when missing or broken.
    template <typename T>
    static AssetRef<T> Load(const std::string& name) {
        ReadContext context;
        return AssetRef<T>(name, std::static_pointer_cast<T>(
                                     LoadShared(name, typeid(T), &detail::MakeAsset<T>, context)));
    }
    /// Like Load, but logs the error and gives an empty reference.
    template <typename T>
    static AssetRef<T> TryLoad(const std::string& name) {
        try {
            return Load<T>(name);
        } catch (const LoadError& error) {
            LogLoadError(error);
            return {};
        }
    }

    /// The cached instance, read from its file on first use. Errors are reported at `requester`'s position when
    /// the file is missing, and at the asset file's own position when its content is wrong.
    static std::shared_ptr<void> LoadShared(const std::string& name, std::type_index type,
                                            ReadContext::AssetFactory factory, const ReadContext& requester);
    static bool IsLoaded(const std::string& name);
    /// Drops every cached asset (references keep theirs alive).
    static void Clear();

private:
    static void LogLoadError(const LoadError& error);
};

}  // namespace engine
