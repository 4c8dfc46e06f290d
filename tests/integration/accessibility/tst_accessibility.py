#!/usr/bin/python3
"""What a screen reader finds in the programs' views, read through AT-SPI.

Run inside a private session bus: starts an X server and the accessibility
bus of its own, then shows each scene of tallyglass-accessible-scenes (the
program named by the first argument) and reads its tree and events as Orca
would.
"""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

SCENES = None
TOKEN = "cfut_4cAnAryT0kEn9rGz"
APP_NAME = "tallyglass-accessible-scenes"


def pump_until(done, timeout=20.0):
    """Runs the main loop until done() holds; whether it did."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        context.iteration(True) if context.pending() else time.sleep(0.01)
    return done()


def text_of(node):
    try:
        if "Text" in pyatspi.listInterfaces(node):
            return node.queryText().getText(0, -1)
    except Exception:  # a node going away while read
        pass
    return ""


def value_of(node):
    try:
        if "Value" in pyatspi.listInterfaces(node):
            return str(node.queryValue().currentValue)
    except Exception:
        pass
    return ""


def nodes(root):
    yield root
    for index in range(root.childCount):
        child = root.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def role(node):
    """The node's role name; newer AT-SPI (Debian 13) calls a push button a
    "button"."""
    name = node.getRoleName()
    return "push button" if name == "button" else name


def spoken(root):
    """(role, name) of every node on screen with a name, below the window, in
    tree order: what a screen reader's review of the window says."""
    said = []
    for node in nodes(root):
        if node != root and node.name and node.getState().contains(pyatspi.STATE_SHOWING):
            said.append((role(node), node.name))
    return said


class Scene:
    def __init__(self, name):
        environment = dict(os.environ)
        environment.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen([SCENES, name], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, env=environment, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise RuntimeError("the scene %s did not start" % name)
        self.app = None
        found = pump_until(self._found)
        if not found:
            raise RuntimeError("the scene %s is not on the accessibility bus" % name)

    def _found(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == APP_NAME and app.childCount > 0:
                self.app = app
                return True
        return False

    @property
    def window(self):
        return self.app.getChildAtIndex(0)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        assert self.process.stdout.readline().strip() == "ok"

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Events:
    """Every object event the scene sends, with a marker to wait for."""

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self._on, "object", "focus")

    def _on(self, event):
        self.seen.append((event.type, str(event.any_data), event.detail1, event.detail2,
                          event.source.name if event.source else ""))

    def wait_for_title(self, scene, title):
        """Renames the window and waits for the event: every event sent
        before it has then arrived."""
        scene.send("title " + title)
        return pump_until(lambda: any(e[0].startswith("object:property-change:accessible-name")
                                      and title in (e[1], e[4]) for e in self.seen))

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on, "object", "focus")


