#pragma once
// The designer-set description of a loadable template and the place for its instance.
//
// `FullName` is the resource path that `AsyncLoader` loads: the designer-set `fullName` when not empty, else
// computed on first use and kept: "EMPTY_NAME" without a template, otherwise `PathName` + "/" + the template's
// name (its file name, the last part of its path).
#include <string>
#include <string_view>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/LoadTransform.h"

namespace Common {

struct PrefabInfo {
    /// The full name of a `PrefabInfo` without a template; loads of it are skipped.
    static constexpr std::string_view emptyFullName = "EMPTY_NAME";

    /// true: the user copies the referenced template directly; false: the user loads it by path.
    bool m_InstantiateOrLoad = false;
    /// The resource path; computed on first use when left empty.
    std::string fullName;
    /// The resource folder.
    std::string PathName;
    /// The template itself.
    engine::TemplateRef obj;
    LoadTransform TransformInfo;

    bool InstantiateDirectly() const { return m_InstantiateOrLoad; }
    const engine::TemplateRef& _Object() const { return obj; }
    /// See above; the computed name is kept in `fullName`.
    const std::string& FullName();
    /// The name of a template: the last part of its path.
    static std::string TemplateName(const engine::TemplateRef& ref);

    WL_FIELDS(PrefabInfo)
};

}  // namespace Common
