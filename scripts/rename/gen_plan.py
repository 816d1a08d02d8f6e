#!/usr/bin/env python3
"""Build the rename inventory of a checkout and propose English names.
usage: gen_plan.py ROOT > plan.auto.tsv   (overrides.tsv wins over the proposals)"""
import collections, os, re, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import *

HERE = os.path.dirname(os.path.abspath(__file__))
root = sys.argv[1]
files = code_files(root)

ids = collections.Counter(); idfiles = collections.defaultdict(set)
kinds = collections.defaultdict(set)
str_in = {}
strings = collections.Counter()
for f in files:
    toks = [t for t in tokens(read(root, f)) if t[0] not in ('ws',)]
    for i, (k, t) in enumerate(toks):
        if k == 'ident':
            ids[t] += 1; idfiles[t].add(f)
            p = toks[i-1][1] if i else ''
            pp = toks[i-2][1] if i > 1 else ''
            if p in ('class', 'struct', 'union') or (p == 'enum') or (p in ('class', 'struct') and pp == 'enum'): kinds[t].add('class')
            elif p == 'namespace': kinds[t].add('namespace')
            elif p == 'define' and pp == '#': kinds[t].add('macro')
            elif p == 'using' and i + 1 < len(toks) and toks[i+1][1] == '=': kinds[t].add('class')
        elif k == 'string':
            m = re.fullmatch(r'(?:u8|u|U|L)?"(.*)"', t, re.S)
            if m: strings[m.group(1)] += 1; idfiles[m.group(1)].add(f); str_in.setdefault(f, set()).add(m.group(1))

# names the published NASEM list declares stay as published
nasem_def = set()
for dp, _, fs in os.walk(os.path.join(root, 'src')):
    for fn in fs:
        if fn.endswith('.def'):
            nasem_def |= {t for k, t in tokens(open(os.path.join(dp, fn)).read()) if k == 'ident'}

# names a macro turns into text (#f) are stored names (model fields): they stay as they are.
def macro_defs(text):
    for m in re.finditer(r'^[ \t]*#[ \t]*define[ \t]+(\w+)(\(([^)]*)\))?((?:[^\n]*\\\n)*[^\n]*)', text, re.M):
        yield m.group(1), [p.strip() for p in (m.group(3) or '').split(',') if p.strip()], m.group(4)
stringifying, listing = set(), {}
all_text = {f: read(root, f) for f in files}
for dp, _, fs in os.walk(os.path.join(root, 'src')):
    for fn in fs:
        if fn.endswith('.def'): all_text[os.path.join(dp, fn)] = open(os.path.join(dp, fn)).read()
for f, text in all_text.items():
    for name, params, body in macro_defs(text):
        if any(re.search(r'(?<!#)#\s*' + re.escape(p) + r'\b', body) for p in params): stringifying.add(name)
        if any(re.search(r'\b' + re.escape(p) + r'\s*\(', body) for p in params): listing[name] = body
frozen = set()
for name, body in listing.items():
    frozen |= set(re.findall(r'[A-Za-z_]\w*', body))
for f, text in all_text.items():
    for m in stringifying:
        for a in re.finditer(r'\b' + re.escape(m) + r'\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)', text):
            if not text[:a.start()].rstrip().endswith('define'): frozen |= set(re.findall(r'[A-Za-z_]\w*', a.group(1)))
frozen -= set(listing) | stringifying
# a macro whose body declares `class Param`: its uses name classes
class_macros = {}
for f, text in all_text.items():
    for name, params, body in macro_defs(text):
        for i, p in enumerate(params):
            if re.search(r'\b(?:class|struct)\s+' + re.escape(p) + r'\b', body): class_macros[name] = i
for f, text in all_text.items():
    for mname, i in class_macros.items():
        for a in re.finditer(r'\b' + re.escape(mname) + r'\s*\(([^()]*)\)', text):
            args = [x.strip() for x in a.group(1).split(',')]
            if len(args) > i and re.fullmatch(r'\w+', args[i]): kinds[args[i]].add('class')
if os.environ.get("DEBUG"): print(sorted(stringifying), sorted(listing), sorted(x for x in frozen if looks_turkish(x)), file=sys.stderr)

