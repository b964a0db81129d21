"""Reads the resources back out of setsuna.exe (with wrestool, from icoutils) and checks them.

Usage: exe_resources.py version EXE
       exe_resources.py icon EXE ICO       (the icon the exe must carry, as drawn)
       exe_resources.py manifest EXE MANIFEST
"""
import struct
import subprocess
import sys
import xml.dom.minidom

JAPANESE = 0x0411
UNICODE_CODE_PAGE = 1200

EXPECTED_STRINGS = {
    "FileDescription": "ゲーム",
    "FileVersion": "0.06",
    "ProductVersion": "0.06",
    "Comments": "仕事や勉強の息抜きにお楽しみください。",
    "ProductName": "刹那野の夕映え",
    "InternalName": "setsuna",
    "OriginalFilename": "setsuna.exe",
    "CompanyName": "刹那野の夕映え開発チーム",
    "LegalCopyright": "刹那野の夕映え開発チーム",
}


def resource(exe, kind, *options):
    """The bytes of the exe's resource of the given type (wrestool's --type)."""
    data = subprocess.run(["wrestool", "-x", f"--type={kind}", *options, exe],
                          check=True, capture_output=True).stdout
    if not data:
        sys.exit(f"{exe} has no resource of type {kind}")
    return data


def resource_languages(exe, kind):
    listing = subprocess.run(["wrestool", "-l", f"--type={kind}", exe],
                             check=True, capture_output=True, text=True).stdout
    return {int(field.split("=")[1]) for field in listing.split() if field.startswith("--language=")}


def align4(offset):
    return (offset + 3) & ~3


def version_node(data, offset):
    """One node of a VS_VERSIONINFO tree: (key, value, children, end offset)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    value_size = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_size]
    if is_text:
        value = value.decode("utf-16-le").rstrip("\0")
    children = []
    child = align4(value_start + value_size)
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = align4(node[3])
    return key, value, children, end


def check_version(exe):
    key, fixed, blocks, _ = version_node(resource(exe, 16, "--raw"), 0)
    failures = []
    if key != "VS_VERSION_INFO":
        failures.append(f"the version block is named {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed, 0)
    if signature != 0xFEEF04BD:
        failures.append("the fixed file information has no signature")

    def dotted(ms, ls):
        return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"

    for name, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        if dotted(ms, ls) != "0.6.0.0":
            failures.append(f"fixed {name} version {dotted(ms, ls)}, not 0.6.0.0")

    by_key = {block[0]: block for block in blocks}
    tables = by_key.get("StringFileInfo", ("", "", [], 0))[2]
    table_keys = [table[0] for table in tables]
    if table_keys != [f"{JAPANESE:04x}{UNICODE_CODE_PAGE:04x}"]:
        failures.append(f"string tables {table_keys}, not one for Japanese in UTF-16")
    strings = {entry[0]: entry[1] for table in tables for entry in table[2]}
    if strings != EXPECTED_STRINGS:
        for name in sorted(EXPECTED_STRINGS.keys() | strings.keys()):
            if strings.get(name) != EXPECTED_STRINGS.get(name):
                failures.append(f"{name}: {strings.get(name)!r}, expected "
                                f"{EXPECTED_STRINGS.get(name)!r}")
    variables = by_key.get("VarFileInfo", ("", "", [], 0))[2]
    translations = [struct.unpack("<HH", var[1]) for var in variables if var[0] == "Translation"]
    if translations != [(JAPANESE, UNICODE_CODE_PAGE)]:
        failures.append(f"translations {translations}, not Japanese in UTF-16")
    if resource_languages(exe, 16) != {JAPANESE}:
        failures.append(f"the version resource's language is {resource_languages(exe, 16)}")
    return failures


def icon_images(ico):
    """The images of an .ico file: ((width, height, colours, bits per pixel), image bytes)."""
    _, kind, count = struct.unpack_from("<HHH", ico, 0)
    if kind != 1:
        sys.exit("not an icon file")
    images = []
    for index in range(count):
        width, height, colours, _, _, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * index)
        images.append(((width or 256, height or 256, colours, bits), ico[offset:offset + size]))
    return images


def check_icon(exe, drawn_ico):
    # wrestool joins the group icon and its images into an .ico file again.
    carried = icon_images(resource(exe, "group_icon"))
    with open(drawn_ico, "rb") as file:
        drawn = icon_images(file.read())
    failures = []
    shapes = [shape for shape, _ in carried]
    if shapes != [(32, 32, 16, 4)]:
        failures.append(f"the exe's icon images are {shapes}, not one 32 x 32 in 16 colours")
    if carried != drawn:
        failures.append(f"the exe's icon differs from {drawn_ico}")
    return failures


def check_manifest(exe, manifest_file):
    carried = resource(exe, 24, "--raw", "--name=1")
    with open(manifest_file, "rb") as file:
        written = file.read()
    if carried != written:
        return [f"the exe's manifest differs from {manifest_file}"]
    document = xml.dom.minidom.parseString(carried)
    levels = [node.getAttribute("level")
              for node in document.getElementsByTagName("requestedExecutionLevel")]
    return [] if levels == ["asInvoker"] else [f"execution levels {levels}"]


def main():
    command, exe, *files = sys.argv[1:]
    checks = {"version": check_version, "icon": check_icon, "manifest": check_manifest}
    failures = checks[command](exe, *files)
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print(f"{command} resource of {exe}: as expected")


main()
