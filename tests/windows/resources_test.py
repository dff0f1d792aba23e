#!/usr/bin/python3
"""Reads the built Windows programs back and checks what Windows and Explorer
see of them: the header, the imported DLLs, the manifest, the version block,
the icon and Tk's own resources.

    resources_test.py ICON.png Tovrin.exe TovrinUpdatingSystem.exe
"""
import hashlib
import io
import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ET

from PIL import Image

from pe_file import PeFile, version_block

RT_BITMAP, RT_ICON, RT_DIALOG, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 2, 3, 5, 12, 14, 16, 24
MACHINE_AMD64 = 0x8664
SUBSYSTEM_WINDOWS_GUI = 2

# What each program's version block names.
PROGRAM_STRINGS = {
    "Tovrin.exe": {
        "ProductName": "Tovrin", "InternalName": "Tovrin",
        "OriginalFilename": "Tovrin.exe", "FileDescription": "Tovrin.exe"},
    "TovrinUpdatingSystem.exe": {
        "ProductName": "TovrinUpdatingSystem", "InternalName": "TovrinUpdatingSystem",
        "OriginalFilename": "TovrinUpdatingSystem.exe", "FileDescription": "TovrinUpdatingSystem.exe"},
}
COMMON_STRINGS = {"FileVersion": "1.1.0.0", "ProductVersion": "1.1.0.0", "CompanyName": "Tovrin Project"}
VERSION_WORDS = (0x00010001, 0x00000000)  # 1,1,0,0 as most and least significant halves
US_ENGLISH_UNICODE = (0x0409, 1200)

# DLLs every Windows installation has; anything else would have to be shipped.
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
    "oleaut32.dll", "comdlg32.dll", "comctl32.dll", "imm32.dll", "netapi32.dll", "userenv.dll",
    "ws2_32.dll", "bcrypt.dll", "crypt32.dll", "secur32.dll", "msvcrt.dll", "uxtheme.dll",
    "shcore.dll", "winmm.dll", "version.dll", "shlwapi.dll", "wldap32.dll", "normaliz.dll",
    "iphlpapi.dll", "dwmapi.dll",
}
SYSTEM_DLL_PREFIXES = ("api-ms-win-crt-", "api-ms-win-core-")

SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}
NS = {
    "v1": "urn:schemas-microsoft-com:asm.v1",
    "v3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
}
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]

# A few of the cursors, the bitmap and the dialog that a static Tk loads from the program.
TK_CURSORS = {"X_CURSOR", "ARROW", "WATCH", "XTERM", "SB_H_DOUBLE_ARROW", "NONE"}
TK_BITMAP = "BUTTONS"
TK_DIRECTORY_DIALOG = 1536  # FILEOPENORD

ICON_PNG = None
PROGRAM_PATHS = []


class Program:
    def __init__(self, path):
        self.name = os.path.basename(path)
        self.pe = PeFile(path)
        self.resources = self.pe.resources()

    def resource(self, kind, name):
        matches = [data for key, data in self.resources.get(kind, []) if key == name]
        if len(matches) != 1:
            raise AssertionError(f"{self.name}: {len(matches)} resources {name!r} of type {kind}")
        return matches[0]

    def icon_group(self, data):
        """[(size, image bytes)] of one icon group, in its own order."""
        reserved, kind, count = struct.unpack_from("<HHH", data)
        images = []
        for i in range(count):
            width, height, _, _, _, _, _, icon_id = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
            if width != height:
                raise AssertionError(f"{self.name}: icon image {icon_id} is {width}x{height}")
            images.append((width or 256, self.resource(RT_ICON, icon_id)))
        return images

    def icon(self):
        return self.icon_group(self.resource(RT_GROUP_ICON, 1))

    def manifest(self):
        return ET.fromstring(self.resource(RT_MANIFEST, 1))

    def version(self):
        """(fixed file info words, {string: value}, translation)."""
        key, fixed, children = version_block(self.resource(RT_VERSION, 1))
        if key != "VS_VERSION_INFO":
            raise AssertionError(f"{self.name}: version block named {key!r}")
        words = struct.unpack_from("<13I", fixed)
        blocks = {child[0]: child for child in children}
        tables = blocks["StringFileInfo"][2]
        strings = {table[0]: {k: v.decode("utf-16-le").rstrip("\0") for k, v, _ in table[2]}
                   for table in tables}
        translation = struct.unpack("<HH", blocks["VarFileInfo"][2][0][1])
        return words, strings, translation


def picture(data):
    """An icon image, PNG or 32-bit bitmap, as a PIL image."""
    if data.startswith(b"\x89PNG\r\n\x1a\n"):
        return Image.open(io.BytesIO(data)).convert("RGBA")
    header_size, width, height, planes, bits = struct.unpack_from("<IiiHH", data)
    if header_size != 40 or bits != 32 or height != 2 * width:
        raise AssertionError(f"not a 32-bit icon bitmap: {header_size}, {width}x{height}, {bits} bits")
    stride = 4 * width
    rows = [data[header_size + y * stride:header_size + (y + 1) * stride] for y in range(width)]
    return Image.frombytes("RGBA", (width, width), b"".join(reversed(rows)), "raw", "BGRA")


