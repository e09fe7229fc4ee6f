#!/usr/bin/python3
"""The same work in pandas and scipy, timed in-process: reading the file and
correlating it (Pearson), and Kendall's tau-b alone on data already read.
Prints the best wall and CPU milliseconds of a few runs (the CPU time is the
steadier figure on a busy machine)."""
import sys
import time

import pandas
import scipy.stats

folder = sys.argv[1] if len(sys.argv) > 1 else "."
runs = 5


def best(work):
    wall, cpu = [], []
    for _ in range(runs):
        start, start_cpu = time.perf_counter(), time.process_time()
        work()
        wall.append(time.perf_counter() - start)
        cpu.append(time.process_time() - start_cpu)
    return f"{min(wall) * 1000:.0f} ms wall, {min(cpu) * 1000:.0f} ms CPU"


def pearson():
    frame = pandas.read_csv(f"{folder}/pearson.csv")
    scipy.stats.pearsonr(frame.iloc[:, 0], frame.iloc[:, 1])


kendall_frame = pandas.read_csv(f"{folder}/kendall.csv")
x, y = kendall_frame.iloc[:, 0].to_numpy(), kendall_frame.iloc[:, 1].to_numpy()
print(f"pandas read_csv + pearsonr, 10^6 rows: {best(pearson)}")
print(f"scipy kendalltau alone, 10^5 pairs: {best(lambda: scipy.stats.kendalltau(x, y))}")
