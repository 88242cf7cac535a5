#pragma once
// Templates by path: `assets/resources/<path>.json` ("FX/Refill_Reload"). A template is parsed once and cached (per
// game run; see Template.h); copy it with `Instantiate` (Instantiate.h).
//
// A missing template gives nothing and logs an error naming the path; so does a broken one (the error names the
// file, the object path and the field).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace engine {

class Resources {
public:
    using LoadCallback = std::function<void(TemplatePtr)>;

    /// The template at `path`, or nullptr (and an error in the log) when there is none or it cannot be read.
    static TemplatePtr Load(std::string_view path);
    /// Loads on a later frame (in the frame's main-thread queue step) and hands the template, or nullptr, to `done`.
    /// Fire-and-forget: `done` runs even when whoever asked has gone, so it must hold Refs, never raw pointers.
    static void LoadAsync(std::string path, LoadCallback done);
    /// The same, but `done` is not called when `requester` is destroyed (or being destroyed) by then.
    static void LoadAsync(std::string path, LoadCallback done, Ref<Object> requester);

    /// True when a template file exists at `path`.
    static bool Exists(std::string_view path);
    static bool IsCached(std::string_view path);
    /// Drops the cache (handles given out stay valid).
    static void ClearCache();

    /// Load that throws LoadError in place of logging (used while reading other files).
    static TemplatePtr LoadOrThrow(std::string_view path);
};

}  // namespace engine
