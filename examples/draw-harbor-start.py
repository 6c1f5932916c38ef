#!/usr/bin/env python3
"""Draws the pictures of the example game examples/harbor-start: flat shapes with soft edges
and a darker outline, in the palette of the sample game. Python 3 alone, no libraries:

    python3 examples/draw-harbor-start.py [OUT_DIR]    (default: the picture folders of the example)

Each picture is a list of shapes drawn in order; a shape is a signed distance (negative inside),
so edges are smoothed over one pixel and an outline is the same shape drawn larger underneath.
"""
import math
import os
import struct
import sys
import zlib

NAVY, SLATE, TEAL, AMBER, PAPER, INK = "#1B2440", "#2B3A5C", "#2E6F7E", "#F2B05E", "#F4EBD9", "#1A1A1A"


def rgba(text, alpha=255):
    text = text.lstrip("#")
    return [int(text[i:i + 2], 16) for i in (0, 2, 4)] + [int(text[6:8], 16) if len(text) == 8 else alpha]


def darker(text, f=0.6):
    r, g, b, a = rgba(text)
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


# Signed distances: negative inside, in pixels.
def box(cx, cy, w, h, r=0):
    def d(x, y):
        qx, qy = abs(x - cx) - w / 2 + r, abs(y - cy) - h / 2 + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d, (cx - w / 2 - 2, cy - h / 2 - 2, cx + w / 2 + 2, cy + h / 2 + 2)


def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)


def ellipse(cx, cy, rx, ry):
    k = min(rx, ry)
    return (lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k), (cx - rx - 2, cy - ry - 2, cx + rx + 2, cy + ry + 2)