def fingerprint(icon):
    """An icon group as sizes and digests, short enough for a failure message."""
    return [(size, hashlib.sha256(data).hexdigest()[:16]) for size, data in icon]


def mean_difference(a, b):
    """Mean difference per channel of the premultiplied pixels, so that the
    colour of transparent pixels does not count."""
    pa, pb = a.convert("RGBa").tobytes(), b.convert("RGBa").tobytes()
    return sum(abs(x - y) for x, y in zip(pa, pb)) / len(pa)


class ProgramResourcesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.programs = [Program(path) for path in PROGRAM_PATHS]
        cls.source_icon = Image.open(ICON_PNG).convert("RGBA")

    def test_both_programs_are_read(self):
        self.assertEqual(sorted(p.name for p in self.programs), sorted(PROGRAM_STRINGS))

    def test_64_bit_windows_gui_programs(self):
        for program in self.programs:
            with self.subTest(program.name):
                self.assertEqual(program.pe.machine, MACHINE_AMD64)
                self.assertEqual(program.pe.subsystem, SUBSYSTEM_WINDOWS_GUI)

    def test_only_system_dlls_imported(self):
        for program in self.programs:
            with self.subTest(program.name):
                dlls = [name.lower() for name in program.pe.imported_dlls()]
                self.assertIn("kernel32.dll", dlls)
                others = [d for d in dlls if d not in SYSTEM_DLLS and not d.startswith(SYSTEM_DLL_PREFIXES)]
                self.assertEqual(others, [])

    def test_manifest(self):
        for program in self.programs:
            with self.subTest(program.name):
                manifest = program.manifest()
                ids = [e.get("Id") for e in manifest.iterfind(".//compat:supportedOS", NS)]
                self.assertEqual(sorted(ids), sorted(SUPPORTED_OS))
                long_paths = manifest.findall("v3:application/v3:windowsSettings/ws2016:longPathAware", NS)
                self.assertEqual([e.text for e in long_paths], ["true"])
                levels = manifest.findall(".//v3:requestedExecutionLevel", NS)
                self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels], [("asInvoker", "false")])
                controls = [e.get("version") for e in manifest.iterfind(".//v1:dependentAssembly/v1:assemblyIdentity", NS)
                            if e.get("name") == "Microsoft.Windows.Common-Controls"]
                self.assertEqual(controls, ["6.0.0.0"])
                dpi = [e.tag for e in manifest.iter() if "dpiaware" in e.tag.lower()]
                self.assertEqual(dpi, [], "DPI awareness is set at run time, not in the manifest")

    def test_version_block(self):
        for program in self.programs:
            with self.subTest(program.name):
                words, strings, translation = program.version()
                self.assertEqual(words[0], 0xFEEF04BD)
                self.assertEqual(words[2:4], VERSION_WORDS)  # file version
                self.assertEqual(words[4:6], VERSION_WORDS)  # product version
                self.assertEqual(strings, {"040904B0": {**COMMON_STRINGS, **PROGRAM_STRINGS[program.name]}})
                self.assertEqual(translation, US_ENGLISH_UNICODE)

    def test_icon_sizes(self):
        for program in self.programs:
            with self.subTest(program.name):
                icon = program.icon()
                self.assertEqual(sorted(size for size, _ in icon), ICON_SIZES)
                for size, data in icon:
                    self.assertEqual(picture(data).size, (size, size))

    def test_every_icon_group_is_the_program_icon(self):
        # Explorer takes the first group in the directory, which may be a
        # named one; Tk takes the one named "TK".
        for program in self.programs:
            with self.subTest(program.name):
                groups = program.resources[RT_GROUP_ICON]
                self.assertIn("TK", [name for name, _ in groups])
                for name, data in groups:
                    self.assertEqual(fingerprint(program.icon_group(data)), fingerprint(program.icon()),
                                     f"icon group {name!r}")

    def test_same_icon_in_both_programs(self):
        first, *others = self.programs
        for program in others:
            self.assertEqual(fingerprint(program.icon()), fingerprint(first.icon()),
                             f"{program.name} and {first.name}")

    def test_icon_pictures_match_the_source(self):
        for program in self.programs:
            with self.subTest(program.name):
                icon = dict(program.icon())
                self.assertEqual(mean_difference(picture(icon[256]), self.source_icon), 0)
                scaled = self.source_icon.convert("RGBa").resize((32, 32), Image.Resampling.BOX)
                self.assertLess(mean_difference(picture(icon[32]), scaled), 3)

    def test_tk_resources_are_in_the_program(self):
        for program in self.programs:
            with self.subTest(program.name):
                cursors = {name for name, _ in program.resources.get(RT_GROUP_CURSOR, [])}
                self.assertLessEqual(TK_CURSORS, cursors)
                program.resource(RT_BITMAP, TK_BITMAP)
                program.resource(RT_DIALOG, TK_DIRECTORY_DIALOG)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    ICON_PNG, PROGRAM_PATHS = sys.argv[1], sys.argv[2:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
