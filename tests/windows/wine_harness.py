"""Helpers for the tests that run the Windows programs under wine on the X
display of the test run (xvfb-run sets DISPLAY).

Each test's wine prefix is a copy of the one the test run names in
TOVRIN_WINEPREFIX, or one made afresh without it. The tests' own Windows
programs are named by the environment too: the stand-ins by the variables
TOVRIN_STAND_IN_*, the message-box reader by its folder
TOVRIN_WINDOWS_TEST_TOOLS. Pictures of the screen go to TOVRIN_TEST_OUTPUT_DIR.
"""
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

OUTPUT = Path(os.environ.get("TOVRIN_TEST_OUTPUT_DIR", tempfile.gettempdir()))


def wait_until(condition, seconds, interval=0.1):
    """The first true value of condition() within the time, else None."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(interval)


def _share_or_copy(source, target):
    """Large files of a wine prefix are its system's programs and libraries,
    which wine never writes: a hard link shares them, where the file system
    allows. Everything else is copied, since wine may rewrite it in place."""
    if os.path.getsize(source) > 1 << 20:
        try:
            os.link(source, target)
            return target
        except OSError:
            pass
    return shutil.copy2(source, target)


def windows_path(path):
    """The name of a Linux path on wine's drive Z:, which maps /."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


class Wine:
    """A wine environment on the test run's display, with a wine prefix and
    so a wine server of its own: other tests that use the run's prefix at the
    same time are neither waited for nor ended when it closes. Its prefix is
    a copy of the run's (TOVRIN_WINEPREFIX), or made afresh without one.
    Close it to wait for its wine processes to end, or to end them."""

    def __init__(self):
        if "DISPLAY" not in os.environ:
            raise RuntimeError("no X display: run the tests under xvfb-run")
        self._folder = Path(tempfile.mkdtemp(prefix="tovrin-wine-"))
        self.prefix = self._folder / "prefix"
        # Without wine's debugger a crash ends the program instead of
        # leaving it waiting for a debugger that no one attends.
        self.environment = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d")
        given = os.environ.get("TOVRIN_WINEPREFIX")
        if given:
            shutil.copytree(given, self.prefix, symlinks=True, copy_function=_share_or_copy)
        else:
            subprocess.run(["wineboot", "--init"], env=self.environment, check=True, timeout=180,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self._wait_for_server(60)

    def map_drive(self, letter, folder):
        """Makes the drive letter name the folder."""
        (self.prefix / "dosdevices" / (letter.lower() + ":")).symlink_to(Path(folder).resolve())

    def start(self, program, working_directory, stderr=None, environment=None):
        """Starts a Windows program without arguments; returns its Popen,
        whose return code is the program's exit status."""
        return subprocess.Popen(["wine", str(program)], cwd=working_directory,
                                env=dict(self.environment, **(environment or {})),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=stderr if stderr is not None else subprocess.DEVNULL)

    def run(self, program, *arguments, seconds=60, working_directory=None, environment=None):
        """Runs a console program to its end; returns (exit status, standard
        output as bytes). The output goes through a file, not a pipe: a wine
        server or service that the run starts would hold a pipe open."""
        with tempfile.TemporaryFile() as output:
            process = subprocess.Popen(["wine", str(program), *arguments], cwd=working_directory,
                                       env=dict(self.environment, **(environment or {})),
                                       stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.DEVNULL)
            status = process.wait(seconds)
            output.seek(0)
            return status, output.read()

    def describe_message_box(self, title, seconds=20):
        """Title, button captions and message of the message box with this
        title, as describe_message_box.exe reads them; None when no such box
        appears in time."""
        reader = Path(os.environ["TOVRIN_WINDOWS_TEST_TOOLS"]) / "describe_message_box.exe"
        status, output = self.run(reader, title, str(seconds), seconds=seconds + 30)
        return output.decode("utf-8") if status == 0 else None

    def close(self):
        if not self._wait_for_server(30):
            subprocess.run(["wineserver", "-k"], env=self.environment, timeout=30)
            self._wait_for_server(30)
        shutil.rmtree(self._folder, ignore_errors=True)

    def _wait_for_server(self, seconds):
        try:
            subprocess.run(["wineserver", "-w"], env=self.environment, timeout=seconds)
            return True
        except subprocess.TimeoutExpired:
            return False


# ---- the X display ---------------------------------------------------------

def _xdotool(*arguments, seconds=30):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True, timeout=seconds)


def find_windows(pattern):
    """The ids of the windows whose name matches the regular expression."""
    found = _xdotool("search", "--name", pattern)
    return [int(line) for line in found.stdout.split()]


def wait_for_window(name, seconds=30):
    """The first window named exactly so to appear within the time, or None."""
    found = wait_until(lambda: find_windows("^" + re.escape(name) + "$"), seconds)
    return found[0] if found else None


def window_exists(window):
    return _xdotool("getwindowname", window).returncode == 0


def geometry(window):
    """Position and size of a window on the screen: (x, y, width, height)."""
    values = dict(line.split("=", 1) for line in _xdotool("getwindowgeometry", "--shell", window).stdout.split())
    return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))


def press_keys(window, *keys):
    """Sends key strokes to a window, as a person would type them there."""
    _xdotool("key", "--window", window, "--delay", 50, *keys)


def close_by_keyboard(window):
    """Brings the window to the front with a click near its top left corner,
    where the programs have nothing to press, and presses Alt+F4 in it."""
    _xdotool("mousemove", "--window", window, "--sync", 5, 5, "click", 1)
    press_keys(window, "alt+F4")


