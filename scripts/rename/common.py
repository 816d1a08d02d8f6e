import os, re, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lexer import tokens
from stems import TR, AMBIGUOUS, EN_ABBR

CODE_EXT = ('.cpp', '.h', '.hpp', '.cc')

def code_files(root):
    out = subprocess.check_output(['git', 'ls-files', 'src', 'tests', 'bench'], cwd=root, text=True).split()
    return [f for f in out if f.endswith(CODE_EXT)]

def read(root, f):
    with open(os.path.join(root, f), encoding='utf-8', errors='surrogateescape', newline='') as h:
        return h.read()

_eng = None
def english_words():
    global _eng
    if _eng is None:
        p = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'engwords.txt')
        _eng = {w.upper() for w in open(p).read().split() if len(w) >= 3 and w.upper() not in TR}
        _eng |= EN_ABBR | EXTRA_EN
    return _eng

def segment(part):
    """Split an upper-case run into known stems (Turkish or English), fewest pieces first."""
    eng = english_words()
    n = len(part)
    best = [None] * (n + 1)
    best[0] = (0, [])
    for i in range(n):
        if best[i] is None: continue
        c0, segs = best[i]
        for j in range(i + 1, min(n, i + 20) + 1):
            s = part[i:j]
            if s in TR: cost = 1.0 if len(s) > 2 else 1.3
            elif s in eng: cost = 1.05 if len(s) > 3 else 1.2 if len(s) == 3 else 1.4
            elif s.isdigit(): cost = 0.5
            elif j == i + 1: cost = 3
            else: continue
            cand = (c0 + cost, segs + [s])
            if best[j] is None or cand[0] < best[j][0]: best[j] = cand
    return best[n][1]

STRICT_LOWER = {'BM', 'YM', 'BMO', 'KOD', 'GRUP', 'GRUBU', 'ADI', 'ISLETME', 'YOK', 'VERI', 'DEG', 'YETER', 'ALAN'}
EXTRA_EN = {'AS', 'TO', 'OF', 'BY', 'ON', 'IN', 'AT', 'OR', 'NO', 'IS', 'IF', 'UP', 'DO', 'FUNC', 'SYM', 'SEVERITY',
            'ONCE', 'ERROR', 'PROC', 'FENQ', 'ICO', 'ICON'}

def parts_of(name):
    """(part, from_lower_case) pieces of a name."""
    out = []
    for p in re.split(r'_+', name):
        if not p: continue
        for q in re.findall(r'[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+', p):
            out.append((q.upper(), not q.isupper()))
    return out

def turkish_segments(name):
    """List of (segment, is_turkish) for an identifier."""
    res = []
    if re.match(r'BM_[A-Z][a-z]', name): return [(name, False)]  # benchmark functions
    for p, lower in parts_of(name):
        if lower:
            res.append((p, p in STRICT_LOWER))
            continue
        for s in segment(p):
            res.append((s, s in TR))
    return res

def looks_turkish(name):
    segs = turkish_segments(name)
    strong = [s for s, t in segs if t and (s not in AMBIGUOUS)]
    return bool(strong)
