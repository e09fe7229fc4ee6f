#pragma once
// The t and z pages the form kit does not draw alone: the two-sample
// summary forms (a table of two rows) and the z page, whose three forms take
// turns by sub-analysis.
#include "app/pages/form_kit.h"

namespace velmora {

// Rows "样本1"/"样本2", columns size, mean, standard deviation:
// `prefix` + "Edit1".."Edit6"; buttons `buttons` + "1" and + "2".
TableForm twoSamples(const QString& panel, const QString& prefix, const QString& action,
                     const QString& buttons);
Page* createTwoSampleTPage(QWidget* parent);
Page* createZTestPage(QWidget* parent);
// Raw-data title pages of the t-test and z-test groups.
Page* createTTestTitlePage(QWidget* parent);
Page* createZTestTitlePage(QWidget* parent);

}  // namespace velmora
