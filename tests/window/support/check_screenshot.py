#!/usr/bin/env python3
"""Checks a screenshot of the game's window: its size, that it shows a picture rather than one
flat colour, and that every control the UI dump lists stands out from what is around it.

    check_screenshot.py SHOT.png DUMP.txt [WIDTH HEIGHT]

DUMP.txt is the program's standard output; the UI dump is the line holding a JSON array of
controls with reference-pixel rectangles (1920x1080, y up), as --dump-ui prints it.
Only the standard library: the PNG is inflated with zlib and unfiltered here.
"""
import json
import struct
import sys
import zlib

REFERENCE_W, REFERENCE_H = 1920.0, 1080.0
CONTROL_KINDS = {"button", "toggle", "slider", "inputfield"}


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced (depth {depth}, colour type {colour})")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b, c = prev[i], prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        elif kind != 0:
            raise ValueError(f"{path}: unknown row filter {kind}")
        rows.append(line)
        prev = line
    return width, height, channels, rows


def pixel(img, x, y):
    _, _, ch, rows = img
    r = rows[y]
    return r[x * ch], r[x * ch + 1], r[x * ch + 2]


def stats(img, x0, y0, x1, y1, skip=None, step=1):
    """Mean colour and luminance spread of the pixels in [x0,x1) x [y0,y1), minus `skip`."""
    n, sums, lum, lum2 = 0, [0, 0, 0], 0.0, 0.0
    for y in range(y0, y1, step):
        for x in range(x0, x1, step):
            if skip and skip[0] <= x < skip[2] and skip[1] <= y < skip[3]:
                continue
            r, g, b = pixel(img, x, y)
            sums[0] += r
            sums[1] += g
            sums[2] += b
            l = 0.299 * r + 0.587 * g + 0.114 * b
            lum += l
            lum2 += l * l
            n += 1
    if n == 0:
        return None
    mean = [s / n for s in sums]
    spread = max(0.0, lum2 / n - (lum / n) ** 2) ** 0.5
    return mean, spread


def ui_dump(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.strip()
            start = line.find("[")
            if start < 0:
                continue
            try:
                items = json.loads(line[start:])
            except ValueError:
                continue
            if isinstance(items, list) and all(isinstance(i, dict) and "rect" in i for i in items):
                return items
    raise ValueError(f"{path} holds no UI dump (a JSON array of controls with rectangles)")


def main():
    shot, dump = sys.argv[1], sys.argv[2]
    want_w = int(sys.argv[3]) if len(sys.argv) > 3 else 1280
    want_h = int(sys.argv[4]) if len(sys.argv) > 4 else 720
    img = read_png(shot)
    width, height = img[0], img[1]
    failures = []
    if (width, height) != (want_w, want_h):
        failures.append(f"the picture is {width}x{height}, not {want_w}x{want_h}")

    # A picture, not a cleared screen: many colours, none covering most of it, some contrast.
    counts = {}
    for y in range(0, height, 4):
        for x in range(0, width, 4):
            r, g, b = pixel(img, x, y)
            key = (r >> 4, g >> 4, b >> 4)
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    top = max(counts.values())
    overall = stats(img, 0, 0, width, height, step=4)
    if len(counts) < 40 or top > 0.6 * total or overall[1] < 10:
        failures.append(f"the picture is close to one colour: {len(counts)} colours, the commonest on "
                        f"{100 * top // total}% of it, luminance spread {overall[1]:.1f}")

    # Each control against what surrounds it, through the letterbox that fits 16:9 in the window.
    scale = min(width / REFERENCE_W, height / REFERENCE_H)
    ox, oy = (width - REFERENCE_W * scale) / 2, (height - REFERENCE_H * scale) / 2
    checked = 0
    for item in ui_dump(dump):
        if item.get("kind") not in CONTROL_KINDS:
            continue
        r = item["rect"]
        x0 = int(round(ox + r["x"] * scale))
        x1 = int(round(ox + (r["x"] + r["w"]) * scale))
        y0 = int(round(oy + (REFERENCE_H - r["y"] - r["h"]) * scale))
        y1 = int(round(oy + (REFERENCE_H - r["y"]) * scale))
        x0, y0, x1, y1 = max(x0, 0), max(y0, 0), min(x1, width), min(y1, height)
        # Off the screen, too small to judge, or covering nearly all of it (nothing around it).
        if x1 - x0 < 4 or y1 - y0 < 4 or (x1 - x0) * (y1 - y0) > 0.8 * width * height:
            continue
        margin = max(6, int(0.15 * max(x1 - x0, y1 - y0)))
        inside = stats(img, x0 + 1, y0 + 1, x1 - 1, y1 - 1)
        around = stats(img, max(0, x0 - margin), max(0, y0 - margin), min(width, x1 + margin),
                       min(height, y1 + margin), skip=(x0, y0, x1, y1))
        checked += 1
        if inside is None or around is None:
            continue
        difference = sum((a - b) ** 2 for a, b in zip(inside[0], around[0])) ** 0.5
        if difference < 12 and inside[1] < 8:
            failures.append(f"{item['path']} ({item['kind']}) does not stand out: colour {difference:.1f} "
                            f"from its surroundings, spread {inside[1]:.1f} inside")
    print(f"{shot}: {width}x{height}, {len(counts)} colours, {checked} controls checked")
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
