#!/usr/bin/env python3
"""List names of code and file names in src/, tests/ and bench/ that still look Turkish.
usage: check.py ROOT [--strings]   (--strings: also control-name-like string literals)
Names frozen on purpose (stringified model fields, published NASEM names) are listed apart."""
import collections, os, re, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

root = sys.argv[1]
with_strings = '--strings' in sys.argv
files = code_files(root)
ids = collections.Counter(); where = collections.defaultdict(set)
lits = collections.Counter()
for f in files:
    for k, t in tokens(read(root, f)):
        if k == 'ident' and looks_turkish(t): ids[t] += 1; where[t].add(f)
        elif with_strings and k == 'string':
            m = re.fullmatch(r'"([A-Z][A-Z0-9_]*)"', t)
            if m and re.match(r'(PB|SLE|CB|CBE|RB|RBG|FT|LB|GB|ODC|OCC)_?[A-Z]', m.group(1)) and looks_turkish(m.group(1)):
                lits[m.group(1)] += 1
allf = subprocess.check_output(['git', 'ls-files', 'src', 'tests', 'bench'], cwd=root, text=True).split()
badfiles = []
for f in allf:
    for piece in f.split('/')[:-1] + [os.path.splitext(os.path.basename(f))[0]]:
        if looks_turkish(piece.upper()): badfiles.append(f); break
print(f'# identifiers that look Turkish: {len(ids)} ({sum(ids.values())} uses)')
for n, c in sorted(ids.items()):
    segs = ' '.join(s + ('*' if t else '') for s, t in turkish_segments(n))
    print(f'{n}\t{c}\t{segs}\t{sorted(where[n])[0]}')
print(f'# file names that look Turkish: {len(badfiles)}')
for f in badfiles: print(f)
if with_strings:
    print(f'# control-like string literals that look Turkish: {len(lits)}')
    for n, c in sorted(lits.items()): print(f'{n}\t{c}')
