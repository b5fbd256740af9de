#!/usr/bin/python3
"""The accessibility tree of the running program named on the command line, as a screen reader
walks it through AT-SPI: one JSON object a node (its path of child indexes, role, name,
description, states, actions and the names of the labels it is labelled by). With --press NAME
the node of that name is pressed through its first action instead."""

import json
import sys

import pyatspi


def nodes(accessible, path):
    if accessible is None:
        return
    try:
        action = accessible.queryAction()
        actions = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        action, actions = None, []
    labels = [target.name
              for relation in accessible.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    states = accessible.getState().getStates()
    yield accessible, action, {
        "path": path, "role": accessible.getRoleName(), "name": accessible.name,
        "description": accessible.description,
        "states": [pyatspi.stateToString(s) for s in states], "actions": actions,
        "labelledBy": labels}
    # The menus are Qt's own, and long.
    if accessible.getRole() == pyatspi.ROLE_MENU_BAR:
        return
    for i in range(accessible.childCount):
        yield from nodes(accessible.getChildAtIndex(i), path + [i])


def main():
    program = sys.argv[1]
    press = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--press" else None
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name != program:
            continue
        for accessible, action, node in nodes(app, []):
            if press is None:
                print(json.dumps(node))
            elif node["name"] == press and action is not None:
                action.doAction(0)
                return 0
        return 0 if press is None else 1
    return 1


if __name__ == "__main__":
    sys.exit(main())
