#!/usr/bin/python3
"""Lists, on each main tab of the quillmark window, every accessible object that can take the
focus and is showing but has no name: a screen reader would announce it by its role alone.

usage: accessible-names.py [--sheet NAME]
  --sheet NAME  wait until the statement sheet NAME has its tab before walking

Exits 0 when there is none, 1 when there are some, 2 when the program, its window or the sheet
never shows on the accessibility bus, 3 when the program leaves the bus during the walk.
"""
import argparse
import json
import sys
import time
from collections import deque

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    import pyatspi
except (ImportError, ValueError) as error:
    print(f"no AT-SPI for Python: {error}")
    sys.exit(2)

APPLICATION = "quillmark"
APPEAR_SECONDS = 30  # a sanitized build starts slowly
SHOW_SECONDS = 15
SWITCH_SECONDS = 5
POLL_SECONDS = 0.05


class Gone(Exception):
    """The program left the accessibility bus."""


def wait_for(seconds, probe):
    end = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found is not None:
            return found
        if time.monotonic() >= end:
            return None
        time.sleep(POLL_SECONDS)


# An object can vanish between two calls (a sheet closing, a tooltip): it is then skipped.
def children(obj):
    try:
        count = obj.childCount
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = obj.getChildAtIndex(index)
        except GLib.Error:
            child = None
        if child is not None:
            yield index, child


def attribute(obj, read, default=""):
    try:
        return read(obj)
    except GLib.Error:
        return default


def name(obj):
    return attribute(obj, lambda o: o.name or "").strip()


def role(obj):
    return attribute(obj, lambda o: o.getRoleName(), "?")


def has(obj, state):
    return attribute(obj, lambda o: o.getState().contains(state), False)


def application():
    for _, app in children(pyatspi.Registry.getDesktop(0)):
        if name(app) == APPLICATION:
            return app
    return None


def main_frame(app):
    for _, child in children(app):
        if child.getRole() == pyatspi.ROLE_FRAME and has(child, pyatspi.STATE_SHOWING):
            return child
    return None


def breadth_first(root, wanted, only_showing):
    queue = deque([root])
    while queue:
        for _, child in children(queue.popleft()):
            if only_showing and not has(child, pyatspi.STATE_SHOWING):
                continue
            if wanted(child):
                return child
            # A list's items are never what is looked for here, and can be many.
            if not has(child, pyatspi.STATE_MANAGES_DESCENDANTS):
                queue.append(child)
    return None


def page_tabs(tab_list):
    return [(i, tab) for i, tab in children(tab_list) if tab.getRole() == pyatspi.ROLE_PAGE_TAB]


def current_tab(tab_list):
    tabs = page_tabs(tab_list)
    # Newer Qt marks the current tab selected; older Qt only focused.
    for state in (pyatspi.STATE_SELECTED, pyatspi.STATE_FOCUSED):
        marked = [i for i, tab in tabs if has(tab, state)]
        if len(marked) == 1:
            return marked[0]
    return None


