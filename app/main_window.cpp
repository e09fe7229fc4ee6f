#include "app/main_window.h"

namespace velmora {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("VelmoraV5.1");
    resize(1200, 720);
}

}  // namespace velmora
