#!/usr/bin/env python3
"""Builds assets/galaxies/ from stored copies of the SPARC database.

SPARC (Lelli, McGaugh & Schombert 2016, AJ 152, 157; https://astroweb.case.edu/SPARC/) gives a
mass model per galaxy, <name>_rotmod.dat (columns Rad, Vobs, errV, Vgas, Vdisk, Vbul, SBdisk,
SBbul), and the sample's Table 1, SPARC_Lelli2016c.mrt. We take them from copies kept in public
repositories by different people and ship a file only where at least two of those copies agree
value for value; a galaxy without two agreeing copies is left out and named, with the reason, in
assets/galaxies/sources.tsv (which the tests and the README read).

A copy is given as a folder (or, for the table, a file) on this machine, e.g. one taken out of a
clone with `git archive`. Two kinds are understood:
  content  the file itself; lines may end in CR LF (read as LF)
  lfs      a Git LFS pointer in place of the file: its SHA-256 names the file's bytes, so a copy
           whose bytes hash to it agrees with it byte for byte, hence value for value

Each shipped file is a German header naming source and licence, the keys the program reads, and
then, after the marker line, the original file unchanged (with LF line ends). The manifest gives
for every shipped file the SHA-256 of that unchanged part and of each copy, so a test can check
the shipped values against every copy without the copies at hand.

    python3 tools/sparc_data.py \\
        --rotmod content:VitorFigueiredoResearch/H2-...@<commit>:data/sparc=<folder> \\
        --rotmod content:paul019/issi2022-mond@<commit>:Data/Rotmod_LTG=<folder> \\
        --rotmod lfs:lrspeiser/Geometry-Gated-Gravity@<commit>:data/Rotmod_LTG=<folder> \\
        --table content:paul019/issi2022-mond@<commit>:Data/SPARC_Lelli2016c.txt=<file> \\
        --table content:paranoya/astrobrowser@<commit>:SPARC/SPARC/SPARC_Lelli2016c.mrt=<file> \\
        --table lfs:lrspeiser/Geometry-Gated-Gravity@<commit>:data/SPARC_Lelli2016c.mrt=<file> \\
        --out assets/galaxies
"""

import argparse
import hashlib
import os
import re
import sys

MARKER_ROTMOD = "# --- Es folgt die SPARC-Datei {file} unverändert ---"
MARKER_TABLE = "# --- Es folgt die SPARC-Tabelle SPARC_Lelli2016c.mrt unverändert ---"
TABLE_FIELDS = 19  # Galaxy, T, D, e_D, f_D, Inc, e_Inc, L, e_L, Reff, SBeff, Rdisk, SBdisk,
                   # MHI, RHI, Vflat, e_Vflat, Q, Ref

HUBBLE_TYPES = ["S0", "Sa", "Sab", "Sb", "Sbc", "Sc", "Scd", "Sd", "Sdm", "Sm", "Im", "BCD"]

LICENCE = ("# Lizenz: CC BY 4.0 (https://creativecommons.org/licenses/by/4.0/), wie sie der "
           "Zenodo-Eintrag der SPARC-Daten angibt (https://doi.org/10.5281/zenodo.16284118); "
           "bitte Lelli, McGaugh & Schombert (2016) nennen")
SOURCE = "SPARC (Lelli, McGaugh & Schombert 2016, AJ 152, 157)"


class Copy:
    def __init__(self, given):
        kind_and_origin, _, place = given.partition("=")
        kind, _, origin = kind_and_origin.partition(":")
        if kind not in ("content", "lfs") or not origin or not place:
            sys.exit(f"not a copy: {given!r} (kind:owner/repo@commit:path=local place)")
        self.kind = kind
        self.origin = origin
        self.place = place
        self.owner = origin.split("/", 1)[0]

    def file(self, name):
        """The copy of `name` (a path inside a folder copy, or the file copy itself)."""
        return os.path.join(self.place, name) if os.path.isdir(self.place) else self.place

    def read(self, name):
        """(text with LF line ends, its SHA-256) or None where the copy lacks the file. For an
        LFS pointer, (None, the pointer's SHA-256)."""
        path = self.file(name)
        if not os.path.isfile(path):
            return None
        data = open(path, "rb").read()
        if self.kind == "lfs":
            m = re.search(rb"^oid sha256:([0-9a-f]{64})$", data, re.M)
            if not data.startswith(b"version https://git-lfs") or not m:
                return None
            return None, m.group(1).decode()
        text = data.replace(b"\r\n", b"\n")
        return text.decode("ascii"), hashlib.sha256(text).hexdigest()


def rotmod_values(text):
    """The distance and the rows of a rotmod file as numbers; None if it is not one."""
    lines = text.split("\n")
    m = re.match(r"# Distance = ([0-9.]+) Mpc$", lines[0].strip())
    if not m:
        return None
    rows = []
    for line in lines[1:]:
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split()
        if len(fields) != 8:
            return None
        rows.append(tuple(float(f) for f in fields))
    return float(m.group(1)), rows


def table_rows(text):
    """The rows of Table 1 after its last dashed line, each as its first 19 fields (the numbers
    as numbers): a copy with notes appended to a row still agrees on the table's values."""
    lines = text.split("\n")
    last = max(i for i, l in enumerate(lines) if l.startswith("-----"))
    rows = {}
    for line in lines[last + 1:]:
        if not line.strip():
            continue
        f = line.split()
        if len(f) < TABLE_FIELDS:
            return None
        values = [f[0]] + [float(x) for x in f[1:TABLE_FIELDS - 1]] + [f[TABLE_FIELDS - 1]]
        rows[f[0]] = (tuple(values), f)
    return rows


