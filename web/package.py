#!/usr/bin/env python3
"""Assembles the web page in OUT from the compiled program (OBJ) and the repository (ROOT).

  web/package.py --root ROOT --obj OBJ --out OUT

OUT receives index.html, glassharbor.js and glassharbor.wasm, content.js and content.data (the
content folder and the fonts, as emscripten's file packager lays them into the page's file system,
without the pictures and sounds the first scenes do not need), content-rest.js and
content-rest.data (those, which the page fetches once the title is up), hints/ (the content's hint pages, which the game opens beside the page in a tab of their own),
tests.js and tests.data (the play scripts, loaded only when the address asks for one), and a
compressed copy of each (.gz, and .br where Debian's brotli is installed) that web/serve.py sends
to browsers that accept it. The fonts (the labels' and the Chinese texts') are cut down to the
glyphs the content's texts use, plus ASCII, kana and digits for typed input. Prints the size of
each piece.
"""
import argparse
import glob
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import re
import struct
import sys
import tempfile
import zipfile

PACKAGER = "/usr/share/emscripten/tools/file_packager.py"
# The label font the engine looks for first; the page's file system has the subset at this path.
FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"
# The font the string table names for Chinese (assets/StringDataStore.json), at its own path too;
# a collection, of which the first face is taken.
CHINESE_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
TEXT_SUFFIXES = (".json", ".csv", ".txt")
SOURCE_SUFFIXES = (".cpp", ".h")
PACKAGE_SUFFIXES = (".ghpack",)
# Served beside the page rather than packaged: the game opens these pages in a tab of their own.
PAGE_FOLDERS = ("hints",)
PAGE_SUFFIXES = (".html", ".css")
GAME_FOLDERS = ("core", "escape", "story", "macro_story", "data", "outgame", "engine")
# What a player sees before the rest of the content is fetched: the build's first scenes (the start
# scene and the title it leads to), with the pictures and sounds they and the game's code name.
FIRST_SCENES = 2
MEDIA = (("images", (".png",)), ("sounds", (".ogg", ".wav", ".mp3")))
SMALL_SOUND = 32 << 10
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Always drawable, whatever the content says: ASCII, the kana, CJK punctuation, full-width forms.
ALWAYS = [(0x20, 0x7E), (0x3000, 0x303F), (0x3040, 0x309F), (0x30A0, 0x30FF), (0xFF01, 0xFF5E), (0x2026, 0x2026)]


def text_characters(name, text, chars):
    chars.update(text)
    if name.endswith(".json"):
        # Escaped characters (\\u3042) are characters of the texts too.
        try:
            chars.update(json.dumps(json.loads(text), ensure_ascii=False))
        except ValueError:
            pass


def content_characters(root):
    """Every character in the content's text files (scenes, tables, strings, macros, the texts
    inside its asset packages) and in the game's sources (the labels they write themselves)."""
    chars = set()
    folders = [os.path.join(root, "content")] + [os.path.join(root, d) for d in GAME_FOLDERS]
    for top in folders:
        for folder, _, files in os.walk(top):
            for name in files:
                path = os.path.join(folder, name)
                if name.endswith(PACKAGE_SUFFIXES):
                    try:
                        with zipfile.ZipFile(path) as z:
                            for info in z.infolist():
                                if info.filename.endswith(TEXT_SUFFIXES) and info.file_size < (8 << 20):
                                    text_characters(info.filename, z.read(info).decode("utf-8", "ignore"), chars)
                    except zipfile.BadZipFile:
                        pass
                    continue
                if not name.endswith(TEXT_SUFFIXES + SOURCE_SUFFIXES):
                    continue
                with open(path, encoding="utf-8", errors="ignore") as f:
                    text_characters(name, f.read(), chars)
    for low, high in ALWAYS:
        chars.update(chr(c) for c in range(low, high + 1))
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def subset_font(text, target, source=FONT):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
        text_file = f.name
    try:
        # Debian's fontTools belongs to Debian's python3, whatever python3 is first on PATH.
        subprocess.run(["/usr/bin/python3", "-m", "fontTools.subset", source, "--text-file=" + text_file,
                        "--font-number=0",
                        "--output-file=" + target, "--no-hinting", "--layout-features=", "--name-IDs=*",
                        "--notdef-outline"], check=True)
    finally:
        os.unlink(text_file)


def package(out, name, mappings, excluded=()):
    """A file-packager package NAME.data with its loader NAME.js, without the files that match
    the patterns `excluded`."""
    args = [sys.executable, PACKAGER, os.path.join(out, name + ".data"), "--js-output=" + os.path.join(out, name + ".js"),
            "--no-node"]
    for source, target in mappings:
        args += ["--preload", source + "@" + target]
    if excluded:
        args += ["--exclude"] + list(excluded)
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, EMCC_SKIP_SANITY_CHECK="1"))


