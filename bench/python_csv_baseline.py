#!/usr/bin/env python3
"""What `quillmark --json FILE` does for one statement file, written in plain Python 3 with the
standard library only. It is the yardstick for the reader's speed: same checks, same JSON."""

import csv
import datetime
import io
import json
import os
import sys

BLANKS = "".join(chr(c) for c in range(33))  # trimming removes code 32 and below
WEEKDAYS = "月火水木金土日"  # date.weekday(): Monday is 0
FORMAT_FAILURE = "CSVファイルの形式・内容が違います"


class ReadFailure(Exception):
    pass


def parts_of(text, *slices):
    values = []
    for start, end in slices:
        part = text[start:end]
        if not (part.isascii() and part.isdigit()):
            raise ReadFailure()
        values.append(int(part))
    return values


def trade_date(text, cache={}):
    formatted = cache.get(text)
    if formatted is None:
        if len(text) != 10 or text[4] != "/" or text[7] != "/":
            raise ReadFailure()
        year, month, day = parts_of(text, (0, 4), (5, 7), (8, 10))
        try:
            date = datetime.date(year, month, day)
        except ValueError:
            raise ReadFailure() from None
        formatted = cache[text] = f"{text}({WEEKDAYS[date.weekday()]})"
    return formatted


def record_date(text):
    # Fee lines leave the date empty or give only year and month; those stay as written.
    if not text:
        return text
    if len(text) == 7 and text[4] == "/":
        year, month = parts_of(text, (0, 4), (5, 7))
        if year >= 1 and 1 <= month <= 12:
            return text
    return trade_date(text)


def summary_fields(row):
    if row is None or len(row) != 4 or row[0] or row[1]:
        raise ReadFailure()
    return row[2].strip(BLANKS), row[3].strip(BLANKS)


def read_statement(path):
    with open(path, "rb") as file:
        text = file.read().decode("cp932")
    # Ideographic spaces become spaces, then each pair of spaces one (left to right, no overlap).
    text = text.replace("\u3000", " ").replace("  ", " ")
    lines = csv.reader(io.StringIO(text, newline=""), strict=False)
    name = os.path.basename(path)
    messages = []
    detail_captions = ["利用者", "カテゴリ", "利用日", "利用先", "利用金額", "支払区分", "今回回数",
                       "訂正サイン", "支払金額", "国内海外", "摘要", "備考"]
    summary_captions = ["今回のお支払日", "今回のお支払金額合計(￥)", "明細件数",
                        "うち国内ご利用金額合計(￥)", "うち海外ご利用金額合計(￥)"]

    try:
        summary = []
        for column in (0, 1, 3, 4):
            label, value = summary_fields(next(lines, None))
            summary_captions[column] = label
            summary.append(trade_date(value) if column == 0 else value)
        line5 = next(lines, None)
        if line5 is None or len(line5) != 1:
            raise ReadFailure()
    except ReadFailure:
        return name, False, ["280." + FORMAT_FAILURE + "\r\n" + name], detail_captions, [], [], \
            summary_captions

    failed = False
    try:
        heading = next(lines, None)
        if heading is None or len(heading) != 12:
            raise ReadFailure()
        for column, caption in enumerate(heading):
            caption = caption.strip(BLANKS)
            if not caption:
                raise ReadFailure()
            detail_captions[column] = caption
    except ReadFailure:
        messages.append("340." + FORMAT_FAILURE + "\r\n" + name)
        failed = True

    rows = []
    try:
        for record in lines:
            if len(record) != 12:
                raise ReadFailure()
            row = [field.strip(BLANKS) for field in record]
            row[2] = record_date(row[2])
            rows.append(row)
    except ReadFailure:
        messages.append(FORMAT_FAILURE + "\r\n" + name)
        failed = True

    if failed:
        return name, False, messages, detail_captions, [], [], summary_captions
    summary.insert(2, f"{len(rows):,}")
    return name, True, messages, detail_captions, rows, [summary], summary_captions


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: python_csv_baseline.py FILE")
    path = os.path.abspath(sys.argv[1])
    name, loaded, messages, detail_captions, rows, summary_rows, summary_captions = \
        read_statement(path)
    summary_captions[0] = f"今回のお支払日 ({len(summary_rows)})"
    report = {
        "statements": [{
            "path": path,
            "sheet": os.path.splitext(name)[0],
            "loaded": loaded,
            "messages": messages,
            "detailCaptions": detail_captions,
            "rows": rows,
        }],
        "summary": {"captions": summary_captions, "rows": summary_rows},
    }
    sys.stdout.buffer.write(json.dumps(report, ensure_ascii=False).encode() + b"\n")
    sys.exit(0 if loaded else 1)


if __name__ == "__main__":
    main()
