#!/usr/bin/env python3
"""Prints apt source entries for Debian's source packages, copied from the machine's own entries.

The archive is whichever the machine already installs from: each "deb" entry of
/etc/apt/sources.list.d/*.sources (deb822) or /etc/apt/sources.list (one-line) is repeated with the
type deb-src, so no host name is written anywhere. Prints nothing when source entries exist already.
  web/deb-src.py            the new entries in deb822 form (empty when none are needed)
"""
import glob
import sys


def stanzas(text):
    """The stanzas of a deb822 file as dicts (continuation lines joined, comments dropped)."""
    current, key = {}, None
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if current:
                yield current
            current, key = {}, None
            continue
        if line[0] in " \t" and key:
            current[key] += " " + line.strip()
            continue
        key, _, value = line.partition(":")
        key = key.strip()
        current[key] = value.strip()
    if current:
        yield current


def one_line_entries(text):
    """The "deb" lines of a sources.list as stanzas: [options] URI suite components..."""
    for line in text.splitlines():
        words = line.split("#", 1)[0].split()
        if not words or words[0] not in ("deb", "deb-src"):
            continue
        kind, rest = words[0], words[1:]
        options = {}
        if rest and rest[0].startswith("["):
            opts = []
            while rest:
                word = rest.pop(0)
                opts.append(word.strip("[]"))
                if word.endswith("]"):
                    break
            for opt in " ".join(opts).split():
                name, _, value = opt.partition("=")
                if name == "signed-by":
                    options["Signed-By"] = value
        if len(rest) < 2:
            continue
        entry = {"Types": kind, "URIs": rest[0], "Suites": rest[1], "Components": " ".join(rest[2:])}
        entry.update(options)
        yield entry


def main():
    entries = []
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(path, encoding="utf-8") as f:
            entries += [s for s in stanzas(f.read()) if s.get("Enabled", "yes").lower() != "no"]
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            with open(path, encoding="utf-8") as f:
                entries += list(one_line_entries(f.read()))
        except OSError:
            pass
    have_src = {(e["URIs"], e["Suites"]) for e in entries if "deb-src" in e.get("Types", "").split()}
    out = []
    for e in entries:
        if "deb" not in e.get("Types", "").split() or (e.get("URIs"), e.get("Suites")) in have_src:
            continue
        if not e.get("URIs") or not e.get("Suites"):
            continue
        lines = ["Types: deb-src", "URIs: " + e["URIs"], "Suites: " + e["Suites"]]
        if e.get("Components"):
            lines.append("Components: " + e["Components"])
        if e.get("Signed-By"):
            lines.append("Signed-By: " + e["Signed-By"])
        out.append("\n".join(lines))
    if out:
        print("\n\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
