// One start of the program up to its window's first frame, set up as main()
// does; startup_ratio.sh times it against bare_first_frame.cpp.
#include <QApplication>

#include "app/main_window.h"
#include "app/startup_warmup.h"
#include "app/translations.h"
#include "bench/startup/first_frame.h"

int main(int argc, char* argv[]) {
    velmora::bench::StartSteps steps;
    velmora::StartupWarmup warmup;
    QApplication app(argc, argv);
    steps.mark();
    warmup.applicationMade();
    QApplication::setApplicationName("VelmoraV5.1");
    velmora::installQtTranslations(app);
    velmora::MainWindow window;
    steps.mark();
    return velmora::bench::runToFirstFrame(app, window, steps);
}
