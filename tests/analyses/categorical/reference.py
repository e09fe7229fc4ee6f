#!/usr/bin/env python3
"""Independent reference values for the chi-square family's tests.

Exact fractions for the hypergeometric and binomial sums, math.erfc for the
one-degree-of-freedom chi-square tail, and decimal rounding of the
15-significant-digit text (half away from zero) for the printed digits.
"""
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction
from math import comb, erfc, sqrt, log, exp, floor


def text(x, d):
    y = Decimal('%.15g' % x)
    return str(y.quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)) if d else \
        str(y.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def plain(x, d):
    return format(Decimal(text(x, d)).normalize(), 'f')


def chi2p(x):
    return erfc(sqrt(x / 2))


def hyper(a, b, c, d):
    r1, c1, n = a + b, a + c, a + b + c + d
    return Fraction(comb(r1, a) * comb(n - r1, c), comb(n, c1))


def fisher(a, b, c, d):
    r1, r2, c1 = a + b, c + d, a + c
    tables = [(k, r1 - k, c1 - k, r2 - c1 + k) for k in range(max(0, c1 - r2), min(r1, c1) + 1)]
    p0 = hyper(a, b, c, d)
    two = sum(hyper(*t) for t in tables if hyper(*t) <= p0 * Fraction(10**7 + 1, 10**7))
    upper = sum(hyper(*t) for t in tables if t[0] >= a)
    lower = sum(hyper(*t) for t in tables if t[0] <= a)
    return float(upper if a * d >= b * c else lower), float(min(two, 1))


def fisher_large(a, b, c, d, window=60):
    """Tables too large for fractions: the probabilities relative to the
    observed table by the recurrence p(k+1)/p(k) = b'c'/((a'+1)(d'+1)) in
    40-digit decimals, normalised by their sum; tables farther than
    `window` standard deviations from the expected one add nothing."""
    from decimal import getcontext
    getcontext().prec = 40
    r1, r2, c1, c2 = a + b, c + d, a + c, b + d
    n = r1 + r2
    lo, hi = max(0, c1 - r2), min(r1, c1)
    sd = sqrt(r1 * r2 * c1 * c2 / (n * n * (n - 1)))
    e = r1 * c1 / n
    first, last = max(lo, int(e - window * sd)), min(hi, int(e + window * sd))
    q = {first: Decimal(1)}
    for k in range(first, last):
        q[k + 1] = q[k] * (r1 - k) * (c1 - k) / ((k + 1) * (r2 - c1 + k + 1))
    total = sum(q.values())
    q0 = q[a] * (1 + Decimal('1e-7'))
    two = sum(v for v in q.values() if v <= q0) / total
    upper = sum(v for k, v in q.items() if k >= a) / total
    lower = sum(v for k, v in q.items() if k <= a) / total
    return float(upper if a * d >= b * c else lower), float(min(two, 1))


def fourfold(a, b, c, d):
    r1, r2, c1, c2 = a + b, c + d, a + c, b + d
    n = r1 + r2
    den = r1 * r2 * c1 * c2
    chi = (a * d - b * c) ** 2 * n / den
    chic = max(0, abs(a * d - b * c) - n / 2) ** 2 * n / den
    print('chi2', text(chi, 4), text(chi2p(chi), 4), 'corrected', text(chic, 4), text(chi2p(chic), 4))
    print('T', [text(x, 2) for x in (r1 * c1 / n, r1 * c2 / n, r2 * c1 / n, r2 * c2 / n)])
    one, two = fisher(a, b, c, d)
    print('fisher two', text(two, 4), 'one', text(one, 4))
    print('C', text(sqrt(chi / (chi + n)), 4), 'V', text(sqrt(chi / n), 4))
    sx, sxx, sy, syy = r1 + 2 * r2, r1 + 4 * r2, c1 + 2 * c2, c1 + 4 * c2
    sxy = a + 2 * b + 2 * c + 4 * d
    r = (n * sxy - sx * sy) / (sqrt(n * sxx - sx * sx) * sqrt(n * syy - sy * sy))
    e, v = r1 * c1 / n, den / (n * n * (n - 1))
    m2 = (a - e) ** 2 / v
    print('R', text(r, 4), 'M2', text(m2, 4), text(chi2p(m2), 4))
    if b * c:
        o = a * d / (b * c)
        h = 1.96 * sqrt(1 / a + 1 / b + 1 / c + 1 / d)
        print('OR', text(o, 4), plain(exp(log(o) - h), 4) + '-' + plain(exp(log(o) + h), 4))
        rr = (a / r1) / (c / r2)
        h = 1.96 * sqrt(1 / a - 1 / r1 + 1 / c - 1 / r2)
        print('RR', text(rr, 4), plain(exp(log(rr) - h), 4) + '-' + plain(exp(log(rr) + h), 4))


def paired(a, b, c, d):
    n1, k = b + c, min(b, c)
    p = min(1, 2 * Fraction(sum(comb(n1, i) for i in range(k + 1)), 2 ** n1))
    print('exact', text(float(p), 4))
    chi = (b - c) ** 2 / (b + c)
    chic = max(0, abs(b - c) - 1) ** 2 / (b + c)
    print('chi2', text(chi, 4), text(chi2p(chi), 4), 'corrected', text(chic, 4), text(chi2p(chic), 4))
    n = a + b + c + d
    po = Fraction(a + d, n)
    pe = Fraction((a + c) * (a + b) + (b + d) * (c + d), n * n)
    print('kappa', plain(float((po - pe) / (1 - pe)), 4), 'OR', plain(c / b, 4))


if __name__ == '__main__':
    print('-- four-fold 25 3 24 6'); fourfold(25, 3, 24, 6)
    print('-- four-fold 35 20 28 32 (counts example)'); fourfold(35, 20, 28, 32)
    print('-- four-fold 50 50 90 60 (rates example)'); fourfold(50, 50, 90, 60)
    print('-- four-fold 8 2 3 9'); fourfold(8, 2, 3, 9)
    print('-- four-fold 10 10 10 11'); fourfold(10, 10, 10, 11)
    print('-- fisher 7 2 2 6', [text(x, 4) for x in fisher(7, 2, 2, 6)])
    print('-- fisher 0 5 5 0', [text(x, 4) for x in fisher(0, 5, 5, 0)])
    print('-- fisher 3 3 3 3', [text(x, 4) for x in fisher(3, 3, 3, 3)])
    print('-- fisher 2 5 7 1', [text(x, 10) for x in fisher(2, 5, 7, 1)])
    print('-- fisher 1 9 11 3', [text(x, 10) for x in fisher(1, 9, 11, 3)])
    print('-- fisher 2 1 4 2 (no association)', [text(x, 10) for x in fisher(2, 1, 4, 2)])
    print('-- fisher 0 2 2 3', [text(x, 10) for x in fisher(0, 2, 2, 3)])
    print('-- fisher n = 10^7', ['%.17g' % x for x in fisher_large(2501000, 2499000, 2499000, 2501000)])
    print('-- fisher n = 10^7 skewed', ['%.17g' % x for x in fisher_large(70600, 929400, 629400, 8370600)])
    print('-- fisher n = 4*10^9', ['%.17g' % x for x in fisher_large(1000020000, 999980000, 999980000, 1000020000, 45)])
    print('-- fisher n = 4*10^9 skewed', ['%.17g' % x for x in fisher_large(125020000, 874980000, 374980000, 2625020000, 45)])
    print('-- paired 48 24 20 106'); paired(48, 24, 20, 106)
    print('-- chi2 P 0.9526', text(chi2p(0.9526), 4), '3.841458820694124', text(chi2p(3.841458820694124), 4))
