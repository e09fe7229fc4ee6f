#!/usr/bin/python3
"""Writes extreme_beta.tsv: the regularized incomplete beta function at extreme
shapes (one parameter far below the other, x within a few ulps of 0 or 1),
and the F upper tail with one degrees of freedom beyond 1e30 (where the
beta's x and its mean both round to 1), to 40 digits with mpmath (Debian's python3-mpmath). Only needed to
regenerate the file; the tests read the file."""
from mpmath import mp, mpf, betainc, gammainc, inf, nstr

mp.dps = 60
tiny = ["1e-300", "1e-100", "1e-20", "1e-17", "1e-12", "1e-10"]
other = ["0.5", "1", "2", "3.5", "171.63"]
xs = [0.9999999999999999, 0.999999, 0.99, 0.75, 0.5, 0.3, 1e-6, 1e-16]

print("# routine\ta\tb\tx\tvalue (40 significant digits, exact double arguments)")
for t in tiny:
    for o in other:
        for x in xs:
            for a, b in ((t, o), (o, t)):
                fa, fb = float(a), float(b)
                v = betainc(mpf(fa), mpf(fb), 0, mpf(x), regularized=True)
                if v == 0 or v < mpf("1e-300"):
                    continue
                print(f"regbeta\t{fa!r}\t{fb!r}\t{x!r}\t{nstr(v, 40)}")

# P(F > x) with nu2 >= 1e30 is P(chi2_nu1 > nu1 x) to a relative 1/nu2, far
# below the 40 digits written (mpmath's betainc loses itself at such shapes).
for nu1 in (1.0, 5.0, 20.0):
    for nu2 in (1e30, 1e100, 4.118475021741166e+222, 1e300):
        for x in (1.0387856152620057e-13, 1e-3, 1.0, 10.0):
            v = gammainc(mpf(nu1) / 2, mpf(nu1) * mpf(x) / 2, inf, regularized=True)
            print(f"f2p\t{nu1!r}\t{nu2!r}\t{x!r}\t{nstr(v, 40)}")
