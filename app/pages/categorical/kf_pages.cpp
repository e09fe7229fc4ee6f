#include "app/pages/categorical/kf_pages.h"

namespace velmora {

Page* createKfPage(int index, QWidget* parent) {
    switch (index) {
        case 0: return kf::createFourfoldPage(parent);
        case 1: return kf::createRxcPage(parent);
        case 2: return kf::createPairedPage(parent);
        case 3: return kf::createRxrPage(parent);
        case 4: return kf::createFisherPage(parent);
        default: return kf::createChisqPPage(parent);
    }
}

}  // namespace velmora
