"""The Windows zip holds exactly the game folder: setsuna.exe, the six pictures as drawn, the
starting Data.ini and the read-me, all at its top level; the program is the shipped one, with no
test clock in it. The read-me opens in every Notepad (UTF-8
with a byte-order mark, Windows line ends) and tells, in Japanese and in English, the Windows it
needs, where the folder goes, how to play and where the statistics live.

Usage: zip_contents.py ZIP ART_DIR STARTING_DATA_INI
"""
import os
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from test_clock_marks import marks_in  # noqa: E402

PICTURES = ["hajime.BMP", "syoubu.BMP", "kati.BMP", "make.BMP", "tobu.BMP", "kimari.BMP"]


def readme_failures(readme):
    failures = []
    if not readme.startswith(b"\xef\xbb\xbf"):
        failures.append("readme.txt has no UTF-8 byte-order mark")
    try:
        text = readme.decode("utf-8-sig")
    except UnicodeDecodeError as error:
        return failures + [f"readme.txt is no UTF-8: {error}"]
    if text.replace("\r\n", "").count("\n") or text.replace("\r\n", "").count("\r"):
        failures.append("readme.txt has line ends other than CR LF")
    if "@" in text:
        failures.append("readme.txt holds a placeholder that was not filled in")
    # Each part, the Japanese and the English, names the file and the folder to avoid, the
    # Windows it needs, the buttons and keys of a round, and the question of a failed save; menu
    # entries are written as the player sees them, without the "&" of their mnemonics.
    if not any("\u3040" <= c <= "\u30ff" for c in text):
        failures.append("readme.txt has no Japanese part")
    for needed in ["Data.ini", "Program Files", "64", "勝負！", "見切ったぁ！", "Enter", "終了(Q)",
                   "もう一度書きこみますか？"]:
        if text.count(needed) < 2:
            failures.append(f"readme.txt does not name {needed} in both its parts")
    if "(&" in text:
        failures.append("readme.txt writes a mnemonic's & that the player never sees")
    return failures


def main():
    zip_path, art_dir, starting_data_ini = sys.argv[1:]
    expected = {name: os.path.join(art_dir, name) for name in PICTURES}
    expected["Data.ini"] = starting_data_ini
    failures = []
    with zipfile.ZipFile(zip_path) as archive:
        names = archive.namelist()
        if sorted(names) != sorted(["setsuna.exe", "readme.txt", *expected]):
            failures.append(f"the zip holds {names}")
        for name, source in expected.items():
            with open(source, "rb") as file:
                if name in names and archive.read(name) != file.read():
                    failures.append(f"{name} in the zip differs from {source}")
        if "setsuna.exe" in names and archive.read("setsuna.exe")[:2] != b"MZ":
            failures.append("setsuna.exe in the zip is no Windows program")
        if "setsuna.exe" in names and marks_in(archive.read("setsuna.exe")):
            failures.append("setsuna.exe in the zip carries the test clock")
        if "readme.txt" in names:
            failures += readme_failures(archive.read("readme.txt"))
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print(f"{zip_path} holds the game folder")


main()
