#!/usr/bin/env python3
"""Apply plan.tsv to a checkout: git mv the planned files, rename identifiers by whole token in
code and comments, control object names inside string literals, #include lines and CMake lists,
and names quoted in docs/*.md code spans.  Every other string literal stays byte-identical, and
the script proves it by comparing the multiset of string literals before and after.
usage: apply.py ROOT [PLAN] [--only=classes,controls,constants,names|docs] [--no-docs]
(no --only: everything at once)"""
import collections, os, re, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lexer import tokens

args = [a for a in sys.argv[1:] if not a.startswith('--')]
opts = dict(a[2:].split('=', 1) for a in sys.argv[1:] if a.startswith('--') and '=' in a)
root = os.path.abspath(args[0])
plan_path = args[1] if len(args) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), 'plan.tsv')
BATCHES = {'classes': {'file', 'class', 'namespace'}, 'controls': {'control'}, 'constants': {'stored-constant'},
           'names': {'name', 'macro'}}
rows = []
for line in open(plan_path, encoding='utf-8'):
    if not line.strip() or line.startswith('#'): continue
    c = line.rstrip('\n').split('\t')
    rows.append((c[0], c[1], c[2], c[3] if len(c) > 3 else ''))
def batch_of(r):
    if r[2] == 'local': return 'controls'
    if r[2] == 'name' and r[3] == 'objectName': return 'controls'
    return next(b for b, ks in BATCHES.items() if r[2] in ks)
bat = {r[0]: batch_of(r) for r in rows}
# a new name that is an old name of a later batch takes that one along (okButton -> addOkButton)
order = list(BATCHES)
changed = True
while changed:
    changed = False
    olds = {r[0]: r for r in rows}
    for r in rows:
        o = olds.get(r[1])
        if o and order.index(bat[o[0]]) > order.index(bat[r[0]]):
            bat[o[0]] = bat[r[0]]; changed = True
        if o and order.index(bat[o[0]]) < order.index(bat[r[0]]):
            bat[r[0]] = bat[o[0]]; changed = True
only = set(opts['only'].split(',')) if 'only' in opts else set(BATCHES) | {'docs'}
DOCS_ONLY = only == {'docs'}
if 'docs' in only: only |= set(BATCHES)
W, OBJ, FILES, KEEP_IN_DOCS, TLBL, LOCAL = {}, {}, {}, set(), {}, {}
for old, new, kind, flag in rows:
    if kind == 'stored-constant': KEEP_IN_DOCS.add(old)
    if bat[old] not in only: continue
    if kind == 'local': LOCAL.setdefault(flag, {})[old] = new; continue
    if kind == 'file': FILES[old] = new
    else:
        W[old] = new
        if flag == 'objectName': OBJ[old] = new
        if flag == 'test-label': TLBL[old] = new

CODE_EXT = ('.cpp', '.h', '.hpp', '.cc')
def git(*a): return subprocess.check_output(['git', *a], cwd=root, text=True)
def rd(p):
    with open(os.path.join(root, p), encoding='utf-8', errors='surrogateescape', newline='') as h: return h.read()
def wr(p, s):
    with open(os.path.join(root, p), 'w', encoding='utf-8', errors='surrogateescape', newline='') as h: h.write(s)

word_re = re.compile(r'(?<![A-Za-z0-9_])(' + '|'.join(sorted(map(re.escape, W), key=len, reverse=True)) + r')(?![A-Za-z0-9_])') if W else None
def sub_words(text): return word_re.sub(lambda m: W[m.group(1)], text) if word_re else text

def literal_body(t):
    m = re.fullmatch(r'((?:u8|u|U|L)?")(.*)(")', t, re.S)
    return m.groups() if m else None

def string_multiset(files):
    ms = collections.Counter()
    for f in files:
        for k, t in tokens(rd(f)):
            if k in ('string', 'char'): ms[t] += 1
    return ms

files = [f for f in git('ls-files', 'src', 'tests', 'bench').split() if f.endswith(CODE_EXT)]
before = string_multiset(files)

# 1. files
if DOCS_ONLY: FILES_MOVE = {}
else: FILES_MOVE = FILES
old_base = collections.defaultdict(list)
for o, n in FILES_MOVE.items():
    if not os.path.exists(os.path.join(root, o)): print('missing file, skipped:', o); continue
    subprocess.check_call(['git', 'mv', o, n], cwd=root)
    old_base[os.path.basename(o)].append((o, n))
    ob, nb = os.path.splitext(os.path.basename(o))[0], os.path.splitext(os.path.basename(n))[0]
    old_base[ob + '.moc'].append((o, os.path.join(os.path.dirname(n), nb + '.moc')))
files = [FILES_MOVE.get(f, f) for f in files]
renamed_old = set(FILES)

def fix_include(path, incl):
    b = os.path.basename(incl)
    cands = old_base.get(b)
    if not cands: return incl
    for o, n in cands:
        if o.endswith(incl) or incl.endswith(os.path.basename(o)) and (len(cands) == 1):
            return incl[: len(incl) - len(b)] + os.path.basename(n)
    return incl

