#!/usr/bin/env python3
"""Makes the class documents of a class of 60 through the benchmark school of a build, and says how large each
document.xml is and how much of it the paragraph and run properties take.

Usage: class_documents.py BUILD_DIR OUT_DIR [--photos 0-7] [--only NAME ...]
  BUILD_DIR  a build with its benchmarks (BUILD_DIR/benchmarks/quenlo_*_benchmarks)
  OUT_DIR    where the documents go, one "<name>.docx" each
  --photos   the photo kind of the documents that have photos, as withEveryPhotoKind numbers them (0, the small
             test photo, by default; 1 scans, 2 phone photos)
"""
import argparse, os, re, shutil, subprocess, sys, tempfile, zipfile

# name, benchmark program, benchmark (with its photo argument where it has one), the file it leaves
DOCUMENTS = [
    ("records 6-8", "quenlo_records_benchmarks", "ClassRecords68Of60ToDocx/photos:{p}", "records.docx"),
    ("records 9-10", "quenlo_records_benchmarks", "ClassRecords910Of60ToDocx/photos:{p}", "records.docx"),
    ("booklets 6-8", "quenlo_report_cards_benchmarks", "ClassBookletsOf60ToDocx/photos:{p}", "cards.docx"),
    ("profiles 9-10", "quenlo_report_cards_benchmarks", "ClassProfilesOf60ToDocx/photos:{p}", "cards.docx"),
    ("primary cards", "quenlo_primary_benchmarks", "PrimaryReportCardsOf60ToDocx/photos:{p}", "cards.docx"),
    ("mark and grade slips", "quenlo_reports_benchmarks", "MarkAndGradeSlipsOf60/photos:{p}", "slips.docx"),
    ("grade slips", "quenlo_reports_benchmarks", "GradeOnlySlipsOf60/photos:{p}", "slips.docx"),
    ("term slips", "quenlo_reports_benchmarks", "TermGradeSlipsOf60/photos:{p}", "slips.docx"),
    ("blank mark slip", "quenlo_reports_benchmarks", "BlankMarkSlipOf60", "slips.docx"),
    ("student profiles", "quenlo_benchmarks", "ClassProfilesOf60ToDocx/photos:{p}", "profiles.docx"),
    ("consolidated converted marks", "quenlo_views_benchmarks", "ConsolidatedConvertedMarksOf60", "consolidated.docx"),
    ("life skills 6-8", "quenlo_coscholastic_benchmarks", "PrintAllLifeSkills68OfClassOf60", "life skills.docx"),
]

PPR = re.compile(rb"<w:pPr>.*?</w:pPr>|<w:pPr/>", re.S)
RPR = re.compile(rb"<w:rPr>.*?</w:rPr>|<w:rPr/>", re.S)


def formatting_share(docx):
    """document.xml's size, and the shares of w:pPr (their marks' w:rPr inside) and of the runs' w:rPr."""
    xml = zipfile.ZipFile(docx).read("word/document.xml")
    paragraphs = sum(map(len, PPR.findall(xml)))
    runs = sum(map(len, RPR.findall(PPR.sub(b"", xml))))
    return len(xml), paragraphs / len(xml), runs / len(xml)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("--photos", default="0", choices=[str(k) for k in range(8)])
    ap.add_argument("--only", nargs="*", help="the names of the documents to make")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    print(f"{'document':30s} {'document.xml':>14s} {'w:pPr':>7s} {'w:rPr':>7s} {'both':>7s}")
    for name, program, benchmark, left in DOCUMENTS:
        if a.only and name not in a.only:
            continue
        with tempfile.TemporaryDirectory() as keep:
            bench = "^" + benchmark.format(p=a.photos) + "$"
            run = subprocess.run([os.path.join(a.build, "benchmarks", program), "--benchmark_filter=" + bench,
                                  "--benchmark_min_time=0.01"], env=dict(os.environ, QUENLO_DOCX_OUT=keep),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            made = os.path.join(keep, left)
            if run.returncode != 0 or not os.path.exists(made):
                print(f"{name}: not made ({bench}): {run.stderr.decode(errors='replace')[-300:]}", file=sys.stderr)
                continue
            target = os.path.join(a.out, name + ".docx")
            shutil.move(made, target)
        size, paragraphs, runs = formatting_share(target)
        print(f"{name:30s} {size:14d} {paragraphs:7.1%} {runs:7.1%} {paragraphs + runs:7.1%}")


if __name__ == "__main__":
    main()