# control names: the name column of layout rows, bind(...) and findChild(...) arguments, and the
# constants a layout row uses as its name.  A constant X = "X" that no layout row uses (the field
# names of the problem file, for one) is a stored name: its string stays.
control_names = set()
layout_consts = set()
const_defs = set()
for f in files:
    s = read(root, f)
    control_names |= set(re.findall(r'\{\s*\d+\s*,\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*,\s*Kind::', s))
    layout_consts |= set(re.findall(r'\{\s*\d+\s*,\s*([A-Za-z_][A-Za-z0-9_]*)\s*,\s*Kind::', s))
    const_defs |= set(re.findall(r'\bconstexpr\s+const\s+char\s*\*\s*([A-Za-z_]\w*)\s*=\s*"\1"', s))
    control_names |= set(re.findall(r'\bbind\(\s*(?:QStringLiteral\()?"([A-Za-z_]\w*)"', s))
    control_names |= set(re.findall(r'findChild<[^>]*>\(\s*(?:QStringLiteral\()?"([A-Za-z_]\w*)"', s))
control_names |= (const_defs & layout_consts)
CTRL_RE = re.compile(r'(?:PB|SLE|CBE|CB|RBG|RB|FT|LB|GB|LV|DLV|ODCSLE|ODCCB|OCCRB|CHK)_?[A-Z0-9]')
control_names |= {s for s in strings if re.fullmatch(r'[A-Z][A-Z0-9_]*', s) and CTRL_RE.match(s) and looks_turkish(s)}
control_names |= {s for s in ids if CTRL_RE.match(s) and s in strings and looks_turkish(s)}
stored_consts = const_defs - control_names

