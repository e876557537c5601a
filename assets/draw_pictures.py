#!/usr/bin/env python3
"""Draws the bitmaps of Zinkat's pictures: metal frame pieces, orbs, logos.

Writes one binary PPM (or PAM, where the picture has an alpha channel) per
picture into the folder given as the only argument. make_assets.sh adds the
lettering with ImageMagick and encodes the final JPEG and PNG files.
Standard library only; fixed seeds, so every run gives the same bytes.
"""

import math
import os
import random
import sys

# Light comes from the upper left, mostly from above (image y points down).
LIGHT = (-0.5, -0.866)
LIGHT3 = (-0.42, -0.62, 0.66)
GLINT = (200, 228, 255)  # the light-blue glint on the orbs


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def norm3(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0), alpha=False):
        self.w, self.h = w, h
        self.rgb = [[float(bg[0]), float(bg[1]), float(bg[2])] for _ in range(w * h)]
        self.a = [0.0] * (w * h) if alpha else None

    def blend(self, x, y, col, cov):
        if cov <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        i = y * self.w + x
        p = self.rgb[i]
        if self.a is None:
            for c in range(3):
                p[c] += (col[c] - p[c]) * cov
        else:
            # Straight alpha "over".
            a0 = self.a[i]
            a1 = cov + a0 * (1 - cov)
            if a1 > 0:
                for c in range(3):
                    p[c] = (col[c] * cov + p[c] * a0 * (1 - cov)) / a1
            self.a[i] = a1

    def add(self, x, y, col, k):
        if 0 <= x < self.w and 0 <= y < self.h and k != 0:
            p = self.rgb[y * self.w + x]
            for c in range(3):
                p[c] += col[c] * k

    def save(self, path):
        out = bytearray()
        for i, p in enumerate(self.rgb):
            out += bytes(int(clamp(round(c), 0, 255)) for c in p)
            if self.a is not None:
                out.append(int(clamp(round(self.a[i] * 255), 0, 255)))
        with open(path, "wb") as f:
            if self.a is None:
                f.write(b"P6\n%d %d\n255\n" % (self.w, self.h))
            else:
                f.write(
                    b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                    % (self.w, self.h)
                )
            f.write(out)


class Polygon:
    """A simple polygon; field() gives the distance inside (negative outside)
    and the unit vector from the point towards the nearest edge, outwards."""

    def __init__(self, pts):
        self.pts = [(float(x), float(y)) for x, y in pts]
        self.edges = list(zip(self.pts, self.pts[1:] + self.pts[:1]))
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def field(self, x, y):
        best = 1e18
        bq = (x, y + 1)
        inside = False
        for (ax, ay), (bx, by) in self.edges:
            if (ay > y) != (by > y):
                if x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            ex, ey = bx - ax, by - ay
            t = clamp(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey))
            qx, qy = ax + t * ex, ay + t * ey
            d2 = (x - qx) ** 2 + (y - qy) ** 2
            if d2 < best:
                best, bq = d2, (qx, qy)
        d = math.sqrt(best)
        if d < 1e-9:
            return 0.0, 0.0, -1.0
        nx, ny = (bq[0] - x) / d, (bq[1] - y) / d
        if inside:
            return d, nx, ny
        return -d, -nx, -ny


