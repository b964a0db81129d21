"""The Windows zip holds exactly the game folder: setsuna.exe, the six pictures as drawn and the
starting Data.ini, all at its top level.

Usage: zip_contents.py ZIP ART_DIR STARTING_DATA_INI
"""
import os
import sys
import zipfile

PICTURES = ["hajime.BMP", "syoubu.BMP", "kati.BMP", "make.BMP", "tobu.BMP", "kimari.BMP"]


def main():
    zip_path, art_dir, starting_data_ini = sys.argv[1:]
    expected = {name: os.path.join(art_dir, name) for name in PICTURES}
    expected["Data.ini"] = starting_data_ini
    failures = []
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        if sorted(names) != sorted(["setsuna.exe", *expected]):
            failures.append(f"the zip holds {names}")
        for name, source in expected.items():
            with open(source, "rb") as file:
                if name in names and archive.read(name) != file.read():
                    failures.append(f"{name} in the zip differs from {source}")
        if "setsuna.exe" in names and archive.read("setsuna.exe")[:2] != b"MZ":
            failures.append("setsuna.exe in the zip is no Windows program")
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print(f"{zip_path} holds the game folder")


main()
