#pragma once
// The pages of kfNotebook1, one builder per page.
#include "app/pages/page.h"

namespace velmora::kf {

// The width of every edit of the family's forms, so their tables line up.
inline constexpr int kEditWidth = 110;

Page* createFourfoldPage(QWidget* parent);  // 0: kfPageControl1 with its three tabs
Page* createPairedPage(QWidget* parent);    // 2: pdzlpanel1
Page* createFisherPage(QWidget* parent);    // 4: fisherpanel1
Page* createChisqPPage(QWidget* parent);    // 5: kfpzPanel1
Page* createRxcPage(QWidget* parent);       // 1: kfhclPage1, the R×C table in SGrid1
Page* createRxrPage(QWidget* parent);       // 3: kfrrPage3, the R×R table in SGrid2

}  // namespace velmora::kf
