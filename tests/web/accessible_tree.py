#!/usr/bin/env python3
# What a screen reader gets from a browser through the desktop's accessibility API (AT-SPI, read as
# Orca reads it): the page titled TITLE in the one browser on the accessibility bus, as its
# windows (the landmarks, dialogs and alerts of the page), each with its controls in order, what
# its live region says, and which control has the focus. Printed as one JSON object, in the words
# of a11y_walk.mjs (roles: button, text, combo box, label, image, menu item; windows: window,
# dialog, alert).
# usage: accessible_tree.py TITLE
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WINDOWS = {"landmark": "window", "dialog": "dialog", "alert": "alert"}
CONTROLS = {"push button": "button", "button": "button", "entry": "text",
            "combo box": "combo box", "image": "image", "menu item": "menu item",
            "label": "label", "static": "label", "section": "label", "paragraph": "label"}


def has(node, state):
    return node.get_state_set().contains(state)


def text_of(node):
    iface = node.get_text_iface()
    if not iface:
        return ""
    return Atspi.Text.get_text(iface, 0, Atspi.Text.get_character_count(iface))


def children(node):
    return [c for c in (node.get_child_at_index(i) for i in range(node.get_child_count())) if c]


def combo_value(node):
    # The selected item of the list inside, as Orca reads a combo box's value.
    for child in children(node):
        for item in [child] + children(child):
            if item.get_role_name() == "menu item" and has(item, Atspi.StateType.SELECTED):
                return item.get_name()
    return ""


def row(node, role):
    entry = {"role": role, "name": node.get_name()}
    if role == "label":
        entry["name"] = text_of(node).replace("\ufffc", "").strip() or node.get_name()
    if role == "text":
        entry["value"] = text_of(node)
        if not has(node, Atspi.StateType.EDITABLE) or has(node, Atspi.StateType.READ_ONLY):
            entry["readOnly"] = True
    if role == "combo box":
        entry["value"] = combo_value(node)
    description = node.get_description()
    if description:
        entry["description"] = description
    if not has(node, Atspi.StateType.ENABLED):
        entry["greyed"] = True
    return entry


def controls(node, window, rows, found):
    for child in children(node):
        role_name = child.get_role_name()
        if role_name == "status bar":
            window["said"] = " ".join(text_of(c) or c.get_name() for c in [child] + children(child)).strip()
            continue
        role = CONTROLS.get(role_name)
        if role == "label" and not text_of(child).replace("\ufffc", "").strip():
            role = None
        if role:
            entry = row(child, role)
            rows.append(entry)
            if has(child, Atspi.StateType.FOCUSED):
                found["focus"] = entry
                found["focusWindow"] = {"role": window["role"], "name": window["name"]}
        if role not in ("combo box", "label", "button", "menu item"):
            controls(child, window, rows, found)


def window_role(node):
    role = WINDOWS.get(node.get_role_name())
    # Firefox gives an alert dialog the dialog role, and the ARIA role as an attribute, which is
    # what Orca reads.
    if role and "alertdialog" in (node.get_attributes() or {}).get("xml-roles", "").split():
        role = "alert"
    return role


def windows(node, found, out):
    for child in children(node):
        role = window_role(child)
        if role:
            window = {"role": role, "name": child.get_name(), "said": ""}
            if child.get_description():
                window["description"] = child.get_description()
            window["rows"] = []
            if has(child, Atspi.StateType.FOCUSED):  # a window with nothing to focus
                found["focusWindow"] = {"role": role, "name": window["name"]}
            controls(child, window, window["rows"], found)
            out.append(window)
        else:
            windows(child, found, out)


def documents(node, title, depth=0):
    if depth > 25:
        return
    if node.get_role_name() == "document web" and node.get_name() == title:
        yield node
        return
    for child in children(node):
        yield from documents(child, title, depth + 1)


def main():
    title = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    found = {"focus": None, "focusWindow": None}
    out = []
    for app in children(desktop):
        for document in documents(app, title):
            windows(document, found, out)
    print(json.dumps({"windows": out, **found}))


main()