def polygon(points):
    def d(x, y):
        inside, best = False, 1e9
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[i - 1]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
            ex, ey = bx - ax, by - ay
            t = max(0, min(1, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
        return -best if inside else best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return d, (min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 2)


def arc(cx, cy, r, thick, start, end):
    """A stroke along a circle from angle start to end (degrees, 0 = right, 90 = down)."""
    def d(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx)) % 360
        if (a - start) % 360 <= (end - start) % 360:
            return abs(math.hypot(x - cx, y - cy) - r) - thick / 2
        ends = [(cx + r * math.cos(math.radians(t)), cy + r * math.sin(math.radians(t))) for t in (start, end)]
        return min(math.hypot(x - px, y - py) for px, py in ends) - thick / 2
    return d, (cx - r - thick, cy - r - thick, cx + r + thick, cy + r + thick)


def grow(shape, by):
    d, (x0, y0, x1, y1) = shape
    return (lambda x, y: d(x, y) - by), (x0 - by, y0 - by, x1 + by, y1 + by)


class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [list(rgba(fill)) if fill else [0, 0, 0, 0] for _ in range(w * h)]

    def draw(self, shape, color, outline=None, width=6):
        if outline:
            self.draw(grow(shape, width), outline)
        d, (x0, y0, x1, y1) = shape
        src = rgba(color)
        for y in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
                cover = min(1.0, max(0.0, 0.5 - d(x + 0.5, y + 0.5)))
                if cover <= 0:
                    continue
                a = cover * src[3] / 255
                p = self.px[y * self.w + x]
                out_a = a + p[3] / 255 * (1 - a)
                for c in range(3):
                    p[c] = round((src[c] * a + p[c] * p[3] / 255 * (1 - a)) / out_a) if out_a else 0
                p[3] = round(out_a * 255)

    def gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        a, b = rgba(top), rgba(bottom)
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            row = [round(a[c] + (b[c] - a[c]) * t) for c in range(4)]
            for x in range(self.w):
                self.px[y * self.w + x] = list(row)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        print("wrote", path)


def ticket(stamped):
    c = Canvas(256, 256)
    c.draw(box(128, 128, 212, 132, 14), PAPER, darker(PAPER))
    c.draw(box(60, 128, 6, 110), darker(PAPER, 0.8))  # the tear-off line
    c.draw(polygon([(100, 140), (196, 140), (184, 164), (112, 164)]), TEAL)  # a ferry
    c.draw(box(150, 126, 40, 24, 4), TEAL)
    c.draw(box(130, 92, 84, 10, 5), SLATE)
    if stamped:
        c.draw(arc(196, 96, 30, 8, 0, 359.9), "#C0392BE0")
        c.draw(circle(196, 96, 12), "#C0392BE0")
    return c


def stamp():
    c = Canvas(256, 256)
    c.draw(box(128, 196, 150, 44, 10), AMBER, darker(AMBER))
    c.draw(box(128, 146, 40, 70, 12), TEAL, darker(TEAL))
    c.draw(circle(128, 84, 42), TEAL, darker(TEAL))
    c.draw(circle(114, 70, 12), "#FFFFFF55")
    return c


def body(coat, hair, cap=False):
    c = Canvas(420, 900)
    skin = "#F0CDB0"
    if not cap:
        c.draw(box(210, 230, 210, 200, 90), hair, darker(hair))  # hair behind the head
    c.draw(box(170, 780, 50, 170, 18), NAVY, darker(NAVY))  # legs
    c.draw(box(250, 780, 50, 170, 18), NAVY, darker(NAVY))
    c.draw(box(170, 868, 74, 36, 16), INK)
    c.draw(box(250, 868, 74, 36, 16), INK)
    c.draw(box(90, 470, 56, 330, 28), coat, darker(coat))  # arms
    c.draw(box(330, 470, 56, 330, 28), coat, darker(coat))
    c.draw(circle(90, 650, 24), skin, darker(skin, 0.75))
    c.draw(circle(330, 650, 24), skin, darker(skin, 0.75))
    c.draw(box(210, 500, 230, 390, 30), coat, darker(coat))  # coat
    c.draw(box(210, 500, 10, 380), AMBER)
    c.draw(box(210, 310, 40, 40, 10), skin, darker(skin, 0.75))  # neck
    c.draw(circle(210, 190, 92), skin, darker(skin, 0.75))  # head
    if cap:
        c.draw(box(210, 108, 200, 70, 30), NAVY, darker(NAVY))
        c.draw(box(210, 142, 240, 22, 10), INK)
        c.draw(circle(210, 104, 14), AMBER)
    else:
        c.draw(box(210, 118, 176, 56, 28), hair, darker(hair))  # fringe
    return c


def face(smile, brows_down=False):
    c = Canvas(240, 240)
    c.draw(box(84, 70 if not brows_down else 76, 40, 8, 4), INK)
    c.draw(box(156, 70 if not brows_down else 76, 40, 8, 4), INK)
    c.draw(ellipse(84, 108, 9, 12), INK)
    c.draw(ellipse(156, 108, 9, 12), INK)
    c.draw(circle(62, 140, 14), "#E8828255")
    c.draw(circle(178, 140, 14), "#E8828255")
    if smile:
        c.draw(arc(120, 130, 36, 8, 30, 150), INK)
    else:
        c.draw(box(120, 164, 44, 8, 4), INK)
    return c


def harbor_view():
    """The office window: the night harbour with the lighthouse, and the three signal lights on
    the breakwater, white, red, blue from the left (the order of the lamp panel)."""
    c = Canvas(400, 300)
    c.gradient("#141B33", SLATE, 0, 200)
    c.gradient(NAVY, "#10172B", 200, 300)
    for x, y in ((40, 40), (120, 70), (300, 30), (360, 90), (220, 55)):
        c.draw(circle(x, y, 3), "#FFFFFFCC")
    c.draw(polygon([(318, 200), (342, 200), (336, 110), (324, 110)]), PAPER, darker(PAPER), 3)
    c.draw(box(330, 104, 26, 16, 4), AMBER)
    c.draw(box(200, 214, 360, 18, 6), darker(SLATE, 0.8))  # the breakwater
    for x, color in ((90, "#FFFFFF"), (170, "#E04B3A"), (250, "#4A8BE0")):
        c.draw(circle(x, 196, 22), color[:7] + "55")
        c.draw(circle(x, 196, 11), color)
    return c


def pier_dawn():
    """A story background, at the screen's own size (backgrounds are drawn at their pixel size)."""
    c = Canvas(1080, 1920)
    c.gradient("#2B3A5C", "#E89A6A", 0, 1120)
    c.draw(circle(800, 1120, 140), "#F8D48A")  # the sun, half under the sea
    c.gradient("#2E4F6E", NAVY, 1120, 1920)
    c.draw(box(540, 1124, 1080, 10), "#F8D48A88")
    c.draw(polygon([(0, 1400), (600, 1400), (520, 1520), (0, 1520)]), darker(SLATE, 0.7))  # the pier
    c.draw(polygon([(660, 1320), (940, 1320), (900, 1380), (700, 1380)]), INK)  # the ferry
    c.draw(box(840, 1290, 80, 60, 8), INK)
    return c


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "harbor-start")
    images = os.path.join(root, "images")
    ticket(False).save(os.path.join(images, "items", "ticket.png"))
    ticket(True).save(os.path.join(images, "items", "stamped_ticket.png"))
    stamp().save(os.path.join(images, "items", "stamp.png"))
    body("#3E8E8E", "#3B2A4A").save(os.path.join(images, "story", "characters", "shion_body.png"))
    face(False).save(os.path.join(images, "story", "characters", "shion_真顔.png"))
    face(True).save(os.path.join(images, "story", "characters", "shion_笑顔.png"))
    body(SLATE, INK, cap=True).save(os.path.join(images, "story", "characters", "kairi_body.png"))
    face(True, brows_down=True).save(os.path.join(images, "story", "characters", "kairi_笑顔.png"))
    pier_dawn().save(os.path.join(images, "story", "bg", "pier_dawn.png"))
    # The window view ships in an asset package: it is drawn into the folder that is packed.
    harbor_view().save(os.path.join(root, "..", "harbor-start-package", "images", "rooms", "harbor_view.png"))


if __name__ == "__main__":
    main()