def link_folders(loader, root, mappings):
    """The packager copies files only: the links of the test fixtures to the content's folders
    (tests/fixtures/episodes/images -> content/images) are made again in the page's file system,
    after the package has laid out its folders."""
    links = []
    for source, target in mappings:
        for folder, dirs, files in os.walk(source):
            for name in dirs + files:
                path = os.path.join(folder, name)
                if os.path.islink(path):
                    where = target + "/" + os.path.relpath(path, source).replace(os.sep, "/")
                    links.append([os.readlink(path), where])
    if not links:
        return
    with open(loader, "a", encoding="utf-8") as f:
        # preRun callbacks run last-pushed first: the link's folder may not be there yet.
        f.write("\nModule.preRun.push(function () {\n  %s.forEach(function (l) {\n"
                "    FS.mkdirTree(l[1].slice(0, l[1].lastIndexOf('/')));\n    FS.symlink(l[0], l[1]);\n  });\n});\n"
                % json.dumps(links))


def strings_in(path):
    with open(path, encoding="utf-8", errors="ignore") as f:
        return set(STRING.findall(f.read()))


def split_content(root):
    """The content's pictures and sounds that the first scenes do not need, as content paths (the
    rest, fetched after the title), and the scenes that wait for them: every scene but the first
    ones. A first scene's needs are the media its file, the templates and resources it names (and
    those name) and the game's sources name, and every short sound; the data assets may name
    anything, and until the rest is there the game knows those files by their sizes alone."""
    content = os.path.join(root, "content")
    media = {}
    for folder, suffixes in MEDIA:
        top = os.path.join(content, folder)
        for where, _, files in os.walk(top):
            for name in files:
                stem, suffix = os.path.splitext(name)
                if suffix in suffixes:
                    ref = os.path.relpath(os.path.join(where, stem), top).replace(os.sep, "/")
                    media.setdefault(ref, []).append(os.path.relpath(os.path.join(where, name), content).replace(os.sep, "/"))
    build = strings_in(os.path.join(content, "settings", "build.json"))
    with open(os.path.join(content, "settings", "build.json"), encoding="utf-8") as f:
        order = [s for s in STRING.findall(f.read()) if s in build and s != "scenes"]
    scenes = sorted(os.path.splitext(n)[0] for n in os.listdir(os.path.join(content, "scenes")) if n.endswith(".json"))
    first_scenes = [s for s in order if s in scenes][:FIRST_SCENES]
    needed, seen = set(), set()
    todo = [os.path.join(content, "scenes", s + ".json") for s in first_scenes]
    for folder in GAME_FOLDERS + ("app",):
        for where, _, files in os.walk(os.path.join(root, folder)):
            todo += [os.path.join(where, n) for n in files if n.endswith(SOURCE_SUFFIXES)]
    while todo:
        path = todo.pop()
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        for text in strings_in(path):
            needed.update(media.get(text, ()))
            if text.startswith(("templates/", "resources/")) and path.endswith(".json"):
                todo.append(os.path.join(content, text + ".json"))
    # Short sounds come first whoever plays them (any button may): a few kilobytes each.
    needed.update(p for paths in media.values() for p in paths
                  if p.startswith("sounds/") and os.path.getsize(os.path.join(content, p)) <= SMALL_SOUND)
    rest = sorted(p for paths in media.values() for p in paths if p not in needed)
    return rest, [s for s in scenes if s not in first_scenes]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        sys.exit("web: " + path + " is not a PNG picture")
    return list(struct.unpack(">II", head[16:24]))


def package_rest(out, root, rest, scenes):
    """The rest of the content in NAME.data, laid end to end, and its list in content-rest.js: the
    page writes the files into its file system when they arrive, and the game knows each meanwhile
    (a picture by its size)."""
    content = os.path.join(root, "content")
    layout, files, at = [], {}, 0
    with open(os.path.join(out, "content-rest.data"), "wb") as data:
        for path in rest:
            with open(os.path.join(content, path), "rb") as f:
                bytes_ = f.read()
            data.write(bytes_)
            layout.append(["/content/" + path, at, at + len(bytes_)])
            at += len(bytes_)
            files[path] = png_size(os.path.join(content, path)) if path.endswith(".png") else [0, 0]
    rest_js = {"manifest": {"files": files, "scenes": scenes}, "layout": layout, "size": at}
    with open(os.path.join(out, "content-rest.js"), "w", encoding="utf-8") as f:
        f.write("// The content the page fetches after the title (web/package.py).\n"
                "Module.ghRest = " + json.dumps(rest_js, ensure_ascii=False) + ";\n")


def compress(path):
    with open(path, "rb") as f:
        data = f.read()
    with open(path + ".gz", "wb") as raw, gzip.GzipFile(fileobj=raw, mode="wb", compresslevel=9, mtime=0) as f:
        f.write(data)
    if shutil.which("brotli"):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", path + ".br", path], check=True)