# names stored on disk: any word of a data / fixture / golden file outside the code
stored = set()
for top in ('data', 'tests', 'resources'):
    for dp, _, fs in os.walk(os.path.join(root, top)):
        for fn in fs:
            if fn.endswith(CODE_EXT): continue
            try: stored |= set(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', open(os.path.join(dp, fn), encoding='latin-1').read()))
            except Exception: pass

CTRL = {'PB': 'button', 'SLE': 'edit', 'ODCSLE': 'edit', 'CB': 'combo', 'ODCCB': 'combo', 'CBE': 'combo', 'RB': 'radio',
        'GB': 'box', 'RBG': 'radio group', 'LV': 'list', 'DLV': 'list',
        'FT': 'label', 'LB': 'list', 'CHK': 'check', 'OCCRB': 'radio', 'ODCFIXEDTEXT': 'label'}
SUFFIX = {'WIN': 'window', 'WIND': 'window', 'DWIN': 'window', 'DWIND': 'window', 'DWINDOW': 'window', 'WINDOW': 'window',
          'DLG': 'dialog', 'DDLG': 'dialog', 'BBROWSER': 'browser', 'STRUCT': 'structure'}
KEYWORDS = set('''alignas alignof and and_eq asm auto bitand bitor bool break case catch char class compl concept const
consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do double
dynamic_cast else enum explicit export extern false float for friend goto if inline int long mutable namespace new
noexcept not not_eq nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local throw true try typedef
typeid typename union unsigned using virtual void volatile wchar_t while xor xor_eq signals slots emit'''.split())

def words_for(name):
    segs = turkish_segments(name)
    ws, ctrl, suffix = [], None, None
    for idx, (s, tr) in enumerate(segs):
        if idx == 0 and s in ('G', 'S', 'N', 'O', 'L', 'C', 'I', 'F', 'B', 'D', 'E', 'R') and len(segs) > 1: continue
        if s in CTRL and ctrl is None and not ws: ctrl = CTRL[s]; continue
        if s in SUFFIX and idx >= len(segs) - 1: suffix = SUFFIX[s]; continue
        if tr: ws += TR[s].split()
        else: ws.append(s.lower())
    if ctrl: ws += ctrl.split()
    if suffix: ws.append(suffix)
    out = []
    for w in ws:
        if not out or out[-1] != w: out.append(w)
    return out

def camel(ws, upper_first):
    s = ''.join(w[:1].upper() + w[1:] for w in ws)
    if not upper_first: s = s[:1].lower() + s[1:]
    return s

overrides = {}
locals_ = []   # (old, new, file): a name renamed in one file only (a local that a new name would hide)
ov = os.path.join(HERE, 'overrides.tsv')
if os.path.exists(ov):
    for line in open(ov):
        if line.strip() and not line.startswith('#'):
            c = line.rstrip('\n').split('\t')
            if len(c) > 2 and c[2]: locals_.append((c[0], c[1], c[2]))
            else: overrides[c[0]] = c[1]

# captions: a control named by what the user reads on it (buttons, labels, radio buttons, check
# boxes) or, for an edit or a list, on the label laid out just before it
row_re = re.compile(r'\{\s*\d+\s*,\s*"?(\w+)"?\s*,\s*Kind::(\w+)\s*,\s*"((?:[^"\\]|\\.)*)"')
captions = collections.defaultdict(collections.Counter)
from_label = set()
for f in files:
    prev = None
    for m in row_re.finditer(read(root, f)):
        name, k, cap = m.groups()
        if k in ('FixedText',) :
            if cap.strip(): captions[name][cap] += 1
            prev = cap
            continue
        if k in ('PushButton', 'DefaultButton', 'RadioButton', 'CheckBox', 'GroupBox') and cap.strip():
            captions[name][cap] += 1
        elif prev and k in ('Edit', 'ComboList', 'ComboBox', 'ListBox', 'MultiLineEdit', 'Spin'):
            captions[name][prev] += 1; from_label.add(name)
        prev = None
STOP = {'of', 'the', 'a', 'an', 'to', 'in', 'for', 'on', 'per', 'at', 'by', 'kg', 'g', 'day', 'd', 'h', 'km', 'mcal', 'lb', 'or'}
SPELL = {'adress': 'address', 'detailled': 'detailed', 'weignt': 'weight', 'setings': 'settings', 'defination': 'definition',
         'rastion': 'ration', 'conditioning': 'condition', 'don': 'dont', 'okey': 'ok', 'ing': 'ingredient', 'grw': 'growth',
         'preserv': 'preservation', 'circum': 'circumference'}
def caption_words(cap):
    cap = re.sub(r'\\x[0-9A-Fa-f]{2}', ' ', cap)
    cap = re.sub(r'\([^)]*\)|\[[^]]*\]', ' ', cap).replace('&', '')
    ws = [w.lower() for w in re.findall(r'[A-Za-z]+', cap)]
    ws = [SPELL.get(w, w) for w in ws if w not in STOP]
    if ws[:2] == ['fixed', 'text']: return []
    return ws if 1 <= len(ws) <= 4 else []
SUFFIX_OF = {'PB': 'button', 'SLE': 'edit', 'ODCSLE': 'edit', 'CB': 'combo', 'ODCCB': 'combo', 'CBE': 'combo',
             'RB': 'radio', 'FT': 'label', 'LB': 'list', 'GB': 'box', 'CHK': 'check', 'OCCRB': 'radio'}
def caption_name(name):
    if not captions.get(name): return None
    m = re.match(r'(ODCSLE|ODCCB|OCCRB|PB|SLE|CBE|CB|RB|FT|LB|GB|CHK)_?', name)
    if not m: return None
    ws = caption_words(captions[name].most_common(1)[0][0])
    if not ws: return None
    suf = SUFFIX_OF[m.group(1)]
    if ws[-1] != suf: ws.append(suf)
    return camel(ws, False)

plan = []
kinds_of = {}
taken = set(ids)
string_only = {n for n in control_names if n not in ids and looks_turkish(n) and n not in nasem_def}
for n in string_only: kinds[n].add('control')
for name in sorted(set(ids) | string_only):
    if name in nasem_def or name in frozen or not looks_turkish(name):
        if name not in overrides: continue
    kind = 'class' if 'class' in kinds[name] else 'namespace' if 'namespace' in kinds[name] else 'macro' if 'macro' in kinds[name] else 'control' if 'control' in kinds[name] else 'stored-constant' if name in stored_consts else 'name'
    if name in overrides:
        new = overrides[name]; how = 'hand'
        if new == name: continue
    else:
        ws = words_for(name)
        cn = caption_name(name) if (kind == 'control' or name in control_names) and kind != 'class' else None
        junky = lambda n: bool(re.search(r'[A-Z][A-Z]|[a-z][A-Z][A-Z0-9]|^[a-z][A-Z]|[A-Z]$|\d', n))
        if cn and name in from_label and not junky(camel(ws, False)): cn = None
        if cn: ws = re.findall(r'[A-Z]?[a-z]+|\d+', cn); ws = [w.lower() for w in ws]
        if kind == 'macro': new = '_'.join(w.upper() for w in ws)
        elif kind == 'stored-constant': new = 'k' + camel(ws, True)
        else: new = camel(ws, kind == 'class')
        if re.match(r'\d', new): new = ('n' if kind != 'class' else 'N') + new
        how = 'auto'
    plan.append([name, new, kind, how])

# uniqueness: a proposal may not equal an existing name or another proposal (hand merges allowed)
seen = collections.defaultdict(list)
for row in plan: seen[row[1]].append(row)
final = []
used = (set(ids) | set(strings)) - {r[0] for r in plan}
auto_owner = collections.defaultdict(list)   # proposed name -> old names that took it
for row in plan:
    name, new, kind, how = row
    base, n = new, 2
    if how == 'auto':
        # the same name for two old names only where no file holds both (controls of two dialogs)
        def free(c):
            if c in used or c in KEYWORDS: return False
            return all(not (idfiles[o] & idfiles[name]) and kinds_of[o] == kind for o in auto_owner[c])
        while not free(new):
            new = f'{base}{n}'; n += 1
        auto_owner[new].append(name); kinds_of[name] = kind
    else:
        used.add(new)
    row[1] = new
    final.append(row)

for name, new, kind, how in final:
    objname = 'objectName' if name in control_names else ''
    if objname and name in stored: objname = 'stored'
    if kind == 'stored-constant': objname = 'keeps-string'
    # a test's label of a class ("ORNEK_COZ_WIND" naming the case) when src has no such string
    if not objname and kind == 'class' and name in strings and not any(f.startswith('src/') and name in str_in.get(f, ()) for f in idfiles[name]):
        objname = 'test-label'
    print('\t'.join([name, new, kind, objname, how, str(ids[name]), ','.join(sorted({f.split('/')[0] for f in idfiles[name]}))]))

for old, new, path in locals_:
    print('\t'.join([old, new, 'local', path, 'hand', '', path.split('/')[0]]))

# ---- files: named after the class they hold (lower_snake_case of the new name) ----
def snake(s):
    s = re.sub(r'([a-z0-9])([A-Z])', r'\1_\2', s)
    s = re.sub(r'([A-Z]+)([A-Z][a-z])', r'\1_\2', s)
    return s.lower()

newof = {r[0]: r[1] for r in final}
allfiles = subprocess.check_output(['git', 'ls-files', 'src', 'tests', 'bench'], cwd=root, text=True).split()
existing = set(allfiles)
fileplan = {}
fov = {}
fo = os.path.join(HERE, 'file_overrides.tsv')
if os.path.exists(fo):
    for line in open(fo):
        if line.strip() and not line.startswith('#'):
            a, b = line.rstrip('\n').split('\t')[:2]; fov[a] = b
for f in allfiles:
    d, base = os.path.split(f)
    stem, ext = os.path.splitext(base)
    test = stem.endswith('_test')
    core = stem[:-5] if test else stem
    if ext not in ('.cpp', '.h'): continue
    if core in fov: new = fov[core]
    else:
        cands = [o for o in newof if o.lower() == core and re.match(r'[A-Z]', newof[o])]
        if cands: new = snake(newof[cands[0]])
        elif looks_turkish(core.upper()):
            new = '_'.join(words_for(core.upper()))
        else: continue
    nf = os.path.join(d, new + ('_test' if test else '') + ext)
    if nf != f: fileplan[f] = nf
targets = collections.Counter(fileplan.values())
for f, nf in sorted(fileplan.items()):
    if nf in existing or targets[nf] > 1: print('COLLISION', f, nf, file=sys.stderr)
    print('\t'.join([f, nf, 'file', '', 'auto', '', f.split('/')[0]]))

# warnings: a hand-chosen name that already names something else in a file the old name is in
for name, new, kind, how in final:
    if how == 'hand' and new in ids:
        both = sorted(idfiles[name] & idfiles[new])
        print(f'WARN {name} -> {new}: already a name' + (f' in {len(both)} of its files, e.g. {both[:3]}' if both else ' (other files)'), file=sys.stderr)
