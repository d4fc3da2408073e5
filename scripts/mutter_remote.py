#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real input and screenshots for a mutter session, through mutter's own D-Bus interfaces.

    scripts/mutter_remote.py            run inside the session (scripts/mutter-session)
    scripts/mutter_remote.py --missing  prints what it needs and lacks here, as " name" words
    scripts/mutter_remote.py --scale N  gives the first monitor the scale N, of those mutter
                                        offers at its size (2 from 1600x960 pixels up)

Creates a remote-desktop session (org.gnome.Mutter.RemoteDesktop) and a screen cast of the
first monitor tied to it (org.gnome.Mutter.ScreenCast), starts them, then reads one command a
line on its standard input and answers each with one line, "ok" (or "ok WIDTH HEIGHT" for
size) or "error WHY":

    key KEY...        each KEY pressed and released in turn: an X keysym's name, as xdotool
                      takes it (Return, q, greater, F10; a digit alone is its keysym), an evdev
                      code (28) or name (KEY_ENTER),
                      or such keys joined by "+" (ctrl+z, shift+F10), pressed in that order and
                      released the other way; ctrl, shift, alt and super name the left ones
    keydown KEY       press a key and hold it
    keyup KEY         release it
    type TEXT         the rest of the line typed on a US keyboard, Shift held where a character
                      needs it (ASCII letters, digits, space and punctuation)
    move X Y          the pointer to the monitor's pixel X, Y
    click X Y [BUTTON]  the pointer there, then a press and a release of BUTTON: left (default),
                      right or middle
    size              the screen cast's width and height, once its first frame came
    screenshot FILE   the screen cast's last frame, as a binary PPM file when its name ends in
                      .ppm, else as a PNG file, written whole, then renamed; the rest of the line
                      names the file
    quit              stops the sessions and ends; so does the end of the input

The sessions live as long as the D-Bus connection that made them, so the driver is one process
that holds it for the whole run: it ends with status 1 when mutter closes them. A headless
mutter's seat has no keyboard until the session's first key: the window that holds the focus
then gets the keyboard with that key already pressed, and so never sees it press. The driver
presses Shift and puts the pointer at the monitor's corner as it starts, so that every key the
caller sends reaches the window, and a new window gets the keyboard as it maps.

