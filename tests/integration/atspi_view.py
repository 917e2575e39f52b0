#!/usr/bin/env python3
"""The planning as a real screen reader client sees it: Tressil on the demo day under Xvfb
with the accessibility bus of a private D-Bus session, read through AT-SPI (pyatspi). The
view is a list whose items are the match boxes, named "Court, HH:MM, event : player contre
player" and described by their state; a box is found by its name. (The focus after the arrow
keys is checked offscreen through Qt's interfaces: without a window manager, Xvfb gives the
window neither activation nor the keys injected through AT-SPI.)

usage: atspi_view.py TRESSIL   (re-runs itself inside dbus-run-session)"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_session import TressilOnAtSpi, main, pyatspi  # noqa: E402

BOX = re.compile(r"^(?:(?P<court>[^,]+), )?(?:(?P<time>\d\d:\d\d), )?.* : .+ contre .+$")


class PlanningThroughAtSpi(TressilOnAtSpi):
    def boxes(self):
        return [self.planning.getChildAtIndex(i) for i in range(self.planning.childCount)]

    def test_boxes_are_named_and_described(self):
        self.assertIsNotNone(self.planning, "no list of match boxes in Tressil's tree")
        names = [b.name for b in self.boxes()]
        self.assertGreater(len(names), 20)
        for name in names:
            self.assertRegex(name, BOX)
        # A box found by its name, as a reader's search does.
        wanted = names[len(names) // 2]
        found = pyatspi.findDescendant(self.planning, lambda n: n.name == wanted)
        self.assertIsNotNone(found)
        self.assertEqual(found.getRoleName(), "list item")
        self.assertTrue(found.description)


if __name__ == "__main__":
    main()
