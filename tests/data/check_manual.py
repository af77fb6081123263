#!/usr/bin/env python3
"""Checks that the manual is well-formed, that its links inside the page lead somewhere, and that
every text it promises to show (the messages, menu items, buttons and options) is there exactly
as the program shows it.

usage: check_manual.py MANUAL SOURCE_DIR
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The texts the manual quotes, by header and constant; "numbered" takes every reader text that
# starts with its three-digit check number.
PROMISED = {
    "src/core/statement/ReaderTexts.h": [
        "numbered", "recordStage", "cannotOpen", "cannotRead", "notRegularFile", "tooLarge",
        "nameNotUtf8", "unmarkedUtf16", "notLocalFile", "alreadyOpen", "allItemsCaption",
        "totalsPanel", "newSheetTotals", "printViewCaption", "batchStatus",
    ],
    "src/core/text/AppTexts.h": [
        "title", "version", "closeQuestion", "settingsTab", "viewTab", "helpTab",
        "backgroundGroup", "rowStripes", "columnStripes", "gridLines", "supportGroup",
        "printGroup", "halfWidth", "closeGroup", "closeQuery", "saveStatus", "styleNotFound",
        "settingsNotSaved", "settingsTooLarge",
    ],
    "src/core/print/PrintTexts.h": [
        "pageFailed", "noLinesToPrint", "iconFailed", "fileNameLabel", "computerNameLabel", "userNameLabel",
        "madeAtLabel", "subtotalLabel", "totalLabel", "averageLabel", "chooserNext",
        "chooserCancel", "allColumns",
    ],
    "src/core/session/SessionTexts.h": ["tempFolderFailed", "printWithoutTempFolder"],
    "src/core/shortcut/ShortcutTexts.h": [
        "sendToButton", "desktopButton", "startMenuButton", "startupButton", "sendToFolder",
        "desktopFolder", "startMenuFolder", "startupFolder", "exists", "updated",
        "updatedStatus", "updateFailed", "deleted", "deletedStatus", "deleteFailed",
        "deleteFailedStatus", "created", "createdStatus", "createFailed", "openFolder",
    ],
    "src/core/help/HelpTexts.h": [
        "helpFileButton", "versionButton", "propertiesButton", "supportButton", "homeButton",
        "helpNotFound",
    ],
    "src/core/sheets/MenuTexts.h": [
        "loadCsv", "widthAdjust", "toTop", "toBottom", "monthList", "monthDetails",
        "selectColumns", "calculator", "sourceCsv", "removeItem",
    ],
    "src/core/text/TextDialogTexts.h": ["close"],
    "src/core/analysis/AnalysisTexts.h": [
        "tab", "otherGroup", "searchPlaceholder", "exportButton", "activeScope", "allScope",
        "byMerchant", "byCategory", "byUser",
    ],
    "src/library/LibraryTexts.h": [
        "tab", "keepStatements", "openButton", "openFolderButton", "forgetButton", "forgetAllButton",
        "fileGone",
    ],
    "src/core/checks/CheckTexts.h": [
        "tab", "dismissButton", "showLinesButton", "nothingFound", "offline",
    ],
}
# Rules of figures the manual states, each as the program's own print rules have it: the average
# adds 0.5 and truncates toward zero, which is not rounding for a negative sum.
STATED_RULES = [
    "合計 -1,500 を 3 行で割った平均は -499 になります",
]

CONSTANT = re.compile(
    r'inline\s+const\s+QString\s+(\w+)\s*=\s*QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)\s*;')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
ESCAPES = {"r": "\r", "n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def constants(header):
    found = {}
    for match in CONSTANT.finditer(header.read_text(encoding="utf-8")):
        found[match.group(1)] = "".join(unescape(m) for m in LITERAL.findall(match.group(2)))
    return found


def fragments(text):
    """The fixed pieces of a text: what stays between its placeholders and line breaks."""
    pieces = re.split(r"%\d|\r\n|\n", text)
    return [p.strip() for p in pieces if len(p.strip()) >= 2]


def squeezed(text):
    return re.sub(r"\s+", " ", text)


def main():
    manual_path, source = Path(sys.argv[1]), Path(sys.argv[2])
    problems = []
    try:
        root = ET.parse(manual_path).getroot()
    except ET.ParseError as error:
        print(f"{manual_path.name}: not well-formed: {error}")
        return 1
    page = squeezed("".join(root.itertext()))

    ids = {e.get("id") for e in root.iter() if e.get("id")}
    targets = {e.get("href") for e in root.iter() if (e.get("href") or "").startswith("#")}
    for href in sorted(targets):
        if href[1:] not in ids:
            problems.append(f"link {href} leads nowhere")

    for header, names in PROMISED.items():
        texts = constants(source / header)
        if not texts:
            problems.append(f"{header}: no texts found")
            continue
        wanted = []
        for name in names:
            if name == "numbered":
                numbered = [(n, t) for n, t in texts.items() if re.match(r"\d{3}\.", t)]
                if not numbered:
                    problems.append(f"{header}: no numbered texts found")
                wanted.extend(numbered)
            elif name in texts:
                wanted.append((name, texts[name]))
            else:
                problems.append(f"{header}: {name} is gone; the manual quotes it")
        for name, text in wanted:
            for piece in fragments(text):
                if squeezed(piece) not in page:
                    problems.append(f"{Path(header).stem}::{name}: \"{piece}\" is not in the manual")

    for rule in STATED_RULES:
        if squeezed(rule) not in page:
            problems.append(f"the manual does not state: \"{rule}\"")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
