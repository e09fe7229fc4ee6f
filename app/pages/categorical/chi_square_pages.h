#pragma once
// The pages of kfNotebook1 that the form kit does not draw from the
// declared inputs alone: the tables, laid out as the textbooks print them.
#include "app/pages/page.h"

namespace velmora::chi_square {

Page* createFourfoldPage(QWidget* parent);  // kfPageControl1 with its three tabs
Page* createPairedPage(QWidget* parent);    // pdzlpanel1
Page* createFisherPage(QWidget* parent);    // fisherpanel1
Page* createRcPage(QWidget* parent);        // kfhclPage1: the R×C table in SGrid1
Page* createRrPage(QWidget* parent);        // kfrrPage3: the R×R table in SGrid2

}  // namespace velmora::chi_square
