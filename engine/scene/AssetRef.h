#pragma once
// Designer-data references held in component fields and records.
//
// `AssetRef<T>`: a data asset (`assets/data/<Name>.json`) read into a `T` record. Every reference to the same name
// shares one instance; it lives as long as a reference or the asset cache holds it. In files: {"asset": "Name"}.
// `TemplateRef`: a template by its path under `assets/resources/` ("FX/Refill_Reload"); in files the path as text.
// It only names the template; `Resources::Load(ref.path())` parses it (once) on demand.
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <typename T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string name, std::shared_ptr<T> asset) : name_(std::move(name)), asset_(std::move(asset)) {}

    /// The asset's name ("AirplaneComponentsSettings"); empty when nothing is referenced.
    const std::string& name() const { return name_; }
    /// The record, or nullptr when nothing is referenced.
    T* Get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& shared() const { return asset_; }
    void Reset() {
        name_.clear();
        asset_.reset();
    }
    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }

private:
    std::string name_;
    std::shared_ptr<T> asset_;
};

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}
    /// The template's path under `assets/resources/`, without ".json"; empty when nothing is referenced.
    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    explicit operator bool() const { return !path_.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

private:
    std::string path_;
};

}  // namespace engine
