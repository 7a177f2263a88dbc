"""The text of every kind of chart the real tools draw, measured by a browser:
no text box overlaps another, none crosses into the plot (a label within it,
such as the one over the velocities beyond 3500 ft/sec, stays wholly inside),
and every one lies within the page. The charts are the README's, each kind
with a head as long as the options make it (a title over two lines, six lines
of fixed inputs), a solved chart of many cases with long names, an immune-zone
chart of many close zones, the chart of many ships and guns with long names
and a long legend, axes of long tick labels; each parses as XML.

Headless Chromium lays the page out with the fonts the charts name and gives
each text element's box (getBoundingClientRect): the boxes are those of the
glyphs as drawn, not the layout's estimate of their widths.

usage: check_text_boxes.py NBLSWEEP NBLZONE RANGE_TABLE DOCS_DIR WORK_DIR
"""
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
CHROMIUM = "chromium"
SLACK = 0.01  # boxes that touch do not overlap

# Every option of the projectile and its coverings, as long a fixed-input line as they make.
EVERY_INPUT = ["--diameter", "6", "--weight", "130", "--thickness", "1.5", "--quality", "0.9",
               "--elongation", "20", "--windscreen", "3", "--windscreen-mult", "1.2", "--cap",
               "20", "--cap-number", "1", "--notched", "--decap", "0.09", "--shatter-mult", "1.1",
               "--shatter-thickness", "0.7", "--intact", "--intact-mult", "1.3", "--edge",
               "--edge-drop", "-10", "--edge-mult", "1.2", "--user-nbl", "1200"]


def without(args, *names):
    """The arguments without the options named (and their values)."""
    out, i = [], 0
    while i < len(args):
        if args[i] in names:
            i += 1 if i + 1 >= len(args) or args[i + 1].startswith("--") else 2
            continue
        out.append(args[i])
        i += 1
    return out


def run(tool, args, cwd):
    done = subprocess.run([tool, *args], cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True,
                          check=False)
    if done.returncode != 0:
        raise AssertionError(f"{os.path.basename(tool)} {' '.join(args)}: status "
                             f"{done.returncode}: {done.stderr.decode()}")


