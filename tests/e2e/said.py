#!/usr/bin/env python3
"""What the program says in a language, for the screen reader test.

said.py [--plain] LANGUAGE CONTEXT SOURCE [ARG...]
    The program's text SOURCE of CONTEXT in LANGUAGE (its translation in translations/, or SOURCE
    itself for English: "C" or "en"), with %1, %2, ... filled in by the ARGs. The access key's "&"
    is kept; "--plain" drops it.
said.py --regex [--plain] LANGUAGE CONTEXT SOURCE [ARG...]
    The same as an extended regular expression that matches the text: its own characters stand
    for themselves, and each ARG is put in as a regular expression.
"""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "..", "translations")


def translation(language, context, source):
    if language in ("C", "en"):
        return source
    tree = ElementTree.parse(os.path.join(TRANSLATIONS, "quillbee_%s.ts" % language))
    for ctx in tree.getroot().iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") == source:
                return message.findtext("translation") or source
    sys.exit("said.py: no %s|%s in %s" % (context, source, language))


def main(argv):
    regex = "--regex" in argv
    plain = "--plain" in argv
    argv = [a for a in argv if a not in ("--regex", "--plain")]
    language, context, source, args = argv[0], argv[1], argv[2], argv[3:]
    text = translation(language, context, source)
    if plain:
        text = text.replace("&", "")
    out = ""
    for part in re.split(r"(%[1-9])", text):
        if re.fullmatch(r"%[1-9]", part):
            number = int(part[1:])
            out += args[number - 1] if number <= len(args) else part
        else:
            out += re.sub(r"([][\\.^$*+?(){}|/])", r"\\\1", part) if regex else part
    print(out)


if __name__ == "__main__":
    main(sys.argv[1:])
