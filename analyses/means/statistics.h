#pragma once
// The test statistics of the t and z tests. A statistic whose standard error
// is zero comes out infinite or NaN; the reports print those as "-".
namespace velmora::means {

// Two independent samples, Student's t with the pooled variance
// ((n1-1)s1² + (n2-1)s2²) / (n1+n2-2).
long double pooled_t(long double n1, long double mean1, long double sd1, long double n2,
                     long double mean2, long double sd2);
// Two independent samples with separate variances: t' and the large-sample z.
long double separate_variance_t(long double n1, long double mean1, long double sd1,
                                long double n2, long double mean2, long double sd2);
// Satterthwaite's degrees of freedom for t'.
long double satterthwaite_df(long double n1, long double sd1, long double n2, long double sd2);
// One sample against mu0 with standard deviation sd (sample s for t,
// population σ for z).
long double one_sample_t(long double mean, long double mu0, long double sd, long double n);

// Two-sided P values; NaN when the statistic is not finite (t: or df < 1).
long double t_p(int df, long double t);
long double z_p(long double z);

}  // namespace velmora::means
