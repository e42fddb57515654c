"""Drives the program on an X display with real input events (xdotool) and reads what stands
on the screen from the file the program's probe writes (RUV_GUI_PROBE). What the window
manager or the bare X server says (the active window, the stacking order, the window under the
pointer) is asked of the X server itself."""

import json
import os
import re
import subprocess
import time
import traceback


class DriveError(AssertionError):
    pass


def walk_steps(frames):
    """The walk's own functions among the frames of a stack or a traceback, outermost first."""
    return [f.name for f in frames
            if not f.filename.endswith("xdriver.py") and f.name not in ("<module>", "main")]


def _listed(xid, tree):
    """Whether xwininfo's listing names the window."""
    return re.search(r"\b0x%x\b" % xid, tree) is not None


# Keysym names of the characters a test may type that are not letters or digits.
KEYSYM_NAMES = {
    " ": "space", ",": "comma", ".": "period", "-": "minus", "_": "underscore", "/": "slash",
    ":": "colon", ";": "semicolon", "+": "plus", "*": "asterisk", "#": "numbersign",
    "'": "apostrophe", '"': "quotedbl", "!": "exclam", "?": "question", "(": "parenleft",
    ")": "parenright", "&": "ampersand", "<": "less", ">": "greater", "=": "equal",
    "@": "at", "%": "percent", "ä": "adiaeresis", "ö": "odiaeresis", "ü": "udiaeresis",
    "Ä": "Adiaeresis", "Ö": "Odiaeresis", "Ü": "Udiaeresis", "ß": "ssharp",
    "á": "aacute", "ě": "ecaron", "Ě": "Ecaron",
}


class KeyMap:
    """The keysyms on the keys of the X server's keyboard map. xdotool types a character that no
    key holds by binding it to a spare key for the moment of the keystroke; a busy program reads
    that key only after the binding is gone and loses the character. So a test types only what
    the map holds, and says so where it would type anything else."""

    def __init__(self, env):
        dump = subprocess.run(["xkbcomp", "-xkb", env["DISPLAY"], "-"], env=env, check=True,
                              capture_output=True, text=True).stdout
        self.keysyms = set()
        # A key is written "key <AE01> { [ 1, exclam ] };" or with "symbols[Group1]= [ ... ]".
        for block in re.findall(r"key <[^>]+>\s*\{([^}]*)\}", dump):
            named = re.search(r"symbols\[Group1\]\s*=\s*\[([^\]]*)\]", block)
            plain = None if "symbols[" in block else re.search(r"\[([^\]]*)\]", block)
            for levels in (named, plain):
                if levels:
                    self.keysyms.update(k.strip() for k in levels.group(1).split(","))

    def missing(self, text):
        def held(ch):
            if ch.isascii() and ch.isalnum():
                return ch in self.keysyms
            return KEYSYM_NAMES.get(ch) in self.keysyms
        return sorted({ch for ch in text if not held(ch)})


