#!/usr/bin/env python3
"""Checks the include direction of the layers of src/.

A folder includes only from its own layer and the layers below it. The models (the battle's and
the campaign's) may include one another, and below them only the headless base: the foundation
and the parts of the platform, ui, shell and 3-D engine that link no SDL, OpenGL, FFmpeg or
FreeType (the build writes their list, see cmake/Layers.cmake). A file of the headless base
includes only the headless base. The screens sit on the models. SDL, Asio, FFmpeg, FreeType and
socket headers are included in the platform alone, OpenGL headers in the platform and the ui.

The battle's folder holds two halves: the battle object (its start-up, step, orders, end and
replays) is a model, which the runner and the tests use without a window; the battle screen (the
mode, its scene, HUD and input: the files named DDModeBattle3D*) is a screen on top of it. Any
other file of the folder counts as the model half.

Usage: check_layers.py --headless <list> <src folder>
Prints one line per wrong include and exits with 1 when there is any.
"""

import argparse
import os
import re
import sys

# The layer table, bottom to top.
LAYERS = [
    "platform", "foundation", "ui", "shell", "dialogs", "engine3d",
    "battlefield", "units", "divisions", "army", "battleplans", "maneuver",
    "battle",
    "persons", "nations", "castles", "campaign",
    "worldmap", "events", "palace", "campaigndialogs", "preparation", "afterbattle", "frontend",
    "lobby", "worldmap2",
    "app",
]
RANK = {folder: rank for rank, folder in enumerate(LAYERS)}
MODELS = {"battlefield", "units", "divisions", "army", "battleplans", "maneuver",
          "persons", "nations", "castles", "campaign"}
SCREENS = {"battle", "worldmap", "events", "palace", "campaigndialogs", "preparation",
           "afterbattle", "frontend", "lobby", "worldmap2", "app"}

# The folder whose files are split between the model and the screen half, and the names of the
# screen half's files.
BATTLE = "battle"
BATTLE_SCREEN_FILES = re.compile(r"^DDModeBattle3D")

# System headers of the media libraries, and the folders whose non-headless files may include them.
MEDIA_HEADERS = [
    (re.compile(r"^(SDL|libav|libsw|ft2build|freetype)"), {"platform"}),
    (re.compile(r"^GL/"), {"platform", "ui"}),
]
# The network's headers need no library of their own: the platform's headless peer session may
# include them too.
NETWORK_HEADERS = re.compile(r"^(asio|sys/socket|netinet/|arpa/)")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")


def read_headless(path):
    """The headless base: whole folders and (folder, file name without extension) pairs."""
    folders, files = set(), set()
    with open(path, encoding="utf-8") as stream:
        for line in stream:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            folder, _, name = line.partition("/")
            if name == "*":
                folders.add(folder)
            else:
                files.add((folder, name))
    return folders, files


class Checker:
    def __init__(self, src, headless_folders, headless_files):
        self.src = src
        self.headless_folders = headless_folders
        self.headless_files = headless_files
        self.errors = []

    def is_headless(self, relative):
        folder, name = split(relative)
        stem = os.path.splitext(name)[0]
        return folder in self.headless_folders or (folder, stem) in self.headless_files

    def check_tree(self):
        for root, dirs, files in os.walk(self.src):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(root, name)
                    self.check_file(os.path.relpath(path, self.src).replace(os.sep, "/"))
        return self.errors

    def check_file(self, relative):
        folder, _ = split(relative)
        if folder not in RANK:
            self.report(relative, 0, f"folder '{folder}' is not in the layer table")
            return
        path = os.path.join(self.src, relative)
        with open(path, encoding="utf-8", errors="replace") as stream:
            for number, line in enumerate(stream, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                if match.group(1) == "<":
                    self.check_system_include(relative, number, match.group(2))
                else:
                    self.check_own_include(relative, number, match.group(2))

    def check_system_include(self, relative, number, header):
        folder, _ = split(relative)
        if NETWORK_HEADERS.match(header) and folder != "platform":
            self.report(relative, number, f"<{header}> belongs to the network code of platform")
        for pattern, folders in MEDIA_HEADERS:
            if pattern.match(header) and (folder not in folders or self.is_headless(relative)):
                where = " and ".join(sorted(folders))
                self.report(relative, number, f"<{header}> belongs to the media code of {where}")

    def check_own_include(self, relative, number, header):
        target = self.resolve(relative, header)
        if target is None:
            self.report(relative, number, f'"{header}" is not a file of src/')
            return
        reason = self.refusal(relative, target)
        if reason:
            self.report(relative, number, f"includes {target}: {reason}")

    def resolve(self, relative, header):
        for base in (os.path.dirname(relative), ""):
            candidate = os.path.normpath(os.path.join(base, header)).replace(os.sep, "/")
            if os.path.isfile(os.path.join(self.src, candidate)):
                return candidate
        return None

    def refusal(self, relative, target):
        """Why relative may not include target, or None when it may."""
        source_folder, _ = split(relative)
        target_folder, _ = split(target)
        if target_folder not in RANK:
            return f"folder '{target_folder}' is not in the layer table"
        if self.is_headless(relative) and not self.is_headless(target):
            return "the headless base includes only the headless base"
        if is_battle_model(relative):
            if target_folder in MODELS or self.is_headless(target) or is_battle_model(target):
                return None
            return ("the battle object is a model: it includes only the models and the headless base "
                    "(no ui, dialogs, screens or the battle screen)")
        if source_folder in MODELS:
            if target_folder in MODELS or self.is_headless(target):
                return None
            return "a model includes only other models and the headless base (no ui, dialogs or screens)"
        if source_folder == target_folder:
            return None
        if source_folder in SCREENS and target_folder in MODELS:
            return None
        if RANK[target_folder] > RANK[source_folder]:
            return f"'{target_folder}' is a layer above '{source_folder}'"
        return None

    def report(self, relative, number, message):
        self.errors.append(f"src/{relative}:{number}: {message}")


def split(relative):
    folder, _, name = relative.partition("/")
    return folder, name


def is_battle_model(relative):
    """Whether the file belongs to the model half of the battle's folder."""
    folder, name = split(relative)
    return folder == BATTLE and not BATTLE_SCREEN_FILES.match(os.path.basename(name))


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the include direction of the layers of src/.")
    parser.add_argument("--headless", required=True, help="the headless base's list written by the build")
    parser.add_argument("src", help="the src/ folder")
    args = parser.parse_args(argv)
    folders, files = read_headless(args.headless)
    errors = Checker(args.src, folders, files).check_tree()
    for error in errors:
        print(error)
    if errors:
        print(f"{len(errors)} include(s) against the layer table (see README, Development)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