def make_charts(nblsweep, nblzone, range_table, work):
    """Every kind of chart with the longest heads and legends; the paths."""
    charts = []

    def sweep(name, args):
        path = os.path.join(work, name + ".svg")
        run(nblsweep, [*args, "--svg", path], work)
        charts.append(path)

    def zone(name, args):
        path = os.path.join(work, name + ".svg")
        run(nblzone, [*args, "--summary", "--svg", path], work)
        charts.append(path)

    sweep("curves_every_input", EVERY_INPUT + ["--vary", "obliquity=0:70:1"])
    sweep("curves_beyond_3500", ["--vary", "obliquity=0:70:1"])
    sweep("curves_metric", ["--metric", "--diameter", "152.4", "--weight", "58.967", "--thickness",
                            "38.1", "--windscreen", "3", "--hood", "5.2", "--user-nbl", "300",
                            "--vary", "obliquity=0:80:2"])
    sweep("map_every_input", without(EVERY_INPUT, "--thickness") +
          ["--vary", "thickness=0.5:3:0.1", "--vary", "velocity=100:3500:100"])
    sweep("map_long_ticks", ["--vary", "windscreen=0:0:1e-300", "--vary", "quality=1:1:1e300"])
    sweep("curves_long_ticks", ["--vary", "quality=0.9999:1.0001:0.00001"])
    sweep("solved_every_input", without(EVERY_INPUT, "--thickness") +
          ["--vary", "velocity=500:3500:100", "--solve", "thickness"])
    sweep("solved_obliquity", ["--thickness", "0.3", "--windscreen", "25", "--hood", "50",
                               "--vary", "velocity=800:2400:50", "--solve", "obliquity"])
    cases = os.path.join(work, "many_shells.csv")
    with open(cases, "w", encoding="utf-8") as f:
        f.write("case,diameter,weight,cap,cap-number,hood,windscreen\n")
        f.write('"14-inch Mk 16 AP, the capped shell of the treaty battleships' + ' with a long'
                ' description",14,1500,20,1,,\n')
        f.write("16-inch 2700-lb Mk 8 APC,16,2700,20,1,,\n")
        f.write("hooded,6,130,,,5.2,5.1\n")
        f.write("bare,6,130,,,,\n")
        f.write("\u00e9tude d'un obus \u00e0 coiffe tr\u00e8s longue,8,260,15,2,,\n")
    sweep("solved_many_cases", ["--cases", cases, "--obliquity", "20", "--quality", "1.05",
                                "--elongation", "24", "--user-nbl", "1500", "--vary",
                                "velocity=1200:2600:50", "--solve", "thickness"])
    # A zone with every input, a long title and many close zones: a gun whose
    # velocity swings between ranges.
    zigzag = os.path.join(work, "zigzag.csv")
    with open(zigzag, "w", encoding="ascii") as f:
        f.write("range,velocity,fall\n")
        for i in range(21):
            f.write(f"{i * 1000},{2400 if (i // 2) % 2 == 0 else 900},{5 + 2 * i}\n")
    zone("zone_many_zones", ["--range-table", zigzag, "--diameter", "6", "--weight", "130",
                             "--belt", "5", "--belt-quality", "1.1", "--belt-elongation", "20",
                             "--deck", "2", "--deck-quality", "0.9", "--deck-elongation", "22",
                             "--belt-incline", "12.5", "--plan-angle", "30", "--windscreen", "3",
                             "--cap", "20", "--cap-number", "1", "--notched", "--intact",
                             "--edge"])
    zone("zone_long_title_metric",
         ["--metric", "--range-table", metric_table(range_table, work), "--diameter", "406.4",
          "--weight", "1224.699", "--belt", "1234.5", "--deck", "1234.5", "--cap", "20",
          "--cap-number", "1", "--step", "100"])
    # Many ships and guns: long names of ships, parts and guns, a legend of
    # twelve guns, in metric.
    ships = os.path.join(work, "many_ships.csv")
    with open(ships, "w", encoding="utf-8") as f:
        f.write("ship,part,belt,deck\n")
        for s in range(3):
            name = f"A ship of the line with a name longer than its column, number {s}"
            f.write(f"\"{name}\",magazines and the forward shell rooms,330,150\n")
            f.write(f"\"{name}\",machinery,300,\n")
    guns = os.path.join(work, "many_guns.csv")
    with open(guns, "w", encoding="utf-8") as f:
        f.write("gun,range-table,diameter,weight\n")
        for g in range(12):
            f.write(f"\"{g + 1}. a gun with a long description of its mounting and shell\","
                    f"range_table_metric.csv,{300 + 10 * g},{400 + 60 * g}\n")
    metric_table(range_table, work)
    path = os.path.join(work, "zone_many_ships_and_guns.svg")
    run(nblzone, ["--metric", "--ships", ships, "--guns", guns, "--step", "500", "--summary",
                  "--svg", path], work)
    charts.append(path)
    return charts


def metric_table(range_table, work):
    """The range table in metres and m/s."""
    path = os.path.join(work, "range_table_metric.csv")
    with open(range_table, encoding="utf-8") as f:
        lines = f.read().splitlines()
    names = lines[0].split(",")
    at = {n: names.index(n) for n in ("range", "velocity", "fall")}
    with open(path, "w", encoding="ascii") as f:
        f.write("range,velocity,fall\n")
        for line in lines[1:]:
            cells = line.split(",")
            f.write("%.1f,%.2f,%s\n" % (float(cells[at["range"]]) * 0.9144,
                                         float(cells[at["velocity"]]) * 0.3048, cells[at["fall"]]))
    return path


