/*
 * Picks an interface font family by testing a fixed order of families against a list of installed
 * names, and makes that pick the application font with OpenType shaping turned off.
 */
#include "app/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace velmora {

QString interfaceFontFamily(const QString& configured, const QStringList& installed) {
    // The configured family is tried first, so it wins whenever it is installed; the fallbacks
    // follow in this order.
    const QStringList choices = {configured, "宋体", "SimSun", "Noto Sans CJK SC",
                                 "Source Han Sans SC", "WenQuanYi Micro Hei"};
    for (const QString& family : choices)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    // With no match the configured name comes back unchanged, even when it is not installed.
    return configured;
}

QString installedFamily(const QString& configured) {
    return interfaceFontFamily(configured, QFontDatabase::families());
}

void useChineseApplicationFont() {
    const QString family = installedFamily({});
    if (family.isEmpty()) return;
    QFont font = QApplication::font();
    font.setFamily(family);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

}  // namespace velmora
