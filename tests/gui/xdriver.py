"""Drives the program on an X display with real input events (xdotool) and reads what stands
on the screen from the file the program's probe writes (RUV_GUI_PROBE)."""

import json
import os
import subprocess
import time


class DriveError(AssertionError):
    pass


class Screen:
    def __init__(self, display, probe_path, shots_dir, size=(1280, 1024)):
        self.display = display
        self.probe_path = probe_path
        self.shots_dir = shots_dir
        self.size = size
        self.env = dict(os.environ, DISPLAY=display)
        self.seen = {}  # window name -> (title, frame) of every window seen on the screen
        self.shot_count = 0

    # --- reading the screen -------------------------------------------------------------
    def state(self):
        for _ in range(50):
            try:
                with open(self.probe_path, encoding="utf-8") as f:
                    data = json.load(f)
                for w in data["windows"]:
                    self.seen.setdefault(w["name"] or w["class"], (w["title"], w["frame"], w["faults"]))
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
        self.shot("timeout")
        raise DriveError("waited in vain for " + what)

    def window(self, name, timeout=10.0):
        return self.wait("window " + name,
                         lambda s: next((w for w in s["windows"] if w["name"] == name), None),
                         timeout)

    def gone(self, name, timeout=10.0):
        self.wait("window %s to close" % name,
                  lambda s: all(w["name"] != name for w in s["windows"]), timeout)

    def control(self, window, name, timeout=10.0, enabled=True):
        def find(s):
            for w in s["windows"]:
                if w["name"] != window:
                    continue
                for c in w["controls"]:
                    if c["name"] == name and (not enabled or c["enabled"]):
                        return c
            return None
        return self.wait("control %s of %s" % (name, window), find, timeout)

    def focus(self):
        return self.state().get("focus", {})

    # --- acting with real input events --------------------------------------------------
    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def _usable(self, window):
        w = self.window(window)
        if w["blocked"]:
            self.shot("blocked")
            raise DriveError("window %s is held by a modal window and takes no input" % window)
        return w

    def click_at(self, x, y, button=1, repeat=1):
        self.xdotool("mousemove", "--sync", str(int(x)), str(int(y)))
        time.sleep(0.05)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))
        time.sleep(0.25)

    def _centre(self, rect):
        x, y, w, h = rect
        cx, cy = x + w // 2, y + h // 2
        if not (0 <= cx < self.size[0] and 0 <= cy < self.size[1]):
            self.shot("offscreen")
            raise DriveError("point %d,%d lies outside the screen" % (cx, cy))
        return cx, cy

    def click(self, window, name, button=1):
        self._usable(window)
        c = self.control(window, name)
        self.click_at(*self._centre(c["rect"]), button=button)

    def fill(self, window, name, text):
        """Clicks a text field, waits until it has the focus and types the text: a click that a
        busy program takes late would send the keys elsewhere."""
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

    def double_click_item(self, window, list_name, text):
        self.click_item(window, list_name, text, repeat=2)

    def click_item(self, window, list_name, text, repeat=1):
        """Clicks the row of a list whose text begins with the given one."""
        self._usable(window)
        def find(s):
            for w in s["windows"]:
                if w["name"] == window:
                    for c in w["controls"]:
                        if c["name"] == list_name:
                            for item in c.get("items", []):
                                if item["text"].strip().startswith(text):
                                    return item
            return None
        item = self.wait("row %s of %s" % (text, list_name), find)
        x, y, w, h = item["rect"]
        self.click_at(x + min(w // 2, 20), y + h // 2, repeat=repeat)

    # Letters the German keyboard map of the smoke test's X server has on keys of their own.
    # Typed as text, xdotool would map them to a spare key for the moment of the keystroke, and a
    # busy program reads that key only after the mapping is gone; pressed by name they need none.
    KEYSYMS = {"Ä": "Adiaeresis", "Ö": "Odiaeresis", "Ü": "Udiaeresis", "ä": "adiaeresis",
               "ö": "odiaeresis", "ü": "udiaeresis", "ß": "ssharp"}

    def type(self, text):
        run = ""
        for ch in text + "\0":
            if ch in self.KEYSYMS or ch == "\0":
                if run:
                    self.xdotool("type", "--delay", "40", run)
                    run = ""
                if ch in self.KEYSYMS:
                    self.xdotool("key", self.KEYSYMS[ch])
            else:
                run += ch
        time.sleep(0.15)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.12)

    # --- evidence -----------------------------------------------------------------------
    def shot(self, label):
        os.makedirs(self.shots_dir, exist_ok=True)
        self.shot_count += 1
        path = os.path.join(self.shots_dir, "%02d_%s.png" % (self.shot_count, label))
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    def outside_screen(self):
        """Windows seen whose frame left the screen, or which could not show all controls."""
        faults = []
        for name, (title, frame, window_faults) in self.seen.items():
            x, y, w, h = frame
            if x < 0 or y < 0 or x + w > self.size[0] or y + h > self.size[1]:
                faults.append("%s (%s) at %d,%d %dx%d leaves the screen" % (name, title, x, y, w, h))
            faults.extend("%s: %s" % (name, f) for f in window_faults)
        return faults