A frame comes from mutter when the screen changes, so the last frame is the screen as it is
once the program has painted: a caller that waits for a change takes screenshots until it shows.
The cursor is left out of the frames. A keysym goes to mutter as it is, which presses it with
the key that has it on the session's keyboard layout, and Shift held when it needs it; one the
layout lacks (eacute on the US layout mutter starts with) mutter takes and drops, saying only
"No keycode found for keyval" in its log. The keys of "type" are evdev codes, of a US keyboard."""
import ctypes
import os
import struct
import sys
import threading
import zlib

try:
    import gi

    gi.require_version("Gst", "1.0")
    from gi.repository import Gio, GLib, Gst
except (ImportError, ValueError):
    gi = None

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
DISPLAY_CONFIG = "org.gnome.Mutter.DisplayConfig"
SETUP_SECONDS = 10

BUTTONS = {"left": 0x110, "right": 0x111, "middle": 0x112}  # BTN_LEFT, BTN_RIGHT, BTN_MIDDLE
SHIFT = 42  # KEY_LEFTSHIFT
MODIFIERS = {"ctrl": 29, "control": 29, "shift": SHIFT, "alt": 56, "super": 125}

# The evdev codes of linux/input-event-codes.h that a player's keyboard has.
KEY_CODES = {
    "ESC": 1, "MINUS": 12, "EQUAL": 13, "BACKSPACE": 14, "TAB": 15, "LEFTBRACE": 26,
    "RIGHTBRACE": 27, "ENTER": 28, "LEFTCTRL": 29, "SEMICOLON": 39, "APOSTROPHE": 40,
    "GRAVE": 41, "LEFTSHIFT": 42, "BACKSLASH": 43, "COMMA": 51, "DOT": 52, "SLASH": 53,
    "RIGHTSHIFT": 54, "LEFTALT": 56, "SPACE": 57, "CAPSLOCK": 58, "F11": 87, "F12": 88,
    "RIGHTCTRL": 97, "RIGHTALT": 100, "HOME": 102, "UP": 103, "PAGEUP": 104, "LEFT": 105,
    "RIGHT": 106, "END": 107, "DOWN": 108, "PAGEDOWN": 109, "INSERT": 110, "DELETE": 111,
    "LEFTMETA": 125, "RIGHTMETA": 126, "COMPOSE": 127,
}
KEY_CODES.update({f"F{n}": 58 + n for n in range(1, 11)})
KEY_CODES.update({str(n): 1 + n for n in range(1, 10)})
KEY_CODES["0"] = 11
for row, first in (("QWERTYUIOP", 16), ("ASDFGHJKL", 30), ("ZXCVBNM", 44)):
    KEY_CODES.update({letter: first + i for i, letter in enumerate(row)})

# Each character typed: its key on a US keyboard, and whether Shift is held.
UNSHIFTED = {"-": "MINUS", "=": "EQUAL", "[": "LEFTBRACE", "]": "RIGHTBRACE", ";": "SEMICOLON",
             "'": "APOSTROPHE", "`": "GRAVE", "\\": "BACKSLASH", ",": "COMMA", ".": "DOT",
             "/": "SLASH", " ": "SPACE"}
SHIFTED = dict(zip('!@#$%^&*()_+{}:"~|<>?', "1234567890-=[];'`\\,./"))


def keysym_from_name(name):
    """The X keysym of a name, 0 for none: libxkbcommon's table, which xdotool's names follow."""
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_keysym_from_name.restype = ctypes.c_uint32
    xkb.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
    return xkb.xkb_keysym_from_name(name.encode(), 0)


def key_of(name):
    """A key as mutter takes it: ("Keycode", an evdev code) or ("Keysym", an X keysym)."""
    if name.lower() in MODIFIERS:
        return "Keycode", MODIFIERS[name.lower()]
    if name.isdigit() and len(name) > 1:  # a single digit is the keysym of that digit
        return "Keycode", int(name)
    if name.startswith("KEY_") and name[4:] in KEY_CODES:
        return "Keycode", KEY_CODES[name[4:]]
    keysym = keysym_from_name(name) if name.isascii() else 0
    if not keysym:
        raise ValueError(f"no key {name}")
    return "Keysym", keysym


def stroke(char):
    """The evdev code that types char, and whether Shift is held for it."""
    if char.isascii() and char.isalnum():
        return KEY_CODES[char.upper()], char.isupper()
    if char in UNSHIFTED:
        return KEY_CODES[UNSHIFTED[char]], False
    if char in SHIFTED:
        return stroke(SHIFTED[char])[0], True
    raise ValueError(f"cannot type {char!r}")


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    filtered = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(filtered, 3)) + chunk(b"IEND", b""))


def ppm(width, height, rows):
    return b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows)


def write_picture(path, width, height, stride, rgb):
    """RGB pixels, rows stride bytes apart, as a PPM or PNG file by its name."""
    rows = [rgb[y * stride:y * stride + width * 3] for y in range(height)]
    picture = (ppm if path.endswith(".ppm") else png)(width, height, rows)
    partial = f"{path}.partial"
    with open(partial, "wb") as file:
        file.write(picture)
    os.replace(partial, path)


class Frames:
    """The PipeWire stream of the screen cast, of which the last frame is kept."""

    def __init__(self, node):
        self.pipeline = Gst.parse_launch(
            f"pipewiresrc path={node} always-copy=true ! videoconvert"
            " ! video/x-raw,format=RGB ! appsink name=sink emit-signals=true sync=false"
            " max-buffers=1 drop=true")
        self.changed = threading.Condition()
        self.last = None
        self.pipeline.get_by_name("sink").connect("new-sample", self.on_sample)
        self.pipeline.set_state(Gst.State.PLAYING)

    def on_sample(self, sink):
        sample = sink.emit("pull-sample")
        with self.changed:
            self.last = sample
            self.changed.notify_all()
        return Gst.FlowReturn.OK

    def stream_error(self):
        message = self.pipeline.get_bus().pop_filtered(Gst.MessageType.ERROR)
        return message.parse_error()[0].message if message else "no frame came"

    def last_frame(self):
        with self.changed:
            if not self.changed.wait_for(lambda: self.last is not None, SETUP_SECONDS):
                raise RuntimeError(self.stream_error())
            return self.last

    def size(self, sample=None):
        caps = (sample or self.last_frame()).get_caps().get_structure(0)
        return caps.get_value("width"), caps.get_value("height")

    def save(self, path):
        sample = self.last_frame()
        width, height = self.size(sample)
        buffer = sample.get_buffer()
        rgb = buffer.extract_dup(0, buffer.get_size())
        stride = len(rgb) // height  # GStreamer pads each RGB row to 4 bytes
        write_picture(path, width, height, stride, rgb)

    def stop(self):
        self.pipeline.set_state(Gst.State.NULL)


def call(bus, name, path, interface, method, signature=None, arguments=None):
    """A method of mutter's, called and waited for; its results as Python values."""
    parameters = GLib.Variant(signature, arguments) if signature else None
    return bus.call_sync(name, path, interface, method, parameters, None,
                         Gio.DBusCallFlags.NONE, -1, None).unpack()


