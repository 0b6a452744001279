#!/usr/bin/env python3
"""Writes a settings file with a catalogue of N games to standard output:
the machines of the bundled MAME list (45,294), then numbered copies.
Used by the benchmarks of the real program.
    bench/make_settings.py N bench/data/mame-0.251-listfull.txt.gz > zarvel.INI
With a third argument AUDIT (a file name), the user's data of a keen
player is added (every 20th game a favourite, every 10th played) and a ROM
audit of every game is written to AUDIT for the program at AUDIT's folder.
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
out += ['[Default]', 'ITEM0=1;Window mode;1;1;Run in a window;-window']
if len(sys.argv) > 3:
    favourites = sorted(name for i, (_, name) in enumerate(games) if i % 20 == 0)
    played = sorted(name for i, (_, name) in enumerate(games) if i % 10 == 0)
    out.append('[Favourites]')
    out += ['ITEM%d=%s' % (i, name) for i, name in enumerate(favourites)]
    out += ['ITEM%d=END' % len(favourites), '[Played]']
    out += ['ITEM%d=%s;%d;2026-12-%02dT20:15:00Z;%d' % (i, name, i % 7 + 1, i % 28 + 1, i * 37 % 9000)
            for i, name in enumerate(played)]
    out.append('ITEM%d=END' % len(played))
    # The audit cache, as Zarvel writes it, for the MAME.EXE beside it; the
    # stamps are made up, so that a check would ask MAME again.
    import os
    program = os.path.join(os.path.dirname(os.path.abspath(sys.argv[3])), 'MAME', 'MAME.EXE')
    st = os.stat(program)
    states = ['good', 'bad', 'best', 'good', 'noroms', 'good']
    lines = []
    for i, (_, name) in enumerate(games):
        # MAME's words are kept where they say more than the state.
        words = '' if states[i % 6] in ('good', 'best') else \
            '%s : %s.1 (4096 bytes) - NOT FOUND\\nromset %s is %s' % (
                name.lower(), name.lower(), name.lower(), states[i % 6])
        lines.append('%s\t%s\t%x\t%s' % (name.lower(), states[i % 6], 0x9e3779b97f4a7c15 ^ i, words))
    # The head: the format, the program's line, the content's CRC-32.
    import zlib
    content = ('\n'.join(lines) + '\n').encode('utf-8')
    head = "Zarvel's ROM audit, version 3\n%s\t%d\t%d\t%d\nCRC-32 %08x\n" % (
        program, st.st_size, st.st_mtime_ns, st.st_ino, zlib.crc32(content))
    with open(sys.argv[3], 'wb') as f:
        f.write(head.encode('utf-8') + content)
out.append('')
sys.stdout.buffer.write('\r\n'.join(out).encode('utf-8'))