PAGE_SCRIPT = """
<pre id="boxes"></pre>
<script>
const charts = [];
for (const svg of document.querySelectorAll("body > div > svg")) {
  const page = svg.getBoundingClientRect();
  const texts = [];
  for (const t of svg.querySelectorAll("text")) {
    const b = t.getBoundingClientRect();
    texts.push([b.left - page.left, b.top - page.top, b.right - page.left, b.bottom - page.top,
                t.textContent, t.getAttribute("text-anchor"), t.getAttribute("fill")]);
  }
  charts.push({name: svg.parentNode.id, width: page.width, height: page.height, texts: texts});
}
document.getElementById("boxes").textContent = JSON.stringify(charts);
</script>
"""


def measure(charts, work):
    """Each chart's text boxes as the browser draws them, by chart name."""
    parts = ["<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
             "<body style=\"margin:0\">"]
    for path in charts:
        text = open(path, encoding="utf-8").read()
        text = re.sub(r"^<\?xml[^>]*\?>\s*", "", text)
        parts.append(f"<div id=\"{os.path.basename(path)}\">{text}</div>")
    parts.append(PAGE_SCRIPT + "</body></html>")
    page = os.path.join(work, "charts.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    browser = shutil.which(CHROMIUM)
    if browser is None:
        raise SystemExit("missing chromium (Debian package chromium): make test installs it as "
                         "root, or name it yourself")
    with tempfile.TemporaryDirectory(dir=work) as profile:
        command = [browser, "--headless", "--disable-gpu", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--user-data-dir=" + profile]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        done = subprocess.run(command + ["--dump-dom", "file://" + page], capture_output=True,
                              text=True, timeout=120, check=False)
    found = re.search(r'<pre id="boxes">(.*?)</pre>', done.stdout, flags=re.S)
    if done.returncode != 0 or not found:
        raise AssertionError(f"chromium gave status {done.returncode}: {done.stderr[-2000:]}")
    return {c["name"]: c for c in json.loads(html.unescape(found.group(1)))}


def plot_of(path):
    """The plot's frame (x0, y0, x1, y1): the last unfilled rectangle."""
    frame = [r for r in ET.parse(path).getroot().iter(SVG + "rect") if r.get("fill") == "none"][-1]
    x, y = float(frame.get("x")), float(frame.get("y"))
    return x, y, x + float(frame.get("width")), y + float(frame.get("height"))


def overlap(a, b):
    return a[0] < b[2] - SLACK and b[0] < a[2] - SLACK and a[1] < b[3] - SLACK and \
        b[1] < a[3] - SLACK


def inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3]


def check(name, chart, plot, failures):
    texts = chart["texts"]
    page = (0, 0, chart["width"], chart["height"])
    for i, a in enumerate(texts):
        what = f"{name}: {a[4]!r} at {[round(v, 1) for v in a[:4]]}"
        if not inside(a, page):
            failures.append(f"{what} runs off the page of {page[2]} x {page[3]}")
        # Only the label over the velocities beyond the highest stands in the plot.
        in_plot = inside(a, plot) and a[5] == "end" and a[6] == "#555"
        if overlap(a, plot) and not in_plot:
            failures.append(f"{what} overlaps the plot {plot}")
        for b in texts[i + 1:]:
            if overlap(a, b):
                failures.append(f"{what} overlaps {b[4]!r} at {[round(v, 1) for v in b[:4]]}")


def main():
    nblsweep, nblzone, range_table, docs, work = sys.argv[1:6]
    os.makedirs(work, exist_ok=True)
    charts = make_charts(nblsweep, nblzone, range_table, work)
    charts += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".svg"))
    for path in charts:
        ET.parse(path)  # well-formed XML, or the test stops here
    boxes = measure(charts, work)
    failures = []
    for path in charts:
        name = os.path.basename(path)
        check(name, boxes[name], plot_of(path), failures)
    # The long heads did move the plot down: the longest fixed-input line has
    # six lines, its plot starts lower and its page is taller.
    head = [t for t in boxes["curves_every_input.svg"]["texts"] if t[6] == "#444"]
    if len(head) < 4 or plot_of(os.path.join(work, "curves_every_input.svg"))[1] <= 104:
        failures.append(f"curves_every_input: {len(head)} lines of fixed inputs, plot not moved")
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print(f"text boxes: {len(charts)} charts, no text over another or the plot")


if __name__ == "__main__":
    main()