def click(x, y):
    _xdotool("mousemove", "--sync", x, y, "click", 1)


def type_text(text):
    """Types the text with the keyboard into whatever has the focus."""
    _xdotool("type", "--delay", 20, text, seconds=120)


def screenshot(path):
    subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=60)


def wait_until_drawn(window, seconds=30):
    """Whether the window shows more than one colour within the time, that
    is whether Tk has drawn into it (a canvas it draws in one go)."""
    def drawn():
        deviation = subprocess.run(["convert", "x:" + str(window), "-format", "%[fx:standard_deviation]", "info:"],
                                   capture_output=True, text=True, timeout=30).stdout
        try:
            return float(deviation) > 0
        except ValueError:  # not on the screen yet
            return False

    return bool(wait_until(drawn, seconds, interval=0.3))


def icon_colour(box):
    """The colour that stands out in the icon corner (top left) of a message
    box window: "red" for wine's error icon, "blue" for its question icon,
    "none" when neither does within a few seconds (the box may not be drawn
    yet when it is first seen)."""
    def standing_out():
        means = subprocess.run(["convert", "x:" + str(box), "-crop", "50x50+0+0", "+repage",
                                "-format", "%[fx:mean.r] %[fx:mean.b]", "info:"],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if len(means) != 2:
            return None
        red, blue = (float(value) for value in means)
        return "red" if red - blue > 0.05 else "blue" if blue - red > 0.05 else None

    return wait_until(standing_out, 5, interval=0.3) or "none"


class MapWatch:
    """Records every window mapped on the display while it is open, with the
    name the window had when it was mapped (read at once, since a window of
    a failing program may be gone a moment later)."""

    _MAP_NOTIFY = 19
    _SUBSTRUCTURE_NOTIFY_MASK = 1 << 19

    class _MapEvent(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                    ("override_redirect", ctypes.c_int)]

    class _Event(ctypes.Union):
        pass

    _Event._fields_ = [("type", ctypes.c_int), ("xmap", _MapEvent), ("pad", ctypes.c_long * 24)]
    _ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window that is gone before its name is read is no failure.
        self._ignore_errors = self._ErrorHandler(lambda display, error: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self._x = x
        self._display = x.XOpenDisplay(os.environ["DISPLAY"].encode())
        if not self._display:
            raise RuntimeError("cannot open the display " + os.environ["DISPLAY"])
        x.XSelectInput(self._display, x.XDefaultRootWindow(self._display), self._SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self._display, 0)
        self._mapped = []
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._watch, daemon=True)
        self._thread.start()

    def mapped(self):
        """The windows mapped so far, in order, as (id, name) pairs; the name
        is "" for a window without one."""
        with self._lock:
            return list(self._mapped)

    def mapped_names(self):
        return [name for _, name in self.mapped()]

    def close(self):
        self._stop.set()
        self._thread.join()
        self._x.XCloseDisplay(self._display)

    def _watch(self):
        event = self._Event()
        while not self._stop.is_set():
            while self._x.XPending(self._display) > 0:
                self._x.XNextEvent(self._display, ctypes.byref(event))
                if event.type == self._MAP_NOTIFY:
                    window = event.xmap.window
                    name = self._name_of(window)
                    with self._lock:
                        self._mapped.append((window, name))
            time.sleep(0.02)

    def _name_of(self, window):
        name = ctypes.c_char_p()
        if not self._x.XFetchName(self._display, window, ctypes.byref(name)) or not name.value:
            return ""
        text = name.value.decode("latin-1")
        self._x.XFree(ctypes.cast(name, ctypes.c_void_p))
        return text


# ---- the tests ------------------------------------------------------------------

class WineTest(unittest.TestCase):
    """A test with a folder, a wine environment and a watch on the windows
    mapped, all of its own and all ended after it."""

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="tovrin-wine-test-"))
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.wine = Wine()
        self.addCleanup(self.wine.close)
        self.watch = MapWatch()
        self.addCleanup(self.watch.close)

    def install(self, name="app"):
        """A copy of the installed folder (the build tree's app folder) in
        the test's folder, so that the test changes nothing in the build."""
        app = self.folder / name
        shutil.copytree(os.environ["TOVRIN_APP_DIR"], app)
        return app

    def install_stand_in(self, stand_in, folder, name):
        """Puts the stand-in program named by the environment variable
        `stand_in` into the folder as `name`; returns the file it will
        record its start in."""
        folder.mkdir(parents=True, exist_ok=True)
        shutil.copy(os.environ[stand_in], folder / name)
        return folder / (name + ".log")

    def start(self, program, working_directory, environment=None):
        """Starts a Windows program with its standard error going to a file
        (error_output()); a program still running after the test is ended."""
        self.error_file = self.folder / "stderr.txt"
        stderr = open(self.error_file, "wb")
        self.addCleanup(stderr.close)
        started = self.wine.start(program, working_directory, stderr=stderr, environment=environment)
        self.addCleanup(lambda: started.poll() is None and started.kill())
        return started

    def error_output(self):
        return self.error_file.read_text(errors="replace")

    def start_record(self, log, seconds=30):
        """What a stand-in recorded once it has run: (working directory,
        command line, arguments)."""
        self.assertTrue(wait_until(log.exists, seconds), log.name[:-len(".log")] + " was not started")
        lines = log.read_text(encoding="utf-8").split("\n")[:-1]
        return lines[0], lines[1], lines[2:]

    def wait_for_window(self, name, seconds=30):
        window = wait_for_window(name, seconds)
        self.assertIsNotNone(window, f"no window {name}")
        return window