def select(tab_list, index, tab):
    try:
        if tab_list.querySelection().selectChild(index):
            return True
    except NotImplementedError:
        pass
    try:
        action = tab.queryAction()
    except NotImplementedError:
        return False
    names = [action.getName(i).lower() for i in range(action.nActions)]
    for wanted in ("press", "click", "activate", "switch", "select"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    return False


def labelled(obj):
    for relation in attribute(obj, lambda o: o.getRelationSet(), []):
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target is not None and name(target):
                return True
    return False


def named_by_column(cell, table, index):
    # A blank field is data, not a missing label: a screen reader names the cell by its header.
    if attribute(cell, lambda o: o.getRole(), None) != pyatspi.ROLE_TABLE_CELL:
        return False
    try:
        cells = table.queryTable()
        column = cells.getColumnAtIndex(index)
        header = cells.getColumnHeader(column) if column >= 0 else None
    except (NotImplementedError, GLib.Error):
        return False
    return header is not None and bool(name(header))


def walk(obj, trail, found):
    for index, child in children(obj):
        # Qt leaves the items of a hidden list marked showing: under a hidden object all is hidden.
        states = attribute(child, lambda o: o.getState(), None)
        if states is None or not states.contains(pyatspi.STATE_SHOWING):
            continue
        step = trail + [(index, child)]
        if states.contains(pyatspi.STATE_FOCUSABLE):
            found["focusable"] += 1
            if not name(child) and not labelled(child) and not named_by_column(child, obj, index):
                found["unnamed"].append(step)
        walk(child, step, found)


def quoted(text):
    return json.dumps(text, ensure_ascii=False)


def first_named(objects):
    for _, obj in objects:
        if name(obj):
            return f"{role(obj)} {quoted(name(obj))}"
    return None


def describe(trail):
    obj = trail[-1][1]
    path = "/".join(f"{index}:{role(step)}" for index, step in trail)
    line = f"  {role(obj)} at frame/{path}"
    description = attribute(obj, lambda o: o.description or "").strip()
    if description:
        line += f" description {quoted(description)}"
    parent = trail[-2][1] if len(trail) > 1 else None
    context = []
    if parent is not None and obj.getRole() == pyatspi.ROLE_TABLE_CELL:
        try:
            cells = parent.queryTable()
            index = trail[-1][0]
            row, column = cells.getRowAtIndex(index), cells.getColumnAtIndex(index)
            context.append(f"row {row} column {column}")
        except (NotImplementedError, GLib.Error):
            pass
    holds = first_named(list(children(obj))[:20])
    if holds:
        context.append(f"holds {holds}")
    if parent is not None:
        beside = first_named(pair for pair in children(parent) if pair[0] != trail[-1][0])
        if beside:
            context.append(f"beside {beside}")
    within = first_named(reversed(trail[:-1]))
    if within:
        context.append(f"within {within}")
    return line + ("  (" + "; ".join(context) + ")" if context else "")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sheet")
    arguments = parser.parse_args()

    app = wait_for(APPEAR_SECONDS, application)
    if app is None:
        print(f'"{APPLICATION}" did not show on the accessibility bus in {APPEAR_SECONDS} s')
        return 2
    # Every answer fresh from the program: a cached state would outlive a tab switch.
    app.set_cache_mask(Atspi.Cache.NONE)
    frame = wait_for(SHOW_SECONDS, lambda: main_frame(app))
    if frame is None:
        print(f"the window of {APPLICATION} did not show in {SHOW_SECONDS} s")
        return 2
    if arguments.sheet:
        sheet = wait_for(SHOW_SECONDS, lambda: breadth_first(
            frame, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB and name(o) == arguments.sheet,
            False))
        if sheet is None:
            print(f'the sheet "{arguments.sheet}" did not show in {SHOW_SECONDS} s')
            return 2
    # The main tabs are the outermost tab list; a statement's sheets have theirs inside a page.
    tab_list = breadth_first(frame, lambda o: o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST, True)
    tabs = page_tabs(tab_list) if tab_list is not None else []
    if not tabs:
        print("the window has no page tabs")
        return 2

    unnamed = 0
    for index, tab in tabs:
        title = name(tab)
        if not select(tab_list, index, tab):
            print(f'tab "{title}": cannot be selected through its action or the tab list')
            return 2
        if wait_for(SWITCH_SECONDS, lambda: current_tab(tab_list) == index or None) is None:
            print(f'tab "{title}": did not become the current tab in {SWITCH_SECONDS} s')
            return 2
        found = {"focusable": 0, "unnamed": []}
        walk(frame, [], found)
        if application() is None:
            raise Gone
        print(f'tab "{title}": {found["focusable"]} focusable and showing, '
              f'{len(found["unnamed"])} without a name')
        for trail in found["unnamed"]:
            print(describe(trail))
        unnamed += len(found["unnamed"])
    print(f"{len(tabs)} tabs walked, {unnamed} focusable objects without a name")
    return 1 if unnamed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Gone, GLib.Error) as error:
        if application() is not None:
            raise
        print(f"{APPLICATION} left the accessibility bus during the walk: {error}")
        sys.exit(3)