def copy_pages(source, target):
    """The pages of `source` into `target`, made again: its HTML and CSS files, never a link (a
    link could reach outside the folder)."""
    shutil.rmtree(target, ignore_errors=True)
    count = 0
    for folder, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if not os.path.islink(os.path.join(folder, d))]
        for name in files:
            path = os.path.join(folder, name)
            if os.path.islink(path) or not name.endswith(PAGE_SUFFIXES):
                continue
            where = os.path.join(target, os.path.relpath(path, source))
            os.makedirs(os.path.dirname(where), exist_ok=True)
            shutil.copyfile(path, where)
            count += 1
    return count


def copy_if_changed(source, target):
    if os.path.exists(target):
        with open(source, "rb") as a, open(target, "rb") as b:
            if a.read() == b.read():
                return
    shutil.copyfile(source, target)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--obj", required=True)
    parser.add_argument("--out", required=True)
    a = parser.parse_args()
    root, out = os.path.abspath(a.root), os.path.abspath(a.out)
    os.makedirs(out, exist_ok=True)
    if not os.path.exists(FONT):
        sys.exit("web: the label font " + FONT + " is missing (apt-get install fonts-ipafont-gothic)")

    work = os.path.join(out, ".stage")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    font = os.path.join(work, "font.ttf")
    characters = content_characters(root)
    subset_font(characters, font)
    fonts = [(font, FONT)]
    if os.path.exists(CHINESE_FONT):
        chinese = os.path.join(work, "chinese.ttf")
        subset_font(characters, chinese, CHINESE_FONT)
        fonts.append((chinese, CHINESE_FONT))
    else:
        print("web: " + CHINESE_FONT + " is missing (apt-get install fonts-wqy-microhei): Chinese texts "
              "draw with the label font", file=sys.stderr)
    pages = [os.path.join(root, "content", folder) for folder in PAGE_FOLDERS]
    rest, waiting = split_content(root)
    later = [glob.escape(os.path.join(root, "content", path)) for path in rest]
    package(out, "content", [(os.path.join(root, "content"), "/content")] + fonts,
            excluded=[os.path.join(folder, "*") for folder in pages] + later)
    package_rest(out, root, rest, waiting)
    page_count = sum(copy_pages(folder, os.path.join(out, os.path.basename(folder))) for folder in pages)
    tests = [(os.path.join(root, "tests", "e2e"), "/tests/e2e"), (os.path.join(root, "tests", "fixtures"), "/tests/fixtures"),
             (os.path.join(root, "tests", "web"), "/tests/web")]
    tests = [t for t in tests if os.path.isdir(t[0])]
    package(out, "tests", tests)
    link_folders(os.path.join(out, "tests.js"), root, tests)
    for name in ("glassharbor.js", "glassharbor.wasm"):
        copy_if_changed(os.path.join(a.obj, name), os.path.join(out, name))

    # The program and its packages are named by their content in the page, so a browser never
    # mixes a cached old piece with a new one.
    pieces = ["glassharbor.js", "glassharbor.wasm", "content.js", "content.data", "content-rest.js",
              "content-rest.data", "tests.js", "tests.data"]
    version = hashlib.sha256()
    for name in pieces:
        with open(os.path.join(out, name), "rb") as f:
            version.update(f.read())
    with open(os.path.join(root, "web", "index.html"), encoding="utf-8") as f:
        page = f.read().replace("@VERSION@", version.hexdigest()[:16])
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    for name in pieces + ["index.html"]:
        compress(os.path.join(out, name))
    shutil.rmtree(work, ignore_errors=True)

    print("web: the page's pieces (bytes; compressed as sent):")
    for name in ["index.html"] + pieces:
        path = os.path.join(out, name)
        sent = min(os.path.getsize(p) for p in (path, path + ".gz", path + ".br") if os.path.exists(p))
        print("  %-18s %10d %10d" % (name, os.path.getsize(path), sent))
    print("  pages beside it   %10d files (%s)" % (page_count, ", ".join(f + "/" for f in PAGE_FOLDERS)))
    print("  font subset       %10d (of %d)" % (os.path.getsize(os.path.join(out, "content.data")) and
                                                 subset_size(out), os.path.getsize(FONT)))


def subset_size(out):
    with open(os.path.join(out, "content.js"), encoding="utf-8") as f:
        text = f.read()
    # The packager's metadata names each file with its start and end in the package.
    marker = '"filename": "' + FONT + '"'
    at = text.find(marker)
    if at < 0:
        return 0
    meta = text[text.rfind("{", 0, at): text.find("}", at) + 1]
    try:
        entry = json.loads(meta)
        return entry["end"] - entry["start"]
    except ValueError:
        return 0


if __name__ == "__main__":
    main()
