#!/usr/bin/env python3
"""Checks every project #include against the module graph that CMakeLists.txt writes (module-graph.txt).

A file of module M may include M's own headers and those of the modules M uses, directly or through others; inside
engine/ the same rule holds between its layers (engine/<layer>/...), and files at engine/'s top may include any
layer. tests/<M>/ may include what M may, plus tests/; tests/support/, bench/ and fuzz/ may include any module. No
header outside ALLOWED_JSON_HEADERS includes the JSON library's full header (<nlohmann/json.hpp>): declarations
need only <nlohmann/json_fwd.hpp>, and the parser's templates would otherwise be compiled in most sources.
"""
import argparse
import pathlib
import re
import sys

ALLOWED_JSON_HEADERS = {
    # It holds a parsed script step as a member; three sources include it.
    "engine/driver/InputScript.h",
    # The scene loader's internals: only engine/scene sources include it.
    "engine/scene/detail/SceneInternals.h",
    # Its record-document templates parse and merge; the settings sources that include it need them.
    "foundation/settings/DataManager.h",
}
FREE_FOLDERS = ("tests/support", "bench", "fuzz")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def read_graph(path):
    section, graph = None, {"engine": {}, "modules": {}}
    for line in pathlib.Path(path).read_text().splitlines():
        line = line.strip()
        if not line:
            continue
        if line.startswith("["):
            section = line.strip("[]")
            continue
        name, _, deps = line.partition(":")
        graph[section][name.strip()] = set(deps.split())
    return graph


def closure(direct):
    result = {}
    for name in direct:
        seen, todo = set(), list(direct[name])
        while todo:
            dep = todo.pop()
            if dep in seen:
                continue
            seen.add(dep)
            todo.extend(direct.get(dep, ()))
        result[name] = seen
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--graph", required=True)
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    graph = read_graph(args.graph)
    modules = closure(graph["modules"])
    layers = closure(graph["engine"])
    problems = []

    def allowed(source, target):
        """None when `source` may include `target` (both relative paths), else the reason."""
        top = target.split("/")[0]
        if top not in modules and top != "tests":
            return None  # not one of ours (a system or library header spelled with quotes)
        if any(source.startswith(free + "/") for free in FREE_FOLDERS):
            return None
        parts = source.split("/")
        if parts[0] == "tests":
            if top == "tests":
                return None
            owner = parts[1]
        else:
            owner = parts[0]
            if top == "tests":
                return "only tests include tests/"
        if owner not in modules:
            return f"{owner}/ is not a module of the graph"
        if top != owner and top not in modules[owner]:
            return f"{owner} may not use {top}"
        if owner == "engine" and top == "engine" and parts[0] == "engine" and len(parts) > 2:
            layer, target_layer = parts[1], target.split("/")[1]
            if layer not in layers:
                return f"engine/{layer}/ is not a layer of the graph"
            if target_layer != layer and target_layer in layers and target_layer not in layers[layer]:
                return f"engine layer {layer} may not use {target_layer}"
        return None

    files = [p for p in root.rglob("*") if p.suffix in (".h", ".cpp") and "build" not in p.relative_to(root).parts[:1]]
    for path in sorted(files):
        rel = path.relative_to(root).as_posix()
        if rel.split("/")[0] not in set(modules) | {"tests", "bench", "fuzz"}:
            continue
        text = path.read_text(errors="replace")
        for match in INCLUDE.finditer(text):
            kind, target = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            if kind == '"':
                reason = allowed(rel, target)
                if reason:
                    problems.append(f"{rel}:{line}: #include \"{target}\": {reason}")
            elif target == "nlohmann/json.hpp" and path.suffix == ".h" and rel not in ALLOWED_JSON_HEADERS \
                    and not rel.startswith("tests/"):
                problems.append(f"{rel}:{line}: a header includes <nlohmann/json.hpp>; use <nlohmann/json_fwd.hpp> "
                                "and include the full header in the source")
    for problem in problems:
        print(problem)
    print(f"{len(files)} files checked, {len(problems)} include problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
