#!/usr/bin/python3
# What a screen reader hears of the program, as it hears it: a listener on the AT-SPI bus of the session
# it runs in. It prints one line per event that a screen reader such as Orca turns into speech for
# keyboard users, fields separated by tabs (no field holds a tab or a line break):
#   focus        <role> <name> <description>   an object took the focus: its name and description are read
#   description  <role> <name> <description>   an object's description changed; "focused" or "unfocused"
#                                               follows, as the object has the focus or not
#   announcement <role> <name> <text>          an announcement (Qt 6.8 and later), read wherever it comes from
# The description of an object is asked for when its event comes in, as a screen reader does. "ready" is
# printed once the listener is registered.
import sys

import pyatspi

focused = None


def field(text):
    return " ".join(str(text or "").split())


def describe(obj):
    try:
        return obj.getRoleName(), obj.name, obj.description
    except Exception:  # the object went away meanwhile
        return "gone", "", ""


def say(*fields):
    print("\t".join(field(f) for f in fields), flush=True)


def heard(event):
    global focused
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1 != 1:
            return
        focused = event.source
        say("focus", *describe(event.source))
    elif event.type.startswith("object:property-change:accessible-description"):
        role, name, description = describe(event.source)
        say("description", role, name, description, "focused" if event.source == focused else "unfocused")
    elif event.type.startswith("object:announcement"):
        role, name, _ = describe(event.source)
        say("announcement", role, name, event.any_data)


pyatspi.Registry.registerEventListener(
    heard,
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "object:announcement",
)
say("ready")
try:
    pyatspi.Registry.start()
except KeyboardInterrupt:
    sys.exit(0)