# 2. code
obj_changes = collections.Counter()
for f in ([] if DOCS_ONLY else files):
    src = rd(f)
    out = []
    toks = tokens(src)
    orig = next((o for o, n in FILES_MOVE.items() if n == f), f)
    fw = dict(W); fw.update(LOCAL.get(orig, {})); fw.update(LOCAL.get(f, {}))
    for i, (k, t) in enumerate(toks):
        if k == 'ident' and t in fw: t = fw[t]
        elif k == 'comment': t = sub_words(t)
        elif k == 'string':
            # an #include line?
            j = i - 1
            while j >= 0 and toks[j][0] == 'ws' and '\n' not in toks[j][1]: j -= 1
            if j >= 1 and toks[j] == ('ident', 'include') and toks[j-1][1] == '#':
                body = t[1:-1]; nb = fix_include(f, body)
                t = '"' + nb + '"'
            else:
                lb = literal_body(t)
                if lb and lb[1] in OBJ:
                    nt = lb[0] + OBJ[lb[1]] + lb[2]
                    obj_changes[(t, nt)] += 1; t = nt
                elif lb and lb[1] in TLBL and not f.startswith('src/'):
                    nt = lb[0] + TLBL[lb[1]] + lb[2]
                    obj_changes[(t, nt)] += 1; t = nt
        out.append(t)
    new = ''.join(out)
    if new != src: wr(f, new)

# 3. CMake lists, docs, README: paths of renamed files, names in code spans
for p in git('ls-files').split():
    if ('no-docs' in sys.argv[1:] or '--no-docs' in sys.argv[1:]) and p.endswith('.md'): continue
    if DOCS_ONLY and not p.endswith('.md'): continue
    if os.path.basename(p) == 'CMakeLists.txt' or p.endswith('.cmake'):
        s = rd(p); n = s
        for o, nn in FILES.items():
            for pre in ('', 'src/', 'tests/', 'bench/'):
                if o.startswith(pre) and pre:
                    n = re.sub(r'(?<![\w/])' + re.escape(o[len(pre):]) + r'(?![\w.])', nn[len(pre):], n)
            n = re.sub(r'(?<![\w/])' + re.escape(o) + r'(?![\w.])', nn, n)
        if n != s: wr(p, n)
    elif p.endswith('.md') and (p.startswith('docs/') or p == 'README.md') and not p.endswith('GLOSSARY.md'):
        s = rd(p)
        literal_words = {k[1:-1] for k in before if k.startswith('"')}
        doc_words = {o: n for o, n in W.items() if o not in KEEP_IN_DOCS and (o not in literal_words or o in OBJ)}
        doc_re = re.compile(r'(?<![A-Za-z0-9_])(' + '|'.join(sorted(map(re.escape, doc_words), key=len, reverse=True)) + r')(?![A-Za-z0-9_])') if doc_words else None
        def span(m):
            body = m.group(1)
            for o, nn in FILES.items():
                for cut in ('src/', 'tests/', ''):
                    if o.startswith(cut):
                        body = body.replace(o[len(cut):], nn[len(cut):])
                b_o, b_n = os.path.splitext(os.path.basename(o))[0], os.path.splitext(os.path.basename(nn))[0]
                body = re.sub(r'(?<![\w/])' + re.escape(b_o) + r'(?=\.(?:h|cpp)\b)', b_n, body)
            return '`' + (doc_re.sub(lambda mm: doc_words[mm.group(1)], body) if doc_re else body) + '`'
        n = re.sub(r'`([^`\n]+)`', span, s)
        for o, nn in FILES.items():   # file stems named outside code spans (ui/top_degistir_win)
            b_o, b_n = os.path.splitext(os.path.basename(o))[0], os.path.splitext(os.path.basename(nn))[0]
            n = re.sub(r'(?<=/)' + re.escape(b_o) + r'(?![\w])', b_n, n)
            n = re.sub(r'(?<![\w/])' + re.escape(b_o) + r'(?=\.(?:h|cpp)\b)', b_n, n)
        if n != s: wr(p, n)

# 4. proof: every string literal is the same, except the planned object names and #include paths
after = string_multiset(files)
exp = before.copy()
for (o, n), c in obj_changes.items(): exp[o] -= c; exp[n] += c
exp = +exp
def strip_includes(ms):
    return collections.Counter({k: v for k, v in ms.items() if not re.fullmatch(r'"[\w./-]+\.(?:h|moc)"', k)})
d1, d2 = strip_includes(exp) - strip_includes(after), strip_includes(after) - strip_includes(exp)
print(f'files renamed: {len(FILES_MOVE)}; names in plan: {len(W)}; object-name literals changed: {sum(obj_changes.values())}')
if d1 or d2:
    print('STRING LITERALS DIFFER:'); print(' lost:', dict(list(d1.items())[:20])); print(' new:', dict(list(d2.items())[:20]))
    sys.exit(1)
print('string literals: identical apart from the planned object names and include paths')
