#!/usr/bin/env python3
"""Checks the maintainers' pages against the tree they describe.

usage: check_docs.py ROOT PAGE...

Every path a page names in backticks (a word starting src/, tests/, bench/, scripts/, assets/
or docs/) must exist under ROOT. In the walk of one swipe (the section whose heading starts
"## One swipe"), every `Name()` or `Class::Member` must be found in the file that the same step
names before it: `Class::Member` as written, or the class declared there and the member in it;
`Name()` as a call or a definition. Prints one line per fault and exits 1 when there is any.
"""

import glob
import os
import re
import sys

PATH = re.compile(r"(src|tests|bench|scripts|assets|docs)/")
SPAN = re.compile(r"`([^`\n]+)`")
FUNCTION = re.compile(r"(~?[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*)(\(\))?")
STEP = re.compile(r"\s*(\d+\.|[-*])\s")
WALK = "## One swipe"


def path_exists(root, word):
    if any(c in word for c in "*?["):
        return bool(glob.glob(os.path.join(root, word)))
    return os.path.exists(os.path.join(root, word))


def found_in(text, name, called):
    if "::" in name:
        owner, member = name.rsplit("::", 1)
        if re.search(r"(?<!\w)" + re.escape(name) + r"(?!\w)", text):
            return True
        declared = re.search(r"\b(class|struct)\s+" + re.escape(owner.split("::")[-1]) + r"\b", text)
        used = re.search(r"(?<!\w)" + re.escape(member) + (r"\s*\(" if called else r"\b"), text)
        return bool(declared and used)
    return bool(re.search(r"(?<!\w)" + re.escape(name) + r"\s*\(", text))


def check_page(root, page, faults):
    """Returns how many paths and walk functions the page names."""
    paths = functions = 0
    in_fence = in_walk = False
    step_file = None
    with open(os.path.join(root, page), encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = f"{page}:{number}"
        if line.startswith("```"):
            in_fence = not in_fence
            continue
        if not in_fence and line.startswith("## "):
            in_walk = line.startswith(WALK)
            step_file = None
        # A step of the walk starts at its list marker; a blank line ends it.
        if not line.strip() or STEP.match(line):
            step_file = None
        spans = [line] if in_fence else SPAN.findall(line)
        for span in spans:
            for word in span.split():
                word = word.strip("\"'(),;:")
                if PATH.match(word):
                    paths += 1
                    if not path_exists(root, word):
                        faults.append(f"{where}: `{word}` does not exist")
            if not in_walk or in_fence:
                continue
            span = span.strip()
            if PATH.match(span) and os.path.isfile(os.path.join(root, span)):
                step_file = span
                continue
            named = FUNCTION.fullmatch(span)
            if not named or ("::" not in named.group(1) and not named.group(2)):
                continue
            functions += 1
            if step_file is None:
                faults.append(f"{where}: `{span}` names no file before it in its step")
                continue
            with open(os.path.join(root, step_file), encoding="utf-8") as source:
                if not found_in(source.read(), named.group(1), bool(named.group(2))):
                    faults.append(f"{where}: `{span}` is not in `{step_file}`")
    return paths, functions


def main(argv):
    if len(argv) < 3:
        print("usage: check_docs.py ROOT PAGE...", file=sys.stderr)
        return 2
    root, pages = argv[1], argv[2:]
    faults = []
    paths = functions = 0
    for page in pages:
        p, f = check_page(root, page, faults)
        paths, functions = paths + p, functions + f
    if functions == 0:
        faults.append(f"no step of a walk (a section headed \"{WALK}\") names a function in {', '.join(pages)}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults")
        return 1
    print(f"{paths} paths and {functions} functions of the walk found")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
