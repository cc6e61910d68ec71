#!/usr/bin/env python3
"""Include graph between the source folders, at the first level (kalkextr,
app, ...) and at the second (kalkextr/dwqb, app/calc, ...).  Prints every
cycle with the include lines behind it and exits 1 when there is one.

    tools/include_cycles.py [SOURCE_ROOT]
"""
import collections
import os
import re
import sys

FOLDERS = ['platform', 'kwxlib', 'objlib', 'geometry', 'nad', 'kalkextr',
           'brelcalc', 'ui', 'brellib', 'nachweise', 'graftool', 'feview',
           'viewer', 'app']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def source_files(root):
    for top in FOLDERS:
        for path, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(('.cpp', '.h', '.c')):
                    yield os.path.relpath(os.path.join(path, name), root)


def include_edges(root):
    for src in source_files(root):
        with open(os.path.join(root, src), errors='replace') as f:
            for line in f:
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                if not os.path.exists(os.path.join(root, target)):
                    target = os.path.normpath(os.path.join(os.path.dirname(src), target))
                    if not os.path.exists(os.path.join(root, target)):
                        continue
                yield src, target


def folder(path, depth):
    return '/'.join(os.path.dirname(path).split('/')[:depth])


def strongly_connected(graph):
    index, low, stack, on_stack, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            out.append(part)

    sys.setrecursionlimit(10000)
    for v in list(graph):
        if v not in index:
            visit(v)
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    edges = list(include_edges(root))
    cycles = 0
    for depth in (1, 2):
        graph = collections.defaultdict(set)
        why = collections.defaultdict(list)
        for a, b in edges:
            fa, fb = folder(a, depth), folder(b, depth)
            if fa != fb:
                graph[fa].add(fb)
                why[(fa, fb)].append((a, b))
        for part in strongly_connected(graph):
            if len(part) < 2:
                continue
            cycles += 1
            print(f'include cycle (level {depth}) among {", ".join(sorted(part))}:')
            for a in part:
                for b in part:
                    for src, dst in why.get((a, b), [])[:5]:
                        print(f'    {src} -> {dst}')
    if cycles == 0:
        print(f'no include cycle between folders ({len(edges)} include lines)')
    return 1 if cycles else 0


if __name__ == '__main__':
    sys.exit(main())