class Screen:
    def __init__(self, display, probe_path, shots_dir, size=(1280, 1024), manager=False):
        self.display = display
        self.probe_path = probe_path
        self.shots_dir = shots_dir
        self.size = size
        self.manager = manager  # a window manager runs on the display
        self.env = dict(os.environ, DISPLAY=display)
        self.seen = {}  # window name -> (title, frame) of every window seen on the screen
        self.shot_count = 0
        self.keymap = None
        # With keep_going, a window in the wrong place is written down and the walk goes on;
        # the run fails at its end with every fault found.
        self.keep_going = False
        self.faults = []
        self.screens_dir = None  # where document() writes the guide's pictures
        self.keep_all = False  # every screenshot kept, not only those of a failure
        self.first_seen = {}  # X id -> when the window was first on the screen
        self.probed = False  # the program has written its probe once
        # The window found in front after a message, preview or dialog, checked once more just
        # before the next input: a window raised a moment later would take that input.
        self.front_to_keep = None

    # --- reading the screen -------------------------------------------------------------
    def state(self):
        # The program writes its first probe once its start is through, which on a busy
        # machine takes a while; after that the file is always there (it is replaced whole).
        for _ in range(50 if self.probed else 300):
            try:
                with open(self.probe_path, encoding="utf-8") as f:
                    data = json.load(f)
                self.probed = True
                now = time.time()
                for w in data["windows"]:
                    self.seen.setdefault(w["name"] or w["class"], (w["title"], w["frame"], w["faults"]))
                    self.first_seen.setdefault(w["xid"], now)
                return data
            except (OSError, ValueError):
                time.sleep(0.1)
        raise DriveError("the program writes no screen probe")

    def windows(self):
        return self.state()["windows"]

    def wait(self, what, condition, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            found = condition(self.state())
            if found:
                return found
            time.sleep(0.1)
        self.shot("timeout", "waited in vain for " + what)
        raise DriveError("waited in vain for " + what)

    def window(self, name, timeout=10.0):
        return self.wait("window " + name,
                         lambda s: next((w for w in s["windows"] if w["name"] == name), None),
                         timeout)

    def gone_window(self, xid, what, timeout=10.0):
        self.wait("%s to close" % what,
                  lambda s: all(w["xid"] != xid for w in s["windows"]), timeout)

    def gone(self, name, timeout=10.0):
        self.wait("window %s to close" % name,
                  lambda s: all(w["name"] != name for w in s["windows"]), timeout)

    def control(self, window, name, timeout=10.0, enabled=True, nth=0, text=None):
        """A visible control by its name; where a window has several of one name (the pages of
        a page frame reuse them), the nth of them, or the one with the given caption."""
        def find(s):
            for w in s["windows"]:
                if w["name"] != window:
                    continue
                same = [c for c in w["controls"] if c["name"] == name
                        and (text is None or (c.get("text") or "").replace("&", "") == text)]
                if len(same) > nth and (not enabled or same[nth]["enabled"]):
                    return same[nth]
            return None
        return self.wait("control %s of %s" % (name, window), find, timeout)

    def text_of(self, window, name):
        return self.control(window, name, enabled=False).get("text", "")

    def focus(self):
        return self.state().get("focus", {})

    # --- asking the X server ------------------------------------------------------------
    def _x(self, *args):
        return subprocess.run(args, env=self.env, check=True, capture_output=True,
                              text=True).stdout

    def _tree(self, xid):
        """The window and its children as xwininfo lists them; empty for a window that is gone
        by now."""
        try:
            return self._x("xwininfo", "-id", str(xid), "-tree")
        except subprocess.CalledProcessError:
            return ""

    def x_active(self):
        """The window that takes the keys: the window manager's active window, or on a bare
        server the window that holds the input focus."""
        if self.manager:
            out = self._x("xprop", "-root", "_NET_ACTIVE_WINDOW")
            found = re.search(r"0x[0-9a-f]+", out)
            return int(found.group(0), 16) if found else 0
        return int(self._x("xdotool", "getwindowfocus").strip() or 0)

    def x_stacking(self):
        """The program's top-level windows from the bottom to the top."""
        if self.manager:
            out = self._x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
            return [int(i, 16) for i in re.findall(r"0x[0-9a-f]+", out.split("=", 1)[-1])]
        # xwininfo lists the children of the root from the top down.
        out = self._x("xwininfo", "-root", "-children")
        ids = [int(m, 16) for m in re.findall(r"^\s+(0x[0-9a-f]+) ", out, re.M)]
        return list(reversed(ids))

    def x_view(self, xid):
        """What the X server and the window manager hold of a window: its map state and place,
        and the states the window manager set on it."""
        try:
            info = self._x("xwininfo", "-id", str(xid))
            props = self._x("xprop", "-id", str(xid), "WM_STATE", "_NET_WM_STATE",
                            "_NET_FRAME_EXTENTS")
        except subprocess.CalledProcessError:
            return "not on the X server"
        state = re.search(r"Map State: (\w+)", info)
        corner = re.search(r"Absolute upper-left X:\s+(-?\d+).*?Absolute upper-left Y:\s+(-?\d+)"
                           r".*?Width: (\d+).*?Height: (\d+)", info, re.S)
        parts = [state.group(1) if state else "?",
                 "at %s,%s %sx%s" % corner.groups() if corner else ""]
        parts += [" ".join(line.split()) for line in props.splitlines()]
        return "; ".join(p for p in parts if p)

    def x_transient_for(self, xid):
        """The window a window is transient for (WM_TRANSIENT_FOR), 0 for none, None for a
        window that is gone by now."""
        try:
            out = self._x("xprop", "-id", str(xid), "WM_TRANSIENT_FOR")
        except subprocess.CalledProcessError:
            return None
        found = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(found.group(1), 16) if found else 0

    def box_over(self, box, window):
        """A message box met while the operator works in a window: the window system is told
        that it belongs to that window, and it lies over it. A box that belongs to another window
        brings that one up with it over the window in use."""
        windows = self.windows()
        w = next((x for x in windows if x["name"] == window), None)
        if w is None:
            return
        owner = self.x_transient_for(int(box["xid"]))
        if owner is None:
            return  # closed by itself meanwhile
        if owner != int(w["xid"]):
            self.fault("the message %r belongs to %s, not to %s" % (
                box["text"].split("\n")[0][:40], self._owner_of_xid(owner, windows)
                if owner else "no window", window))
            return
        stacking = self.x_stacking()
        if int(box["xid"]) in stacking and int(w["xid"]) in stacking \
                and stacking.index(int(box["xid"])) < stacking.index(int(w["xid"])):
            self.fault("the message %r lies beneath %s" % (box["text"].split("\n")[0][:40],
                                                          window))

    def _front_kept(self):
        """Just before the next input: the window found in front last is still the active one
        above the menu, unless the program has put up a window since (a box, a dialog, a
        window opened)."""
        kept, self.front_to_keep = self.front_to_keep, None
        if kept is None:
            return
        window, after, known = kept
        windows = self.windows()
        w = next((x for x in windows if x["name"] == window), None)
        if w is None or any(x["modal"] and x is not w and x["name"] != "Form_Start"
                            for x in windows):
            return
        menu = next((x for x in windows if x["name"] == "Form_Start"), None)
        active = self.x_active()
        xid = int(w["xid"])
        problem = None
        if active != xid:
            newer = next((x for x in windows if int(x["xid"]) == active), None)
            if newer is None or int(newer["xid"]) in known or newer is menu:
                problem = "the active window is %s, not %s" % (
                    self._owner_of_xid(active, windows), window)
        elif menu and menu is not w:
            stacking = self.x_stacking()
            if int(menu["xid"]) in stacking and xid in stacking \
                    and stacking.index(int(menu["xid"])) > stacking.index(xid):
                problem = "the main menu lies above %s" % window
        if problem:
            self.fault("just before the next input after %s: %s" % (after, problem))

    def pointer(self):
        out = self._x("xdotool", "getmouselocation", "--shell")
        return {k: int(v) for k, v in re.findall(r"^(\w+)=(\d+)$", out, re.M)}

    def move_to(self, x, y):
        """Moves the pointer there. A pointer already there goes a step aside and back: --sync
        waits for a motion, and a window that came up under a resting pointer takes its click
        only after one, as any hand gives it."""
        x, y = int(x), int(y)
        at = self.pointer()
        if (at.get("X"), at.get("Y")) == (x, y):
            self.xdotool("mousemove", "--sync", str(x + (1 if x == 0 else -1)), str(y))
        self.xdotool("mousemove", "--sync", str(x), str(y))

    def x_window_at(self, x, y):
        self.move_to(x, y)
        return self.pointer().get("WINDOW", 0)

    def _owner_of_xid(self, xid, windows):
        for w in windows:
            if int(w["xid"]) == xid:
                return w["name"] or w["class"]
        # Under a window manager the pointer finds the frame round a window.
        if xid and xid != self._root():
            tree = self._tree(xid)
            for w in windows:
                if _listed(int(w["xid"]), tree):
                    return w["name"] or w["class"]
        return "window 0x%x" % xid

    def fault(self, text):
        # Where in the walk: the walk's own functions on the way here.
        steps = walk_steps(traceback.extract_stack()[:-1])
        if steps:
            text += "  [%s]" % " > ".join(steps)
        self.shot("fault", text)
        if not self.keep_going:
            raise DriveError(text)
        self.faults.append(text)
        print("FAULT:", text, flush=True)

    def in_front(self, window, after, timeout=3.0):
        """After a message, preview or dialog closed: the window the operator works in is the
        active window and lies above the main menu. Waits a moment for the window manager.
        Without a window named, any window but the menu may be the active one."""
        end = time.time() + timeout
        settled = False
        while True:
            windows = self.windows()
            menu = next((x for x in windows if x["name"] == "Form_Start"), None)
            if window is None:
                active = self.x_active()
                w = next((x for x in windows if int(x["xid"]) == active and x is not menu),
                         None)
            else:
                w = next((x for x in windows if x["name"] == window), None)
            if any(x["modal"] and x is not w and x is not menu for x in windows):
                return  # the next message or dialog is up; its closing is checked in turn
            problem = None
            if w is None:
                problem = ("%s is not on the screen" % window if window else
                           "the active window is %s" % self._owner_of_xid(self.x_active(),
                                                                          windows))
            else:
                xid = int(w["xid"])
                active = self.x_active()
                stacking = self.x_stacking()
                if active != xid:
                    problem = "the active window is %s, not %s" % (
                        self._owner_of_xid(active, windows), w["name"])
                elif menu and menu is not w and int(menu["xid"]) in stacking \
                        and xid in stacking \
                        and stacking.index(int(menu["xid"])) > stacking.index(xid):
                    problem = "the main menu lies above %s" % w["name"]
            if problem is None and settled:
                if w is not None and window is not None:
                    self.front_to_keep = (window, after, {int(x["xid"]) for x in windows})
                return
            if problem is None:
                # A window that rises a moment later (the menu after a message) counts too.
                settled = True
                time.sleep(0.6)
                continue
            if time.time() > end:
                self.fault("after %s: %s" % (after, problem))
                return
            settled = False
            time.sleep(0.2)

    def reachable(self, window, when=""):
        """The window can be reached: a part of its title band and a part of its inside lie
        open to the pointer, not covered by another window."""
        windows = self.windows()
        w = next((x for x in windows if x["name"] == window), None)
        if w is None:
            self.fault("%s is not on the screen" % window)
            return
        self.open_to_pointer(w, when)

    def open_to_pointer(self, w, when=""):
        """A part of the window's title band and a part of its inside lie open to the pointer
        (for windows the probe names alike, given as the probe lists it)."""
        band, inside = self._bands(w)
        for points, what in ((band, "title band"), (inside, "inside")):
            if self._first_open(w, points) is None:
                self.fault("the %s of %s %s is covered all over%s"
                           % (what, w["name"], w["frame"], when and " " + when))

    def _bands(self, w):
        x, y, width, height = w["frame"]
        band = [(x + width * k // 12, y + 8) for k in range(1, 12)]
        inside = [(x + width * i // 9, y + 30 + (height - 30) * j // 9)
                  for j in range(1, 9) for i in range(1, 9)]
        def on_screen(p):
            return 0 <= p[0] < self.size[0] and 0 <= p[1] < self.size[1]
        return [p for p in band if on_screen(p)], [p for p in inside if on_screen(p)]

    def _first_open(self, w, points, accept=lambda px, py: True):
        """The first of the points that no other window covers (and that accept() takes)."""
        for px, py in points:
            if not accept(px, py):
                continue
            under = self.x_window_at(px, py)
            if under == int(w["xid"]) or self._inside(under, int(w["xid"])):
                return px, py
        return None

    # Controls a click would work; a click to bring a window forward goes beside them.
    ACTIVE_CONTROLS = ("Button", "Edit", "Box", "List", "Tree", "Table", "Slot", "Result",
                       "Radio", "ClickArea", "DrawArea", "Keypad", "Key", "Option", "Label")

    def bring_forward(self, window):
        """The operator brings a window that others partly cover to the front by a click on a
        part of it that lies open, beside its controls; the window manager raises it. A bare
        server raises nothing on a click: there the raise stands in for the window manager."""
        self.reachable(window)
        w = self.window(window)
        xid = int(w["xid"])
        if self.x_stacking()[-1:] == [xid] and self.x_active() == xid:
            return
        if not self.manager:
            self.xdotool("windowraise", str(xid))
            self.wait("%s on top" % window, lambda st: self.x_stacking()[-1:] == [xid])
            return

        def beside_controls(px, py):
            return not any(c["rect"][0] <= px < c["rect"][0] + c["rect"][2]
                           and c["rect"][1] <= py < c["rect"][1] + c["rect"][3]
                           and any(k in c["class"] for k in self.ACTIVE_CONTROLS)
                           for c in w["controls"])
        band, inside = self._bands(w)
        point = self._first_open(w, band + inside, beside_controls)
        if point is None:
            self.fault("%s has no open place to bring it forward" % window)
            return
        self.click_at(*point)
        self.wait("%s active" % window, lambda st: self.x_active() == xid)

    def used_together(self, first, second):
        """Two windows the operator works in together: side by side where both fit on the
        screen, and each of them reachable."""
        windows = {w["name"]: w for w in self.windows()}
        a, b = windows.get(first), windows.get(second)
        if a and b:
            ax, ay, aw, ah = a["frame"]
            bx, by, bw, bh = b["frame"]
            overlap = ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah
            if overlap and aw + bw <= self.size[0]:
                self.fault("%s %s and %s %s overlap, though they fit side by side"
                           % (first, a["frame"], second, b["frame"]))
        self.reachable(first)
        self.reachable(second)

    # --- acting with real input events --------------------------------------------------
    def xdotool(self, *args):
        if args and args[0] in ("click", "type", "key", "keydown"):
            self._front_kept()
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def _usable(self, window):
        w = self.settled(self.window(window))
        if w["blocked"]:
            self.shot("blocked")
            raise DriveError("window %s is held by a modal window and takes no input" % window)
        return w

    def settled(self, w, young=1.5):
        """A window just shown may still be moved into its place (by the window manager or by
        the program's placement): its points count once its place stays put."""
        if time.time() - self.first_seen.get(w["xid"], 0) > young:
            return w
        end = time.time() + 5
        while time.time() < end:
            time.sleep(0.25)
            now = next((x for x in self.windows() if x["xid"] == w["xid"]), None)
            if now is None or (now["frame"] == w["frame"] and now["rect"] == w["rect"]):
                return now or w
            w = now
        return w

    def click_at(self, x, y, button=1, repeat=1, window=None):
        """Clicks a point; given the window meant, checks first that the X server has that
        window under the pointer there and no other one covers it."""
        if window is not None:
            # The probe may lag behind the X server a moment (a message box just replaced by
            # the next one): a covered point is asked again before it counts.
            for attempt in range(3):
                windows = self.windows()
                w = next((x for x in windows if x["name"] == window), None)
                under = self.x_window_at(x, y)
                if w is None or under == int(w["xid"]) or self._inside(under, int(w["xid"])):
                    break
                time.sleep(0.3)
            else:
                self.fault("the point %d,%d of %s is covered by %s"
                           % (x, y, window, self._owner_of_xid(under, windows)))
                # Going on, the operator would bring the window forward first.
                self.xdotool("windowraise", w["xid"])
                time.sleep(0.3)
        else:
            self.move_to(x, y)
        time.sleep(0.05)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))
        time.sleep(0.25)

    def _inside(self, under, top):
        """Whether the X window under the pointer is the given top-level window: a native child
        of it, or the frame the window manager put round it."""
        if under == 0 or under == self._root():
            return False
        return _listed(under, self._tree(top)) or _listed(top, self._tree(under))

    def _root(self):
        if not hasattr(self, "_root_id"):
            out = self._x("xwininfo", "-root")
            self._root_id = int(re.search(r"Window id: (0x[0-9a-f]+)", out).group(1), 16)
        return self._root_id

    def _centre(self, rect):
        x, y, w, h = rect
        cx, cy = x + w // 2, y + h // 2
        if not (0 <= cx < self.size[0] and 0 <= cy < self.size[1]):
            self.shot("offscreen")
            raise DriveError("point %d,%d lies outside the screen" % (cx, cy))
        return cx, cy

    def click(self, window, name, button=1, nth=0, text=None):
        self._usable(window)
        c = self.control(window, name, nth=nth, text=text)
        self.click_at(*self.point_of(window, c), button=button, window=window)

    def point_of(self, window, c):
        """The middle of the part of a control that is in view."""
        rect = c.get("shown") or c["rect"]
        if rect[2] <= 0 or rect[3] <= 0:
            self.fault("%s of %s lies out of view" % (c["name"], window))
            rect = c["rect"]
        return self._centre(rect)

    def choose(self, window, combo, text):
        """Opens a combo box by a click and picks the row that begins with the text by typing
        it, as its list searches, and Return."""
        self.click(window, combo)
        popup = self.wait("the list of " + combo, lambda st: next(
            (w for w in st["windows"] if w["class"] == "QComboBoxPrivateContainer"), None))
        self.type(text)
        self.key("Return")
        self.gone_window(popup["xid"], "the list of " + combo)
        self.wait("%s showing %r" % (combo, text),
                  lambda st: self.text_of(window, combo).startswith(text))

    def fill(self, window, name, text, expect=None):
        """Clicks a text field, waits until it has the focus and types the text: a click that a
        busy program takes late would send the keys elsewhere. Then the field must show what was
        typed (or what the field makes of it); the step fails there with what arrived."""
        for _ in range(3):
            self.click(window, name)
            try:
                self.wait("the focus in %s of %s" % (name, window),
                          lambda st: st.get("focus", {}).get("name") == name
                          and st.get("focus", {}).get("window") == window, timeout=3)
                break
            except DriveError:
                continue
        else:
            raise DriveError("%s of %s takes no focus" % (name, window))
        self.type(text)
        self.shows(window, name, text if expect is None else expect)

    def shows(self, window, name, expect, timeout=5.0):
        try:
            self.wait("%r in %s of %s" % (expect, name, window),
                      lambda st: self.text_of(window, name) == expect, timeout)
        except DriveError:
            raise DriveError("%s of %s shows %r where %r was typed"
                             % (name, window, self.text_of(window, name), expect))

    def double_click_item(self, window, list_name, text):
        self.click_item(window, list_name, text, repeat=2)

    def item(self, window, list_name, text):
        def find(s):
            for w in s["windows"]:
                if w["name"] == window:
                    for c in w["controls"]:
                        if c["name"] == list_name:
                            for item in c.get("items", []):
                                if item["text"].strip().startswith(text):
                                    return item
            return None
        return self.wait("row %s of %s" % (text, list_name), find)

    def click_item(self, window, list_name, text, repeat=1):
        """Clicks the row of a list whose text begins with the given one."""
        self._usable(window)
        x, y, w, h = self.item(window, list_name, text)["rect"]
        self.click_at(x + min(w // 2, 20), y + h // 2, repeat=repeat, window=window)

    def menu_entry(self, menu, text, timeout=10.0, exact=False):
        """Clicks the entry of an open popup menu whose text begins with the given one (or is
        it, blanks aside)."""
        def find(s):
            for w in s["windows"]:
                if w["name"] == menu:
                    for item in w.get("items", []):
                        shown = item["text"].strip()
                        if (shown == text if exact else shown.startswith(text)) \
                                and item["enabled"]:
                            return item
            return None
        x, y, w, h = self.wait("entry %r of %s" % (text, menu), find, timeout)["rect"]
        self.click_at(x + min(w // 2, 40), y + h // 2, window=menu)

    def type(self, text):
        if self.keymap is None:
            self.keymap = KeyMap(self.env)
        missing = self.keymap.missing(text)
        if missing:
            raise DriveError("the keyboard map holds no key for %s of %r" % (missing, text))
        self.xdotool("type", "--delay", "40", text)
        time.sleep(0.15)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.12)

    # --- evidence -----------------------------------------------------------------------
    def shot(self, label, why=None):
        """A picture of the screen for the output folder; kept only with --keep-all or when
        something went wrong, so it is taken only then. Why it was taken goes into shots.txt
        beside it, as some waits run out by design."""
        if not self.keep_all and label not in ("failure", "fault", "timeout", "blocked",
                                               "offscreen", "thumbnail"):
            return None
        os.makedirs(self.shots_dir, exist_ok=True)
        self.shot_count += 1
        name = "%02d_%s.png" % (self.shot_count, label)
        path = os.path.join(self.shots_dir, name)
        if why:
            with open(os.path.join(self.shots_dir, "shots.txt"), "a", encoding="utf-8") as f:
                f.write("%s  %s  %s\n" % (name, time.strftime("%H:%M:%S"), why))
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def drawn_blank(self, rect):
        """Whether the screen shows a single colour in the rectangle (x, y, w, h): what the X
        server holds, not what the program's widgets say they hold."""
        x, y, w, h = rect
        out = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                              "-colorspace", "gray", "-format", "%[fx:maxima-minima]", "info:"],
                             env=self.env, capture_output=True, text=True, check=False)
        return out.stdout.strip() == "0"

    def document(self, name):
        """A picture of the whole screen for the organiser's guide, in 256 colours."""
        if not self.screens_dir:
            return
        os.makedirs(self.screens_dir, exist_ok=True)
        path = os.path.join(self.screens_dir, name + ".png")
        subprocess.run(["import", "-window", "root", "-colors", "256", "PNG8:" + path],
                       env=self.env, check=False, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)

    def outside_screen(self):
        """Windows seen whose frame left the screen, or which could not show all controls."""
        faults = []
        for name, (title, frame, window_faults) in self.seen.items():
            x, y, w, h = frame
            if x < 0 or y < 0 or x + w > self.size[0] or y + h > self.size[1]:
                faults.append("%s (%s) at %d,%d %dx%d leaves the screen" % (name, title, x, y, w, h))
            faults.extend("%s: %s" % (name, f) for f in window_faults)
        return faults
