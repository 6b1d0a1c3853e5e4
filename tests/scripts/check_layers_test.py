#!/usr/bin/env python3
"""The include check of the layers on small source trees written here."""

import contextlib
import importlib.util
import io
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")
_found = importlib.util.spec_from_file_location("check_layers", SCRIPT)
check_layers = importlib.util.module_from_spec(_found)
_found.loader.exec_module(check_layers)

HEADLESS = """# a headless base as the build writes it
foundation/*
platform/Clock
shell/GameFlags
ui/MyImage
engine3d/Mesh
"""

# Files every tree has, so that each case's include names a file that exists.
BASE_FILES = [
    "platform/Clock.h", "platform/Window.h", "foundation/Log.h", "ui/MyImage.h", "ui/Renderer.h",
    "shell/GameFlags.h", "shell/GameFlags.cpp", "shell/DDMode.h", "dialogs/DDDlgConfirm.h",
    "engine3d/Mesh.h", "engine3d/3DScene.h", "divisions/Formation.h", "persons/Person.h",
    "battle/DDModeBattle3D.h", "battle/Battle.h", "frontend/DDModeMenu.h",
]

# (the file that includes, what it includes, whether the tree passes)
CASES = [
    ("divisions/Division.cpp", '"divisions/Formation.h"', True),
    ("divisions/Division.cpp", '"Formation.h"', True),
    ("divisions/Division.cpp", '"foundation/Log.h"', True),
    ("divisions/Division.cpp", '"shell/GameFlags.h"', True),
    ("divisions/Division.cpp", '"engine3d/Mesh.h"', True),
    ("divisions/Division.cpp", '"ui/MyImage.h"', True),
    ("divisions/Division.cpp", '"platform/Clock.h"', True),
    ("divisions/Division.cpp", '"persons/Person.h"', True),
    ("persons/Captain.cpp", '"divisions/Formation.h"', True),
    ("divisions/Division.cpp", '"shell/DDMode.h"', False),
    ("divisions/Division.cpp", '"ui/Renderer.h"', False),
    ("divisions/Division.cpp", '"dialogs/DDDlgConfirm.h"', False),
    ("divisions/Division.cpp", '"engine3d/3DScene.h"', False),
    ("divisions/Division.cpp", '"platform/Window.h"', False),
    ("divisions/Division.cpp", '"battle/DDModeBattle3D.h"', False),
    ("divisions/Division.cpp", "<SDL.h>", False),
    ("divisions/Division.cpp", "<GL/gl.h>", False),
    ("divisions/Division.cpp", '"divisions/Missing.h"', False),
    ("battle/DDModeBattle3D.cpp", '"persons/Person.h"', True),
    # The battle object is the model half of the battle's folder; the screen half sits on it.
    ("battle/Battle.cpp", '"battle/Battle.h"', True),
    ("battle/BattleStep.cpp", '"Battle.h"', True),
    ("battle/Battle.cpp", '"divisions/Formation.h"', True),
    ("battle/Battle.cpp", '"persons/Person.h"', True),
    ("battle/Battle.cpp", '"shell/GameFlags.h"', True),
    ("battle/Battle.cpp", '"engine3d/Mesh.h"', True),
    ("battle/Battle.cpp", '"ui/Renderer.h"', False),
    ("battle/Battle.cpp", '"dialogs/DDDlgConfirm.h"', False),
    ("battle/Battle.cpp", '"shell/DDMode.h"', False),
    ("battle/Battle.cpp", '"engine3d/3DScene.h"', False),
    ("battle/Battle.cpp", '"platform/Window.h"', False),
    ("battle/Battle.cpp", '"battle/DDModeBattle3D.h"', False),
    ("battle/Battle.h", '"DDModeBattle3D.h"', False),
    ("battle/Battle.cpp", "<GL/gl.h>", False),
    ("battle/Battle.cpp", "<SDL.h>", False),
    ("battle/DDModeBattle3D.cpp", '"battle/Battle.h"', True),
    ("battle/DDModeBattle3DView.cpp", '"engine3d/3DScene.h"', True),
    ("battle/DDModeBattle3D.cpp", '"ui/Renderer.h"', True),
    ("battle/DDModeBattle3D.cpp", '"dialogs/DDDlgConfirm.h"', True),
    ("divisions/Division.cpp", '"battle/Battle.h"', False),
    ("persons/Captain.cpp", '"battle/Battle.h"', False),
    ("frontend/DDModeMenu.cpp", '"battle/Battle.h"', True),
    ("frontend/DDModeMenu.cpp", '"divisions/Formation.h"', True),
    ("frontend/DDModeMenu.cpp", '"battle/DDModeBattle3D.h"', True),
    ("battle/DDModeBattle3D.cpp", '"frontend/DDModeMenu.h"', False),
    ("foundation/Graph.cpp", '"platform/Clock.h"', True),
    ("foundation/Graph.cpp", '"platform/Window.h"', False),
    ("foundation/Graph.cpp", '"ui/MyImage.h"', False),
    ("shell/GameFlags.cpp", '"shell/DDMode.h"', False),
    ("shell/GameFlags.cpp", '"ui/MyImage.h"', True),
    ("shell/DDMode.cpp", '"shell/GameFlags.h"', True),
    ("shell/DDMode.cpp", '"ui/Renderer.h"', True),
    ("shell/DDMode.cpp", '"dialogs/DDDlgConfirm.h"', False),
    ("ui/MyImage.cpp", '"ui/Renderer.h"', False),
    ("ui/MyImage.cpp", "<GL/gl.h>", False),
    ("ui/Renderer.cpp", "<GL/gl.h>", True),
    ("ui/Renderer.cpp", "<SDL.h>", False),
    ("platform/Window.cpp", "<SDL.h>", True),
    ("platform/Clock.cpp", "<SDL.h>", False),
    ("platform/Clock.cpp", "<chrono>", True),
    ("platform/Clock.cpp", "<asio.hpp>", True),
    ("shell/DDMode.cpp", "<asio.hpp>", False),
    ("ui/Renderer.cpp", "<sys/socket.h>", False),
    ("sandbox/Thing.cpp", '"foundation/Log.h"', False),
]


