"""Minimal C++ lexer: splits source text into (kind, text) tokens that concatenate back
to the exact input.  kinds: ident, string, char, comment, number, ws, other."""
import re

_ident = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
_num = re.compile(r"(?:\d|\.\d)(?:[0-9A-Za-z_.']|[eEpP][+-])*")
_ws = re.compile(r'\s+')
_strprefix = re.compile(r'(?:u8|u|U|L)?R?"')
_charprefix = re.compile(r"(?:u8|u|U|L)?'")

def tokens(src):
    i, n = 0, len(src)
    out = []
    while i < n:
        c = src[i]
        if c in ' \t\r\n\f\v':
            m = _ws.match(src, i); out.append(('ws', m.group())); i = m.end(); continue
        if src.startswith('//', i):
            j = i
            while True:
                k = src.find('\n', j)
                if k == -1: k = n; break
                # line continuation inside // comment
                if k > 0 and src[k-1] == '\\': j = k + 1; continue
                break
            out.append(('comment', src[i:k])); i = k; continue
        if src.startswith('/*', i):
            k = src.find('*/', i + 2); k = n if k == -1 else k + 2
            out.append(('comment', src[i:k])); i = k; continue
        m = _strprefix.match(src, i)
        if m and (c == '"' or _ident.match(src, i).group() + '"' == m.group() or m.group().endswith('R"')):
            pre = m.group()
            if pre.endswith('R"'):
                j = m.end(); d = src.find('(', j); delim = src[j:d]
                end = src.find(')' + delim + '"', d)
                k = end + len(delim) + 2
            else:
                k = m.end()
                while k < n and src[k] != '"':
                    if src[k] == '\\': k += 1
                    elif src[k] == '\n': break
                    k += 1
                k += 1
            out.append(('string', src[i:k])); i = k; continue
        m = _charprefix.match(src, i)
        if m and (c == "'" or _ident.match(src, i).group() + "'" == m.group()):
            k = m.end()
            while k < n and src[k] != "'":
                if src[k] == '\\': k += 1
                elif src[k] == '\n': break
                k += 1
            k += 1
            out.append(('char', src[i:k])); i = k; continue
        if c.isalpha() or c == '_':
            m = _ident.match(src, i); out.append(('ident', m.group())); i = m.end(); continue
        if c.isdigit() or (c == '.' and i + 1 < n and src[i+1].isdigit()):
            m = _num.match(src, i); out.append(('number', m.group())); i = m.end(); continue
        out.append(('other', c)); i += 1
    return out

def check_roundtrip(src):
    return ''.join(t for _, t in tokens(src)) == src