def display_config(bus, method, signature=None, arguments=None):
    return call(bus, DISPLAY_CONFIG, "/org/gnome/Mutter/DisplayConfig", DISPLAY_CONFIG, method,
                signature, arguments)


def first_monitor(bus):
    """The configuration's serial and mutter's first monitor: its ids, modes and properties."""
    serial, monitors = display_config(bus, "GetCurrentState")[:2]
    if not monitors:
        raise RuntimeError("mutter has no monitor")
    return serial, monitors[0]


def set_scale(scale):
    """Lays the first monitor out alone, in its current mode, at the scale."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    serial, (ids, modes, _) = first_monitor(bus)
    mode = next(mode for mode in modes if mode[6].get("is-current"))
    if scale not in mode[5]:
        raise RuntimeError(f"mutter offers the scales {mode[5]} at {mode[1]}x{mode[2]}, not {scale}")
    display_config(bus, "ApplyMonitorsConfig", "(uua(iiduba(ssa{sv}))a{sv})",
                   (serial, 1, [(0, 0, scale, 0, True, [(ids[0], mode[0], {})])], {}))


class Remote:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        self.session = self.call(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop",
                                 REMOTE_DESKTOP, "CreateSession")[0]
        session_id = self.call(REMOTE_DESKTOP, self.session, "org.freedesktop.DBus.Properties",
                               "Get", "(ss)", (REMOTE_DESKTOP + ".Session", "SessionId"))[0]
        cast = self.call(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast", SCREEN_CAST,
                         "CreateSession", "(a{sv})",
                         ({"remote-desktop-session-id": GLib.Variant("s", session_id)},))[0]
        self.stream = self.call(SCREEN_CAST, cast, SCREEN_CAST + ".Session", "RecordMonitor",
                                "(sa{sv})",
                                (self.first_monitor(), {"cursor-mode": GLib.Variant("u", 0)}))[0]
        node = self.start()
        self.stopping = False
        self.bus.signal_subscribe(REMOTE_DESKTOP, REMOTE_DESKTOP + ".Session", "Closed",
                                  self.session, None, Gio.DBusSignalFlags.NONE, self.on_closed)
        self.frames = Frames(node)
        self.wake_devices()

    def wake_devices(self):
        """Gives the seat its keyboard and pointer, which it lacks until the first event of each."""
        self.key(SHIFT, True)
        self.key(SHIFT, False)
        self.move(0, 0)

    def call(self, *method_and_arguments):
        return call(self.bus, *method_and_arguments)

    def first_monitor(self):
        return first_monitor(self.bus)[1][0][0]

    def start(self):
        """Starts the sessions; returns the stream's PipeWire node, which comes as a signal."""
        found = []
        self.bus.signal_subscribe(SCREEN_CAST, SCREEN_CAST + ".Stream", "PipeWireStreamAdded",
                                  self.stream, None, Gio.DBusSignalFlags.NONE,
                                  lambda *signal: found.append(signal[5].unpack()[0]))
        self.call(REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", "Start")
        context = GLib.MainContext.default()
        deadline = GLib.get_monotonic_time() + SETUP_SECONDS * 1000000
        while not found and GLib.get_monotonic_time() < deadline:
            context.iteration(False) or GLib.usleep(10000)
        if not found:
            raise RuntimeError("the screen cast's PipeWire stream did not come")
        return found[0]

    def on_closed(self, *signal):
        if self.stopping:
            return
        print("error mutter closed the remote-desktop session", flush=True)
        os._exit(1)

    def notify(self, method, signature, *arguments):
        self.call(REMOTE_DESKTOP, self.session, REMOTE_DESKTOP + ".Session", method, signature,
                  arguments)

    def key(self, code, pressed):
        self.press(("Keycode", code), pressed)

    def press(self, key, pressed):
        kind, value = key
        self.notify(f"NotifyKeyboard{kind}", "(ub)", value, pressed)

    def combination(self, keys):
        for key in keys:
            self.press(key, True)
        for key in reversed(keys):
            self.press(key, False)

    def type(self, text):
        for code, shifted in [stroke(char) for char in text]:
            if shifted:
                self.key(SHIFT, True)
            self.key(code, True)
            self.key(code, False)
            if shifted:
                self.key(SHIFT, False)

    def move(self, x, y):
        self.notify("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def click(self, x, y, button="left"):
        if button not in BUTTONS:
            raise ValueError(f"no button {button}")
        self.move(x, y)
        self.notify("NotifyPointerButton", "(ib)", BUTTONS[button], True)
        self.notify("NotifyPointerButton", "(ib)", BUTTONS[button], False)

    def stop(self):
        self.stopping = True
        self.frames.stop()
        try:
            self.notify("Stop", None)
        except GLib.Error:
            pass


def answer(remote, line):
    """Runs one command; returns the text after "ok", or None to end."""
    command, _, rest = line.strip().partition(" ")
    words = rest.split()
    if command == "type":
        remote.type(rest)
    elif command == "key" and words:
        for keys in [[key_of(name) for name in word.split("+")] for word in words]:
            remote.combination(keys)
    elif command in ("keydown", "keyup") and len(words) == 1:
        remote.press(key_of(words[0]), command == "keydown")
    elif command == "move" and len(words) == 2:
        remote.move(*map(int, words))
    elif command == "click" and len(words) in (2, 3):
        remote.click(int(words[0]), int(words[1]), *words[2:])
    elif command == "size" and not words:
        return " %d %d" % remote.frames.size()
    elif command == "screenshot" and rest:
        remote.frames.save(rest)
    elif command == "quit" and not words:
        return None
    else:
        raise ValueError(f"cannot read the command {line.strip()!r}")
    return ""


def missing():
    """The packages of scripts/deps.txt that hold what the driver lacks."""
    if gi is None:
        return " python3-gi gir1.2-gstreamer-1.0"
    Gst.init(None)
    plugins = {"pipewiresrc": "gstreamer1.0-pipewire", "videoconvert": "gstreamer1.0-plugins-base",
               "appsink": "gstreamer1.0-plugins-base"}
    return "".join(sorted({f" {package}" for element, package in plugins.items()
                           if not Gst.ElementFactory.find(element)}))


def why(error):
    """What went wrong, in one line: a D-Bus or GStreamer error's message, or Python's."""
    return " ".join(str(getattr(error, "message", None) or error).split())


def main():
    if sys.argv[1:] == ["--missing"]:
        print(missing(), end="")
        return 0
    if sys.argv[1:2] == ["--scale"] and len(sys.argv) == 3:
        try:
            set_scale(float(sys.argv[2]))
        except (GLib.Error, RuntimeError, ValueError) as error:
            print(f"{sys.argv[0]}: {why(error)}", file=sys.stderr)
            return 1
        return 0
    Gst.init(None)
    try:
        remote = Remote()
    except (GLib.Error, RuntimeError) as error:
        print(f"error {why(error)}", flush=True)
        return 1
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()
    result = ""
    for line in sys.stdin:
        if not line.strip():
            continue
        try:
            result = answer(remote, line)
        except (GLib.Error, RuntimeError, ValueError, OSError) as error:
            print(f"error {why(error)}", flush=True)
            continue
        if result is None:
            break
        print("ok" + result, flush=True)
    remote.stop()
    if result is None:
        print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
