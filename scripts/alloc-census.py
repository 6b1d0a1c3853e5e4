#!/usr/bin/env python3
"""Names the callers in an allocation census of the scale bench.

    build/bench/bench_battlescale --sizes 4000 --warm 600 --steps 300 --census /tmp/census
    scripts/alloc-census.py /tmp/census.4000 --steps 300 [--frames 6] [--top 30]

The bench writes, per size, every call stack that reached operator new during the counted steps
(object file and address of each frame). This resolves them with addr2line (inlined frames
included), drops the frames of the heap and the standard library, and sums the stacks by their
first game frames: the allocations of each caller, in all and a step.
"""
import argparse
import collections
import subprocess
import sys

SKIPPED = ('operator new', 'std::', '__gnu_cxx', 'CountStack', 'backtrace', '??', 'PooledAllocation',
           'CPooledAllocator', 'void std', '__')


def read_stacks(path, program):
    stacks = []
    with open(path) as census:
        for line in census:
            fields = line.split()
            if fields[0] == 'stack':
                stacks.append((int(fields[1]), []))
            elif stacks:
                binary = program if fields[0] == '/proc/self/exe' else fields[0]
                stacks[-1][1].append((binary, int(fields[1], 16)))
    return stacks


def resolve(stacks):
    addresses = collections.defaultdict(set)
    for _, frames in stacks:
        for binary, address in frames:
            addresses[binary].add(address)
    names = {}
    for binary, wanted in addresses.items():
        out = subprocess.run(['addr2line', '-f', '-i', '-C', '-a', '-e', binary] + [hex(a) for a in sorted(wanted)],
                             capture_output=True, text=True, check=False).stdout.splitlines()
        key = None
        i = 0
        while i < len(out):
            if out[i].startswith('0x'):
                key = (binary, int(out[i], 16))
                names[key] = []
                i += 1
                continue
            place = out[i + 1].split('/')[-1].split(' ')[0] if i + 1 < len(out) else ''
            names[key].append(out[i].split('(')[0][:100] + ' @' + place)
            i += 2
    return names


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('census')
    parser.add_argument('--steps', type=float, default=1.0)
    parser.add_argument('--frames', type=int, default=6)
    parser.add_argument('--top', type=int, default=30)
    parser.add_argument('--program', default='build/bench/bench_battlescale')
    args = parser.parse_args()
    stacks = read_stacks(args.census, args.program)
    names = resolve(stacks)
    callers = collections.Counter()
    for count, frames in stacks:
        chain = [name for frame in frames for name in names.get(frame, ['?'])
                 if not name.startswith(SKIPPED) and not name.startswith(('main', 'RunSize', '_start'))]
        callers[' <- '.join(chain[:args.frames])] += count
    total = sum(count for count, _ in stacks)
    print(f'{total} allocations, {total / args.steps:.2f} a step')
    for chain, count in callers.most_common(args.top):
        print(f'{count:8d} {count / args.steps:8.2f}  {chain}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
