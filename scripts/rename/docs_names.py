#!/usr/bin/env python3
"""After apply.py: state the naming convention in docs/ARCHITECTURE.md (its "## Names" section)
and turn the glossary's opening into a key for the stored names and the old names in history.
usage: docs_names.py ROOT"""
import os, re, sys
root = sys.argv[1]
arch = os.path.join(root, 'docs', 'ARCHITECTURE.md')
s = open(arch, encoding='utf-8').read()
m = re.search(r'^## Names\n(.*?)(?=^## )', s, re.S | re.M)
names = '''## Names
- Names of code are English and say what the thing is or does: classes and structs in
  UpperCamelCase (`SampleEvaluationWindow`), functions, members and variables in lowerCamelCase
  (`currentOperationCode`), constants `kUpperCamelCase` (`kFeedNameField`). Published model names
  stay as published (`An_NEmUse_NS`, `UFL`, `PDIE`), and so do the model fields that a macro turns
  into their stored text.
- A control's Qt object name is its name of code (`okButton`, `milkFatEdit`); tests find controls
  by it.
- Stored names never change with the code: dBASE field and table names, file names and
  extensions, settings keys, captions, messages and report texts are strings. A stored name the
  code needs often is a named constant holding the stored string (`fld::kFeedNameField` =
  "YMADI"). `docs/GLOSSARY.md` explains the Turkish stems of the stored names.
'''
old_ns = re.search(r'^- Namespaces:.*?(?=^- Files:)', m.group(1), re.S | re.M)
files = '''- Files: lower_snake_case, named after the class they hold (`sample_evaluation_window.cpp` for
  `SampleEvaluationWindow`); a window's logic beside it outside ui/ with a plain name
  (`register_dialog_logic.cpp`).

'''
new = names + (old_ns.group(0) if old_ns else '') + files
s = s[:m.start()] + new + s[m.end():]
open(arch, 'w', encoding='utf-8').write(s)

g = os.path.join(root, 'docs', 'GLOSSARY.md')
t = open(g, encoding='utf-8').read()
t = re.sub(r'^The design names its classes.*?\n\n', '''The stored names (dBASE field and table names, file names, settings keys) are built from
Turkish stems and abbreviations, and so were the names of code before they were renamed to
English; the rename commits map every old name of code to its new one. This list explains the
stems that come back.

''', t, count=1, flags=re.S | re.M)
open(g, 'w', encoding='utf-8').write(t)
