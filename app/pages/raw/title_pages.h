#pragma once
// Raw-data title pages (gridtitleNotebook1) of the groups whose input is the
// grid SGrid3 alone: options, edits and the group's calculate button above
// the grid. A title page's firstInput() is null when the grid takes the focus.
#include "app/pages/page.h"

namespace velmora {

Page* createDescriptivesTitlePage(QWidget* parent = nullptr);   // descriptive statistics
Page* createAgreementTitlePage(QWidget* parent = nullptr);    // agreement
Page* createAnovaTitlePage(QWidget* parent = nullptr);   // analysis of variance
Page* createCorrelationTitlePage(QWidget* parent = nullptr);   // correlation
Page* createRandomSamplesTitlePage(QWidget* parent = nullptr);   // random samples

}  // namespace velmora