def agreeing(copies, name, values_of):
    """Reads `name` from every copy: (the text to ship or None, the copies' lines for the
    manifest, why it is left out or None)."""
    read = [(c, c.read(name)) for c in copies]
    read = [(c, r) for c, r in read if r is not None]
    contents = [(c, r) for c, r in read if r[0] is not None]
    lfs = [(c, r) for c, r in read if r[0] is None]
    # Every content copy against every other, value for value; LFS pointers by their hash.
    best = None
    for c, (text, sha) in contents:
        values = values_of(text)
        if values is None:
            continue
        agree = [(c, sha)]
        for d, (other, other_sha) in contents:
            if d is not c and d.owner != c.owner and values_of(other) == values:
                agree.append((d, other_sha))
        for d, (_, oid) in lfs:
            if d.owner != c.owner and oid == sha:
                agree.append((d, oid))
        if best is None or len(agree) > len(best[1]):
            best = (text, agree)
    if not read:
        return None, [], "in keiner der Kopien"
    if best is None:
        return None, [], "keine lesbare Kopie"
    if len(best[1]) < 2:
        kinds = "nur eine Kopie" if len(read) == 1 else "die Kopien weichen voneinander ab"
        return None, best[1], kinds
    return best[0], best[1], None


def display_name(name):
    """SPARC writes NGC0024, DDO064, UGCA442; the chart's legend says NGC 24, DDO 64, UGCA 442."""
    m = re.match(r"^(NGC|UGCA|UGC|DDO|IC|PGC)0*(\d+)$", name)
    if m:
        return f"{m.group(1)} {m.group(2)}"
    m = re.match(r"^(ESO)(\d.*)$", name)
    if m:
        return f"{m.group(1)} {m.group(2)}"
    return name


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--rotmod", action="append", required=True, type=Copy)
    p.add_argument("--table", action="append", required=True, type=Copy)
    p.add_argument("--out", required=True)
    a = p.parse_args()

    table_text, table_copies, table_problem = agreeing(
        a.table, "SPARC_Lelli2016c.mrt",
        lambda t: {k: v[0] for k, v in (table_rows(t) or {}).items()} or None)
    if table_text is None:
        sys.exit(f"Table 1 has no two agreeing copies: {table_problem}")
    table = table_rows(table_text)

    manifest = ["# Shipped SPARC files and the stored copies they were checked against "
                "(written by tools/sparc_data.py).",
                "# shipped\tSPARC file\tSHA-256 of the unchanged part\tcopies (kind:origin=SHA-256)",
                "# left-out\tSPARC name\treason"]

    def copies_column(agree):
        return " ".join(f"{c.kind}:{c.origin}={sha}" for c, sha in agree)

    header = ["# Die Galaxien der SPARC-Datenbank (Tabelle 1): Name, Hubble-Typ, Entfernung, "
              "Neigung, Leuchtkraft bei 3,6 µm, Radien, HI-Masse, Vflat, Qualität, Quellen",
              f"# Quelle: {SOURCE}, Datei SPARC_Lelli2016c.mrt, unverändert; "
              "https://astroweb.case.edu/SPARC/",
              LICENCE,
              MARKER_TABLE]
    with open(os.path.join(a.out, "SPARC_Lelli2016c.txt"), "w", newline="\n") as f:
        f.write("\n".join(header) + "\n" + table_text)
    manifest.append("\t".join(["shipped", "SPARC_Lelli2016c.txt", "SPARC_Lelli2016c.mrt",
                               hashlib.sha256(table_text.encode()).hexdigest(),
                               copies_column(table_copies)]))

    shipped = 0
    for name in sorted(table):
        fields = table[name][1]
        original = f"{name}_rotmod.dat"
        text, agree, problem = agreeing(a.rotmod, original, rotmod_values)
        if text is None:
            manifest.append("\t".join(["left-out", name, problem]))
            print(f"left out {name}: {problem}")
            continue
        hubble = HUBBLE_TYPES[int(fields[1])]
        refs = fields[TABLE_FIELDS - 1].replace(",", ", ")
        lines = [
            f"# Beobachtete Rotationskurve und Massenmodell der Galaxie {display_name(name)} "
            f"(Hubble-Typ {hubble})",
            f"# Quelle: {SOURCE}, Datei {original}, alle acht Spalten unverändert; "
            "https://astroweb.case.edu/SPARC/",
            f"# Ursprüngliche Messungen laut SPARC-Tabelle 1: {refs}",
            LICENCE,
            "# Spalten: Radius in kpc, beobachtete Rotationsgeschwindigkeit in km/s, deren Fehler "
            "in km/s, die Beiträge von Gas, Scheibe und Bulge zur Geschwindigkeit in km/s (Scheibe "
            "und Bulge bei Υ = 1 M☉/L☉ bei 3,6 µm), die Flächenhelligkeit von Scheibe und Bulge in "
            "L☉/pc² bei 3,6 µm",
            f"galaxy: {display_name(name)}",
            f"distance_mpc: {fields[2]}",
            MARKER_ROTMOD.format(file=original),
        ]
        with open(os.path.join(a.out, f"{name}.txt"), "w", newline="\n") as f:
            f.write("\n".join(lines) + "\n" + text)
        manifest.append("\t".join(["shipped", f"{name}.txt", original,
                                   hashlib.sha256(text.encode()).hexdigest(),
                                   copies_column(agree)]))
        shipped += 1

    with open(os.path.join(a.out, "sources.tsv"), "w", newline="\n") as f:
        f.write("\n".join(manifest) + "\n")
    print(f"{shipped} galaxies shipped, {len(table) - shipped} left out")


if __name__ == "__main__":
    main()
