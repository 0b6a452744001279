#!/usr/bin/env python3
"""Writes a settings file with a catalogue of N games to standard output:
the machines of the bundled MAME list (45,294), then numbered copies.
Used by the benchmarks of the real program.
    bench/make_settings.py N bench/data/mame-0.251-listfull.txt.gz > zarvel.INI
"""
import gzip, sys
n = int(sys.argv[1])
machines = []
with gzip.open(sys.argv[2], 'rt', encoding='utf-8') as f:
    next(f)
    for line in f:
        if '"' not in line:
            continue
        name, _, rest = line.partition('"')
        machines.append((name.strip(), rest.rstrip().rstrip('"').replace(';', ',')))
base = len(machines)
games = []
for i in range(n):
    name, desc = machines[i % base]
    if i >= base:
        k = str(i // base + 1)
        name, desc = name + '-' + k, desc + ' #' + k
    games.append((desc, name.upper()))
games.sort(key=lambda g: g[0].casefold())
out = ['[Setup]', 'MAMEPath=C:\\MAME\\MAME.EXE', '[Games]']
for i, (desc, name) in enumerate(games):
    out.append('ITEM%d=%s;%s;C:\\MAME\\PREVIEWS\\%s.BMP' % (i, desc, name, name))
out.append('ITEM%d=END' % n)
out += ['[Default]', 'ITEM0=1;Window mode;1;1;Run in a window;-window', '']
sys.stdout.buffer.write('\r\n'.join(out).encode('utf-8'))
