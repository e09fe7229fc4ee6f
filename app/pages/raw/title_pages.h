#pragma once
// Raw-data title pages (gridtitleNotebook1) of the groups whose input is the
// grid SGrid3 alone: options, edits and the group's calculate button above
// the grid. A title page's firstInput() is null when the grid takes the focus.
#include <QString>

#include "app/pages/page.h"

namespace velmora {

Page* createJbtjTitlePage(QWidget* parent = nullptr);   // 0 descriptive statistics
Page* createZhjyTitlePage(QWidget* parent = nullptr);   // 5 rank-sum tests
Page* createKklqTitlePage(QWidget* parent = nullptr);   // 6 Cochran's Q
Page* createYzxTitlePage(QWidget* parent = nullptr);    // 8 agreement
Page* createFcqxTitlePage(QWidget* parent = nullptr);   // 13 variance homogeneity
Page* createFcfxTitlePage(QWidget* parent = nullptr);   // 14 analysis of variance
Page* createHgfxTitlePage(QWidget* parent = nullptr);   // 15 regression
Page* createXgfxTitlePage(QWidget* parent = nullptr);   // 16 correlation
Page* createSjybTitlePage(QWidget* parent = nullptr);   // 33 random samples

// "C1" ... "C10", after `first` when it is given (e.g. "无").
QStringList columnItems(const QString& first = {});

}  // namespace velmora
