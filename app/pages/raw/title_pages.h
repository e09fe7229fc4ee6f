#pragma once
// Raw-data title pages (gridtitleNotebook1) of the groups whose input is the
// grid SGrid3 alone: options, edits and the group's calculate button above
// the grid. A title page's firstInput() is null when the grid takes the focus.
#include "app/pages/page.h"

namespace velmora {

Page* createJbtjTitlePage(QWidget* parent = nullptr);   // descriptive statistics
Page* createYzxTitlePage(QWidget* parent = nullptr);    // agreement
Page* createFcfxTitlePage(QWidget* parent = nullptr);   // analysis of variance
Page* createXgfxTitlePage(QWidget* parent = nullptr);   // correlation
Page* createSjybTitlePage(QWidget* parent = nullptr);   // random samples

}  // namespace velmora
