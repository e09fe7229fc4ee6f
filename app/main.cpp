#include <QApplication>

#include "app/main_window.h"
#include "app/startup_warmup.h"
#include "app/translations.h"

int main(int argc, char* argv[]) {
    velmora::StartupWarmup warmup;
    QApplication app(argc, argv);
    warmup.applicationMade();
    QApplication::setApplicationName("VelmoraV5.1");
    velmora::installQtTranslations(app);
    velmora::TForm1 window;
    window.show();
    return app.exec();
}
