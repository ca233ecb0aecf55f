#!/usr/bin/env python3
"""How much CPU LibreOffice spends opening our documents, beyond its own start-up: each document is converted
with `soffice --headless --convert-to pdf` and the user + system CPU of that run, less the median CPU of
converting an empty document (one before each conversion), is its figure: a start-up varies by a second, and
one start-up taken from one conversion would add its own spread to every figure. With a second folder, the documents of the same name in both
are converted in turn (A B A B ...), so that a drift of the machine's speed falls on both alike.

Usage: word_processor_cpu.py DIR [BASELINE_DIR] [--rounds N] [--pin CPU] [--only NAME ...]
  DIR, BASELINE_DIR  folders of documents, as class_documents.py makes them
  --pin CPU          runs LibreOffice on that one processor (taskset): steadier figures on a shared machine
Prints each round's figures, then each document's median and, with a baseline, the median of the ratios.
"""
import argparse, os, resource, shutil, statistics, subprocess, sys, tempfile, zipfile

EMPTY = {
    "[Content_Types].xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/word/document.xml" '
    'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>',
    "_rels/.rels": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    'officeDocument" Target="word/document.xml"/></Relationships>',
    "word/document.xml": '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p/></w:body>'
    "</w:document>",
}


def cpu_of(profile, docx, out, pin=None):
    """User + system seconds of one conversion."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    soffice = ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", "pdf", "--outdir", out]
    subprocess.run((["taskset", "-c", pin] if pin else []) + soffice + [docx], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    pdf = os.path.join(out, os.path.splitext(os.path.basename(docx))[0] + ".pdf")
    if not os.path.exists(pdf):
        sys.exit(f"LibreOffice made no PDF of {docx}")
    os.remove(pdf)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("dir")
    ap.add_argument("baseline", nargs="?")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--pin")
    ap.add_argument("--only", nargs="*", help="the names of the documents (without .docx) to open")
    a = ap.parse_args()
    names = sorted(f[:-5] for f in os.listdir(a.dir) if f.endswith(".docx"))
    if a.only:
        names = [n for n in names if n in a.only]
    if a.baseline:
        names = [n for n in names if os.path.exists(os.path.join(a.baseline, n + ".docx"))]
    sides = [("", a.dir)] + ([("baseline ", a.baseline)] if a.baseline else [])
    work = tempfile.mkdtemp()
    try:
        empty = os.path.join(work, "empty.docx")
        with zipfile.ZipFile(empty, "w") as z:
            for part, text in EMPTY.items():
                z.writestr(part, text)
        profile = os.path.join(work, "profile")
        cpu_of(profile, empty, work, a.pin)  # the profile is made once, outside the figures
        totals = {(side, n): [] for side, _ in sides for n in names}
        empties = []
        for r in range(1, a.rounds + 1):
            for n in names:
                row = {}
                for side, folder in sides:
                    empties.append(cpu_of(profile, empty, work, a.pin))
                    row[side] = cpu_of(profile, os.path.join(folder, n + ".docx"), work, a.pin)
                    totals[(side, n)].append(row[side])
                line = f"round {r} {n:30s} " + "  ".join(f"{side or 'this '}{v:7.2f} s" for side, v in row.items())
                print(line + f"  (whole runs; an empty one {empties[-1]:.2f} s)", flush=True)
        start = statistics.median(empties)
        print(f"\nstart-up (an empty document): median {start:.2f} s, {min(empties):.2f}-{max(empties):.2f} s")
        figures = {k: [v - start for v in vs] for k, vs in totals.items()}
        ratios = {n: [x / y for x, y in zip(figures[("", n)], figures[("baseline ", n)])] if a.baseline else []
                  for n in names}
        for n in names:
            line = f"median {n:30s} " + "  ".join(
                f"{side or 'this '}{statistics.median(figures[(side, n)]):7.2f} s" for side, _ in sides)
            if a.baseline:
                line += f"  ratio {statistics.median(ratios[n]):.3f} (every round faster: {max(ratios[n]) < 1})"
            print(line)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
