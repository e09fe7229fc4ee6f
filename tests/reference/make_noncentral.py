#!/usr/bin/python3
"""Writes noncentral.tsv: tails of the noncentral t and noncentral F
distributions, and the noncentrality that gives a tail, to 20 digits with
mpmath (Debian's python3-mpmath). Only needed to regenerate the file; the
tests read the file.

Noncentral t, T = (Z + delta) / sqrt(V/nu), V ~ chi-square(nu): each tail is
the integral over s = sqrt(V/nu) of the density of s times the normal tail
Phi(+-(t s - delta)), taken by mpmath's tanh-sinh quadrature at 30 digits with
breakpoints around the density's mode, the normal's step and the integrand's
peak. Every value is computed twice with different breakpoints and kept only
where both agree to 1e-20.

Noncentral F with noncentrality lam: the Poisson(lam/2) mixture of
I_x(nu1/2 + j, nu2/2), x = nu1 f / (nu1 f + nu2), summed outward from the
Poisson mode until the terms fall below 1e-40 of the sum; the upper tail sums
the complementary incomplete betas, so neither tail is 1 minus the other."""
import random
import sys
from mpmath import mp, mpf, quad, ncdf, log, exp, loggamma, sqrt, inf, betainc, nstr, findroot

mp.dps = 30


def t_integrand(nu, d, t, upper):
    nu, d, t = mpf(nu), mpf(d), mpf(t)
    k = nu / 2
    c = log(2) + k * log(k) - loggamma(k)

    def logf(s):
        x = t * s - d
        return c + (nu - 1) * log(s) - k * s * s + log(ncdf(-x) if upper else ncdf(x))

    def f(s):
        if s == 0:
            return exp(c) * (ncdf(d) if upper else ncdf(-d)) if nu == 1 else mpf(0)
        return exp(logf(s))

    centres = [(sqrt((nu - 1) / nu) if nu > 1 else mpf(0), 1 / sqrt(2 * nu))]
    if t != 0 and d / t > 0:
        centres.append((d / t, 1 / abs(t)))
    # the integrand's peak, found on a grid in ln s and refined by golden section
    grid = [mpf(-60) + i * mpf(68) / 300 for i in range(301)]
    vals = [logf(exp(w)) + w for w in grid]
    i = max(range(len(grid)), key=lambda j: vals[j])
    lo, hi = grid[max(i - 2, 0)], grid[min(i + 2, len(grid) - 1)]
    g = (sqrt(5) - 1) / 2
    for _ in range(70):
        a, b = hi - g * (hi - lo), lo + g * (hi - lo)
        if logf(exp(a)) + a > logf(exp(b)) + b:
            hi = b
        else:
            lo = a
    w = (lo + hi) / 2
    h = mpf("1e-8")
    curv = -(logf(exp(w + h)) + (w + h) - 2 * (logf(exp(w)) + w) + logf(exp(w - h)) + (w - h)) / h**2
    sw = 1 / sqrt(curv) if curv > 0 else mpf(1)
    centres.append((exp(w), exp(w) * sw))
    return f, centres


def t_tail(f, centres, spread):
    pts = {mpf(0)}
    for ctr, sc in centres:
        for m in (0, 1, 2, 4, 8, 16, 32, 64, 128):
            for sgn in (1, -1):
                p = ctr + sgn * m * spread * sc
                if p > 0:
                    pts.add(p)
    return quad(f, sorted(pts) + [inf])


def t_value(nu, d, t, upper):
    f, centres = t_integrand(nu, d, t, upper)
    a = t_tail(f, centres, 1)
    b = t_tail(f, centres, mpf("1.37"))
    if a == 0 or abs(a - b) > mpf("1e-20") * abs(a):
        return None
    return a