def write_tree(root, files):
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(text)


class Result:
    def __init__(self, returncode, stdout):
        self.returncode = returncode
        self.stdout = stdout


def run_check(src, headless):
    output = io.StringIO()
    with contextlib.redirect_stdout(output):
        returncode = check_layers.main(["--headless", headless, src])
    return Result(returncode, output.getvalue())


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.folder.name, "src")
        self.headless = os.path.join(self.folder.name, "headless_base.txt")
        with open(self.headless, "w", encoding="utf-8") as stream:
            stream.write(HEADLESS)

    def tearDown(self):
        self.folder.cleanup()

    def check(self, including, included):
        with tempfile.TemporaryDirectory() as folder:
            src = os.path.join(folder, "src")
            files = {relative: "#pragma once\n" for relative in BASE_FILES}
            files[including] = f"// one include\n#include {included}\n\nint nValue = 0;\n"
            write_tree(src, files)
            return run_check(src, self.headless)

    def test_each_include_passes_or_fails_as_the_layer_table_says(self):
        for including, included, passes in CASES:
            with self.subTest(including=including, included=included):
                result = self.check(including, included)
                self.assertEqual(result.returncode, 0 if passes else 1, result.stdout)
                if not passes:
                    self.assertIn(f"src/{including}:", result.stdout)

    def test_a_wrong_include_is_named_with_its_line_and_reason(self):
        result = self.check("divisions/Division.cpp", '"shell/DDMode.h"')
        self.assertIn("src/divisions/Division.cpp:2: includes shell/DDMode.h: a model includes only", result.stdout)

    def test_a_wrong_include_of_the_battle_object_is_named_as_a_model_s(self):
        result = self.check("battle/BattleStep.cpp", '"ui/Renderer.h"')
        self.assertIn("src/battle/BattleStep.cpp:2: includes ui/Renderer.h: the battle object is a model", result.stdout)

    def test_every_wrong_include_of_a_tree_is_listed(self):
        files = {relative: "#pragma once\n" for relative in BASE_FILES}
        files["divisions/Division.cpp"] = '#include "ui/Renderer.h"\n#include "foundation/Log.h"\n#include <SDL.h>\n'
        write_tree(self.src, files)
        result = run_check(self.src, self.headless)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Division.cpp:1:", result.stdout)
        self.assertNotIn("Division.cpp:2:", result.stdout)
        self.assertIn("Division.cpp:3:", result.stdout)

    def test_the_command_fails_on_a_wrong_include_and_needs_the_headless_list(self):
        write_tree(self.src, {"foundation/Log.h": "#pragma once\n", "foundation/Log.cpp": '#include "ui/Renderer.h"\n',
                              "ui/Renderer.h": "#pragma once\n"})
        command = [sys.executable, SCRIPT, "--headless", self.headless, self.src]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/foundation/Log.cpp:1: includes ui/Renderer.h", result.stdout)
        without_list = subprocess.run(command[:2] + [self.src], capture_output=True, text=True, check=False)
        self.assertNotEqual(without_list.returncode, 0)


if __name__ == "__main__":
    unittest.main()
