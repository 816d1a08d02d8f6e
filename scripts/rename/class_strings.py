#!/usr/bin/env python3
"""Renames the string literals that name a class in tests which list classes as text (the dialog
table of the labels test): "OLD" becomes "NEW" for every class row of the plan.
usage: class_strings.py CHECKOUT plan.tsv"""
import os, sys
root, plan = sys.argv[1], sys.argv[2]
classes = {}
for line in open(plan):
    c = line.rstrip('\n').split('\t')
    if len(c) >= 3 and c[2] == 'class' and c[0] != c[1]: classes[c[0]] = c[1]
FILES = ['tests/app/ui/dialog_labels_test.cpp']
for rel in FILES:
    path = os.path.join(root, rel)
    if not os.path.exists(path): continue
    text = open(path).read()
    for old, new in classes.items():
        text = text.replace('"%s"' % old, '"%s"' % new)
    open(path, 'w').write(text)