class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.box = (cx - r, cy - r, cx + r, cy + r)

    def field(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        l = math.hypot(dx, dy)
        if l < 1e-9:
            return self.r, 0.0, -1.0
        return self.r - l, dx / l, dy / l


class RoundRect:
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r
        self.box = (x0, y0, x1, y1)

    def sd(self, x, y):
        cx, cy = (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2
        bx, by = (self.x1 - self.x0) / 2 - self.r, (self.y1 - self.y0) / 2 - self.r
        qx, qy = abs(x - cx) - bx, abs(y - cy) - by
        out = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0)
        return out - self.r

    def field(self, x, y):
        e = 0.25
        d = -self.sd(x, y)
        gx = self.sd(x + e, y) - self.sd(x - e, y)
        gy = self.sd(x, y + e) - self.sd(x, y - e)
        l = math.hypot(gx, gy) or 1.0
        return d, gx / l, gy / l


def pixels(cv, shape, grow=2):
    x0, y0, x1, y1 = shape.box
    for y in range(max(0, int(y0) - grow), min(cv.h, int(math.ceil(y1)) + grow)):
        for x in range(max(0, int(x0) - grow), min(cv.w, int(math.ceil(x1)) + grow)):
            d, nx, ny = shape.field(x + 0.5, y + 0.5)
            yield x, y, d, nx, ny


def streaks(w, h, seed, vertical):
    """Brushed-metal grain: long streaks along one axis, values around 0."""
    rnd = random.Random(seed)
    if vertical:
        w, h = h, w
    rows = []
    for _ in range(h):
        raw = [rnd.gauss(0, 1) for _ in range(w + 24)]
        for _ in range(2):
            acc = [0.0]
            for v in raw:
                acc.append(acc[-1] + v)
            raw = [(acc[i + 9] - acc[i]) / 9 for i in range(len(raw) - 8)]
        row_bias = rnd.gauss(0, 1) * 0.9
        rows.append([row_bias + raw[i] * 1.6 + rnd.gauss(0, 1) * 0.35 for i in range(w)])
    if vertical:
        return [[rows[x][y] for x in range(h)] for y in range(w)]
    return rows


def metal(v):
    return (v * 0.95, v * 0.97, v * 1.02)


def plate(cv, shape, seed, origin=(0, 0), vertical=False, base=54.0, bevel=2.6,
          groove=None, grain=3.2):
    """A raised, bevelled plate of brushed dark metal, with an optional
    engraved line at distance `groove` from its outline. `origin` is the
    picture's place in the main window, so that the sheen runs on across
    neighbouring pieces."""
    tex = streaks(cv.w, cv.h, seed, vertical)
    lx, ly = LIGHT
    for x, y, d, nx, ny in pixels(cv, shape):
        cov = clamp(d + 0.5)
        if cov <= 0:
            continue
        gx, gy = x + origin[0], y + origin[1]
        # A broad soft sheen across the window, brighter towards the upper left.
        v = base * (1.12 - 0.22 * (gy / 526.0) - 0.08 * (gx / 641.0))
        v += tex[y][x] * grain
        facing = nx * lx + ny * ly
        if d < bevel + 0.5:
            t = 1.0 - smoothstep(0.0, bevel + 0.5, d)
            v += 64.0 * facing * (0.35 + 0.65 * t)
            v *= 1.0 - 0.25 * t * (1 if facing < 0 else 0)
        if groove is not None:
            g = d - groove
            if -1.6 < g < 1.6:
                v *= 1.0 - 0.55 * max(0.0, 1 - abs(g) / 1.0)
                side = 1.0 if g > 0 else -1.0
                v += 30.0 * facing * side * max(0.0, 1 - abs(abs(g) - 0.9) / 0.7)
        cv.blend(x, y, metal(max(v, 4.0)), cov)


def recess(cv, shape, depth=0.22, wall=1.6, strength=55.0):
    """A dark slot cut into the surface: walls lit on the far side."""
    lx, ly = LIGHT
    for x, y, d, nx, ny in pixels(cv, shape):
        cov = clamp(d + 0.5)
        if cov <= 0:
            continue
        p = cv.rgb[y * cv.w + x]
        v = (p[0] + p[1] + p[2]) / 3 * depth
        if d < wall:
            v += strength * -(nx * lx + ny * ly) * (1 - d / wall)
        cv.blend(x, y, metal(max(v, 2.0)), cov)


def rivet(cv, cx, cy, r=1.8):
    # The dark hole rim, offset to the lower right.
    hole = Circle(cx + 0.35, cy + 0.45, r + 0.9)
    for x, y, d, _, _ in pixels(cv, hole):
        cv.blend(x, y, (8, 8, 10), clamp(d + 0.5) * 0.75)
    head = Circle(cx, cy, r)
    for x, y, d, _, _ in pixels(cv, head):
        cov = clamp(d + 0.5)
        if cov <= 0:
            continue
        dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
        z = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
        dif = max(0.0, dx * LIGHT3[0] + dy * LIGHT3[1] + z * LIGHT3[2])
        v = 30 + 105 * dif + 90 * dif ** 12
        cv.blend(x, y, metal(v), cov)


def led(cv, cx, cy, r, col):
    """A small glass indicator light with a soft glow around it."""
    halo = Circle(cx, cy, r * 3.2)
    for x, y, _, _, _ in pixels(cv, halo, grow=3):
        l = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        k = 0.35 * math.exp(-((l / (r * 1.7)) ** 2))
        cv.add(x, y, col, k)
    orb(cv, cx, cy, r, col)


def orb(cv, cx, cy, r, col=(40, 110, 255), rim=0.45, shine=1.0):
    """A glossy sphere: lit from the upper left, darker rim, white glint."""
    c = Circle(cx, cy, r)
    L = norm3(LIGHT3)
    hx, hy, hz = norm3((L[0], L[1], L[2] + 1.0))
    for x, y, d, _, _ in pixels(cv, c):
        cov = clamp(d + 0.5)
        if cov <= 0:
            continue
        # Average a few sample points for a smooth small sphere.
        acc = [0.0, 0.0, 0.0]
        n = 0
        for sy in (0.25, 0.75):
            for sx in (0.25, 0.75):
                dx, dy = (x + sx - cx) / r, (y + sy - cy) / r
                rr = dx * dx + dy * dy
                if rr > 1:
                    rr = 1
                z = math.sqrt(1 - rr)
                dif = max(0.0, dx * L[0] + dy * L[1] + z * L[2])
                sp = max(0.0, dx * hx + dy * hy + z * hz) ** 40
                edge = (1 - rim) + rim * z ** 0.8
                # A faint bounce light along the lower right rim.
                bounce = 0.35 * max(0.0, dx * 0.6 + dy * 0.8) * (1 - z) ** 1.5
                for k in range(3):
                    base = col[k] * (0.18 + 0.95 * dif) * edge
                    base += col[k] * bounce
                    base += (GLINT[k] - base * 0.3) * sp * shine
                    acc[k] += base
                n += 1
        cv.blend(x, y, [a / n for a in acc], cov)


def disc(cv, shape, col, k=1.0):
    for x, y, d, _, _ in pixels(cv, shape):
        cv.blend(x, y, col, clamp(d + 0.5) * k)


def ring(cv, cx, cy, r, width, col, k=1.0):
    c = Circle(cx, cy, r + width / 2)
    for x, y, _, _, _ in pixels(cv, c, grow=2):
        l = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        cov = clamp(width / 2 - abs(l - r) + 0.5)
        cv.blend(x, y, col, cov * k)


def line(cv, x0, y0, x1, y1, width, col, k=1.0):
    """An anti-aliased straight line."""
    ax, ay, bx, by = float(x0), float(y0), float(x1), float(y1)
    lo_x, hi_x = int(min(ax, bx) - width - 1), int(max(ax, bx) + width + 2)
    lo_y, hi_y = int(min(ay, by) - width - 1), int(max(ay, by) + width + 2)
    ex, ey = bx - ax, by - ay
    ll = ex * ex + ey * ey or 1.0
    for y in range(max(0, lo_y), min(cv.h, hi_y)):
        for x in range(max(0, lo_x), min(cv.w, hi_x)):
            px, py = x + 0.5, y + 0.5
            t = clamp(((px - ax) * ex + (py - ay) * ey) / ll)
            dist = math.hypot(px - ax - t * ex, py - ay - t * ey)
            cv.blend(x, y, col, clamp(width / 2 - dist + 0.5) * k)


# --- the main window's frame ---------------------------------------------


def frame_top_left():
    cv = Canvas(275, 23)
    plate(cv, Polygon([(0, 0), (274, 0), (262, 12), (201, 12), (190, 23), (0, 23)]), 11,
          groove=4.5)
    for x in (9, 180):
        rivet(cv, x, 11.5)
    for i in range(6):
        recess(cv, RoundRect(30 + i * 9, 7, 34 + i * 9, 16, 2))
    led(cv, 248.5, 6.5, 1.6, (60, 230, 90))
    return cv


def frame_left_upper():
    cv = Canvas(61, 31)
    plate(cv, Polygon([(0, 0), (61, 0), (61, 1), (31, 31), (0, 31)]), 12, origin=(0, 23),
          vertical=True, groove=4.5)
    rivet(cv, 12, 12)
    return cv


def frame_left_mid():
    cv = Canvas(26, 55)
    plate(cv, Polygon([(0, 0), (26, 0), (26, 39), (10, 55), (0, 55)]), 13, origin=(0, 55),
          vertical=True, groove=4.5)
    for i in range(3):
        recess(cv, RoundRect(8, 12 + i * 8, 18, 16 + i * 8, 2))
    return cv


def frame_left_bottom():
    cv = Canvas(45, 100)
    plate(cv, Polygon([(0, 0), (12, 0), (45, 33), (45, 100), (0, 100)]), 14, origin=(0, 436),
          vertical=True, groove=4.5)
    rivet(cv, 12, 56)
    rivet(cv, 12, 80)
    return cv


def score_plate():
    cv = Canvas(148, 80)
    plate(cv, Polygon([(0, 6), (128, 6), (148, 26), (148, 80), (0, 80)]), 15, origin=(44, 466),
          groove=4.5)
    # The red-framed slot in which the score label sits.
    recess(cv, RoundRect(82, 26, 147, 54, 3), depth=0.3)
    disc(cv, RoundRect(84, 28, 145, 52, 2), (150, 20, 18))
    disc(cv, RoundRect(85, 29, 144, 51, 1.5), (230, 60, 50))
    disc(cv, RoundRect(86, 30, 143, 50, 1), (70, 6, 6))
    disc(cv, RoundRect(87, 31, 142, 49, 0.5), (0, 0, 0))
    for i in range(4):
        recess(cv, RoundRect(12 + i * 10, 24, 16 + i * 10, 50, 2))
    rivet(cv, 64, 20)
    rivet(cv, 64, 56)
    return cv


def frame_bottom_right():
    cv = Canvas(56, 61)
    plate(cv, Polygon([(32, 2), (55, 2), (55, 61), (0, 61), (0, 48), (14, 48), (32, 30)]), 16,
          origin=(584, 464), vertical=True, groove=4.5)
    rivet(cv, 43.5, 48.5)
    return cv


def frame_right():
    cv = Canvas(23, 114)
    plate(cv, Polygon([(0, 23), (23, 0), (23, 114), (0, 114)]), 17, origin=(616, 352),
          vertical=True, groove=4.5)
    for i in range(4):
        recess(cv, RoundRect(7, 50 + i * 9, 16, 54 + i * 9, 2))
    rivet(cv, 11.5, 33)
    return cv


def frame_bottom():
    cv = Canvas(198, 13)
    plate(cv, Polygon([(13, 0), (198, 0), (198, 13), (0, 13)]), 18, origin=(384, 512))
    for x in (40, 184):
        rivet(cv, x, 6.5, 1.6)
    return cv


def frame_bottom_mid():
    cv = Canvas(72, 21)
    plate(cv, Polygon([(9, 0), (63, 0), (72, 9), (72, 21), (0, 21), (0, 9)]), 19,
          origin=(440, 488), groove=3.5)
    for i in range(3):
        led(cv, 24 + i * 12, 11.5, 1.9, (60, 230, 90) if i < 2 else (70, 150, 255))
    return cv


def frame_right_top():
    cv = Canvas(33, 23)
    plate(cv, Polygon([(0, 0), (33, 0), (33, 23), (20, 23), (0, 3)]), 20, origin=(608, 45),
          vertical=True)
    rivet(cv, 26, 9)
    return cv


def title_plate():
    cv = Canvas(165, 45)
    plate(cv, Polygon([(0, 0), (165, 0), (165, 45), (22, 45), (0, 23)]), 21, origin=(480, 0),
          groove=4.5)
    # The darker inset the lettering sits on.
    recess(cv, RoundRect(26, 8, 155, 37, 4), depth=0.45, strength=40)
    return cv


def orb_picture():
    # Clear around the sphere, so an orb over another one still looks round.
    cv = Canvas(19, 19, alpha=True)
    orb(cv, 9.5, 9.5, 9.35)
    return cv


# --- the other windows ---------------------------------------------------


def ok_button():
    cv = Canvas(44, 30)
    plate(cv, RoundRect(1, 1, 43, 29, 5), 30, base=58, bevel=2.2)
    disc(cv, RoundRect(4, 4, 40, 26, 3.5), (10, 30, 14), 0.55)
    ring_rect(cv, RoundRect(4, 4, 40, 26, 3.5), (50, 170, 60))
    return cv


def ring_rect(cv, rr, col, width=1.0):
    for x, y, d, _, _ in pixels(cv, rr):
        cv.blend(x, y, col, clamp(width / 2 - abs(d - width / 2) + 0.5))


def reticle(cv, cx, cy, r, col, k=1.0, gap=0.35):
    ring(cv, cx, cy, r, 1.0, col, k)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        line(cv, cx + dx * r * (1 - gap), cy + dy * r * (1 - gap), cx + dx * r * 1.25,
             cy + dy * r * 1.25, 1.2, col, k)


def about():
    cv = Canvas(89, 105)
    plate(cv, RoundRect(0, 0, 89, 105, 6), 40, base=50, groove=4.5)
    recess(cv, RoundRect(8, 8, 81, 97, 4), depth=0.0, strength=45)
    disc(cv, RoundRect(9, 9, 80, 96, 3), (0, 0, 0))
    glow(cv, 44.5, 44, 30, (20, 60, 160), 0.5)
    reticle(cv, 44.5, 44, 24, (40, 200, 70), 0.9)
    orb(cv, 44.5, 44, 15)
    return cv


def glow(cv, cx, cy, r, col, k):
    for y in range(max(0, int(cy - r * 2)), min(cv.h, int(cy + r * 2) + 1)):
        for x in range(max(0, int(cx - r * 2)), min(cv.w, int(cx + r * 2) + 1)):
            l = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            cv.add(x, y, col, k * math.exp(-((l / r) ** 2)))


def grid(cv, step, col, k, x0=0, y0=0, x1=None, y1=None):
    x1 = cv.w if x1 is None else x1
    y1 = cv.h if y1 is None else y1
    for y in range(y0, y1):
        for x in range(x0, x1):
            if (x - x0) % step == 0 or (y - y0) % step == 0:
                cv.add(x, y, col, k)


def stat_logo():
    cv = Canvas(201, 417)
    grid(cv, 16, (20, 60, 30), 0.4, 4, 4, 197, 413)
    # A target's life, top to bottom: it grows to full size and shrinks again.
    sizes = [4, 9, 16, 26, 38, 56, 38, 26, 16, 9, 4]
    gap = 7
    total = sum(sizes) + gap * (len(sizes) - 1)
    y = (417 - total) / 2
    cx = 150
    line(cv, cx, y, cx, y + total, 1.0, (30, 70, 150), 0.8)
    for s in sizes:
        cy = y + s / 2
        if s == 56:
            glow(cv, cx, cy, 40, (15, 45, 120), 0.6)
            reticle(cv, cx, cy, 36, (50, 210, 80), 0.9, gap=0.25)
        orb(cv, cx, cy, s / 2)
        y += s + gap
    return cv


def browser_profile():
    cv = Canvas(105, 161)
    plate(cv, RoundRect(0, 0, 105, 161, 6), 50, base=50, vertical=True, groove=4.5)
    recess(cv, RoundRect(9, 9, 96, 122, 4), depth=0.0, strength=45)
    disc(cv, RoundRect(10, 10, 95, 121, 3), (0, 0, 0))
    grid(cv, 10, (20, 60, 30), 0.4, 10, 10, 95, 121)
    # A player's bust in a green halo.
    bust = Polygon([(20, 121), (24, 102), (36, 92), (69, 92), (81, 102), (85, 121)])
    shade_fill(cv, bust, (30, 120, 200), (8, 30, 70))
    shade_fill(cv, Circle(52.5, 64, 17), (40, 140, 220), (8, 35, 80))
    ring(cv, 52.5, 64, 22, 1.0, (50, 210, 80), 0.8)
    return cv


def shade_fill(cv, shape, top, bottom):
    """Fill with a vertical gradient and a light rim along the upper edges."""
    y0, y1 = shape.box[1], shape.box[3]
    lx, ly = LIGHT
    for x, y, d, nx, ny in pixels(cv, shape):
        cov = clamp(d + 0.5)
        if cov <= 0:
            continue
        t = clamp((y + 0.5 - y0) / (y1 - y0))
        c = [top[k] + (bottom[k] - top[k]) * t for k in range(3)]
        if d < 1.5:
            f = max(0.0, nx * lx + ny * ly) * (1 - d / 1.5)
            c = [c[k] + (200 - c[k]) * 0.5 * f for k in range(3)]
        cv.blend(x, y, c, cov)


def browser_corner_a():
    cv = Canvas(120, 40)
    plate(cv, Polygon([(12, 2), (120, 2), (120, 38), (0, 38), (0, 14)]), 60, base=50,
          groove=4.5)
    recess(cv, RoundRect(16, 10, 113, 30, 3), depth=0.4, strength=40)
    return cv


def browser_corner_b():
    cv = Canvas(60, 40)
    plate(cv, Polygon([(0, 2), (60, 2), (60, 38), (0, 38)]), 61, base=50, groove=4.5)
    led(cv, 17, 20, 3.0, (60, 230, 90))
    led(cv, 30, 20, 3.0, (60, 230, 90))
    led(cv, 43, 20, 3.0, (70, 150, 255))
    return cv


def browser_data():
    cv = Canvas(160, 353)
    plate(cv, RoundRect(0, 0, 160, 353, 6), 70, base=50, vertical=True, groove=4.5)
    recess(cv, RoundRect(9, 36, 151, 344, 4), depth=0.0, strength=45)
    disc(cv, RoundRect(10, 37, 150, 343, 3), (0, 0, 0))
    grid(cv, 16, (20, 60, 30), 0.55, 14, 41, 147, 340)
    # Bars of past games and a line of their scores, drawn bottom up.
    rnd = random.Random(71)
    vals = [0.3, 0.38, 0.33, 0.47, 0.52, 0.5, 0.61, 0.58, 0.7, 0.76, 0.73, 0.86]
    left, right, bottom, top = 18, 143, 336, 60
    step = (right - left) / len(vals)
    pts = []
    for i, v in enumerate(vals):
        bx = left + i * step + 2
        bh = (bottom - top) * (0.25 + 0.3 * rnd.random())
        shade_fill(cv, RoundRect(bx, bottom - bh, bx + step - 4, bottom, 1.0), (25, 90, 40),
                   (6, 25, 10))
        pts.append((left + (i + 0.5) * step, bottom - (bottom - top) * v))
    for (ax, ay), (bx2, by2) in zip(pts, pts[1:]):
        line(cv, ax, ay, bx2, by2, 1.6, (70, 230, 100))
    for x, y in pts:
        orb(cv, x, y, 3.2)
    return cv


def icon(size=64):
    # Drawn on a 64-pixel grid and scaled, so every size of the desktop icon is the same picture.
    k = size / 64
    c = 32 * k
    cv = Canvas(size, size, alpha=True)
    # A dark disc behind the orb keeps the icon readable on light panels.
    disc(cv, Circle(c, c, 31.5 * k), (6, 10, 18), 0.92)
    ring(cv, c, c, 27.5 * k, max(1.0, 2.0 * k), (40, 200, 70))
    orb(cv, c, c, 19.5 * k)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        line(cv, c + dx * 13 * k, c + dy * 13 * k, c + dx * 31 * k, c + dy * 31 * k,
             max(1.0, 2.2 * k), (50, 220, 80))
    return cv


ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


PICTURES = {
    "frame_top_left": frame_top_left,
    "frame_left_upper": frame_left_upper,
    "frame_left_mid": frame_left_mid,
    "frame_left_bottom": frame_left_bottom,
    "score_plate": score_plate,
    "frame_bottom_right": frame_bottom_right,
    "frame_right": frame_right,
    "frame_bottom": frame_bottom,
    "frame_bottom_mid": frame_bottom_mid,
    "frame_right_top": frame_right_top,
    "title_plate": title_plate,
    "orb": orb_picture,
    "ok_button": ok_button,
    "about": about,
    "stat_logo": stat_logo,
    "browser_profile": browser_profile,
    "browser_corner_a": browser_corner_a,
    "browser_corner_b": browser_corner_b,
    "browser_data": browser_data,
    "icon": icon,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_pictures.py OUTDIR")
    out = sys.argv[1]
    for name, draw in PICTURES.items():
        cv = draw()
        cv.save(os.path.join(out, name + (".pam" if cv.a is not None else ".ppm")))
    for size in ICON_SIZES:
        icon(size).save(os.path.join(out, "icon-%d.pam" % size))


if __name__ == "__main__":
    main()
