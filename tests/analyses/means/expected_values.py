#!/usr/bin/env python3
"""Independent reference values for the t- and z-test tests.

Statistics from the textbook formulas in 50-digit arithmetic (mpmath); two-sided
tails from the regularized incomplete beta function and erfc. Printed with the
report's rounding: the value cut to 15 significant digits, then rounded half
away from zero. Run: python3 expected_values.py
"""
from decimal import Decimal, ROUND_HALF_UP
import mpmath as mp

mp.mp.dps = 50


def t2p(df, t):
    df = mp.mpf(df)
    return mp.betainc(df / 2, mp.mpf(1) / 2, 0, df / (df + mp.mpf(t) ** 2), regularized=True)


def z2p(z):
    return mp.erfc(abs(mp.mpf(z)) / mp.sqrt(2))


def rnd(d, x):
    y = Decimal(mp.nstr(mp.mpf(x), 15, strip_zeros=False, min_fixed=-30, max_fixed=30))
    return str(y.quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP))


def summary(xs):
    xs = [mp.mpf(x) for x in xs]
    n = len(xs)
    mean = sum(xs) / n
    sd = mp.sqrt(sum((x - mean) ** 2 for x in xs) / (n - 1))
    return n, mean, sd


def pooled(n1, m1, s1, n2, m2, s2):
    n1, m1, s1, n2, m2, s2 = map(mp.mpf, (n1, m1, s1, n2, m2, s2))
    s2p = ((n1 - 1) * s1 ** 2 + (n2 - 1) * s2 ** 2) / (n1 + n2 - 2)
    return (m1 - m2) / mp.sqrt(s2p * (1 / n1 + 1 / n2))


def separate(n1, m1, s1, n2, m2, s2):
    n1, m1, s1, n2, m2, s2 = map(mp.mpf, (n1, m1, s1, n2, m2, s2))
    return (m1 - m2) / mp.sqrt(s1 ** 2 / n1 + s2 ** 2 / n2)


def satterthwaite(n1, s1, n2, s2):
    v1, v2 = mp.mpf(s1) ** 2 / n1, mp.mpf(s2) ** 2 / n2
    return (v1 + v2) ** 2 / (v1 ** 2 / (n1 - 1) + v2 ** 2 / (n2 - 1))


def show(label, *values):
    print(label, *values)


high = [50, 47, 42, 43, 39, 51, 43, 48, 51, 42, 50, 43]
low = [36, 38, 37, 38, 36, 39, 37, 35, 33, 37, 39, 34, 36]
before = ["4.8", "5.1", "6.4", "5.7", "5.6", "5.3", "5.1", "4.9", "4.7", "3.5", "5.2", "5.3"]
after = ["4.8", "4.9", "4.5", "5.4", "4.7", "3.8", "4.1", "3.2", "3.0", "3.2", "5.3", "5.1"]
weights = ("3.90 3.78 2.98 2.79 3.99 3.36 3.69 4.06 2.99 3.82 3.16 3.37 3.56 3.33 3.52 3.12 3.39 "
           "3.13 2.92 3.30 3.83 3.18 2.82 3.06 3.63 3.63 3.30 3.59 3.56 4.59 3.46 2.83 3.68 3.33 "
           "3.05").split()
control = ("1.28 2.40 1.47 2.17 1.99 0.97 1.52 2.43 1.43 0.95 1.93 3.02 2.30 2.50 2.03 1.01 3.86 "
           "0.65 2.52 2.69 1.99 1.20 2.08 2.35 2.45 2.25 2.29 2.13 2.70 2.46 1.07 1.81 1.59 2.16 "
           "2.07 1.96 2.53 1.90 1.53 1.88 1.63 2.43 2.01 2.35 2.81 2.10 1.64 2.17 1.84 2.45 1.64 "
           "0.70 2.19 1.20 1.91").split()
trial = ("3.34 1.65 2.72 2.47 3.07 2.94 2.33 1.88 1.39 2.21 2.64 2.57 3.14 1.27 2.24 2.38 2.26 "
         "1.99 2.27 2.29 1.90 2.45 1.87 1.67 1.92 1.82 2.39 3.35 1.49 0.63 2.25 1.99 2.37 2.49 "
         "3.58 2.69 2.18 2.03 1.88 2.35 1.60 2.96 2.28 2.51 2.44 2.34 2.69 1.42 1.88 1.89 2.19 "
         "2.67 2.09 1.71 2.20").split()

# t, two independent samples from summary values (the rabbit example)
t = pooled(8, "0.77", "0.084", 8, "0.6388", "0.0554")
show("t1", rnd(4, t), rnd(4, t2p(14, t)), mp.nstr(t2p(14, t), 17))

# t, two independent samples from raw data
n1, m1, s1 = summary(high)
n2, m2, s2 = summary(low)
t = pooled(n1, m1, s1, n2, m2, s2)
dfs = satterthwaite(n1, s1, n2, s2)
tw = separate(n1, m1, s1, n2, m2, s2)
show("t2 desc", n1, rnd(2, m1), rnd(2, s1), n2, rnd(2, m2), rnd(2, s2))
show("t2 pooled", n1 + n2 - 2, rnd(4, t), rnd(4, t2p(n1 + n2 - 2, t)))
show("t2 welch", mp.nstr(dfs, 10), rnd(4, tw), rnd(4, t2p(int(rnd(0, dfs)), tw)))

# t, paired
n1, m1, s1 = summary(before)
n2, m2, s2 = summary(after)
d = [mp.mpf(a) - mp.mpf(b) for a, b in zip(before, after)]
n, md, sd = summary(d)
t = md / (sd / mp.sqrt(n))
show("t3 desc", rnd(2, m1), rnd(2, s1), rnd(2, m2), rnd(2, s2))
show("t3", n - 1, rnd(4, t), rnd(4, t2p(n - 1, t)), mp.nstr(t2p(n - 1, t), 17))

