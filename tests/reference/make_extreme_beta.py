#!/usr/bin/python3
"""Writes extreme_beta.tsv: the regularized incomplete beta function at extreme
shapes (one parameter far below the other, x within a few ulps of 0 or 1),
to 40 digits with mpmath (Debian's python3-mpmath). Only needed to
regenerate the file; the tests read the file."""
from mpmath import mp, mpf, betainc, nstr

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