class AccessibilityTest(unittest.TestCase):
    def test_token_is_never_exposed(self):
        for name in ("welcome", "settings"):
            with self.subTest(window=name):
                self.check_token_hidden(name)

    def check_token_hidden(self, name):
        events = Events()
        scene = Scene(name)
        try:
            field = [n for n in nodes(scene.window) if role(n) == "password text"]
            self.assertEqual(len(field), 1, spoken(scene.window))
            field = field[0]
            self.assertEqual(field.name, "Token")
            self.assertNotIn("Text", pyatspi.listInterfaces(field))
            self.assertTrue(field.getState().contains(pyatspi.STATE_FOCUSED))

            def exposed():
                found = []
                for node in nodes(scene.window):
                    for what in (node.name, node.description, text_of(node), value_of(node)):
                        if TOKEN[:8] in what:
                            found.append((role(node), what))
                return found

            scene.send("type " + TOKEN)
            self.assertTrue(events.wait_for_title(scene, "typed"), events.seen)
            self.assertEqual(exposed(), [])
            scene.send("clear")
            scene.send("type " + TOKEN)
            scene.send("forget")
            self.assertTrue(events.wait_for_title(scene, "cleared"))
            self.assertEqual(exposed(), [])
            leaks = [e for e in events.seen if TOKEN[:8] in " ".join(map(str, e))]
            self.assertEqual(leaks, [])
            texts = [e for e in events.seen if e[0].startswith("object:text-")
                     and e[4] == "Token"]
            self.assertEqual(texts, [])
        finally:
            scene.close()
            events.close()


    def assert_said_once(self, said):
        """No words are exposed twice: no name repeats, none lies inside another."""
        names = [name for _, name in said]
        for index, name in enumerate(names):
            others = names[:index] + names[index + 1:]
            self.assertFalse([other for other in others if name in other],
                             "%r is said again in %r" % (name, others))

    def test_panel_names_every_figure_and_control(self):
        events = Events()
        scene = Scene("panel")
        try:
            said = spoken(scene.window)
            names = [name for _, name in said]
            for button in ("Refresh now", "Open the Cloudflare dashboard", "Settings",
                           "Quit Tallyglass"):
                self.assertIn(("push button", button), said)
            picker = [node for node in nodes(scene.window)
                      if node.name == "Account: Acme Production"]
            self.assertEqual(len(picker), 1, said)
            self.assertEqual(picker[0].description, "Switch account")
            # Qt 6.8 says what the button opens: a menu.
            self.assertIn(role(picker[0]), ("push button", "push button menu"))
            self.assertIn(("label", "Fullest: KV writes: 91% of today's limit, 912 of 1.0k"), said)
            self.assertIn(("label", "Worker requests: 72% of today's limit, 72k of 100k. "
                           "Part of this figure could not be read: Cloudflare answered HTTP 500."),
                          said)
            self.assertIn(("heading", "Under 1% of plan"), said)
            self.assertIn(("label", "Worker errors: 37"), said)
            self.assertIn(("label", "Within plan"), said)
            self.assertIn(("label", "Updated now"), said)
            self.assertTrue(any(name.startswith("Today · resets in ") for name in names))
            self.assert_said_once(said)
            self.assertFalse([n for n in nodes(scene.window) if role(n) == "push button"
                              and n.getState().contains(pyatspi.STATE_SHOWING) and not n.name])

            # Tab walks the controls in reading order, from the first one.
            for _ in range(5):
                scene.send("key Tab")
            self.assertTrue(events.wait_for_title(scene, "tabbed"))
            focused = [e[4] for e in events.seen
                       if e[0] == "object:state-changed:focused" and e[2] == 1]
            self.assertEqual(focused, ["Account: Acme Production", "Refresh now",
                                       "Open the Cloudflare dashboard", "Settings",
                                       "Quit Tallyglass"])

            # A problem is an alert, said as it appears.
            scene.send("fail")
            self.assertTrue(pump_until(lambda: any(
                e[0] == "object:state-changed:showing" and e[2] == 1
                and e[4].startswith("Couldn't refresh: ") for e in events.seen)), events.seen)
            alerts = [name for role, name in spoken(scene.window) if role == "alert"]
            self.assertEqual(len(alerts), 1, spoken(scene.window))
            self.assertTrue(alerts[0].startswith("Couldn't refresh: Cloudflare"), alerts)
            self.assert_said_once(spoken(scene.window))
        finally:
            scene.close()
            events.close()

    def test_widget_names_its_size_and_figures(self):
        fullest = ("label", "Fullest: Workers AI neurons: 36% of this month's included amount, "
                   "109k of 300k")
        for size, rows in (("small", 0), ("medium", 3), ("large", 4)):
            with self.subTest(size=size):
                scene = Scene("widget-" + size)
                try:
                    said = spoken(scene.window)
                    self.assertEqual(said[0], ("panel", "Tallyglass, %s widget" % size))
                    self.assertIn(("push button", "Refresh"), said)
                    self.assertIn(fullest, said)
                    figures = [name for role, name in said if role == "label"
                               and "of this month's included amount" in name]
                    self.assertGreaterEqual(len(figures), 1 + rows, said)
                    self.assert_said_once(said)
                finally:
                    scene.close()


if __name__ == "__main__":
    SCENES = sys.argv.pop(1)
    unittest.main(verbosity=2)