def f_tail(nu1, nu2, lam, f, upper):
    nu1, nu2, lam, f = mpf(nu1), mpf(nu2), mpf(lam), mpf(f)
    x = nu1 * f / (nu1 * f + nu2)
    xc = nu2 / (nu1 * f + nu2)
    h = lam / 2

    def term(j):
        w = exp(-h + j * log(h) - loggamma(j + 1)) if h > 0 else mpf(1 if j == 0 else 0)
        if upper:
            return w * betainc(nu2 / 2, nu1 / 2 + j, 0, xc, regularized=True)
        return w * betainc(nu1 / 2 + j, nu2 / 2, 0, x, regularized=True)

    mode = int(h)
    s = term(mode)
    j = mode + 1
    while True:
        v = term(j)
        s += v
        if j > h + 10 and v < mpf("1e-40") * s:
            break
        j += 1
    j = mode - 1
    while j >= 0:
        v = term(j)
        s += v
        if j < h - 10 and v < mpf("1e-40") * s:
            break
        j -= 1
    return s


# Any of "header t f inverse" on the command line writes only those parts (in
# that order when concatenated), so they can be computed side by side.
parts = sys.argv[1:] or ["header", "t", "f", "inverse"]
random.seed(20261217)
if "header" in parts:
    print("# routine\targuments...\tvalue (20 significant digits, exact double arguments; mpmath, see make_noncentral.py)")
for nu in (1, 2, 5, 10, 30, 200, 3000, 100000, 1000000) if "t" in parts else ():
    for d in (0, 0.7, 3, 12, 50, 200, 1000, -0.7, -3, -12):
        cands = [0, 1, -1, 3, -3] + [d * m for m in (0.3, 0.6, 0.9, 1.1, 1.5, 3)] + [d + z for z in (-6, -2, 2, 6)]
        cands = sorted({float(c) for c in cands})
        for t in random.sample(cands, 2):
            for name, upper in (("nct_lower", False), ("nct_upper", True)):
                v = t_value(nu, d, t, upper)
                if v is None or v < mpf("1e-300"):
                    continue
                print(f"{name}\t{float(nu)!r}\t{float(d)!r}\t{t!r}\t{nstr(v, 20)}", flush=True)

random.seed(20261218)
for nu1 in (1, 3, 10, 60) if "f" in parts else ():
    for nu2 in (1, 4, 30, 10000, 1000000):
        for lam in (0, 0.5, 5, 40, 300, 1000):
            mean = (nu1 + lam) / nu1
            for f in random.sample([0.05, 0.5, 1.0, mean * 0.5, mean, mean * 1.5, mean * 3], 2):
                for name, upper in (("ncf_lower", False), ("ncf_upper", True)):
                    try:
                        v = f_tail(nu1, nu2, lam, f, upper)
                    except ValueError:  # mpmath's betainc gives up at a few extreme shapes
                        continue
                    if v < mpf("1e-300"):
                        continue
                    print(f"{name}\t{float(nu1)!r}\t{float(nu2)!r}\t{float(lam)!r}\t{float(f)!r}\t{nstr(v, 20)}", flush=True)

# the noncentrality giving a tail: solved on the same quadrature and series
inverse = "inverse" in parts
for nu, t, p in ((4, 2.5, 0.975), (4, 2.5, 0.025), (20, 0.3, 0.975), (20, -1.7, 0.025), (120, 6.0, 0.5),
                 (1, 10.0, 0.05), (1000, 30.0, 0.975)) if inverse else ():
    d = findroot(lambda x: t_tail(*t_integrand(nu, x, t, False), 1) - p, mpf(t))
    print(f"nct_delta_lower\t{float(nu)!r}\t{float(t)!r}\t{float(p)!r}\t{nstr(d, 20)}", flush=True)
for nu1, nu2, f, p in ((2, 27, 5.0, 0.975), (2, 27, 5.0, 0.025), (4, 100, 1.8, 0.975), (1, 10, 40.0, 0.5),
                       (10, 1000, 3.0, 0.025)) if inverse else ():
    # where even lam = 0 leaves P(F <= f) at or below p, no lam >= 0 gives it: 0
    if f_tail(nu1, nu2, 0, f, False) <= p:
        lam = mpf(0)
    else:
        lam = findroot(lambda x: f_tail(nu1, nu2, x, f, False) - p, mpf(nu1 * f))
    print(f"ncf_lambda_lower\t{float(nu1)!r}\t{float(nu2)!r}\t{float(f)!r}\t{float(p)!r}\t{nstr(lam, 20)}", flush=True)
