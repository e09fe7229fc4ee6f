#!/usr/bin/python3
"""Writes the large data files the command-line comparison reads:
pearson.csv (10^6 rows x 2 columns) and kendall.csv (10^5 rows x 2 columns),
numbers as spreadsheets write them, seeded so every run reads the same."""
import random
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else "."
random.seed(1)
for name, rows, digits in (("pearson.csv", 10**6, (2, 3)), ("kendall.csv", 10**5, (1, 1))):
    with open(f"{folder}/{name}", "w", newline="") as out:
        out.write("身高,体重\r\n")
        for _ in range(rows):
            x = random.gauss(170, 8)
            y = 0.5 * x + random.gauss(0, 5)
            out.write(f"{x:.{digits[0]}f},{y:.{digits[1]}f}\r\n")