# t, one sample from summary values
t = (mp.mpf("3.42") - mp.mpf("3.30")) / (mp.mpf("0.40") / mp.sqrt(35))
show("t4", rnd(4, t), rnd(4, t2p(34, t)))

# t, one sample from raw data: P from the t rounded to 4 decimals
n, m, s = summary(weights)
t = (m - mp.mpf("3.30")) / (s / mp.sqrt(n))
show("t5", n, rnd(2, m), rnd(2, s), rnd(4, t), rnd(4, t2p(n - 1, mp.mpf(rnd(4, t)))),
     "unrounded-t P", rnd(4, t2p(n - 1, t)))
show("t5 test_dec 0", rnd(0, t), rnd(4, t2p(n - 1, mp.mpf(rnd(0, t)))))
show("t5 test_dec 2", rnd(2, t), rnd(4, t2p(n - 1, mp.mpf(rnd(2, t)))))

# t to P
show("t6", rnd(4, t2p(34, "1.7730")))

# z, two samples from summary values
z = separate(106, "2.37", "0.78", 102, "1.53", "0.45")
show("z1", rnd(4, z), rnd(4, z2p(z)), mp.nstr(z2p(z), 17))

# z, two samples from raw data
n1, m1, s1 = summary(control)
n2, m2, s2 = summary(trial)
z = separate(n1, m1, s1, n2, m2, s2)
show("z2 desc", n1, rnd(2, m1), rnd(2, s1), n2, rnd(2, m2), rnd(2, s2))
show("z2", rnd(4, z), rnd(4, z2p(z)), mp.nstr(z2p(z), 17))

# z, one sample from summary values
z = (mp.mpf("3.42") - mp.mpf("3.30")) / (mp.mpf("0.40") / mp.sqrt(35))
show("z3", rnd(4, z), rnd(4, z2p(z)))

# z, one sample from raw data, sigma known and unknown
n, m, s = summary(weights)
z = (m - mp.mpf("3.30")) / (mp.mpf("0.40") / mp.sqrt(n))
show("z4", rnd(4, z), rnd(4, z2p(z)), mp.nstr(z2p(z), 17))

# z to P
show("z5", rnd(4, z2p("1.96")))

# --- edge cases of the tests ---
# Satterthwaite df of 6.52 is used as 7
a = [23, 28, 11, 18, 29, 19]
b = [11, 20, 13, 20, 19, 14, 14, 11, 11, 17, 20, 17]
n1, m1, s1 = summary(a)
n2, m2, s2 = summary(b)
t = pooled(n1, m1, s1, n2, m2, s2)
dfs = satterthwaite(n1, s1, n2, s2)
tw = separate(n1, m1, s1, n2, m2, s2)
show("df' case desc", rnd(2, m1), rnd(2, s1), rnd(2, m2), rnd(2, s2))
show("df' case pooled", n1 + n2 - 2, rnd(4, t), rnd(4, t2p(n1 + n2 - 2, t)))
show("df' case welch", mp.nstr(dfs, 10), rnd(4, tw), rnd(4, t2p(7, tw)), "with 6:", rnd(4, t2p(6, tw)))

# s1 = 0: df' = n2 - 1
a = [5, 5, 5, 5]
b = [1, 2, 3, 4, 6, 9]
n1, m1, s1 = summary(a)
n2, m2, s2 = summary(b)
show("s1=0", mp.nstr(satterthwaite(n1, s1, n2, s2), 20), rnd(4, pooled(n1, m1, s1, n2, m2, s2)),
     rnd(4, t2p(8, pooled(n1, m1, s1, n2, m2, s2))),
     rnd(4, separate(n1, m1, s1, n2, m2, s2)), rnd(4, t2p(5, separate(n1, m1, s1, n2, m2, s2))))

# paired with the third row's first cell blank
b2 = before[:2] + before[3:]
a2 = after[:2] + after[3:]
n1, m1, s1 = summary(b2)
n2, m2, s2 = summary(a2)
d = [mp.mpf(x) - mp.mpf(y) for x, y in zip(b2, a2)]
n, md, sd = summary(d)
t = md / (sd / mp.sqrt(n))
show("paired blank", n, rnd(2, m1), rnd(2, s1), rnd(2, m2), rnd(2, s2), rnd(4, t), rnd(4, t2p(n - 1, t)))

# one sample, three columns, the second constant
c3 = ["1", "2", "3", "4"]
n, m, s = summary(c3)
t = mp.mpf(rnd(4, (m - mp.mpf("3.30")) / (s / mp.sqrt(n))))
show("three columns c3", rnd(2, m), rnd(2, s), t, rnd(4, t2p(n - 1, t)))

# z one sample, sigma unknown, 29 and 30 values
c29 = [str(10 + (i * 7) % 11) for i in range(29)]
c30 = [str(10 + (i * 5) % 13) for i in range(30)]
for name, col in (("c29", c29), ("c30", c30)):
    n, m, s = summary(col)
    show("advice " + name, n, rnd(2, m), rnd(2, s), rnd(4, (m - 12) / (s / mp.sqrt(n))))

# z one sample, sigma known, a constant column beside the weights
z = (mp.mpf(7) - mp.mpf("3.30")) / (mp.mpf("0.40") / mp.sqrt(3))
show("z constant column", rnd(4, z), rnd(4, z2p(z)))

# P rounding to exactly 0.05
show("z 1.96", rnd(4, z2p("1.96")), z2p("1.96"))
