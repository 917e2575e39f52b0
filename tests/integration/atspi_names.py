#!/usr/bin/env python3
"""Every control of the main window and of every dialog has a name a screen reader can say,
read through AT-SPI as a reader does: Tressil on the demo day under Xvfb, the dialogs opened
through the accessible actions of its menus (and of a match box for the sheets). A window
fails on a control without a name, on two controls of the same role under one name, or on a
name that is the control's own value (a time, a ranking, the text typed).

usage: atspi_names.py TRESSIL   (re-runs itself inside dbus-run-session)"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import TressilOnAtSpi, descendants, main, pyatspi, wait_for  # noqa: E402

# What the desk works with; labels, panels and the like are read as text, not named.
CONTROLS = {"push button", "toggle button", "check box", "radio button", "combo box", "text",
            "password text", "spin button", "list", "table", "tree", "tree table",
            "page tab list", "slider", "image", "icon", "scroll pane"}
# Named within their menu or their list: the same words may come back in another one.
IN_CONTEXT = {"menu item", "check menu item", "radio menu item", "menu", "list item",
              "table cell", "page tab"}
VALUE_LIKE = re.compile(r"^[0-9/:.,+ -]+$")


def value_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount).strip()
    except Exception:
        pass
    try:
        return str(node.queryValue().currentValue)
    except Exception:
        return ""


def faults(window):
    """What a screen reader would say wrong in that window."""
    found, seen = [], {}
    for node in descendants(window):
        try:
            role = node.getRoleName()
            name = (node.name or "").strip()
        except Exception:
            continue
        if node is window or role not in CONTROLS:
            continue
        try:
            parent = node.parent
            owner = "%s %r" % (parent.getRoleName(), parent.name) if parent else "?"
        except Exception:
            parent, owner = None, "?"
        # A combo box's list and its editor are named through the combo box.
        if owner.startswith("combo box"):
            continue
        where = "%s (in %s) in %r" % (role, owner, window.name)
        if not name:
            found.append("no name: " + where)
            continue
        value = value_of(node) if role in ("text", "combo box", "spin button") else ""
        if VALUE_LIKE.match(name) or (value and name == value):
            found.append("named by its value: %s %r" % (where, name))
        key = (role, name)
        if key in seen:
            found.append("two named %r: %s" % (name, where))
        seen[key] = True
    return found


def do(node, *names):
    """Runs the first of the node's actions named so. An action that opens a modal dialog
    answers only when the dialog closes: its reply is not waited for."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            pyatspi.setTimeout(1500, 15000)
            try:
                action.doAction(i)
            except Exception:  # no reply yet: the dialog is up
                pass
            finally:
                pyatspi.setTimeout(25000, 15000)
            return True
    return False


class NamesThroughAtSpi(TressilOnAtSpi):
    def windows(self):
        app = self.application()
        return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []

    def new_window(self, before):
        """The window that opened since `before` (the names of the windows then)."""
        return wait_for(lambda: next((w for w in self.windows() if w is not None
                                      and w.getRoleName() != "frame" and w.name not in before),
                                     None), timeout=15)

    def main_window(self):
        windows = [w for w in self.windows() if w is not None and w.getRoleName() == "frame"]
        self.assertTrue(windows, "no window: %r" % [(w.getRoleName(), w.name)
                                                    for w in self.windows() if w is not None])
        return windows[0]

    def menu_item(self, *path):
        node = self.main_window()
        for label in path:
            node = pyatspi.findDescendant(
                node, lambda n, label=label: (n.name or "").replace("&", "") == label
                and n.getRoleName() in ("menu", "menu item", "check menu item"))
            self.assertIsNotNone(node, "no menu entry %r" % label)
        return node

    def open_by_menu(self, *path):
        before = {w.name for w in self.windows() if w is not None}
        self.assertTrue(do(self.menu_item(*path), "Press", "press", "click", "Toggle"))
        window = self.new_window(before)
        self.assertIsNotNone(window, "%r opened nothing" % (path,))
        time.sleep(0.3)  # its pages laid out
        return window

    def close(self, window, *buttons):
        button = pyatspi.findDescendant(
            window, lambda n: n.getRoleName() == "push button"
            and (n.name or "").replace("&", "") in buttons)
        self.assertIsNotNone(button, "no %s in %r" % (" / ".join(buttons), window.name))
        self.assertTrue(do(button, "Press", "press", "click"))
        self.assertTrue(wait_for(lambda: all(w is None or w.name != window.name
                                             for w in self.windows()), timeout=10))

    def test_every_window_names_its_controls(self):
        self.assertIsNotNone(self.planning, "no list of match boxes in Tressil's tree")
        problems = faults(self.main_window())

        for path, buttons in [
                (("Affichage", "Post-It ..."), ("Fermer", "Annuler")),
                (("Affichage", "Options ..."), ("Annuler",)),
                (("Planning", "Ouvrir un ancien..."), ("Annuler", "Fermer")),
                (("?", "A propos de Tressil..."), ("OK", "Fermer")),
        ]:
            window = self.open_by_menu(*path)
            problems += faults(window)
            self.close(window, *buttons)

        # The sheets: a box with both players made current by its own action.
        box = next(b for b in (self.planning.getChildAtIndex(i)
                               for i in range(self.planning.childCount))
                   if " contre " in b.name and "désigner" not in b.name)
        self.assertTrue(do(box, "Press", "press", "SetFocus", "setFocus"))
        sheet = self.open_by_menu("Match", "Fiche match ...")
        problems += faults(sheet)
        player = pyatspi.findDescendant(
            sheet, lambda n: n.getRoleName() == "push button" and n.name == "Fiche du joueur 1")
        self.assertIsNotNone(player)
        before = {w.name for w in self.windows() if w is not None}
        self.assertTrue(do(player, "Press", "press", "click"))
        player_sheet = self.new_window(before)
        self.assertIsNotNone(player_sheet, "the player sheet did not open")
        time.sleep(0.3)
        problems += faults(player_sheet)
        self.close(player_sheet, "Annuler")
        self.close(sheet, "Annuler")

        self.assertEqual(problems, [], "\n" + "\n".join(problems))


if __name__ == "__main__":
    main()
