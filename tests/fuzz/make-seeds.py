#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/<target>/: a few
real inputs each, from the project's fixtures and examples or in the forms
the program writes. Run again only to change the seeds."""

import json
import pathlib
import re
import shutil
import struct

here = pathlib.Path(__file__).resolve().parent
root = here.parents[1]
corpus = here / "corpus"


def seeds(target, files):
    folder = corpus / target
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for name, content in files.items():
        (folder / name).write_bytes(content)


# Presets: the bundled sample's and two older formats the upgrade chain reads.
seeds("preset", {
    "booklet.fvPreset": (root / "examples/booklet.fvPreset").read_bytes(),
    "format-270.xml": (root / "tests/data/presets/format-270.xml").read_bytes(),
    "format-20240517.xml": (root / "tests/data/presets/format-20240517.xml").read_bytes(),
})


# Qt 5's data stream: a variant map as the binary serializer writes it.
def qstring(text):
    if text is None:
        return struct.pack(">I", 0xFFFFFFFF)
    data = text.encode("utf-16-be")
    return struct.pack(">I", len(data)) + data


def variant(value):
    if value is None:
        return struct.pack(">Ib", 0, 1)
    if isinstance(value, bool):
        return struct.pack(">Ibb", 1, 0, int(value))
    if isinstance(value, int):
        return struct.pack(">Ibi", 2, 0, value)
    if isinstance(value, float):
        return struct.pack(">Ibd", 6, 0, value)
    if isinstance(value, str):
        return struct.pack(">Ib", 10, 0) + qstring(value)
    if isinstance(value, bytes):
        return struct.pack(">IbI", 12, 0, len(value)) + value
    if isinstance(value, dict):
        return struct.pack(">Ib", 8, 0) + variant_map(value)
    if isinstance(value, list):
        return struct.pack(">IbI", 9, 0, len(value)) + b"".join(variant(item) for item in value)
    if isinstance(value, tuple):  # (type name, text): one of the program's length types
        name = value[0].encode() + b"\0"
        return struct.pack(">IbI", 1024, 0, len(name)) + name + qstring(value[1])
    raise TypeError(value)


def variant_map(entries):
    out = struct.pack(">I", len(entries))
    for key in sorted(entries, reverse=True):
        out += qstring(key) + variant(entries[key])
    return out


seeds("binary_serializer", {
    "document": variant_map({
        "type": "app::model::FVDocument",
        "version": 20250405,
        "root": {
            "model_type": "app::model::DocumentModel",
            "columns": 2,
            "gap": 12.5,
            "autoGrid": True,
            "label": "Booklet",
            "sheetWidth": ("toolbox::paper::universal_t", "210_mm"),
            "sheetSize": ("toolbox::paper::multi_t", "210_mm;8.5_in"),
            "blob": b"\x00\x01",
            "nothing": None,
            "marksList": {"model_type": "app::model::MarksList",
                          "items": [{"model_type": "app::model::CropMarksParameters", "enabled": True}]},
        },
    }),
    "empty": variant_map({}),
})


# The steps wire, in the fuzz target's records: a byte with the count of
# descriptors in its low two bits and the length above, then the bytes.
def record(data, descriptors=0):
    if len(data) < 63:
        return bytes([len(data) << 2 | descriptors]) + data
    return bytes([63 << 2 | descriptors]) + struct.pack(">H", len(data) - 1) + data


def step_header(length, kind_of_message, step, kind=0):
    return struct.pack(">IBQB", length, kind_of_message, step, kind)


def step_message(kind_of_message, step, payload=b"", descriptors=0, kind=0):
    out = record(step_header(len(payload), kind_of_message, step, kind), descriptors)
    return out + (record(payload) if payload else b"")


def byte_array(data):
    return struct.pack(">I", len(data)) + data


HAND, STOP, CHILD_MAY_START, REPORT, ENDED = 1, 2, 3, 5, 9
seeds("step_wire", {
    "hand-and-stop": step_message(HAND, 1, byte_array(b"hot-folder-list") + byte_array(b"settings"), 1)
    + step_message(STOP, 1, descriptors=1) + step_message(CHILD_MAY_START, 1),
    "report-and-end": step_message(REPORT, 3, b"\x00\x00\x00\x02ok", kind=2) + step_message(ENDED, 3, b"result")
    + step_message(ENDED, 4, kind=1),
})


# The pipe: 4-byte big-endian lengths, control strings and envelopes.
def frame(data):
    return struct.pack(">I", len(data)) + data


def field(number, data):
    return bytes([number << 3 | 2, len(data)]) + data


ping = field(1, field(1, field(1, b"abc")))
page_count = field(1, field(6, field(1, b"d1")))
count_reply = field(2, field(6, bytes([1 << 3, 12])))
seeds("pipe_framing", {
    # The first byte sets the size of the parts the rest arrives in.
    "control-strings": b"\x05" + frame(b"#!child:close") + frame(b"#!send:nothing"),
    "envelopes": b"\x00" + frame(ping) + frame(page_count) + frame(count_reply) + frame(b""),
})


def post(body, headers=""):
    return (f"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{headers}"
            f"Content-Length: {len(body)}\r\n\r\n").encode() + body


rpc = json.dumps({"jsonrpc": "2.0", "id": 1, "method": "getStringProperty",
                  "params": ["mainWindow/title", "text"]}).encode()
seeds("http_request_parser", {
    "pipelined": b"\x07" + post(rpc) + post(b"{}", "Connection: keep-alive\r\n"),
    "failures": b"\x3f" + b"POST / HTTP/1.0\r\n\r\n" + b"GET / HTTP/1.1\r\nOrigin: http://x\r\n\r\n"
    + post(b"[1]", "Connection: close\r\n"),
})


# Hot folders as the program writes its list file.
folder = {"delete-source-files": False, "delay-sec": 5, "enabled": True, "local-presets": True,
          "name": "Flyers", "overwrite-target-files": False, "preset": "/presets/booklet.fvPreset",
          "skip-existing-files": True, "source-folder": "/shop/in", "source-mask": "^inv",
          "source-mask-is-regex": True, "target-folder": "/shop/out", "target-template": "{name}-out"}
seeds("hot_folder_list", {
    "hot-folders.json": (json.dumps([folder, {"name": "Only a name"}], indent=4, sort_keys=True) + "\n").encode(),
    "mixed": json.dumps([1, "x", {}, {"name": 12, "enabled": None, "delay-sec": "30"}]).encode(),
})


# A translation file: the first context of a shipped language file, and the
# first message of the next, which is not translated yet.
russian = (root / "UserInterface/Translation/lang/Russian.ts").read_text(encoding="utf-8")
contexts = re.findall(r"<context>.*?</context>\n", russian, re.S)
unfinished = re.match(r"(<context>.*?</message>\n)", contexts[1], re.S).group(1) + "</context>\n"
head = russian[:russian.index("<context>")]
seeds("translation_file", {
    "Russian-start.ts": (head + contexts[0] + unfinished + "</TS>\n").encode(),
})
