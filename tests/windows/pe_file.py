"""Reads what the resources test needs from a 64-bit Windows program (PE32+):
the header fields, the imported DLLs and the resource tree."""
import struct

IMPORT_DIRECTORY = 1
RESOURCE_DIRECTORY = 2


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path}: no MZ header")
        pe = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path}: no PE signature")
        coff = pe + 4
        self.machine, section_count = struct.unpack_from("<HH", self.data, coff)
        optional_size = struct.unpack_from("<H", self.data, coff + 16)[0]
        optional = coff + 20
        self.magic = struct.unpack_from("<H", self.data, optional)[0]
        if self.magic != 0x20B:
            raise ValueError(f"{path}: not a 64-bit (PE32+) program")
        self.subsystem = struct.unpack_from("<H", self.data, optional + 68)[0]
        directory_count = struct.unpack_from("<I", self.data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", self.data, optional + 112 + 8 * i)
                            for i in range(directory_count)]
        sections = optional + optional_size
        self.sections = [struct.unpack_from("<IIII", self.data, sections + 40 * i + 8)
                         for i in range(section_count)]

    def offset(self, rva):
        """The file offset of a relative virtual address."""
        for virtual_size, address, raw_size, raw_pointer in self.sections:
            if address <= rva < address + max(virtual_size, raw_size):
                return raw_pointer + rva - address
        raise ValueError(f"address {rva:#x} is in no section")

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        rva, size = self.directories[IMPORT_DIRECTORY]
        names = []
        if size == 0:
            return names
        pos = self.offset(rva)
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, pos)
            if descriptor == (0, 0, 0, 0, 0):
                return names
            names.append(self.c_string(descriptor[3]))
            pos += 20

    def resources(self):
        """{type: [(name, data), ...]} in directory order; types and names are
        numbers or upper-case strings, as Windows keeps them."""
        rva, size = self.directories[RESOURCE_DIRECTORY]
        if size == 0:
            return {}
        base = self.offset(rva)
        tree = {}
        for type_key, type_dir in self._entries(base, 0):
            for name_key, name_dir in self._entries(base, type_dir):
                for _, leaf in self._entries(base, name_dir):
                    data_rva, data_size = struct.unpack_from("<II", self.data, base + leaf)
                    start = self.offset(data_rva)
                    tree.setdefault(type_key, []).append((name_key, self.data[start:start + data_size]))
        return tree

    def _entries(self, base, directory):
        named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
            yield self._resource_key(base, name), target & 0x7FFFFFFF

    def _resource_key(self, base, name):
        if not name & 0x80000000:
            return name
        pos = base + (name & 0x7FFFFFFF)
        length = struct.unpack_from("<H", self.data, pos)[0]
        return self.data[pos + 2:pos + 2 + 2 * length].decode("utf-16-le")


def version_block(data, pos=0):
    """One node of a VS_VERSIONINFO tree: (key, value bytes, children)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, pos)
    key_end = pos + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[pos + 6:key_end].decode("utf-16-le")
    value_start = _aligned(key_end + 2)
    value_size = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = _aligned(value_start + value_size)
    while child < pos + length:
        child_length = struct.unpack_from("<H", data, child)[0]
        if child_length == 0:
            raise ValueError(f"empty version block at {child:#x}")
        children.append(version_block(data, child))
        child = _aligned(child + child_length)
    return key, value, children


def _aligned(pos):
    return (pos + 3) & ~3
