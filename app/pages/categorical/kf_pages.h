#pragma once
// The pages of kfNotebook1 that the form kit does not draw from the
// declared inputs alone: the tables, laid out as the textbooks print them.
#include "app/pages/page.h"

namespace velmora::kf {

Page* createFourfoldPage(QWidget* parent);  // kfPageControl1 with its three tabs
Page* createPairedPage(QWidget* parent);    // pdzlpanel1
Page* createFisherPage(QWidget* parent);    // fisherpanel1
// The R×C and R×R tables, whose grids and actions come later.
Page* createRcPage(QWidget* parent);
Page* createRrPage(QWidget* parent);

}  // namespace velmora::kf
