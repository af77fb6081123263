#!/usr/bin/env python3
"""Checks that every include in src/ runs the way the folders allow.

The rules are read from each folder's README.md ("May include: ..."). What is checked is what the
compiler found: every file of src/ is preprocessed with its own compile command and -H, and each
include is taken by the real path of the file it opened, so neither "../" nor a symbolic link
walks past a rule. The core, the service interfaces and the statement library may use Qt Core
alone.

usage: check-layers.py COMPILE_COMMANDS_JSON SOURCE_ROOT [BUILT_SOURCE_ROOT]

BUILT_SOURCE_ROOT is the tree the compile commands were made for, when SOURCE_ROOT is a copy of it.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

INCLUDE_WITH_PARENT = re.compile(r'^\s*#\s*include\s*[<"][^>"]*\.\./')
MAY_INCLUDE = re.compile(r"^May include:(.*)$", re.MULTILINE)
QT_MODULE = re.compile(r"/qt6/(Qt\w+)/")


def unit_of(path, src):
    """The layer a file of src/ belongs to: "core/text", "gui", "linux" ...; None for a file
    outside src/."""
    relative = os.path.relpath(path, src)
    if relative.startswith(".."):
        return None
    parts = relative.split(os.sep)
    if parts[0] == "core" and len(parts) > 2:
        return "core/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def uses_qt_core_alone(unit):
    return unit.startswith("core/") or unit in ("services", "library")


def read_rules(src):
    top = {name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name))}
    rules = {}
    for folder, _, files in os.walk(src):
        if "README.md" not in files:
            continue
        unit = unit_of(os.path.join(folder, "README.md"), src)
        with open(os.path.join(folder, "README.md"), encoding="utf-8") as readme:
            found = MAY_INCLUDE.search(readme.read())
        if not unit or not found:
            continue
        allowed = set()
        for name in found.group(1).replace(",", " ").split():
            if name == "nothing":
                continue
            allowed.add(name if "/" in name or name in top else "core/" + name)
        rules[unit] = allowed
    return rules


def allows(rules, source, target):
    if source == target:
        return True
    allowed = rules.get(source, set())
    return target in allowed or (target.startswith("core/") and "core" in allowed)


def rule_faults(rules, units):
    faults = [f"{unit}: no README.md with a line 'May include: ...'" for unit in sorted(units)
              if unit not in rules]
    # What a folder may include, what that folder may include must be allowed too: otherwise a
    # header opened once through an allowed path could hide a forbidden include of the same file.
    for unit, allowed in rules.items():
        for middle in allowed:
            for target in rules.get(middle, set()):
                if not allows(rules, unit, target) and target != unit:
                    faults.append(f"{unit} may include {middle}, so it must be allowed {target}")
    visiting, done = set(), set()

    def visit(unit, trail):
        if unit in visiting:
            faults.append("the rules run in a loop: " + " -> ".join(trail + [unit]))
            return
        if unit in done:
            return
        visiting.add(unit)
        for target in sorted(rules.get(unit, set())):
            if target in rules:
                visit(target, trail + [unit])
        visiting.discard(unit)
        done.add(unit)

    for unit in sorted(rules):
        visit(unit, [])
    return faults


def preprocess_command(entry, file, old_root, new_root):
    arguments = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    arguments = [argument.replace(old_root, new_root) for argument in arguments]
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
            continue
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        # A header preprocessed alone draws a warning for its "#pragma once".
        if argument in ("-c", "-MD", "-MMD") or argument.startswith("-Werror") or \
                argument == entry["file"].replace(old_root, new_root):
            continue
        kept.append(argument)
    language = ["-x", "c++"] if file.endswith(".h") else []
    return kept + ["-E", "-H", "-o", os.devnull] + language + [file]


def includes_of(command, directory):
    """Every include the compiler opened: (includer, included), both as real paths; and what
    the compiler said when it failed."""
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    if done.returncode != 0:
        errors = [line for line in done.stderr.splitlines() if not line.startswith(".")]
        return [], f"cannot preprocess {command[-1]}:\n" + "\n".join(errors)
    stack = [os.path.realpath(command[-1])]
    edges = []
    for line in done.stderr.splitlines():
        dots = len(line) - len(line.lstrip("."))
        if dots == 0 or line[dots:dots + 1] != " ":
            continue
        included = os.path.realpath(os.path.join(directory, line[dots + 1:]))
        del stack[dots:]
        edges.append((stack[-1], included))
        stack.append(included)
    return edges, None


def main():
    compile_commands, src_root = sys.argv[1], os.path.realpath(sys.argv[2])
    built_root = os.path.realpath(sys.argv[3]) if len(sys.argv) > 3 else src_root
    src = os.path.join(src_root, "src")
    # Only the sources are copied: the build tree, generated headers and all, stays where it is.
    built_src = os.path.join(built_root, "src")
    faults = []

    with open(compile_commands, encoding="utf-8") as stream:
        entries = json.load(stream)
    # One command per file of src/; a header takes that of a source in its folder or above.
    commands = {}
    for entry in entries:
        file = os.path.realpath(entry["file"].replace(built_src, src))
        if unit_of(file, src):
            commands[file] = entry
    sources = []
    units = set()
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if not name.endswith((".h", ".cpp")):
                continue
            units.add(unit_of(path, src))
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    if INCLUDE_WITH_PARENT.match(line):
                        faults.append(f"{os.path.relpath(path, src_root)}:{number}: an include "
                                      f"written with '../': {line.strip()}")
            entry = commands.get(os.path.realpath(path))
            search = folder
            while entry is None and search.startswith(src):
                entry = next((commands[f] for f in sorted(commands)
                              if os.path.dirname(f) == search), None)
                search = os.path.dirname(search)
            # The service interfaces have no source of their own; the core builds on them.
            if entry is None and unit_of(path, src) == "services":
                entry = next((commands[f] for f in sorted(commands)
                              if unit_of(f, src).startswith("core/")), None)
            if entry is None:
                faults.append(f"{os.path.relpath(path, src_root)}: built by no target")
                continue
            sources.append((path, entry))

    rules = read_rules(src)
    faults += rule_faults(rules, units)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        jobs = [pool.submit(includes_of, preprocess_command(entry, path, built_src, src),
                            entry["directory"]) for path, entry in sources]
        edges = set()
        for job in jobs:
            found, error = job.result()
            edges.update(found)
            if error:
                faults.append(error)

    for includer, included in sorted(edges):
        source = unit_of(includer, src)
        if not source:
            continue
        shown = f"{os.path.relpath(includer, src_root)} includes "
        target = unit_of(included, src)
        if target and not allows(rules, source, target):
            faults.append(shown + f"{os.path.relpath(included, src_root)}: {source} may not "
                          f"include {target}")
        module = QT_MODULE.search(included)
        if uses_qt_core_alone(source) and module and module.group(1) != "QtCore":
            faults.append(shown + f"{included}: {source} uses Qt Core alone")

    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(sources)} files, {len(edges)} includes checked; {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
