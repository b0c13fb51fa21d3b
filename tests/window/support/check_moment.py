#!/usr/bin/env python3
"""Looks at one moment of a match as a player would: the words on the screen must not sit on top of
each other, must stand out from what is behind them (contrast ratio at least 4.5:1), and, when a
ball floor is given, the ball must be at least that many window pixels across.

    check_moment.py SHOT.png UI.json [--ball-floor PX]

UI.json is what the driver's dump_ui writes at the moment of the screenshot. A text's box is
estimated from its size, length and alignment inside its rectangle; its colour comes from the dump,
what it sits on from the screenshot.
"""
import json
import sys

from check_screenshot import REFERENCE_H, REFERENCE_W, pixel, read_png

CONTRAST_FLOOR = 4.5
GLYPH_WIDTH = 0.62  # of the font size, for the game's bold sans capitals and digits
LINE_HEIGHT = 1.17


def luminance(rgb):
    def channel(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def to_window(rect, width, height):
    scale = min(width / REFERENCE_W, height / REFERENCE_H)
    ox, oy = (width - REFERENCE_W * scale) / 2, (height - REFERENCE_H * scale) / 2
    x0 = ox + rect[0] * scale
    y0 = oy + (REFERENCE_H - rect[1] - rect[3]) * scale
    return x0, y0, x0 + rect[2] * scale, y0 + rect[3] * scale


def text_box(item):
    """The words' box in reference pixels (x, y, w, h, y up), estimated inside the rectangle."""
    r, size, scale = item["rect"], item["fontSize"], item.get("scale", 1.0)
    lines = item["text"].split("\n")
    w = min(r["w"], max(len(l) for l in lines) * size * GLYPH_WIDTH * scale)
    h = min(r["h"], len(lines) * size * LINE_HEIGHT * scale)
    column, row = item["align"] % 3, item["align"] // 3
    x = r["x"] + (r["w"] - w) * column / 2
    y = r["y"] + (r["h"] - h) * (2 - row) / 2
    return x, y, w, h


def readable_texts(dump):
    for item in dump:
        if item.get("kind") == "text" and item["text"].strip() and item.get("alpha", 1) >= 0.95:
            yield item


def background(img, box, colour):
    """The mean colour of the half of the box's pixels that lie farthest from the text's colour."""
    x0, y0, x1, y1 = (int(round(v)) for v in box)
    seen = []
    for y in range(max(0, y0), min(img[1], y1)):
        for x in range(max(0, x0), min(img[0], x1)):
            p = pixel(img, x, y)
            seen.append((sum((a - b) ** 2 for a, b in zip(p, colour)), p))
    if not seen:
        return None
    seen.sort(reverse=True)
    far = [p for _, p in seen[: max(1, len(seen) // 2)]]
    return tuple(sum(c[i] for c in far) / len(far) for i in range(3))


def overlap(a, b):
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(0.0, w) * max(0.0, h)


def ball_width(img, dump):
    """Width in window pixels of the widest patch of ball-red outside every UI rectangle."""
    width, height = img[0], img[1]
    def drawn(i):
        if i.get("kind") in ("swipearea", "scrollrect"):
            return False
        if i.get("kind") == "text" and (not i["text"].strip() or i.get("alpha", 1) <= 0):
            return False
        return i["rect"]["w"] * i["rect"]["h"] < 0.5 * REFERENCE_W * REFERENCE_H

    ui = [to_window((i["rect"]["x"], i["rect"]["y"], i["rect"]["w"], i["rect"]["h"]), width, height)
          for i in dump if drawn(i)]

    def red(x, y):
        r, g, b = pixel(img, x, y)
        return r > 110 and r > 2.2 * g and r > 2.2 * b and not any(
            u[0] <= x < u[2] and u[1] <= y < u[3] for u in ui)

    seen, best = set(), 0
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or not red(x, y):
                continue
            stack, xs = [(x, y)], []
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                xs.append(px)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and red(nx, ny):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if len(xs) < 4000:  # larger red areas are shirts or boards, not the ball
                best = max(best, max(xs) - min(xs) + 1)
    return best


def main():
    shot, dump_path = sys.argv[1], sys.argv[2]
    floor = float(sys.argv[sys.argv.index("--ball-floor") + 1]) if "--ball-floor" in sys.argv else None
    img = read_png(shot)
    with open(dump_path, encoding="utf-8") as f:
        dump = json.load(f)
    failures = []
    texts = list(readable_texts(dump))
    boxes = [(t, text_box(t)) for t in texts]

    for t, box in boxes:
        window = to_window(box, img[0], img[1])
        if window[3] - window[1] < 6 or window[2] <= 0 or window[0] >= img[0]:
            continue
        behind = background(img, window, t["color"])
        if behind is None:
            continue
        ratio = contrast(t["color"], behind)
        if ratio < CONTRAST_FLOOR:
            failures.append(f"{t['path']} \"{t['text']}\" reads at {ratio:.2f}:1 on "
                            f"rgb{tuple(int(v) for v in behind)} (floor {CONTRAST_FLOOR}:1)")

    for i, (a, box_a) in enumerate(boxes):
        for b, box_b in boxes[i + 1:]:
            shared = overlap(box_a, box_b)
            smaller = min(box_a[2] * box_a[3], box_b[2] * box_b[3])
            if smaller > 0 and shared > 0.15 * smaller:
                failures.append(f"\"{a['text']}\" ({a['path']}) and \"{b['text']}\" ({b['path']}) overlap")

    if floor is not None:
        across = ball_width(img, dump)
        print(f"{shot}: the ball is {across} px across")
        if across < floor:
            failures.append(f"the ball is {across} px across, below the floor of {floor:g}")

    print(f"{shot}: {len(texts)} texts checked")
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
